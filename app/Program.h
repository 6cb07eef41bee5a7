#pragma once

namespace app {

// Exit codes of the program.
enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitBadInput = 2 };

// Runs the whole program: reads the command line, opens the saved preferences, runs the
// frame loop headless or in a window, plays a replay and writes the dump. Returns the
// exit code.
int Run(int argc, const char* const* argv);

}  // namespace app
