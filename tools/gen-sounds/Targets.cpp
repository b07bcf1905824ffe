/*
 * Looks up what kind of sound a named clip is and what that kind must measure. A name goes through
 * kindOf, which searches the clipKinds table; the resulting kind then picks a set of limits, a
 * label or a loudness lift. The tables are built on first use and never change afterwards, so the
 * references handed out stay valid until the program exits.
 */
#include "Targets.h"

namespace pk::gen {

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Tap:
        return "tap";
    case Kind::Thud:
        return "thud";
    case Kind::Effect:
        return "effect";
    case Kind::Chime:
        return "chime";
    case Kind::Praise:
        return "praise";
    case Kind::Guide:
        return "guide";
    case Kind::Motor:
        return "motor";
    case Kind::Bed:
        return "bed";
    case Kind::Beat:
        return "beat";
    case Kind::Music:
        return "music";
    }
    // Reached only by a value outside the enumerators; with no default case above, a compiler can
    // warn when a new kind lacks a name.
    return "?";
}

// Each set starts from the defaults in Limits and tightens only what its kind cares about, so a
// changed default reaches every set that does not override it.
const Limits& limitsFor(Kind k) {
    static const Limits tap = [] {
        Limits l;
        l.highShareMax = 0.10f;
        // Within 6 dB of "correct_s" either way: if that measures -18, a tap may lie between -24
        // and -12.
        l.underCorrectMin = -6, l.underCorrectMax = 6;
        return l;
    }();
    static const Limits thud = [] {
        Limits l;
        l.lowShareMax = 0.5f;
        l.lossMax = 6;
        l.highShareMax = 0.10f;
        return l;
    }();
    static const Limits plain = [] {
        Limits l;
        l.highShareMax = 0.10f;
        return l;
    }();
    static const Limits motor = [] {
        Limits l;
        l.highShareMax = 0.10f;
        l.lossMax = 6; // a hum a tablet cannot play is no hum
        l.swellMax = 0.5f;
        // At least 8 dB quieter than "correct_s"; the upper bound stays at its wide default.
        l.underCorrectMin = 8;
        return l;
    }();
    // A voice's "s" and "t" live above 4 kHz and carry the words: no hiss limit.
    static const Limits voice;
    switch (k) {
    case Kind::Praise:
    case Kind::Guide:
        return voice;
    case Kind::Tap:
        return tap;
    case Kind::Thud:
        return thud;
    case Kind::Motor:
        return motor;
    // Effect, Chime, Bed, Beat and Music share the plain set, and so would a new kind without its
    // own case.
    default:
        return plain;
    }
}

const std::vector<ClipKind>& clipKinds() {
    using enum Kind;
    static const std::vector<ClipKind> table = {
        {"click_s", Tap},         {"mouseDown_s", Tap},
        {"mouseUp_s", Tap},       {"mouseLeave_s", Effect},
        {"machineBtn_s", Tap},    {"pop_s", Effect},
        {"appear_s", Chime},      {"takeOut_s", Effect},
        {"putDown_s", Thud},      {"boxFall_s", Thud},
        {"fall_s", Thud},         {"fall2_s", Thud},
        {"smash_s", Thud},        {"cutSingle_s", Effect},
        {"chomp_s", Effect},      {"delete_s", Effect},
        {"oldSwish", Effect},     {"newSwish", Effect},
        {"doink", Effect},        {"giggle_s", Effect},
        {"spin1_s", Effect},      {"spin2_s", Effect},
        {"ovenOpen_s", Thud},     {"ovenClose_s", Thud},
        {"correct_s", Chime},     {"wrong_s", Chime},
        {"task_s", Chime},        {"coinsCollection_s", Chime},
        {"celebration_s", Chime}, {"tada", Chime},
        {"drumBeat", Thud},       {"jado", Chime},
        {"tick_s", Beat},         {"clock_s", Beat},
        {"walk_s", Thud},         {"liquidPour_s", Bed},
        {"grainPour_s", Beat},    {"mixturePour_s", Bed},
        {"strainer_s", Beat},     {"salt_s", Beat},
        {"machine1_s", Motor},    {"machine2_s", Motor},
        {"oven_s", Motor},        {"rolling_s", Bed},
        {"cooking1_s", Bed},      {"cooking2_s", Bed},
        {"cooking3_s", Bed},      {"music_s", Music},
        {"tts1", Praise},         {"tts2", Praise},
        {"tts3", Praise},         {"tts4", Praise},
        {"tts5", Praise},         {"tts6", Praise},
        {"tts7", Praise},         {"guide_t1", Guide},
        {"guide_t2", Guide},      {"breakTime", Guide},
    };
    return table;
}

// Exact, case-sensitive match, first row wins. A misspelt name raises no error and is held to the
// plain limits.
Kind kindOf(const std::string& clip) {
    for (const ClipKind& k : clipKinds())
        if (k.name == clip) return k.kind;
    return Kind::Effect;
}

float festivalLift(Kind k) {
    switch (k) {
    case Kind::Praise:
        return 1.2f;
    case Kind::Guide:
        return 0.4f;
    default:
        return 0;
    }
}

} // namespace pk::gen
