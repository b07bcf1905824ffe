// Sections: One source; Everything; The mix; Once a frame

#include "engine/audio/Audio.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pk {
namespace {

// A part whose position differs from the voice's by more than this was moved by
// a script (a restart, a jump): the output starts again from there.
constexpr float kSeekTolerance = 1e-4f;
// Channels kept free beyond one per source, for one-shots.
constexpr int kOneShotRoom = 8;
// Starts remembered for the harness's touch checks: a few seconds of busy play.
constexpr std::size_t kRecentStarts = 256;

SoundSource& sourceOf(SceneObject& o) {
    return o.need(o.sound, "sound source");
}
// Throws by hand where the overload above goes through need(), so a read-only query such as
// playing() also fails on an object without a sound part rather than answering false.
const SoundSource& sourceOf(const SceneObject& o) {
    if (!o.sound) throw MissingPartError(o.name(), "sound source");
    return *o.sound;
}

// std::clamp hands a NaN straight back, so float input is filtered here before it is clamped.
// Infinity takes the fallback too: an infinite volume becomes 0 in setVolume(), not 1.
float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Changes the part alone; the output hears of it in the next sync(), which finds no voice or a
// moved position. A stopAfter of -1 means that no stop is scheduled.
void startOver(SoundSource& s, float from) {
    s.playing = true;
    s.paused = false;
    s.position = from;
    s.stopAfter = -1;
}

} // namespace

Audio::Audio(SoundFolder folder, std::unique_ptr<AudioOutput> output)
    : m_folder(std::move(folder)), m_output(std::move(output)) {
    // A null output becomes the silent base class, so the calls through m_output need no null
    // check.
    if (!m_output) m_output = std::make_unique<AudioOutput>();
}

Audio::~Audio() = default;

// --- One source ----------------------------------------------------------------------

void Audio::play(SceneObject& o) {
    startOver(sourceOf(o), 0);
}

void Audio::playInterval(SceneObject& o, float from, float to) {
    SoundSource& s = sourceOf(o);
    from = std::max(0.0f, finiteOr(from, 0));
    // Has to come before stopAfter is set, because startOver() resets it to -1. From 2 to 5 then
    // leaves 3 seconds to play, while a `to` that is not finite counts as `from` and leaves 0.
    startOver(s, from);
    // An interval that ends before it starts plays nothing rather than forever.
    s.stopAfter = std::max(0.0f, finiteOr(to, from) - from);
}

// Starts the output at once instead of waiting for update(), and leaves the part's playing flag
// and position alone. The shot has its own voice id, so several can overlap on one object.
void Audio::playOneShot(SceneObject& o) {
    const SoundSource& s = sourceOf(o);
    std::optional<float> length = m_folder.length(s.clip);
    if (!length) {
        warnMissing(o, s.clip);
        return;
    }
    const SoundKind kind = kindOf(s.clip);
    OneShot shot{m_nextVoice++, o.id(), *length, 0, gainOf(s.volume, kind, s.clip), kind};
    m_output->start(shot.id, m_folder.pathOf(s.clip), 0, false, shot.gain);
    m_oneShots.push_back(shot);
    started(s.clip, kind.group);
}

void Audio::stop(SceneObject& o) {
    SoundSource& s = sourceOf(o);
    s.playing = false;
    s.paused = false;
    s.position = 0;
    s.stopAfter = -1;
    // sync() would halt only the main voice, and only at the next update; the one-shots have to be
    // ended here.
    silence(o.id());
}

void Audio::pause(SceneObject& o) {
    SoundSource& s = sourceOf(o);
    // A stopped source is never marked paused, so a later resume() has nothing to bring back. The
    // device itself is paused by the next sync().
    if (s.playing) s.paused = true;
}

void Audio::resume(SceneObject& o) {
    sourceOf(o).paused = false;
}

bool Audio::playing(const SceneObject& o) const {
    const SoundSource& s = sourceOf(o);
    return s.playing && !s.paused;
}

std::string Audio::fileOf(const SceneObject& o) const {
    auto it = m_lastFiles.find(o.id());
    return it == m_lastFiles.end() ? std::string() : it->second;
}

float Audio::position(const SceneObject& o) const {
    return sourceOf(o).position;
}

void Audio::setPosition(SceneObject& o, float seconds) {
    SoundSource& s = sourceOf(o);
    // A missing clip counts as 0 seconds long, which puts the position at 0.
    float limit = m_folder.length(s.clip).value_or(0);
    s.position = std::clamp(finiteOr(seconds, 0), 0.0f, limit);
}

void Audio::setVolume(SceneObject& o, float volume) {
    sourceOf(o).volume = std::clamp(finiteOr(volume, 0), 0.0f, 1.0f);
}

int Audio::oneShotsPlaying(const SceneObject& o) const {
    return int(std::count_if(m_oneShots.begin(), m_oneShots.end(),
                             [&](const OneShot& s) { return s.object == o.id(); }));
}

// --- Everything ----------------------------------------------------------------------

void Audio::pauseAll() {
    // The flag holds the clocks in update() while the call below holds the device; with only one
    // of them, positions would drift from what is heard.
    m_allPaused = true;
    m_output->setAllPaused(true);
}

void Audio::resumeAll() {
    m_allPaused = false;
    m_output->setAllPaused(false);
}

// --- The mix -------------------------------------------------------------------------

float Audio::gainOf(float volume, const SoundKind& kind, const std::string& clip) const {
    if (m_muted) return 0;
    // The mix's group gain and the kind's own level, then the grown-ups' choice
    // for the clip's kind.
    const float own = std::clamp(finiteOr(volume, 0), 0.0f, 1.0f) * m_stage.gain(kind.group) *
                      std::pow(10.0f, finiteOr(kind.levelDb, 0) / 20);
    // A level of -20 dB is a factor of 10^(-20/20) = 0.1, so volume 0.5 in a group at gain 1 gives
    // 0.05, and a clip gain of 0.5 makes that 0.025. The clamp lets the callback lower a clip but
    // not raise it.
    return m_clipGain ? own * std::clamp(finiteOr(m_clipGain(clip), 1), 0.0f, 1.0f) : own;
}

SoundKind Audio::kindOf(const std::string& clip) const {
    return m_classify ? m_classify(clip) : SoundKind{};
}

// Looks at main voices only: a one-shot of a voice clip neither counts here nor holds back a line
// in mustWait().
bool Audio::voiceSounding() const {
    return std::any_of(m_voices.begin(), m_voices.end(), [](const auto& e) {
        return e.second.kind.group == SoundGroup::Voice && !e.second.paused;
    });
}

// The object's own line is left out of both checks, so a source can replace what it is saying
// itself. Priorities are compared strictly: a waiting 2 holds back a 1, but two equal lines do not
// block each other, and the one synced first speaks.
bool Audio::mustWait(std::uint64_t object, const SoundKind& kind) const {
    // One voice at a time: two lines at once are understood by no one.
    for (const auto& [id, v] : m_voices)
        if (id != object && v.kind.group == SoundGroup::Voice && !v.paused) return true;
    // Of the lines waiting, the most important speaks first.
    return std::any_of(m_waiting.begin(), m_waiting.end(), [&](const auto& e) {
        return e.first != object && e.second.kind.priority > kind.priority;
    });
}

std::string Audio::startedIn(std::uint64_t update) const {
    for (const auto& [when, clip] : m_recentStarts)
        if (when == update) return clip;
    return {};
}

bool Audio::startedIn(std::uint64_t update, const std::string& clip) const {
    return std::any_of(m_recentStarts.begin(), m_recentStarts.end(),
                       [&](const auto& s) { return s.first == update && s.second == clip; });
}

void Audio::started(const std::string& clip, SoundGroup g) {
    // A clip started between updates is booked to the coming one: after 41 updates, a script's
    // one-shot is recorded under 42, so answerTouch() in update 42 counts it as the answer.
    m_lastStart = m_inUpdate ? m_updates : m_updates + 1;
    m_lastStartClip = clip;
    m_recentStarts.emplace_back(m_lastStart, clip);
    if (m_recentStarts.size() > kRecentStarts) m_recentStarts.pop_front();
    // May run in the middle of sync(), which still uses its pointer to the new voice afterwards,
    // so the callback must not stop the source that has just started.
    if (m_onStart) m_onStart(clip, g);
}

void Audio::checkClips(const Scene& scene) {
    scene.forEach([this](const SceneObject& o) {
        if (!o.sound) return;
        const std::string& clip = o.sound->clip;
        std::optional<std::string> damage = m_folder.damage(clip);
        // The clip is marked as warned only if it is damaged, since the left side is tested first.
        // warnMissing() shares the set, so each clip name is reported once between the two.
        if (!damage || !m_warned.insert(clip).second) return;
        log::error("sound '" + o.path() + "': the clip " + m_folder.pathOf(clip) +
                   " is damaged: " + *damage + " (it stays silent)");
    });
}

// --- Once a frame --------------------------------------------------------------------

void Audio::warnMissing(const SceneObject& o, const std::string& clip) {
    if (!m_warned.insert(clip).second) return;
    log::warn("sound '" + o.path() + "': no clip '" + clip + "' (looked for " +
              m_folder.pathOf(clip) + ")");
}

void Audio::silenceMain(std::uint64_t object) {
    if (auto it = m_voices.find(object); it != m_voices.end()) {
        m_output->halt(it->second.id);
        m_voices.erase(it);
    }
}

void Audio::silence(std::uint64_t object) {
    silenceMain(object);
    std::erase_if(m_oneShots, [&](const OneShot& s) {
        if (s.object != object) return false;
        m_output->halt(s.id);
        return true;
    });
}

// Works by mark and sweep: the seen flags are cleared, sync() sets them again for the sources it
// meets, and whatever stays unmarked is dropped. Gains and the touch sound come after that,
// because both depend on which clips started in this update.
void Audio::update(Scene& scene, float seconds) {
    seconds = std::max(0.0f, finiteOr(seconds, 0));
    ++m_updates;
    m_inUpdate = true;
    for (auto& entry : m_voices)
        entry.second.seen = false;
    for (auto& entry : m_waiting)
        entry.second.seen = false;
    int sources = 0;
    scene.forEach([&](SceneObject& o) {
        if (!o.sound) return;
        ++sources;
        SoundSource& s = *o.sound;
        // An object that is inactive is not marked as awoken, so its sound starts when it first
        // becomes active. Switching it off and on later does not start it again.
        if (s.playOnAwake && !m_awoken.count(o.id()) && o.activeInHierarchy()) {
            m_awoken.insert(o.id());
            startOver(s, 0);
        }
        sync(o, s, seconds);
    });
    // Sources that went away (destroyed, left with the old scene, part removed).
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        m_output->halt(it->second.id);
        it = m_voices.erase(it);
    }
    // Lines whose source stopped or went away while they waited wait no more.
    std::erase_if(m_waiting, [](const auto& e) { return !e.second.seen; });
    // The duck moves with the voice lines as they are after this update, so
    // the clips that start with a line are lowered from its very first frame.
    if (!m_allPaused) m_stage.advance(seconds, voiceSounding());
    applyGains();
    answerTouch();
    updateOneShots(scene, seconds);
    updateLoose(seconds);
    m_inUpdate = false;
    // The reserve only grows: 20 sources ask for 28 voices, and a later scene with 12 sources
    // keeps those 28.
    if (sources + kOneShotRoom > m_reserved) {
        m_reserved = sources + kOneShotRoom;
        m_output->reserve(m_reserved);
    }
    // Ids are never reused, so dropping those of departed objects is only tidiness.
    if (m_awoken.size() > 64 && m_awoken.size() > 2 * std::size_t(sources))
        std::erase_if(m_awoken, [&](std::uint64_t id) { return !scene.byId(id); });
    m_output->poll();
}

// Brings the output in line with the part, then moves the part's clock. silenceMain() erases the
// voice that v points to, so v must not be used after that call.
void Audio::sync(SceneObject& o, SoundSource& s, float seconds) {
    auto it = m_voices.find(o.id());
    Voice* v = it == m_voices.end() ? nullptr : &it->second;
    if (v) v->seen = true;
    if (!s.playing) {
        if (v) silenceMain(o.id());
        return;
    }
    // A waiting line that is paused is not marked as seen, so update() drops its entry and its
    // waiting time begins anew after resume().
    if (s.paused) {
        if (v && !v->paused) {
            m_output->setPaused(v->id, true);
            v->paused = true;
        }
        return;
    }
    std::optional<float> length = m_folder.length(s.clip);
    if (!length) {
        warnMissing(o, s.clip);
        // Clearing the flag keeps a missing clip from being tried again every frame; it takes a
        // new play() to retry.
        s.playing = false;
        s.position = 0;
        s.stopAfter = -1;
        if (v) silenceMain(o.id());
        return;
    }
    s.position = std::clamp(finiteOr(s.position, 0), 0.0f, *length);
    // Untouched, both positions are equal, as the last line of this method copies one to the
    // other. If the voice is at 1.5 and a script writes 0.2, the difference of 1.3 forces a
    // restart.
    bool fresh = !v || v->clip != s.clip || v->loop != s.loop ||
                 std::abs(v->position - s.position) > kSeekTolerance;
    SoundKind kind = v && v->clip == s.clip ? v->kind : kindOf(s.clip);
    float gain = gainOf(s.volume, kind, s.clip);
    // Only a fresh start can be held back; a line already sounding is not cut off by a more
    // important one.
    if (fresh && kind.group == SoundGroup::Voice && mustWait(o.id(), kind)) {
        // Held where it is until the voice is free; the part says it plays.
        if (v) silenceMain(o.id());
        Waiting& w = m_waiting[o.id()];
        w.kind = kind;
        w.seen = true;
        if (!m_allPaused) w.waited += seconds;
        // Negative patience waits without limit. With patience 0.5 and frames of 0.2 seconds, the
        // wait reaches 0.2, 0.4, then 0.6, and the line ends unheard in the third update.
        if (kind.patience >= 0 && w.waited > kind.patience) {
            m_waiting.erase(o.id());
            end(o, s);
        }
        return;
    }
    if (fresh) {
        // New, restarted, moved or changed: the output starts where the part says.
        m_waiting.erase(o.id());
        // Reusing the id makes start() replace the old sound, so no separate halt is needed.
        VoiceId id = v ? v->id : m_nextVoice++;
        std::string file = m_folder.pathOf(s.clip);
        m_output->start(id, file, s.position, s.loop, gain);
        m_lastFiles[o.id()] = std::move(file);
        v = &m_voices[o.id()];
        *v = Voice{id, s.clip, *length, s.loop, false, s.position, gain, true, kind, s.volume};
        started(s.clip, kind.group);
    } else if (v->paused) {
        m_output->setPaused(v->id, false);
        v->paused = false;
    }
    v->volume = s.volume;
    // A voice started this frame begins sounding now: its position starts to move next frame.
    if (fresh || m_allPaused) return;
    s.position += seconds;
    // Checked before the clip's end, so an interval also stops a looping source partway through a
    // repeat. Paused time does not count, as those paths have returned already.
    if (s.stopAfter >= 0) {
        s.stopAfter -= seconds;
        if (s.stopAfter <= 0) return end(o, s);
    }
    if (s.position >= v->length) {
        // The length test also keeps fmod from dividing by zero, which would give NaN. A looping
        // clip of 2 seconds that reaches 2.03 goes on from 0.03, keeping the overshoot.
        if (!s.loop || v->length <= 0) return end(o, s);
        s.position = std::fmod(s.position, v->length);
    }
    v->position = s.position;
}

// sync() starts voices with the gain from before the stage advanced; this corrects them within the
// same update. A paused source's new volume arrives once it resumes, because sync() copies it only
// while the source runs.
void Audio::applyGains() {
    for (auto& [object, v] : m_voices) {
        float gain = gainOf(v.volume, v.kind, v.clip);
        if (gain == v.gain) continue;
        m_output->setGain(v.id, gain);
        v.gain = gain;
    }
}

void Audio::answerTouch() {
    bool answered = m_lastStart == m_updates;
    // The exchange stands first so that the flag is cleared even when a clip has answered;
    // otherwise the old touch would sound in a later update.
    if (!std::exchange(m_touched, false) || answered || m_touchClip.empty()) return;
    std::optional<float> length = m_folder.length(m_touchClip);
    if (!length) return;
    OneShot shot{m_nextVoice++, 0, *length, 0, gainOf(m_touchVolume, SoundKind{}, m_touchClip),
                 SoundKind{}};
    m_output->start(shot.id, m_folder.pathOf(m_touchClip), 0, false, shot.gain);
    m_loose.push_back(shot);
    started(m_touchClip, SoundGroup::Effects);
}

// Touch sounds have no object to follow, so only their length ends them, and they keep the gain
// they started with.
void Audio::updateLoose(float seconds) {
    std::erase_if(m_loose, [&](OneShot& shot) {
        if (!m_allPaused) shot.position += seconds;
        if (shot.position < shot.length) return false;
        m_output->halt(shot.id);
        return true;
    });
}

// Unlike stop(), this leaves the object's one-shots sounding.
void Audio::end(SceneObject& o, SoundSource& s) {
    s.playing = false;
    s.paused = false;
    s.position = 0;
    s.stopAfter = -1;
    silenceMain(o.id());
}

// A shot lives no longer than its object and that object's sound part, even while everything is
// paused. Its gain follows the part's present volume, but its kind stays as it was at the start.
void Audio::updateOneShots(Scene& scene, float seconds) {
    std::erase_if(m_oneShots, [&](OneShot& shot) {
        SceneObject* o = scene.byId(shot.object);
        if (o && o->sound && !m_allPaused) shot.position += seconds;
        if (o && o->sound && shot.position < shot.length) {
            float gain = gainOf(o->sound->volume, shot.kind, o->sound->clip);
            if (gain != shot.gain) m_output->setGain(shot.id, shot.gain = gain);
            return false;
        }
        m_output->halt(shot.id);
        return true;
    });
}

} // namespace pk
