#pragma once
// The rewarded-video component on "adObject" (restaurant, gift scene): loads a
// video when its scene starts and after each show; a watched video reaches the
// game only through GameManager.reward, which those scenes poll every frame.

#include "engine/ads/AdKits.h"
#include "engine/scene/Script.h"

#include <string>

namespace pk {

class Scene;

class RewardedVideoScript : public Script {
public:
    RewardedVideoAd* rewardedVideo = nullptr;
    std::string adUnitId;
    static std::string outputMessage; ///< nothing reads it

    void start() override;
    void ShowRewardedVideo();
    void RequestRewardedVideo();

    /// What the extra-coins buttons do: the component on "adObject" shows its
    /// video, then loads the next. Throws when the scene has neither.
    static void showAndLoadNext(Scene& scene);
};

} // namespace pk
