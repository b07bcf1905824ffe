#pragma once
// The rewarded-video component on "adObject" (restaurant, gift scene): loads a
// video when its scene starts and after each show; a watched video reaches the
// game only through GameManager.reward, which those scenes poll every frame.

#include "engine/ads/AdKits.h"
#include "engine/scene/Script.h"

#include <string>

namespace pk {

class RewardedVideoScript : public Script {
public:
    RewardedVideoAd* rewardedVideo = nullptr;
    std::string adUnitId;
    static std::string outputMessage; ///< nothing reads it

    void start() override;
    void ShowRewardedVideo();
    void RequestRewardedVideo();
};

} // namespace pk
