/*
 * Ties each effect class to the name it is created by, and its public members to the names their
 * values are set by. An effect listed without fields takes no settings here. The strings are
 * matched as data, so renaming a class or member leaves them valid, while changing a string breaks
 * whatever refers to it.
 */
#include "effects/EffectScripts.h"

#include "effects/AnimatableSortingOrder.h"
#include "effects/Flips.h"
#include "effects/PlayKissSFX.h"
#include "effects/TouchReaction.h"
#include "effects/TweenEffects.h"
#include "effects/jellyEffect.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerEffectScripts(ScriptRegistry& registry) {
    registry.add<ScalingEffect>("ScalingEffect")
        .field("grow", &ScalingEffect::grow)
        .field("seconds", &ScalingEffect::seconds)
        .field("gentle", &ScalingEffect::gentle);
    registry.add<DownIndEffect>("DownIndEffect");
    registry.add<jellyEffect>("jellyEffect");
    registry.add<FlipX>("FlipX");
    registry.add<FlipY>("FlipY");
    registry.add<screwTightEffect>("screwTightEffect");
    registry.add<flowerBailsWave>("flowerBailsWave");
    registry.add<AnimatableSortingOrder>("AnimatableSortingOrder")
        .field("sortingLayer", &AnimatableSortingOrder::sortingLayer);
    // PlayKiss is registered as a method as well, so that an animation event can reach it by name.
    registry.add<PlayKissSFX>("PlayKissSFX")
        .method("PlayKiss", &PlayKissSFX::PlayKiss)
        .field("aSource", &PlayKissSFX::aSource)
        .field("aClip", &PlayKissSFX::aClip);
    registry.add<TouchReaction>("TouchReaction")
        .field("sound", &TouchReaction::sound)
        .field("part", &TouchReaction::part);
}

} // namespace pk
