#pragma once
// The program: options, settings, store, the engine, then either the window
// loop or the headless QA harness. Exit status: 0 fine, 1 failed run or no
// display, 2 bad command line, settings or start-up scene.

namespace pk {
int runApp(int argc, char** argv);
} // namespace pk
