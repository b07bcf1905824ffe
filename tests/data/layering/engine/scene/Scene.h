#pragma once
// Stands in for the scene header of the layer check's test tree.
#include "engine/time/Backwards.h"
