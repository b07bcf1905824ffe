#pragma once
// A time header reaching up into the scene: the layer check must refuse it.
#include "engine/scene/Scene.h"
