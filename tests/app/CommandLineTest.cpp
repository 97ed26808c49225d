/*
 * Argument lists go straight to ParseCommandLine, with no process started, and the returned
 * ParseResult is checked. An empty error means the options can be read; otherwise the error holds
 * the exact text expected. The cases cover a full set of options, refused values and the largest
 * accepted time.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption)
{
    app::ParseResult r = app::ParseCommandLine({ "--headless", "--seconds", "12.5", "--data-dir", "/tmp/x", "--seed",
        "42", "--scene", "Restaurant1", "--remote-values", "rv.json", "--screenshot", "a.png", "--at", "3" });
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(r.options.seconds, 12.5);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "Restaurant1");
    EXPECT_EQ(r.options.remoteValues, "rv.json");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.screenshotAt, 3.0);
}

TEST(CommandLine, RejectsBadArgumentsWithOneLine)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Words, negatives, nan and inf are refused as not being a number of seconds, but a finite
    // value that is too large gets the message with the limit: 1e300 names the limit, inf does
    // not.
    const Case cases[] = {
        { { "--seconds" }, "--seconds needs a value" },
        { { "--seconds", "ten" }, "--seconds wants a number of seconds, not 'ten'" },
        { { "--seconds", "-1" }, "--seconds wants a number of seconds, not '-1'" },
        { { "--seconds", "nan" }, "--seconds wants a number of seconds, not 'nan'" },
        { { "--seconds", "1e17" }, "--seconds wants at most 1000000000 seconds, not '1e17'" },
        { { "--seconds", "1000000000.5" }, "--seconds wants at most 1000000000 seconds, not '1000000000.5'" },
        { { "--at", "1e300" }, "--at wants at most 1000000000 seconds, not '1e300'" },
        { { "--at", "inf" }, "--at wants a number of seconds, not 'inf'" },
        { { "--seed", "4x" }, "--seed wants a whole number, not '4x'" },
        { { "--data-dir", "" }, "--data-dir wants a directory" },
        { { "--fly" }, "unknown option '--fly' (see --help)" },
    };
    for (const Case& c : cases) {
        // The first argument labels the case, so no args list may be empty.
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error);
    }
}

TEST(CommandLine, AcceptsTheLongestRun)
{
    // The limit itself is allowed, in plain or exponent form; 1000000000.5 is already refused
    // above.
    app::ParseResult r = app::ParseCommandLine({ "--seconds", "1000000000", "--at", "1e9" });
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(r.options.seconds, 1e9);
    EXPECT_EQ(r.options.screenshotAt, 1e9);
}

} // namespace
