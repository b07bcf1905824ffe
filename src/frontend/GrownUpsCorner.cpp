/*
 * Runs the grown-ups' corner card: button presses change the stored settings, and refresh() then
 * redraws the card from what is stored. openCornerThroughGate() finds the card and hands the gate
 * a callback that calls Open(). The parts of the card are found by object name, and a button's
 * name also carries its value, as in "flag_es" or "remind_30". Names in the scene and the stems
 * used here therefore have to agree.
 */
#include "frontend/GrownUpsCorner.h"

#include "core/Language.h"
#include "core/Progress.h"
#include "core/Utilities.h"
#include "core/Volumes.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextTables.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "frontend/ParentGate.h"

#include <array>
#include <charconv>
#include <string_view>

namespace pk {
namespace {

constexpr std::string_view kCorner = "grownUpsCorner";
// Serves both as the list of accepted reminder values and as the list of buttons to redraw; a new
// value also needs its "remind_" object.
constexpr std::array<int, 4> kReminderMinutes = {0, 15, 30, 45};
// Indexed by the number that is cast to volumes::Group, so the order must match that enum and the
// 0, 1, 2 passed to changeVolume().
constexpr std::array<const char*, 3> kGroupStems = {"music", "effects", "voice"};

// The part of an object's name after `prefix` ("flag_es" -> "es"); empty if it lacks it.
std::string after(const SceneObject* o, std::string_view prefix) {
    // A name shorter than the prefix simply compares unequal, and a null object gives an empty
    // result too.
    if (!o || o->name().compare(0, prefix.size(), prefix) != 0) return {};
    return o->name().substr(prefix.size());
}

// Any object of that name, switched on or off (tryFind sees only active ones).
SceneObject* anyNamed(const Scene& scene, const std::string& name) {
    auto all = scene.findAll(name);
    return all.empty() ? nullptr : all.front();
}

void setImage(Scene& scene, const std::string& name, const char* image) {
    // An object that is missing, inactive or without a sprite is skipped, so a card may lack some
    // of its pictures.
    if (SceneObject* o = scene.tryFind(name); o && o->sprite) o->sprite->image = image;
}

SceneObject* cornerOf(const Scene& scene) {
    for (SceneObject* o : scene.findAll(kCorner))
        if (o->get<GrownUpsCorner>()) return o;
    return nullptr;
}

} // namespace

void openCornerThroughGate(Scene& scene) {
    SceneObject* corner = cornerOf(scene);
    if (!corner) {
        log::error("no grown-ups' corner '" + std::string(kCorner) + "' in scene '" + scene.name() +
                   "'");
        return;
    }
    for (SceneObject* o : scene.findAll("parentGate"))
        if (auto* gate = o->get<ParentGate>()) {
            // The callback keeps a plain pointer, so the corner object has to live for as long as
            // the gate can still be answered.
            gate->AskThen([corner] {
                if (auto* c = corner->get<GrownUpsCorner>()) c->Open();
            });
            return;
        }
    log::error("no parental gate in scene '" + scene.name() + "': the corner was not opened");
}

void GrownUpsCorner::Open() {
    // Comes first because tryFind(), used below and in refresh(), sees only active objects.
    object().setActive(true);
    // Close() leaves the second question as it is, so one left unanswered is hidden here before
    // the card shows again.
    if (SceneObject* confirm = anyNamed(scene(), "cornerConfirm")) confirm->setActive(false);
    // Each language under its flag in its own words, whatever language is in use.
    const TextTables& texts = services().texts();
    for (const std::string& code : language::codes())
        if (SceneObject* name = scene().tryFind("flagName_" + code))
            Utilities::Instance().changeText(*name, texts.name(code));
    refresh();
}

void GrownUpsCorner::Close() {
    object().setActive(false);
}

void GrownUpsCorner::changeVolume(int group, int by) {
    auto g = static_cast<volumes::Group>(group);
    // The sum is passed on without a range check here: from step 3, a press down hands over 2.
    volumes::setStep(services(), g, volumes::step(services(), g) + by);
    refresh();
}

void GrownUpsCorner::MusicDown() {
    changeVolume(0, -1);
}
void GrownUpsCorner::MusicUp() {
    changeVolume(0, 1);
}
void GrownUpsCorner::EffectsDown() {
    changeVolume(1, -1);
}
void GrownUpsCorner::EffectsUp() {
    changeVolume(1, 1);
}
void GrownUpsCorner::VoiceDown() {
    changeVolume(2, -1);
}
void GrownUpsCorner::VoiceUp() {
    changeVolume(2, 1);
}

void GrownUpsCorner::Language(SceneObject* flag) {
    const std::string code = after(flag, "flag_");
    if (!services().texts().has(code)) return;
    // The choice is stored first, then the scene's texts are redone; refresh() comes last because
    // it reads the language in use to place the ring and the name.
    language::remember(services(), code);
    language::retext(scene(), services().texts());
    refresh();
}

void GrownUpsCorner::Reminder(SceneObject* choice) {
    const std::string minutes = after(choice, "remind_");
    // Stays -1 when the name holds no number, which matches no allowed value. "remind_30" gives 30
    // and is stored; "remind_20" gives 20 and changes nothing.
    int value = -1;
    std::from_chars(minutes.data(), minutes.data() + minutes.size(), value);
    for (int allowed : kReminderMinutes)
        if (value == allowed) {
            progress::set(services().store(), progress::BreakMinutes, value);
            refresh();
            return;
        }
}

void GrownUpsCorner::StartAgain() {
    if (SceneObject* confirm = anyNamed(scene(), "cornerConfirm")) confirm->setActive(true);
}

void GrownUpsCorner::ConfirmStartAgain() {
    progress::startAgain(services().store());
    log::info("progress started again");
    // Used only to hide the question; the card itself stays open.
    CancelStartAgain();
}

void GrownUpsCorner::CancelStartAgain() {
    if (SceneObject* confirm = anyNamed(scene(), "cornerConfirm")) confirm->setActive(false);
}

void GrownUpsCorner::refresh() {
    Scene& s = scene();
    Utilities& u = Utilities::Instance();
    for (std::size_t g = 0; g < kGroupStems.size(); ++g) {
        const int step = volumes::step(services(), static_cast<volumes::Group>(g));
        // Pips count from 1, so step 3 lights Pip1 to Pip3 and step 0 lights none.
        for (int pip = 1; pip <= progress::kVolumeSteps; ++pip)
            setImage(s, std::string(kGroupStems[g]) + "Pip" + std::to_string(pip),
                     pip <= step ? "art/corner/pipOn.svg" : "art/corner/pipOff.svg");
    }
    const int minutes = progress::get(services().store(), progress::BreakMinutes);
    // A stored value outside the four choices leaves every button drawn as not chosen.
    for (int m : kReminderMinutes)
        setImage(s, "remind_" + std::to_string(m),
                 m == minutes ? "art/corner/chosenBtn.svg" : "art/corner/choiceBtn.svg");
    // The ring sits behind the flag of the language in use, its name below.
    const std::string& code = services().texts().language();
    SceneObject* ring = anyNamed(s, "flagRing");
    SceneObject* flag = s.tryFind("flag_" + code);
    // Without an active flag for this language the ring keeps its last place and state.
    if (ring && flag) {
        ring->setActive(true);
        u.changePosition(*ring, flag->localPosition().x, flag->localPosition().y);
    }
    if (SceneObject* name = s.tryFind("languageName"))
        u.changeText(*name, services().texts().name(code));
}

} // namespace pk
