#pragma once

#include <cstdio>

#include "app/CommandLine.h"

namespace app {

// `tidytables --fetch-remote https://HOST[:PORT]`: opens the save, asks that server for the remote configuration the
// way the fetcher component does at start (the first-launch path until a fetch has once succeeded) and prints what it
// stored, one setting a line, on `out`. Every failure is one line on `err` and a non-zero exit code: 2 for a bad
// address, 1 for a save that cannot be opened or written and for a fetch that got no usable reply. Nothing printed
// holds the request's query, which carries the title token.
int RunRemoteFetch(const Options& options, std::FILE* out = stdout, std::FILE* err = stderr);

} // namespace app
