/*
 * Checks that --fetch-remote stores its address, stays unset when not given, is refused without a
 * value and appears in the usage text.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineFetchRemote, TakesTheServiceAddressAndIsListedInTheUsage)
{
    app::ParseResult r = app::ParseCommandLine({ "--fetch-remote", "https://config.example:8443", "--data-dir", "d" });
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.fetchRemote, "https://config.example:8443");
    // An absent option is an empty optional, not an empty string.
    EXPECT_FALSE(app::ParseCommandLine({ "--headless" }).options.fetchRemote.has_value());
    EXPECT_EQ(app::ParseCommandLine({ "--fetch-remote" }).error, "--fetch-remote needs a value");
    EXPECT_NE(app::UsageText().find("--fetch-remote URL"), std::string::npos);
}

} // namespace
