// Sections: Arrival and order; Patience ran out; The meal and the coins; Level result and the cards

#include "restaurant/ServingScript.h"

#include "ads/Analytics.h"
#include "ads/RewardedVideoScript.h"
#include "core/CoinText.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/TaskSparkle.h"
#include "core/Utilities.h"
#include "core/VoiceLines.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"
#include "restaurant/CustomerChoice.h"
#include "restaurant/Interstitials.h"
#include "restaurant/LevelCheck.h"
#include "restaurant/RestaurantReset.h"
#include "restaurant/TimeScript.h"
#include "rules/Levels.h"
#include "rules/PriceBands.h"
#include "rules/ScriptCalls.h"
#include "rules/VisitTables.h"

#include <array>
#include <string>

namespace pk {

// Throws a runtime_error naming the field, so a gap in the scene data shows up by name and not as
// a null dereference. The restaurant reset uses it for its customer list too.
SceneObject& need(SceneObject* field, const char* fieldName) {
    if (!field) throw std::runtime_error(std::string("ServingScript.") + fieldName + " is not set");
    return *field;
}

namespace {

constexpr float kPatience = 120;         // seconds each customer waits
constexpr float kRestingX = -6.9f;       // where customers wait and every walk-out ends
constexpr float kCounterX = -1.0f;       // where a customer orders
constexpr float kWalkTime = 3.0f;        // seconds, either way
constexpr int kCelebrationMoods = 3;     // "isExcited1" .. "isExcited3"
constexpr float kViewSparkleLift = 0.6f; // over the counter, where the customer stands

constexpr std::array<std::string_view, 5> kMoods{"isSad", "isFalling", "isExcited1", "isExcited2",
                                                 "isExcited3"};

// The debug line of the next-level rule, by the customers the new level needs.
constexpr std::array<std::string_view, 5> kNextLevelLogs{"InBetween1&3", "InBetween4&6",
                                                         "InBetween7&9", "InBetween10&12", "In13"};

Utilities& u() {
    return Utilities::Instance();
}

std::string text(bool b) {
    return b ? "True" : "False";
}

// Clears what was achieved in the level and leaves levelNo and the targets customerNo and coinNo
// alone, which is why a replay can still read levelNo afterwards.
void clearLevelCounters() {
    GameManager& gm = GameManager::Instance();
    gm.customerCount = 0;
    gm.earnedCoinsInLevel = 0;
    gm.earnedCoins = 0;
}

std::string cameraName(const Scene& scene) {
    SceneObject* camera = scene.camera();
    if (!camera) throw std::runtime_error("the scene has no camera");
    return camera->name();
}

// Looks the bar up on each call and throws if it has no TimeScript, so callers can use the
// reference without a check.
TimeScript& patienceTimer() {
    SceneObject& bar = u().anyNamed("timerImg");
    auto* timer = bar.get<TimeScript>();
    if (!timer) throw MissingPartError(bar.name(), "TimeScript");
    return *timer;
}

// The button's enabled flag stands for the pile: PlayEatingAnimationAction turns it on and
// TakeCoins turns it off. Changing that flag elsewhere would change when a visit closes.
bool coinsOnCounter(const Scene& scene) {
    SceneObject& pile = scene.find("coinsBtn");
    return pile.need(pile.button, "button").enabled;
}

// Every object under `root` (itself included) whose button calls `method`.
template <class F> void forEachButtonCalling(SceneObject& root, std::string_view method, F&& fn) {
    if (root.button && root.button->method == method) fn(root);
    for (std::size_t i = 0; i < root.childCount(); ++i)
        forEachButtonCalling(root.child(i), method, fn);
}

// The children of `parent` tagged `tag`, each by its (unique) name.
template <class F> void forEachTagged(SceneObject& p, std::string_view tag, F&& fn) {
    for (std::size_t i = 0; i < p.childCount(); ++i)
        if (p.child(i).tag() == tag) fn(p.child(i));
}

template <class F>
void forEachTagged(const Scene& scene, std::string_view parent, std::string_view tag, F&& fn) {
    forEachTagged(scene.find(parent), tag, fn);
}

} // namespace

// --- Arrival and order -------------------------------------------------------------

void ServingScript::start() {
    services().setTimeScale(1);
    analytics::levelStarted();
    // Every way into a level (the map, the gift room, the kitchen) starts it afresh:
    // a customer or coins left from the last level must not count towards this one.
    clearLevelCounters();
    GameManager& gm = GameManager::Instance();
    showCoins(progress::get(services().store(), progress::TotalCoins));
    u().changeText("levelNumber", std::to_string(gm.levelNo));
    u().changeText("customerNumber", std::to_string(gm.customerNo));
    u().changeText("coinNumber", std::to_string(gm.coinNo));
    ChooseCharacterAndPizza();
    PK_START(MoveInTargetDialogue());
}

void ServingScript::ChooseCharacterAndPizza() {
    TimeScript& timer = patienceTimer();
    timer.maxTime = kPatience;
    timer.ResetTime();
    u().setFill(timer.object(), 1);

    GameManager& gm = GameManager::Instance();
    gm.customerArrived = true;
    gm.customerServed = false;

    // The upper bound is exclusive, so the draws give 0 to 2 for customer and flavour and 0 to 3
    // for shape, matching three, four and three list entries. The previous customer is passed in
    // so that the same one does not come twice running.
    randCustomer = customerAfter(services().random().range(0, 3), gm.prevCustomer);
    randShape = services().random().range(0, 4);
    randFlavor = services().random().range(0, 3);

    // at() throws if a list in the scene data is shorter than the range drawn from above.
    customer = customers.at(static_cast<std::size_t>(randCustomer));
    flavor = flavors.at(static_cast<std::size_t>(randFlavor));
    shape = shapes.at(static_cast<std::size_t>(randShape));
    gm.pizzaFlavor = flavor;
    gm.pizzaShape = shape;
    // A shape without a known count leaves the previous depthMaskCounter in place.
    if (auto counter = depthMaskCounterFor(shape)) depthMaskCounter = *counter;
    // For QA: which seed gives which orders.
    log::debug("order " + customer->name() + " " + shape + " " + flavor);
}

Sequence ServingScript::MoveInTargetDialogue() {
    co_await wait(1);

    u().playSound("oldSwish");
    u().moveWithTime("TargetPrompt", 0, 0, true, 1, "easeOutBounce", "none");
    co_await wait(1);

    // The card takes 1 s to drop, so the close button starts working only when it has landed, 2 s
    // after the coroutine began.
    u().buttonEnableDisable("closeTargetBtn", true);
}

void ServingScript::CloseTargetPrompt() {
    u().changePosition("TargetPrompt", 0, 6);
    // The name is resolved at run time and has to match the one registered for this script.
    invoke("MoveInCharacter", 0.5f);
}

void ServingScript::MoveInCharacter() {
    // From here a coin payment can no longer take the previous customer's walk-out for this one's.
    isReady = false;
    log::debug("moveInCharacter");
    // need() also guards the plain dereference of customer in the tween request below.
    const std::string who = need(customer, "customer").name();
    u().playSound("walk_s");
    u().setAnimatorBool(who, "isWalking", true);
    TweenRequest walk{.x = kCounterX, .local = true, .time = kWalkTime, .ease = Ease::Linear};
    // When the walk ends, the tween sends "OrderPizza" to this script's object, which continues
    // the visit.
    sendOnComplete(walk, object(), std::string("OrderPizza"));
    scene().tweens().request(*customer, TweenKind::Move, std::move(walk));
}

// Ends the walk's sound and animation; the bubble follows 1 s later.
void ServingScript::OrderPizza() {
    u().stopSound("walk_s");
    u().setAnimatorBool(need(customer, "customer").name(), "isWalking", false);
    onTaskComplete();
    invoke("ShowPopUp", 1);
}

void ServingScript::ShowPopUp() {
    SceneObject& meter = need(timeMeter, "timeMeter");
    // The meter has to be active before the test below, because activeInHierarchy() on its child
    // is false while the parent is off.
    meter.setActive(true);
    TimeScript& timer = patienceTimer();
    if (meter.childCount() > 0 && meter.child(0).activeInHierarchy())
        if (auto* first = meter.child(0).get<TimeScript>()) {
            first->maxTime = timer.maxTime;
            u().setFill(first->object(), 1);
            first->ResetTime();
        }
    // Marks the patience as running; CustomerMoveOutOnFail sets it back to false.
    GameManager::Instance().timePass = true;
    timer.enabled = true;

    const std::string bubble = need(customer, "customer").name() + "Prompt";
    u().SpriteEnableDisable(bubble, true);
    u().buttonEnableDisable(bubble, true);
    // Undoes clearOrderBubble for one picture. For a "heart" with "tomato" the group tagged
    // "heart" goes to scale 1 and its "tomato" picture is shown, while the other groups stay at
    // scale 0.
    forEachTagged(scene(), bubble, shape, [&](SceneObject& group) {
        u().changeScaleToOne(group);
        forEachTagged(group, flavor,
                      [&](SceneObject& picture) { u().SpriteEnableDisable(picture, true); });
    });

    // The plate now carries the empty base of the ordered shape, tappable.
    forEachTagged(scene(), "woodenPlate", shape, [&](SceneObject& base) {
        u().changeScaleToOne(base);
        u().enableDisablePC(base, true);
    });

    // Prepares the picture while its parent still waits at y 6; LoadPrepSceneEffect moves it into
    // view.
    forEachTagged(scene(), "referencePopUp", shape, [&](SceneObject& reference) {
        u().changeScaleEven(reference, 0.75f);
        forEachTagged(reference, flavor,
                      [&](SceneObject& layer) { u().SpriteEnableDisable(layer, true); });
    });
}

void ServingScript::LoadPrepScene() {
    // Turning the button off before the delay keeps a second press from scheduling a second pan.
    u().buttonEnableDisable(need(customer, "customer").name() + "Prompt", false);
    invoke("LoadPrepSceneEffect", 0.5f);
}

void ServingScript::LoadPrepSceneEffect() {
    onTaskComplete();
    u().changeScaleToZero("timeMeterBg"); // the bar itself keeps counting
    u().changePosition("referencePopUp", 0, 0);
    u().changePosition3d(cameraName(scene()), -15, 0, -10);
    // The sparkles burst in the next step: over the station the view has moved to.
    sparkleInView(scene(), kViewSparkleLift);
}

void ServingScript::onTaskComplete() {
    sparkleInView(scene(), kViewSparkleLift);
    taskCompletionFeedback();
}

// --- Patience ran out ----------------------------------------------------------------

void ServingScript::CustomerMoveOutOnFail() {
    countAdEventAndShow(kAfterFailure);
    log::debug("InMethod");

    // Nothing of this order may go on: not the pan to the station (a bubble
    // pressed just before), not the station's steps and above all not the bake,
    // whose plate would travel on and offer the reset pizza for dragging.
    GameManager::Instance().timePass = false;
    cancelInvoke("LoadPrepSceneEffect");
    // tryFind allows for a scene without the station object, in which case there is nothing to
    // stop.
    if (SceneObject* station = scene().tryFind(kStopBaking.holder))
        station->send(kStopBaking.method);

    // The reset leaves `customer` set, and walkOut still needs it to know who leaves.
    ResetEverything();
    u().changePosition3d(cameraName(scene()), 0, 0, -10);
    walkOut("ResetCustomerPosition");
}

void ServingScript::ResetCustomerPosition() {
    u().stopSound("walk_s");
    u().playSound("wrong_s");
    for (SceneObject* c : customers) {
        SceneObject& who = need(c, "customers");
        Vec3 at = who.localPosition();
        u().changePosition3d(who, kRestingX, at.y, at.z);
        u().changeRotation(who, 0, 0, 0);
        u().setAnimatorBool(who, "isWalking", false);
    }
    log::debug("Show Level Failed Prompt!");
    setMood("isSad");
    showCard(false);
    u().meshEnableDisable("lf_CoinsNotEnough", false);
    u().meshEnableDisable("lf_TimeOver", true);
    u().SpriteEnableDisable("lf_CoinsNotEnoughPicture", false);
    u().SpriteEnableDisable("lf_TimeOverPicture", true);
}

// --- The meal and the coins --------------------------------------------------------

void ServingScript::PlayEatingAnimation() {
    u().changeSoundVolume("tick_s", 0);
    // The pizza has left the tray for the customer's mouth: an empty tray left
    // on the counter through the meal looks like a pizza still to come. The
    // meal shows it again once it is back at the station.
    u().SpriteEnableDisable("woodenPlate", false);
    for (SceneObject* c : customers)
        clearOrderBubble(scene(), need(c, "customers").name() + "Prompt");
    PK_START(PlayEatingAnimationAction());
}

Sequence ServingScript::PlayEatingAnimationAction() {
    const std::string who = need(customer, "customer").name();
    if (auto place = eatingPlaceOf(who))
        u().moveWithTime(who, place->x, place->y, true, 0.5f, "linear", "none");
    co_await wait(0.5f);

    u().setAnimatorBool(who, "isEating", true);
    co_await wait(0.3f);

    for (int bite = 1; bite < depthMaskCounter; ++bite) {
        u().SpriteEnableDisable("eatMask" + std::to_string(bite), true);
        if (bite > kLastPausedBite) continue; // the rest go at once, in the last one's chomp
        u().playSound("chomp_s");             // every bite the child sees is heard
        co_await wait(0.5f);
    }
    u().setAnimatorBool(who, "isEating", false);
    u().stopSound("chomp_s");
    co_await wait(0.5f);

    ResetEverything();
    u().playSound("correct_s");
    u().SpriteEnableDisable("coinsBtn", true);
    u().buttonEnableDisable("coinsBtn", true);
    co_await wait(0.5f);

    u().playSound("newSwish");
    u().moveWithTime("woodenPlate", -15, 0, true, 0.5f, "easeInBack", "none");
    co_await wait(0.6f);

    onTaskComplete();
    co_await wait(0.5f);

    progress::createIfMissing(services().store(), progress::IsRated);
    if (progress::get(services().store(), progress::IsRated) == 0)
        need(ratingMenu, "ratingMenu").setActive(true);

    u().SpriteEnableDisable("woodenPlate", true);
    u().changeSpriteOrder("woodenPlate", 2);
    u().changeScaleToOne("woodenPlate");

    walkOut("CheckForLevelComplete");
}

// `onArrival` has to be a registered method name, as it is sent to this object when the customer
// reaches the resting place. Both methods passed here turn the customer back to rotation 0 and
// stop the walking sound.
void ServingScript::walkOut(const char* onArrival) {
    const std::string who = need(customer, "customer").name();
    u().changeRotation(who, 0, 180, 0);
    u().setAnimatorBool(who, "isWalking", true);
    u().playSound("walk_s");
    TweenRequest walk{.x = kRestingX, .local = true, .time = kWalkTime, .ease = Ease::Linear};
    sendOnComplete(walk, object(), std::string(onArrival));
    scene().tweens().request(*customer, TweenKind::Move, std::move(walk));
}

void ServingScript::TakeCoins() {
    u().changeSoundVolume("tick_s", 0);
    u().SpriteEnableDisable("coinsBtn", false);
    u().buttonEnableDisable("coinsBtn", false);
    u().playParticle("coins_p");
    u().playSound("coinsCollection_s");
    m_coinsPaying = true;
    PK_START(TakeCoinsAction());
}

void ServingScript::showCoins(int total) {
    u().setAnyText("coinCountText", std::to_string(total));
    fitCoinText(u().find("coinCountText"));
}

Sequence ServingScript::TakeCoinsAction() {
    co_await wait(1);

    GameManager& gm = GameManager::Instance();
    gm.earnedCoins = coinsFor(gm.servedTime);
    int total = progress::add(services().store(), progress::TotalCoins, gm.earnedCoins);
    gm.earnedCoinsInLevel = std::min(progress::kMostCoins, gm.earnedCoinsInLevel + gm.earnedCoins);
    showCoins(total);
    log::debug("customerNumber: " + std::to_string(gm.customerCount));
    log::debug("customerTarger: " + std::to_string(gm.customerNo));
    m_coinsPaying = false;

    afterCoinsCheck();
    onTaskComplete();
}

void ServingScript::AddThirtyCoins() {
    u().buttonEnableDisable("ExtraCoinsBtn", false);
    RewardedVideoScript::showAndLoadNext(scene());
    PK_START(EnableExtraCoinsBtn());
}

// Blocked for 7 s after each press, whether or not a video was shown.
Sequence ServingScript::EnableExtraCoinsBtn() {
    co_await wait(7);
    u().buttonEnableDisable("ExtraCoinsBtn", true);
}

void ServingScript::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.reward) return;
    gm.reward = false;
    // Coins for the purse only: they never help to pass a level.
    int total = progress::add(services().store(), progress::TotalCoins, 30);
    showCoins(total);
}

// --- Level result and the cards ------------------------------------------------------

void ServingScript::CheckForLevelComplete() {
    log::debug("isReady: " + text(isReady));
    const std::string who = need(customer, "customer").name();
    u().changeSoundVolume("tick_s", 0);
    u().setAnimatorBool(who, "isWalking", false);
    u().stopSound("walk_s");
    u().changeRotation(who, 0, 0, 0);

    GameManager& gm = GameManager::Instance();
    gm.customerServed = true;
    onTaskComplete();
    if (gm.customerArrived && gm.customerServed) {
        // Counted before the rule is asked, so the comparison includes this customer: with a
        // target of 3, the third walk-out compares 3 with 3.
        ++gm.customerCount;
        log::debug("CustomerCount: " + std::to_string(gm.customerCount));
    }
    log::debug("customerNumber: " + std::to_string(gm.customerCount));
    log::debug("customerTarger: " + std::to_string(gm.customerNo));

    // Coins being paid still count as on the counter: the payment, 1 s after
    // the tap, then closes the visit with this customer's coins included.
    bool pending = coinsOnCounter(scene()) || m_coinsPaying;
    switch (afterWalkOut(gm.customerCount, gm.customerNo, pending)) {
    // Waiting starts nothing here; afterCoinsCheck takes the decision up again when the payment is
    // done.
    case VisitClose::Wait:
        if (gm.customerCount >= gm.customerNo) log::debug("coins button not pressed yet");
        break;
    case VisitClose::NextCustomer:
        bringNextCustomer();
        break;
    case VisitClose::LevelResult:
        decideLevelResult();
        break;
    }
    // Set after the decision and still in time, since the next walk-in, which sets it to false,
    // starts 0.5 s later at the earliest.
    isReady = true;
}

// The counterpart of CheckForLevelComplete, run when a payment ends. isReady tells it whether the
// customer has already walked out.
void ServingScript::afterCoinsCheck() {
    GameManager& gm = GameManager::Instance();
    switch (afterCoins(gm.customerCount, gm.customerNo, coinsOnCounter(scene()), isReady)) {
    case VisitClose::Wait:
        if (gm.customerCount >= gm.customerNo) log::debug("notYet");
        break;
    case VisitClose::NextCustomer:
        bringNextCustomer();
        break;
    case VisitClose::LevelResult:
        decideLevelResult();
        break;
    }
}

void ServingScript::bringNextCustomer() {
    // The draw comes first because MoveInCharacter walks in whoever `customer` points to.
    ChooseCharacterAndPizza();
    invoke("MoveInCharacter", 0.5f);
}

void ServingScript::decideLevelResult() {
    log::debug("LevelCompleted");
    analytics::levelCompleted(); // sent for a failure as well
    GameManager& gm = GameManager::Instance();

    if (gm.earnedCoinsInLevel < gm.coinNo) {
        countAdEventAndShow(kAfterFailure);
        log::debug("LevelFailed");
        showCard(false);
        u().playSound("wrong_s");
        u().meshEnableDisable("lf_CoinsNotEnough", true);
        u().meshEnableDisable("lf_TimeOver", false);
        u().SpriteEnableDisable("lf_CoinsNotEnoughPicture", true);
        u().SpriteEnableDisable("lf_TimeOverPicture", false);
        setMood("isSad");
        ResetEverything();
        return;
    }

    log::debug("LevelPassed");
    showCard(true);
    // The stored value is the highest level passed: replaying an old level keeps it.
    // A value out of the levels' range is damaged and is replaced.
    int stored = progress::get(services().store(), progress::LevelCompletedNo);
    bool storedValid = stored >= 0 && stored <= kLevelCount;
    if (!storedValid || gm.levelNo > stored)
        progress::set(services().store(), progress::LevelCompletedNo, gm.levelNo);
    // There is no level after the last one to go on to.
    forEachButtonCalling(need(LevelPassedPrompt, "LevelPassedPrompt"), "LoadNextLevel",
                         [&](SceneObject& b) { b.setActive(gm.levelNo < kLevelCount); });
    PK_START(celebration());
}

Sequence ServingScript::celebration() {
    countAdEventAndShow(kAfterPass);
    // The upper bound is exclusive, hence the + 1: the draw gives 1, 2 or 3, and each has its
    // entry in kMoods.
    int mood = services().random().range(1, kCelebrationMoods + 1);
    GameManager::Instance().failedAdCount = 0;
    setMood("isExcited" + std::to_string(mood));

    u().playSound("tada");
    u().playSound("drumBeat");
    u().playSound("jado");
    u().playParticle("stars");
    co_await wait(2);
    co_await wait(3);
    u().stopParticle("stars");
}

// Turns one mood on and the others off in a single pass. A mood missing from kMoods would not be
// switched on and would leave the rest off, so a new one has to be added there.
void ServingScript::setMood(std::string_view mood) {
    for (std::string_view m : kMoods)
        u().setAnimatorBool("Body", m, m == mood);
}

void ServingScript::showCard(bool passed) {
    // Both cards have to be set in the scene data, even though one of them is merely switched off.
    need(LevelPassedPrompt, "LevelPassedPrompt").setActive(passed);
    need(LevelFailedPrompt, "LevelFailedPrompt").setActive(!passed);
}

void ServingScript::ReloadFunction() {
    log::debug("reloadingScene");
    clearLevelCounters();
    GameManager& gm = GameManager::Instance();
    // levelNo survives the clearing above, so the same level is set up again before the scene is
    // reloaded.
    applyLevel(gm, replayLevel(gm.levelNo));
    services().requestScene("ServingScene");
}

void ServingScript::LoadNextLevel() {
    countAdEventAndShow(kOnNextLevel);
    log::debug("NextLevelLoading...");
    clearLevelCounters();

    // The button follows the stored progress, not the level just played.
    int passed = progress::get(services().store(), progress::LevelCompletedNo);
    if (passed >= kLevelCount) {
        // Every level is passed: there is no next one, the map shows them all.
        log::debug("showMap");
        services().requestScene("MapScene");
        return;
    }
    LevelChoice next = nextLevel(passed < 0 ? 0 : passed); // a damaged value starts over
    // The list index is customerNo - 1, so a level asking for 1 customer logs the first entry and
    // one asking for 5 the last. A larger number would make at() throw.
    if (next.targets)
        log::debug(
            std::string(kNextLevelLogs.at(static_cast<std::size_t>(next.targets->customerNo - 1))));
    // The level is applied before the scene is requested, because start() reads its number and
    // targets from GameManager.
    applyLevel(GameManager::Instance(), next);
    services().requestScene("ServingScene");
}

// Shared exit for the map and the main menu; the counters are cleared before the scene is
// requested.
void ServingScript::leaveRestaurant(const char* logLine, const char* sceneName) {
    log::debug(logLine);
    clearLevelCounters();
    services().requestScene(sceneName);
}

void ServingScript::ShowMap() {
    leaveRestaurant("showMap", "MapScene");
}

void ServingScript::HomeFunction() {
    leaveRestaurant("goingToMenu", "MainMenu");
}

// Opening the gifts clears nothing here; the next level's start clears the counters.
void ServingScript::OpenGiftScene() {
    // The delay goes through the registered name "LoadGiftScene".
    invoke("LoadGiftScene", 0.5f);
}

void ServingScript::LoadGiftScene() {
    services().requestScene("GiftScene");
}

// Called when patience runs out, after the meal and on a level failed for coins. It throws if
// timeMeter or an entry of customers is not set.
void ServingScript::ResetEverything() {
    resetRestaurant(scene(), customers, need(timeMeter, "timeMeter"));
}

} // namespace pk
