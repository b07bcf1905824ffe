#pragma once
// The game in a window: SDL events to the one pointer, the frame loop, drawing
// through the Renderer (F11 full screen, F12 a screenshot in the current
// folder), pausing while minimised or in the background. Without a display it
// says how to run headless instead. Not used by the QA harness.

#include <functional>
#include <string>

namespace pk {

class Engine;
class Settings;
struct Options;

/// Runs until the window is closed. Returns 0, 1 when there is no display, 2
/// when `firstScene` does not load or `checksPass` (the start-up checks, run
/// meanwhile on a worker; called once, before anything is shown) says no.
/// `storePath` names the saved progress (the first frame's rasters are kept
/// beside it); empty when nothing is kept.
int runWindow(Engine& engine, const Options& options, const Settings& settings,
              const std::string& firstScene, const std::string& storePath,
              const std::function<bool()>& checksPass);

} // namespace pk
