/*
 * Tallies refused calls in one process-wide table with an entry for each distinct message, which
 * lasts until Reset. The table has no lock, so calls must not overlap between threads.
 */
#include "engine/core/Misuse.h"

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace {
struct Reported {
    std::string message;
    size_t count = 0;
};
std::vector<Reported>& Table()
{
    static std::vector<Reported> table;
    return table;
}
} // namespace

void Misuse::Report(const char* message)
{
    std::vector<Reported>& table = Table();
    for (Reported& r : table) {
        // Compares the text, not the pointer: three reports of equal wording from different places
        // print one line and count 3.
        if (r.message == message) {
            ++r.count;
            return;
        }
    }
    table.push_back({ message, 1 });
#ifndef NDEBUG
    std::fprintf(stderr, "engine: refused: %s\n", message);
#endif
}

size_t Misuse::Count(std::string_view message)
{
    for (const Reported& r : Table()) {
        if (r.message == message)
            return r.count;
    }
    return 0;
}

size_t Misuse::Total()
{
    size_t n = 0;
    for (const Reported& r : Table())
        n += r.count;
    return n;
}

void Misuse::Reset()
{
    Table().clear();
}

} // namespace engine
