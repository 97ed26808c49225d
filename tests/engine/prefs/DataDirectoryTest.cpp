/*
 * Checks which directory ResolveDataDirectory picks from an override, XDG_DATA_HOME and HOME. A
 * table passes the two variables in through DataDirectoryEnvironment, so those cases don't depend
 * on the machine. A second test changes the real process environment and uses ScopedVariable to
 * put it back.
 */
#include "engine/prefs/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::DataDirectoryEnvironment;
using engine::ResolveDataDirectory;

// One row of the table. A null pointer stands for a variable that is not set, as opposed to one
// set to empty text. Likewise, overrideDir can be absent or present but empty.
struct ResolveCase {
    const char* name;
    std::optional<std::filesystem::path> overrideDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(DataDirectory, ResolvesOverrideThenXdgThenHome)
{
    const ResolveCase cases[] = {
        { "override wins over everything", "/games/saves", "/xdg", "/home/ada", "/games/saves" },
        { "a relative override is used as given", "saves", "/xdg", "/home/ada", "saves" },
        { "an empty override counts as none", std::filesystem::path(), "/xdg", "/home/ada", "/xdg/tidytables" },
        { "absolute XDG_DATA_HOME", std::nullopt, "/xdg/data", "/home/ada", "/xdg/data/tidytables" },
        { "XDG_DATA_HOME with a trailing slash", std::nullopt, "/xdg/data/", "/home/ada", "/xdg/data/tidytables" },
        { "unset XDG_DATA_HOME", std::nullopt, nullptr, "/home/ada", "/home/ada/.local/share/tidytables" },
        { "empty XDG_DATA_HOME", std::nullopt, "", "/home/ada", "/home/ada/.local/share/tidytables" },
        { "relative XDG_DATA_HOME", std::nullopt, "data", "/home/ada", "/home/ada/.local/share/tidytables" },
        { "no home either", std::nullopt, nullptr, nullptr, "tidytables" },
        { "empty home", std::nullopt, "relative", "", "tidytables" },
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataDirectoryEnvironment environment;
        environment.xdgDataHome = c.xdgDataHome;
        environment.home = c.home;
        // Both sides are normalized, so a difference in spelling such as a doubled slash doesn't
        // fail a case.
        EXPECT_EQ(ResolveDataDirectory(c.overrideDir, environment).lexically_normal(),
            std::filesystem::path(c.expected).lexically_normal());
    }
}

// Restores one environment variable at the end of a test.
class ScopedVariable final {
public:
    ScopedVariable(const char* variableName, const char* value)
        : name(variableName)
    {
        // The value is copied into a string because the pointer from getenv may stop being valid
        // once setenv or unsetenv changes the variable.
        if (const char* old = std::getenv(name))
            saved = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        // An empty saved means the variable was not set before, so it is removed again rather than
        // set to empty text.
        if (saved.has_value())
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, and the destructor uses it again, so the name must live as long as
    // this object; string literals do.
    const char* name;
    std::optional<std::string> saved;
};

TEST(DataDirectory, ReadsTheProcessEnvironment)
{
    ScopedVariable home("HOME", "/home/ada");
    {
        // The inner scope restores XDG_DATA_HOME before the next ScopedVariable saves and unsets
        // it. HOME stays replaced throughout, so the second lookup falls back to it.
        ScopedVariable xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(ResolveDataDirectory(std::nullopt), std::filesystem::path("/xdg/data/tidytables"));
    }
    ScopedVariable xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ResolveDataDirectory(std::nullopt), std::filesystem::path("/home/ada/.local/share/tidytables"));
    EXPECT_EQ(ResolveDataDirectory(std::filesystem::path("/given")), std::filesystem::path("/given"));
}

} // namespace
