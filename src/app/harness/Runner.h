#pragma once
// Plays a parsed QA script against the engine at a fixed frame time: drives
// the pointer like a finger, runs frames, tests conditions and counts checks.
// Prints each failed check (line, command, what it saw) and `dump` lines to
// `out`. It does not load the first scene or open the store: runHarness does.

#include "app/harness/Conditions.h"
#include "app/harness/Program.h"

#include <iosfwd>
#include <optional>

namespace pk {
class Engine;
class Scene;
struct HarnessHooks;
} // namespace pk

namespace pk::harness {

class Recorder;

class Runner {
public:
    /// `frameSeconds` is the real time of one frame (1 / fps).
    Runner(Engine& engine, const Recorder& record, const HarnessHooks& hooks, float frameSeconds,
           std::ostream& out);

    /// Runs the commands in order; a failed check does not stop the run.
    void run(const Program& program);

    int passed() const { return m_passed; }
    /// Logs "touch at T s" (T: seconds of frames run) for every finger coming down.
    void markTouches(bool on) { m_markTouches = on; }
    int failed() const { return m_failed; }

private:
    void runAll(const std::vector<Command>& commands);
    void execute(const Command& c);
    void frames(long long n);
    /// Runs a frame first when the current scene has not had one yet.
    void ensureShown();
    long long framesFor(double seconds) const;
    /// The frames `wait` runs: those shown by `seconds` from now, counted on from
    /// where the last wait aimed (at least one, none for a wait of 0).
    long long waitFrames(double seconds);
    void pass() { ++m_passed; }
    void fail(const Command& c, const std::string& saw);
    /// Window pixel of the aim (an object's centre or a world point); reports
    /// a failed check and gives nothing when it cannot be found, or when
    /// `touch` and it is off the screen (a finger cannot touch it there).
    std::optional<Vec2> locate(const Command& c, const Aim& aim, bool touch = false);
    void down(Vec2 px);
    /// Glides the finger to window pixel `to` over `seconds`, one step a frame.
    /// With `follow`, each step aims at where that aim is on screen then (`to`
    /// while it cannot be found), as a finger follows a target that moves.
    void glide(Vec2 to, double seconds, const Aim* follow = nullptr);
    /// Window pixel of the aim now, or nothing when it is not there.
    std::optional<Vec2> aimNow(const Aim& aim) const;
    void up();
    void rub(const Command& c);
    void dump(const Command& c);
    void monkey(const Command& c);

    Engine& m_engine;
    Context m_context;
    float m_dt;
    std::ostream& m_out;
    Vec2 m_at; ///< where the finger is, window pixels
    const Command* m_current = nullptr;
    const Program* m_program = nullptr;
    const Scene* m_shown = nullptr; ///< the scene as of the last frame, when it was there before it
    int m_passed = 0, m_failed = 0;
    long long m_framesRun = 0;
    bool m_markTouches = false;
    double m_waitAim = 0; ///< the run's real time the last wait aimed at
};

} // namespace pk::harness
