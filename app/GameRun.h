#pragma once

#include "app/CommandLine.h"

namespace app {

// Opens the save, installs the platform services, loads the first scene and runs the world: in a window when one
// can be opened and was not declined, otherwise headless for the asked number of simulated seconds. Gives the
// process exit code; every failure is one line on stderr.
int RunGame(const Options& options);

} // namespace app
