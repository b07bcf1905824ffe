// Sections: The voices every recipe is built from; Taps, knocks and swoops; Chimes and fanfares;
// Loops

#include "Recipes.h"

#include <algorithm>
#include <cmath>

namespace pk::gen {
namespace {

// Peak ceilings: swoops sit under chimes; loops under everything, because they
// play for long stretches behind the rest. Taps and thuds are short, so they
// need a higher peak to be as present as a chime. How loud each kind must
// measure is in Targets.cpp.
constexpr float kSoft = 0.35f, kMid = 0.45f, kBright = 0.5f, kBed = 0.3f, kTap = 0.6f,
                kThud = 0.55f;
// Motors hum for a whole step of a recipe: well under the chimes.
constexpr float kHum = 0.11f;
// The chime under every praise line: the child must hear the word, not the bell.
constexpr float kUnderVoice = 0.08f;

// MIDI notes of the friendly major pentatonic the chimes use.
constexpr float C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76,
                F5 = 77, G5 = 79, A5 = 81, C6 = 84, D6 = 86, E6 = 88, G6 = 91;

// --- The voices every recipe is built from ---------------------------------------

// A round bell: strong fundamental, soft octave, a trace of the twelfth.
void bell(Buffer& b, float at, float note, float amp, float decay = 0.3f, bool wrap = false) {
    Tone t;
    t.freq = midi(note);
    t.seconds = decay * 7; // down by 60 dB: it rings out
    t.amp = amp;
    t.attack = 0.004f;
    t.decay = decay;
    t.harmonics = {1, 0.4f, 0.12f, 0.04f};
    addTone(b, at, t, wrap);
}

// A soft plucked note, rounder than the bell (marimba-like).
void pluck(Buffer& b, float at, float note, float amp, float decay = 0.18f, bool wrap = false) {
    Tone t;
    t.freq = midi(note);
    t.seconds = decay * 7;
    t.amp = amp;
    t.attack = 0.003f;
    t.decay = decay;
    t.harmonics = {1, 0.15f, 0.05f};
    addTone(b, at, t, wrap);
}

// A held, gentle note (fades in and out) for tunes and "uh-oh".
void hum(Buffer& b, float at, float note, float seconds, float amp, bool wrap = false) {
    Tone t;
    t.freq = midi(note);
    t.seconds = seconds;
    t.amp = amp;
    t.attack = 0.03f;
    t.decay = seconds * 0.9f;
    t.vibrato = 0.08f;
    t.harmonics = {1, 0.25f, 0.12f, 0.05f};
    addTone(b, at, t, wrap);
}

// A padded knock: a body that drops in pitch, and a knock of wood between
// 400 Hz and 2 kHz on top, which is what a tablet's small speaker can play.
// `hz` is the size of the thing: low for a box, higher for a plate; the body
// never goes under 150 Hz, where such a speaker plays nothing.
void thump(Buffer& b, float at, float hz, float amp, std::uint32_t seed, bool wrap = false) {
    Tone t;
    t.freq = std::max(150.0f, hz * 1.6f);
    t.glideTo = t.freq * 0.8f;
    t.seconds = 0.3f;
    t.amp = amp * 0.4f;
    t.attack = 0.002f;
    t.decay = 0.04f;
    t.harmonics = {1, 0.5f, 0.3f};
    addTone(b, at, t, wrap);
    Tone knock;
    knock.freq = std::clamp(hz * 5.5f, 450.0f, 900.0f);
    knock.seconds = 0.15f;
    knock.amp = amp * 0.45f;
    knock.attack = 0.001f;
    knock.decay = 0.02f;
    knock.harmonics = {1, 0.4f, 0.2f};
    addTone(b, at, knock, wrap);
    Hiss h;
    h.seconds = 0.1f;
    h.amp = amp * 0.5f;
    h.attack = 0.001f;
    h.decay = 0.018f;
    h.center = 1000;
    h.q = 1.0f;
    addHiss(b, at, h, seed, wrap);
}

// A small wooden tick.
void tock(Buffer& b, float at, float hz, float amp, std::uint32_t seed, bool wrap = false) {
    Tone t;
    t.freq = hz;
    t.seconds = 0.06f;
    t.amp = amp;
    t.attack = 0.001f;
    t.decay = 0.012f;
    t.harmonics = {1, 0.3f};
    addTone(b, at, t, wrap);
    Hiss h;
    h.seconds = 0.02f;
    h.amp = amp * 0.3f;
    h.attack = 0.0005f;
    h.decay = 0.005f;
    h.center = hz * 1.5f;
    h.q = 2;
    addHiss(b, at, h, seed, wrap);
}

// A slide from one pitch to another (swoops, whistles, boings).
void slide(Buffer& b, float at, float fromHz, float toHz, float seconds, float amp,
           float vibrato = 0) {
    Tone t;
    t.freq = fromHz;
    t.glideTo = toHz;
    t.seconds = seconds;
    t.amp = amp;
    t.attack = seconds * 0.2f;
    t.decay = seconds * 0.8f;
    t.vibrato = vibrato;
    t.vibratoRate = 7;
    t.harmonics = {1, 0.2f, 0.05f};
    addTone(b, at, t);
}

// Air moving: band noise whose centre sweeps.
void whoosh(Buffer& b, float at, float seconds, float fromHz, float toHz, float amp,
            std::uint32_t seed) {
    Hiss h;
    h.seconds = seconds;
    h.amp = amp;
    h.attack = seconds * 0.45f;
    h.decay = seconds * 0.35f;
    h.center = fromHz;
    h.centerTo = toHz;
    h.q = 1.2f;
    addHiss(b, at, h, seed);
}

// A bubble: a quick rising blip.
void bubble(Buffer& b, float at, float hz, float amp, bool wrap) {
    Tone t;
    t.freq = hz;
    t.glideTo = hz * 1.8f;
    t.seconds = 0.07f;
    t.amp = amp;
    t.attack = 0.004f;
    t.decay = 0.03f;
    t.harmonics = {1};
    addTone(b, at, t, wrap);
}

// A bed of noise held for the whole buffer (pouring, hiss, rumble).
void bed(Buffer& b, float center, float q, float amp, std::uint32_t seed) {
    Hiss h;
    h.seconds = float(b.size()) / kRate;
    h.amp = amp;
    h.attack = 0.0f;
    h.decay = 0.0f;
    h.center = center;
    h.q = q;
    addHiss(b, 0, h, seed);
}

// A finished one-shot: at its peak, ending in a fade of `fade` seconds (at most
// its last third, so a short one keeps its body), so whatever still rings at
// the end dies away rather than stops.
Buffer done(Buffer b, float peak, float fade = 0.15f) {
    normalize(b, peak);
    fadeEdges(b);
    fadeOut(b, std::min(fade, float(b.size()) / kRate / 3));
    return b;
}

Buffer doneLoop(Buffer b, float peak) {
    normalize(b, peak); // no edge fades: the end must run into the start
    return b;
}

// A 2 s loop of liquid: a bed of noise with `count` bubbles between `lowHz` and `highHz`.
struct Bubbling {
    float center, q, amp;
    std::uint32_t bedSeed, bubbleSeed;
    int count;
    float lowHz, highHz, bubbleAmp;
    /// Seconds at the start kept free of bubbles: a few big ones there sound
    /// as a bump each time the loop comes round.
    float clear = 0;
};

Buffer bubblingLoop(const Bubbling& l) {
    return doneLoop(makeLoop(2.0f, 0.3f,
                             [&](Buffer& b) {
                                 bed(b, l.center, l.q, l.amp, l.bedSeed);
                                 Noise r(l.bubbleSeed);
                                 for (int i = 0; i < l.count; ++i)
                                     bubble(b, r.uniform(l.clear, 2.0f),
                                            r.uniform(l.lowHz, l.highHz), l.bubbleAmp, false);
                             }),
                    kBed);
}

// A loop of `count` equal bursts of noise `spacing` seconds apart, each with its own seed.
Buffer burstsLoop(float seconds, int count, float spacing, const Hiss& h, std::uint32_t seed) {
    Buffer b = silence(seconds);
    for (int i = 0; i < count; ++i)
        addHiss(b, spacing * float(i), h, seed + std::uint32_t(i), true);
    return doneLoop(b, kBed);
}

// Loudness swinging between base - depth and base + depth, in whole cycles of the loop.
void wobble(Buffer& b, float hz, float loopSeconds, float base, float depth) {
    float w = loopFrequency(hz, loopSeconds);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] *= base + depth * std::sin(2 * 3.14159265f * w * float(i) / kRate);
}

// --- Taps, knocks and swoops -------------------------------------------------------

// Taps are heard while motors hum and music plays: a woody body that lasts
// long enough to carry, not just a tick.
Buffer click() {
    Buffer b = silence(0.3f);
    pluck(b, 0, A5 - 12, 0.5f, 0.05f);
    tock(b, 0, 900, 0.5f, 11);
    thump(b, 0, 220, 0.3f, 12);
    return done(b, kTap, 0.12f);
}

Buffer mouseDown() {
    Buffer b = silence(0.3f);
    pluck(b, 0, E5, 0.5f, 0.06f);
    tock(b, 0, 700, 0.3f, 13);
    return done(b, kTap, 0.12f);
}

Buffer mouseUp() {
    Buffer b = silence(0.3f);
    pluck(b, 0, A5, 0.5f, 0.06f);
    tock(b, 0, 1000, 0.3f, 14);
    return done(b, kTap, 0.12f);
}

Buffer mouseLeave() {
    Buffer b = silence(0.45f);
    slide(b, 0, 700, 350, 0.28f, 0.5f);
    return done(b, kSoft);
}

Buffer machineButton() {
    Buffer b = silence(0.4f);
    pluck(b, 0, G5, 0.4f, 0.05f);
    pluck(b, 0.09f, C6, 0.4f, 0.06f);
    return done(b, kSoft);
}

Buffer pop() {
    Buffer b = silence(0.15f);
    slide(b, 0, 300, 900, 0.07f, 0.6f);
    tock(b, 0.0f, 1200, 0.2f, 15);
    return done(b, kMid);
}

Buffer appear() {
    Buffer b = silence(0.8f);
    const float notes[] = {C6, E6, G6};
    for (int i = 0; i < 3; ++i)
        bell(b, 0.07f * float(i), notes[i], 0.3f, 0.15f);
    whoosh(b, 0, 0.35f, 1500, 3500, 0.08f, 16);
    return done(b, kMid);
}

Buffer takeOut() {
    Buffer b = silence(0.4f);
    slide(b, 0, 250, 600, 0.3f, 0.4f);
    whoosh(b, 0, 0.35f, 500, 1500, 0.2f, 17);
    return done(b, kSoft);
}

Buffer putDown() {
    Buffer b = silence(0.3f);
    thump(b, 0, 150, 0.6f, 18);
    tock(b, 0.005f, 500, 0.15f, 19);
    return done(b, kThud);
}

Buffer boxFall() {
    Buffer b = silence(0.55f);
    thump(b, 0, 110, 0.7f, 20);
    thump(b, 0.18f, 130, 0.25f, 21); // a small bounce
    return done(b, kThud);
}

Buffer fall() {
    Buffer b = silence(0.85f);
    slide(b, 0, 900, 300, 0.6f, 0.45f);
    thump(b, 0.58f, 120, 0.5f, 22);
    return done(b, kMid);
}

Buffer fall2() {
    Buffer b = silence(0.75f);
    slide(b, 0, 700, 250, 0.5f, 0.45f, 0.4f);
    thump(b, 0.48f, 100, 0.5f, 23);
    return done(b, kMid);
}

Buffer smash() {
    Buffer b = silence(0.4f);
    Hiss h;
    h.seconds = 0.3f;
    h.amp = 0.5f;
    h.attack = 0.003f;
    h.decay = 0.08f;
    h.center = 900;
    h.centerTo = 250;
    h.q = 0.8f;
    addHiss(b, 0, h, 24);
    thump(b, 0, 90, 0.6f, 25);
    return done(b, kThud);
}

Buffer cutSingle() {
    Buffer b = silence(0.25f);
    Hiss h;
    h.seconds = 0.05f;
    h.amp = 0.3f;
    h.attack = 0.001f;
    h.decay = 0.015f;
    h.center = 2500;
    h.q = 1.5f;
    addHiss(b, 0, h, 26);
    tock(b, 0.01f, 600, 0.5f, 27);
    return done(b, kMid);
}

Buffer chomp() {
    Buffer b = silence(0.55f);
    for (int bite = 0; bite < 2; ++bite) {
        float at = 0.24f * float(bite);
        Hiss h;
        h.seconds = 0.12f;
        h.amp = 0.35f;
        h.attack = 0.004f;
        h.decay = 0.04f;
        h.center = 1400;
        h.q = 0.9f;
        addHiss(b, at, h, 28 + std::uint32_t(bite));
        thump(b, at, 160, 0.4f, 30 + std::uint32_t(bite));
    }
    return done(b, kMid);
}

Buffer deleteIt() {
    Buffer b = silence(0.4f);
    slide(b, 0, 600, 200, 0.3f, 0.35f);
    whoosh(b, 0, 0.3f, 1200, 400, 0.25f, 32);
    return done(b, kSoft);
}

Buffer oldSwish() {
    Buffer b = silence(0.6f);
    whoosh(b, 0, 0.42f, 400, 1400, 0.6f, 33);
    return done(b, kSoft);
}

Buffer newSwish() {
    Buffer b = silence(0.35f);
    whoosh(b, 0, 0.3f, 700, 2600, 0.6f, 34);
    return done(b, kSoft);
}

Buffer doink() {
    Buffer b = silence(0.5f);
    Tone t;
    t.freq = 280;
    t.glideTo = 520;
    t.seconds = 0.45f;
    t.amp = 0.5f;
    t.attack = 0.005f;
    t.decay = 0.18f;
    t.vibrato = 0.6f;
    t.vibratoRate = 11;
    t.harmonics = {1, 0.3f, 0.1f};
    addTone(b, 0, t);
    tock(b, 0, 500, 0.3f, 35);
    return done(b, kMid);
}

// A tickled character's giggle: five quick "hee"s stepping down, each a voiced
// wobble with a breath of air on it, the last one held a little. Under 4 kHz,
// so it is warm, not shrill.
Buffer giggle() {
    Buffer b = silence(0.75f);
    const float notes[] = {E5, D5, C5, A4, G4};
    for (int i = 0; i < 5; ++i) {
        const bool last = i == 4;
        const float at = 0.085f * float(i), hz = midi(notes[i]);
        addTone(b, at,
                Tone{.freq = hz,
                     .seconds = last ? 0.24f : 0.075f,
                     .amp = 0.4f,
                     .attack = 0.008f,
                     .decay = last ? 0.07f : 0.03f,
                     .glideTo = hz * 0.88f,
                     .vibrato = 0.7f,
                     .vibratoRate = 17,
                     .harmonics = {1, 0.55f, 0.3f, 0.12f}});
        addHiss(b, at,
                Hiss{.seconds = 0.05f,
                     .amp = 0.04f,
                     .attack = 0.003f,
                     .decay = 0.015f,
                     .center = 1600,
                     .q = 1.5f},
                60 + std::uint32_t(i));
    }
    return done(b, kMid);
}

Buffer spin(bool up) {
    Buffer b = silence(1.0f);
    Tone t;
    t.freq = up ? 300 : 900;
    t.glideTo = up ? 900 : 300;
    t.seconds = 0.95f;
    t.amp = 0.35f;
    t.attack = 0.15f;
    t.decay = 0.6f;
    t.vibrato = 0.5f;
    t.vibratoRate = 18; // the whirr of something spinning
    t.harmonics = {1, 0.35f, 0.1f};
    addTone(b, 0, t);
    whoosh(b, 0, 0.95f, up ? 600 : 1800, up ? 1800 : 600, 0.12f, up ? 36u : 37u);
    return done(b, kSoft);
}
Buffer spin1() {
    return spin(true);
}
Buffer spin2() {
    return spin(false);
}

Buffer ovenOpen() {
    Buffer b = silence(0.6f);
    Tone creak;
    creak.freq = 260;
    creak.glideTo = 420;
    creak.seconds = 0.35f;
    creak.amp = 0.2f;
    creak.attack = 0.05f;
    creak.decay = 0.3f;
    creak.vibrato = 0.7f;
    creak.vibratoRate = 23;
    creak.harmonics = {1, 0.5f, 0.3f};
    addTone(b, 0, creak);
    thump(b, 0.33f, 130, 0.5f, 38);
    return done(b, kSoft);
}

Buffer ovenClose() {
    Buffer b = silence(0.5f);
    whoosh(b, 0, 0.18f, 500, 900, 0.15f, 39);
    thump(b, 0.16f, 110, 0.7f, 40);
    tock(b, 0.17f, 400, 0.2f, 41);
    return done(b, kThud);
}

// --- Chimes and fanfares -------------------------------------------------------------

// Chimes ring until they have died away: a fade of 0.4 s after the bells.
constexpr float kRingOut = 0.4f;

Buffer correct() {
    Buffer b = silence(1.6f);
    bell(b, 0, G5, 0.4f);
    bell(b, 0.12f, C6, 0.45f, 0.35f);
    return done(b, kBright, kRingOut);
}

Buffer wrong() {
    Buffer b = silence(0.8f);
    hum(b, 0, E4, 0.28f, 0.4f);
    hum(b, 0.26f, C4, 0.45f, 0.4f);
    return done(b, kSoft);
}

// Plays with every praise line, under it.
Buffer task() {
    Buffer b = silence(1.8f);
    const float notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        bell(b, 0.1f * float(i), notes[i], 0.35f, i == 3 ? 0.4f : 0.25f);
    return done(b, kUnderVoice, kRingOut);
}

Buffer coins() {
    Buffer b = silence(1.2f);
    for (int i = 0; i < 6; ++i) {
        float at = 0.11f * float(i);
        bell(b, at, i % 2 ? E6 : C6, 0.25f, 0.12f);
        bell(b, at + 0.03f, G6, 0.12f, 0.1f);
    }
    return done(b, kMid);
}

Buffer celebration() {
    Buffer b = silence(2.0f);
    const float run[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i)
        pluck(b, 0.08f * float(i), run[i], 0.35f, 0.2f);
    for (float n : {C5, E5, G5, C6})
        bell(b, 0.45f, n, 0.22f, 0.45f);
    Noise sparkle(42);
    for (int i = 0; i < 10; ++i)
        bell(b, 0.5f + sparkle.uniform(0, 1.0f), G6 + sparkle.uniform(-2, 5), 0.08f, 0.08f);
    return done(b, kBright);
}

Buffer tada() {
    Buffer b = silence(1.6f);
    for (float n : {C5, E5, G5})
        pluck(b, 0, n, 0.25f, 0.08f);
    for (float n : {C5, E5, G5, C6})
        bell(b, 0.16f, n, 0.22f, 0.4f);
    return done(b, kBright);
}

Buffer drumBeat() {
    Buffer b = silence(1.2f);
    // A roll that swells, then one soft hit.
    for (int i = 0; i < 12; ++i) {
        float at = 0.05f * float(i);
        thump(b, at, i % 2 ? 150 : 165, 0.15f + 0.03f * float(i), 43 + std::uint32_t(i));
    }
    thump(b, 0.62f, 95, 0.8f, 60);
    return done(b, kMid);
}

Buffer jado() {
    Buffer b = silence(1.9f);
    const float run[] = {C5, D5, E5, G5, A5, C6, D6, E6, G6};
    for (int i = 0; i < 9; ++i)
        bell(b, 0.06f * float(i), run[i], 0.22f, 0.2f);
    whoosh(b, 0, 0.8f, 1500, 4000, 0.06f, 61);
    bell(b, 0.6f, C6, 0.2f, 0.45f);
    bell(b, 0.6f, G6, 0.12f, 0.45f);
    return done(b, kMid, kRingOut);
}

// --- Loops -------------------------------------------------------------------------------

Buffer tick() {
    Buffer b = silence(1.0f);
    tock(b, 0.0f, 1800, 0.6f, 62, true);
    tock(b, 0.5f, 1400, 0.5f, 63, true);
    return doneLoop(b, kSoft);
}

Buffer clock() {
    Buffer b = silence(0.5f);
    tock(b, 0.0f, 1600, 0.6f, 64, true);
    tock(b, 0.25f, 1300, 0.5f, 65, true);
    return doneLoop(b, kSoft);
}

Buffer walk() {
    Buffer b = silence(0.8f);
    thump(b, 0.0f, 120, 0.6f, 66, true);
    thump(b, 0.4f, 105, 0.5f, 67, true);
    return doneLoop(b, kMid); // steps are short: a higher peak for the same presence
}

Buffer liquidPour() {
    return bubblingLoop({700, 0.8f, 0.3f, 68, 69, 14, 350, 700, 0.2f});
}

Buffer grainPour() {
    Buffer b = silence(2.0f);
    Noise r(70);
    // Many tiny grains, each its own little tick.
    for (int i = 0; i < 260; ++i) {
        Hiss h;
        h.seconds = 0.01f;
        h.amp = r.uniform(0.1f, 0.3f);
        h.attack = 0.0005f;
        h.decay = 0.003f;
        h.center = r.uniform(900, 2200); // grains, not hiss
        h.q = 2;
        addHiss(b, r.uniform(0, 2.0f), h, 100 + std::uint32_t(i), true);
    }
    return doneLoop(b, kBed);
}

Buffer mixturePour() {
    return bubblingLoop({300, 0.7f, 0.35f, 71, 72, 7, 150, 260, 0.35f, 0.5f});
}

Buffer strainer() {
    Hiss h;
    h.seconds = 0.2f;
    h.amp = 0.4f;
    h.attack = 0.06f;
    h.decay = 0.06f;
    h.center = 1200;
    h.q = 1.2f;
    return burstsLoop(1.0f, 4, 0.25f, h, 73);
}

Buffer salt() {
    Hiss h;
    h.seconds = 0.12f;
    h.amp = 0.45f;
    h.attack = 0.01f;
    h.decay = 0.04f;
    h.center = 1700;
    h.q = 1.5f;
    return burstsLoop(0.5f, 2, 0.25f, h, 77);
}

// A motor: a hum with whole cycles in the loop, over a little band noise, and
// only a slight sway in loudness (a throb tires the ear over a whole step).
// The hum is the same wave at both ends of the loop, so it is cross-faded by
// gain; the noise by power.
Buffer motorHum(float hz, float wobbleHz, std::uint32_t seed, float length) {
    const float overlap = 0.3f;
    Buffer hum = makeLoop(
        length, overlap,
        [&](Buffer& b) {
            Tone t;
            t.freq = loopFrequency(hz, length);
            t.seconds = float(b.size()) / kRate + 0.1f; // no release inside the loop
            t.amp = 0.3f;
            t.attack = 0;
            t.decay = 0;
            // Strong overtones: a small speaker plays them, and the ear hears the
            // hum's pitch from them even where the fundamental is lost.
            t.harmonics = {1, 0.9f, 0.75f, 0.55f, 0.35f, 0.2f};
            addTone(b, 0, t);
        },
        Crossfade::EqualGain);
    Buffer noise = makeLoop(length, overlap, [&](Buffer& b) { bed(b, hz * 4, 1.5f, 0.1f, seed); });
    for (std::size_t i = 0; i < hum.size(); ++i)
        hum[i] += noise[i];
    wobble(hum, wobbleHz, length, 0.96f, 0.04f);
    return hum;
}
Buffer machine1() {
    return doneLoop(motorHum(110, 2, 79, 2.0f), kHum);
}
Buffer machine2() {
    return doneLoop(motorHum(196, 4, 80, 2.0f), kHum);
}
// The oven hums for the whole bake, from the pizza going in to the door opening
// (7 s in the station's baking sequence), and dies away as the door opens.
Buffer oven() {
    constexpr float kBake = 7.0f, kDieAway = 0.25f;
    Buffer loop = motorHum(98, 0.5f, 81, 2.0f);
    Buffer b = silence(kBake + kDieAway);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = loop[i % loop.size()];
    normalize(b, kHum);
    fadeEdges(b, 0.05f);
    fadeOut(b, kDieAway);
    return b;
}

Buffer rolling() {
    return doneLoop(makeLoop(2.0f, 0.4f,
                             [](Buffer& b) {
                                 bed(b, 180, 0.6f, 0.5f, 82);
                                 wobble(b, 1, 2.0f, 0.6f, 0.4f);
                             }),
                    kBed);
}

Buffer sizzle() {
    return doneLoop(makeLoop(2.0f, 0.3f,
                             [](Buffer& b) {
                                 bed(b, 1400, 0.9f, 0.12f, 83);
                                 Noise r(84);
                                 for (int i = 0; i < 50; ++i) {
                                     Hiss h;
                                     h.seconds = 0.015f;
                                     h.amp = r.uniform(0.1f, 0.35f);
                                     h.attack = 0.0005f;
                                     h.decay = 0.004f;
                                     h.center = r.uniform(900, 2200);
                                     h.q = 1.5f;
                                     addHiss(b, r.uniform(0, 2.1f), h, 300 + std::uint32_t(i));
                                 }
                             }),
                    kBed);
}

Buffer boiling() {
    Buffer b = silence(2.0f);
    Noise r(85);
    for (int i = 0; i < 24; ++i)
        bubble(b, r.uniform(0, 2.0f), r.uniform(200, 500), r.uniform(0.2f, 0.4f), true);
    return doneLoop(b, kBed);
}

Buffer simmer() {
    return bubblingLoop({250, 0.7f, 0.25f, 86, 87, 6, 160, 300, 0.3f, 0.5f});
}

// The menu tune: eight bars at 96 beats a minute, soft plucks over a round bass,
// rendered round the loop so the last notes ring into the first.
Buffer music() {
    const float beat = 60.0f / 96;
    Buffer b = silence(beat * 32);
    const float roots[8] = {C4 - 12, A4 - 24, F4 - 12, G4 - 12, C4 - 12, A4 - 24, F4 - 12, G4 - 12};
    const float tune[32] = {E5, G5, A5, G5, E5, D5, C5, D5, E5, G5, E5, D5, C5, D5, E5, 0,
                            G5, A5, C6, A5, G5, E5, D5, E5, G5, E5, D5, C5, D5, C5, C5, 0};
    for (int bar = 0; bar < 8; ++bar) {
        for (int n = 0; n < 2; ++n)
            hum(b, beat * float(bar * 4 + n * 2), roots[bar], beat * 1.9f, 0.22f, true);
        for (int n = 0; n < 4; ++n) {
            float note = tune[bar * 4 + n];
            if (note > 0) pluck(b, beat * float(bar * 4 + n), note, 0.25f, 0.25f, true);
        }
    }
    return doneLoop(b, kBed + 0.05f);
}

} // namespace

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table = {
        {"click_s", false, click},
        {"mouseDown_s", false, mouseDown},
        {"mouseUp_s", false, mouseUp},
        {"mouseLeave_s", false, mouseLeave},
        {"machineBtn_s", false, machineButton},
        {"pop_s", false, pop},
        {"appear_s", false, appear},
        {"takeOut_s", false, takeOut},
        {"putDown_s", false, putDown},
        {"boxFall_s", false, boxFall},
        {"fall_s", false, fall},
        {"fall2_s", false, fall2},
        {"smash_s", false, smash},
        {"cutSingle_s", false, cutSingle},
        {"chomp_s", false, chomp},
        {"delete_s", false, deleteIt},
        {"oldSwish", false, oldSwish},
        {"newSwish", false, newSwish},
        {"doink", false, doink},
        {"giggle_s", false, giggle},
        {"spin1_s", false, spin1},
        {"spin2_s", false, spin2},
        {"ovenOpen_s", false, ovenOpen},
        {"ovenClose_s", false, ovenClose},
        {"correct_s", false, correct},
        {"wrong_s", false, wrong},
        {"task_s", false, task},
        {"coinsCollection_s", false, coins},
        {"celebration_s", false, celebration},
        {"tada", false, tada},
        {"drumBeat", false, drumBeat},
        {"jado", false, jado},
        {"tick_s", true, tick},
        {"clock_s", true, clock},
        {"walk_s", true, walk},
        {"liquidPour_s", true, liquidPour},
        {"grainPour_s", true, grainPour},
        {"mixturePour_s", true, mixturePour},
        {"strainer_s", true, strainer},
        {"salt_s", true, salt},
        {"machine1_s", true, machine1},
        {"machine2_s", true, machine2},
        {"oven_s", false, oven},
        {"rolling_s", true, rolling},
        {"cooking1_s", true, sizzle},
        {"cooking2_s", true, boiling},
        {"cooking3_s", true, simmer},
        {"music_s", true, music},
    };
    return table;
}

const std::vector<VoiceLine>& voiceLines() {
    static const std::vector<VoiceLine> lines = {
        // Seven cheers, each with its own tune, so no two sound alike.
        {"tts1", "Great!", "", 140, Intonation::Rising},
        {"tts2", "Well done!", "", 140, Intonation::Falling},
        {"tts3", "Yummy!", "", 140, Intonation::Rising},
        {"tts4", "Super!", "", 140, Intonation::Rising},
        {"tts5", "You did it!", "", 140, Intonation::Excited},
        {"tts6", "Awesome!", "", 140, Intonation::Falling},
        {"tts7", "Wonderful!", "", 140, Intonation::Excited},
        // Slow and in short phrases: the children learn the game from these.
        {"guide_t1", "Click vegetable and tap on pizza to add that vegetable",
         "Click vegetable | and tap on pizza | to add that vegetable", 112},
        {"guide_t2", "Rub your finger on pizza to spread Ketchup",
         "Rub your finger on pizza | to spread Ketchup", 100},
    };
    return lines;
}

Buffer melodyFor(std::size_t index) {
    // Seven little praise tunes, then two slower ones for the guide sentences.
    static const std::vector<std::vector<float>> tunes = {
        {C5, E5, G5},
        {G5, E5, G5, C6},
        {E5, G5, A5, G5},
        {C5, G5, C6},
        {C5, D5, E5, G5, C6},
        {G5, A5, C6, E6},
        {E5, D5, E5, G5, E6},
        {C5, E5, G5, A5, G5, E5, D5, C5},
        {G4, C5, E5, D5, C5, E5, G5, C6},
    };
    const auto& notes = tunes[index % tunes.size()];
    const float step = notes.size() > 5 ? 0.22f : 0.12f;
    Buffer b = silence(step * float(notes.size()) + 0.7f);
    for (std::size_t i = 0; i < notes.size(); ++i)
        bell(b, step * float(i), notes[i], 0.35f, i + 1 == notes.size() ? 0.35f : 0.2f);
    return done(b, kBright);
}

} // namespace pk::gen
