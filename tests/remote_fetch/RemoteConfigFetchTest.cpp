#include "FetchTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace fetch_test {
namespace {

using Outcome = M::FetchOutcome;

TEST_F(FetchWorld, TheFirstLaunchAsksTheFirstTimePathAndLaterLaunchesTheEveryTimePath)
{
    ServeBoth({ .body = Reply(R"({"i_night_duration": 45})") });
    M& first = Launch();
    ASSERT_TRUE(AwaitFetch(first));
    EXPECT_EQ(Requests(), std::vector<std::string> { kFirstTimeTarget });
    EXPECT_EQ(prefs->GetInt("RC_FADF", -1), 1);
    EXPECT_EQ(M::NightDuration(), 45);
    EXPECT_EQ(first.LastFetch().path, "/pirnappfirsttime");

    Relaunch();
    M& second = Launch();
    ASSERT_TRUE(AwaitFetch(second));
    EXPECT_EQ(Requests(), (std::vector<std::string> { kFirstTimeTarget, kEveryTimeTarget }));
    EXPECT_EQ(second.jsonURL, M::EveryAppOpenURL());

    // FetchData asks again, on the every-time path.
    second.FetchData();
    ASSERT_TRUE(AwaitFetch(second));
    EXPECT_EQ(Requests().back(), kEveryTimeTarget);
}

TEST_F(FetchWorld, AFailedFirstLaunchAsksTheFirstTimePathAgainNextTime)
{
    ServeBoth({ .status = 503, .body = Reply(R"({"i_night_duration": 45})") });
    M& first = Launch();
    ASSERT_TRUE(AwaitFetch(first));
    EXPECT_EQ(first.LastFetch().outcome, Outcome::NoReply);
    EXPECT_EQ(prefs->GetInt("RC_FADF", -1), -1) << "never written on failure";

    Relaunch();
    M& second = Launch();
    ASSERT_TRUE(AwaitFetch(second));
    EXPECT_EQ(Requests(), (std::vector<std::string> { kFirstTimeTarget, kFirstTimeTarget }));
}

TEST_F(FetchWorld, TheDeviceRequestAsksTheEveryTimePathWithTheEncodedIdentifierLast)
{
    ServeBoth({ .body = Reply("{}") });
    M& fetcher = Launch();
    ASSERT_TRUE(AwaitFetch(fetcher));
    const std::string storedFirst = M::FirstAppOpenURL();
    const std::string storedEvery = M::EveryAppOpenURL();

    fetcher.FetchLocalDeviceData("abc");
    ASSERT_TRUE(AwaitFetch(fetcher));
    fetcher.FetchLocalDeviceData("a b&ip=1/?#%é~._-");
    ASSERT_TRUE(AwaitFetch(fetcher));
    EXPECT_EQ(Requests(),
        (std::vector<std::string> { kFirstTimeTarget, "/pirnappeverytime" + QueryWith("di=abc"),
            "/pirnappeverytime" + QueryWith("di=a%20b%26ip%3D1%2F%3F%23%25%C3%A9~._-") }));
    EXPECT_EQ(M::FirstAppOpenURL(), storedFirst) << "the stored URLs stay as they were";
    EXPECT_EQ(M::EveryAppOpenURL(), storedEvery);
    EXPECT_EQ(prefs->GetInt("RC_FADF", -1), 1);
}

TEST_F(FetchWorld, ALaterCopyDestroysItselfAndSendsNothing)
{
    ServeBoth({ .body = Reply("{}") });
    M& first = Launch();
    M& second = W().CreateObject("LaterCopy").AddComponent<M>();
    EXPECT_FALSE(second.IsAlive());
    ASSERT_TRUE(AwaitFetch(first));
    EXPECT_EQ(M::Instance.Get(), &first);
    EXPECT_EQ(W().FindByName("LaterCopy"), nullptr);
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(FetchWorld, TwoRequestsInFlightKeepTheirOwnUrlsAndStoreInTheOrderTheyEnd)
{
    // The first-time reply is slow, the device reply quick: the device's value lands first and the other one last.
    Serve({ { .path = "/pirnappfirsttime", .body = Reply(R"({"i_night_duration": 11})"), .delaySeconds = 1.5 },
        { .path = "/pirnappeverytime", .body = Reply(R"({"i_night_duration": 22})") } });
    M& fetcher = Launch();
    W().Step(); // Start sends the first-time request.
    fetcher.FetchLocalDeviceData("dev");
    EXPECT_EQ(fetcher.PendingRequestCount(), 2);
    ASSERT_TRUE(AwaitReal([&] { return fetcher.PendingRequestCount() < 2; }));
    EXPECT_EQ(M::NightDuration(), 22) << "the quick device reply ends first";
    EXPECT_EQ(fetcher.jsonURL, M::DeviceURL("dev"));
    ASSERT_TRUE(AwaitFetch(fetcher));
    EXPECT_EQ(M::NightDuration(), 11);
    EXPECT_EQ(Requests().size(), 2u);
}

// Restaurant 1's maximum stars follow the saved two-zones switch at start and each reply that carries it.
TEST_F(FetchWorld, RestaurantOnesMaximumStarsFollowTheTwoZonesSwitch)
{
    M::SetRest1HasOnly2Zones(true);
    M& fetcher = Launch();
    W().Step(); // Start; its request goes nowhere and fails.
    EXPECT_EQ(MaxStars()[0], 100);
    EXPECT_EQ(MaxStars()[1], 250) << "only restaurant 1's entry is written";

    MaxStars()[0] = 123;
    ASSERT_TRUE(fetcher.OnValueFetched(Reply(R"({"i_night_duration": 45})")));
    EXPECT_EQ(MaxStars()[0], 123) << "a reply without the switch leaves the entry alone";
    ASSERT_TRUE(fetcher.OnValueFetched(Reply(R"({"b_rest1_has_two_zones": false})")));
    EXPECT_EQ(MaxStars()[0], 200);
    ASSERT_TRUE(fetcher.OnValueFetched(Reply(R"({"b_rest1_has_two_zones": true})")));
    EXPECT_EQ(MaxStars()[0], 100);
    ASSERT_TRUE(fetcher.OnValueFetched(Reply(R"({"b_rest1_has_two_zones": "no"})")));
    EXPECT_EQ(MaxStars()[0], 100) << "a switch of the wrong kind is absent";
}

TEST_F(FetchWorld, WithoutTheSaveFacadeTheFetcherStillStoresItsSettings)
{
    ServeBoth({ .body = Reply(R"({"b_rest1_has_two_zones": true, "i_night_duration": 45})") });
    M& fetcher = Launch(false);
    ASSERT_TRUE(AwaitFetch(fetcher));
    EXPECT_TRUE(M::Rest1HasOnly2Zones());
    EXPECT_EQ(M::NightDuration(), 45);
}

TEST_F(FetchWorld, TheWalkFollowsTheTableAndIgnoresEveryOtherMember)
{
    M& fetcher = Launch(false);
    ASSERT_TRUE(fetcher.OnValueFetched(Reply(R"({
        "s_rest4_extra_food_upgrade_capacity_cost": "1;2",
        "i_unknown_value": 5,
        "I_NIGHT_DURATION": 70,
        "b_rest1_has_two_zones": true,
        "s_rest1_player_capacity_cost": "7;8",
        "o_nested": {"i_night_duration": 71},
        "i_night_duration": 45})")));
    std::vector<std::string> walked;
    for (const M::StoredSetting& s : fetcher.LastFetch().stored)
        walked.push_back(std::string(s.savedKey) + "=" + s.value);
    EXPECT_EQ(walked,
        (std::vector<std::string> { "RC__R1HOTZnz=true", "RC__ND=45", "RC__R1PSC=7;8", "RC__R4PizSTKC=1;2" }));
    EXPECT_FALSE(prefs->HasKey("i_unknown_value"));
    EXPECT_FALSE(prefs->HasKey("I_NIGHT_DURATION"));
}

// One launch's reply against the saved state: before it, NightDuration holds 77, DayIntervals 1;2 and ShowBanner true.
struct ReplyCase {
    const char* name;
    Route route;
    Outcome outcome;
    int firstFetchFlag;    // "RC_FADF" after the reply; -1 for never written.
    int nightDuration;     // "RC__ND"
    const char* dayIntervals; // "RC__DI"
    bool showBanner;
    float playerBaseSpeed; // "RC__PBSpeed", built-in 3.5
    bool trustTestCertificates = true;
    float timeoutSeconds = 10.0f;
};

void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string BigReply()
{
    // Valid JSON with a good value, padded past the 256 KiB cap in a member the walk ignores.
    return R"({"res": {"o_conf": {"i_night_duration": 45, "s_padding": ")" + std::string(300 * 1024, 'x') + "\"}}}";
}

const ReplyCase kReplyCases[] = {
    { "Good", { .body = Reply(R"({"i_night_duration": 45, "s_day_cooldown": "900;x;;600", "b_show_banner": false,
        "f_player_base_speed": 4.25})") },
        Outcome::Stored, 1, 45, "900;600", false, 4.25f },
    { "OnlyNightDuration", { .body = Reply(R"({"i_night_duration": 45})") }, Outcome::Stored, 1, 45, "1;2", true,
        3.5f },
    { "NotFoundWithABody", { .status = 404, .body = Reply(R"({"i_night_duration": 45})") }, Outcome::NoReply, -1, 77,
        "1;2", true, 3.5f },
    { "ServerError", { .status = 500, .body = "oops" }, Outcome::NoReply, -1, 77, "1;2", true, 3.5f },
    { "RedirectNotFollowed",
        { .status = 302, .body = Reply(R"({"i_night_duration": 45})"),
            .headers = { { "Location", "https://127.0.0.1:1/elsewhere" } } },
        Outcome::NoReply, -1, 77, "1;2", true, 3.5f },
    { "EmptyBody", { .body = "" }, Outcome::NoReply, -1, 77, "1;2", true, 3.5f },
    { "NotJson", { .body = "<html>maintenance</html>" }, Outcome::NotJson, -1, 77, "1;2", true, 3.5f },
    { "TruncatedJson", { .body = R"({"res": {"o_conf": {"i_night_duration": 45)" }, Outcome::NotJson, -1, 77, "1;2",
        true, 3.5f },
    { "JsonNull", { .body = "null" }, Outcome::Stored, 1, 77, "1;2", true, 3.5f },
    { "NoRes", { .body = R"({"o_conf": {"i_night_duration": 45}})" }, Outcome::Stored, 1, 77, "1;2", true, 3.5f },
    { "BareRoot", { .body = "42" }, Outcome::Stored, 1, 77, "1;2", true, 3.5f },
    { "ResNotAnObject", { .body = R"({"res": [{"o_conf": {"i_night_duration": 45}}]})" }, Outcome::Stored, 1, 77,
        "1;2", true, 3.5f },
    { "ConfNotAnObject", { .body = R"({"res": {"o_conf": "i_night_duration=45"}})" }, Outcome::Stored, 1, 77, "1;2",
        true, 3.5f },
    { "NullMembers", { .body = Reply(R"({"i_night_duration": null, "s_day_cooldown": null, "b_show_banner": null})") },
        Outcome::Stored, 1, 77, "1;2", true, 3.5f },
    { "WrongKinds",
        { .body = Reply(R"({"i_night_duration": "45", "s_day_cooldown": [900, 600], "b_show_banner": 0,
            "f_player_base_speed": "fast"})") },
        Outcome::Stored, 1, 77, "1;2", true, 3.5f },
    { "OutOfRange",
        { .body = Reply(R"({"i_night_duration": 2147483648, "f_player_base_speed": 1e39, "b_show_banner": false})") },
        Outcome::Stored, 1, 77, "1;2", false, 3.5f },
    { "BelowRange", { .body = Reply(R"({"i_night_duration": -2147483649, "f_player_base_speed": -1e39})") },
        Outcome::Stored, 1, 77, "1;2", true, 3.5f },
    { "FractionForAWholeNumber", { .body = Reply(R"({"i_night_duration": 45.5, "f_player_base_speed": 2})") },
        Outcome::Stored, 1, 77, "1;2", true, 2.0f },
    { "WholeFloatForAWholeNumber", { .body = Reply(R"({"i_night_duration": 45.0})") }, Outcome::Stored, 1, 45, "1;2",
        true, 3.5f },
    { "ExtremesInRange", { .body = Reply(R"({"i_night_duration": -2147483648, "f_player_base_speed": 3e38})") },
        Outcome::Stored, 1, -2147483648, "1;2", true, 3e38f },
    { "GarbageListKeepsItsIntegers", { .body = Reply(R"({"s_day_cooldown": " 5 ; -7 ;+8;2147483648;1e3;"})") },
        Outcome::Stored, 1, 77, "5;-7;8", true, 3.5f },
    { "ListWithoutIntegersIsStoredEmpty", { .body = Reply(R"({"s_day_cooldown": "abc;;"})") }, Outcome::Stored, 1, 77,
        "", true, 3.5f },
    { "BodyOverTheCap", { .body = BigReply() }, Outcome::NoReply, -1, 77, "1;2", true, 3.5f },
    { "SlowerThanTheTimeOut", { .body = Reply(R"({"i_night_duration": 45})"), .delaySeconds = 3 }, Outcome::NoReply,
        -1, 77, "1;2", true, 3.5f, true, 0.3f },
    { "DroppedConnection", { .drop = true }, Outcome::NoReply, -1, 77, "1;2", true, 3.5f },
    { "UntrustedCertificate", { .body = Reply(R"({"i_night_duration": 45})") }, Outcome::NoReply, -1, 77, "1;2", true,
        3.5f, false },
};

class FetchReply : public FetchWorld, public ::testing::WithParamInterface<ReplyCase> { };

TEST_P(FetchReply, StoresOnlyWhatAGoodReplyCarries)
{
    const ReplyCase& c = GetParam();
    ServeBoth(c.route);
    TrustTestCertificates(c.trustTestCertificates);
    M::SetNightDuration(77);
    M::SetDayIntervals({ 1, 2 });
    M& fetcher = Launch();
    fetcher.requestTimeoutSeconds = c.timeoutSeconds;
    ASSERT_TRUE(AwaitFetch(fetcher));

    EXPECT_EQ(fetcher.LastFetch().outcome, c.outcome) << fetcher.LastFetch().reason;
    EXPECT_EQ(prefs->GetInt("RC_FADF", -1), c.firstFetchFlag);
    EXPECT_EQ(M::NightDuration(), c.nightDuration);
    EXPECT_EQ(prefs->GetString("RC__DI", "absent"), c.dayIntervals);
    EXPECT_EQ(M::ShowBanner(), c.showBanner);
    EXPECT_FLOAT_EQ(M::PlayerBaseSpeed(), c.playerBaseSpeed);
    EXPECT_EQ(MaxStars()[0], 200) << "the two-zones switch was never on";
    if (c.outcome != Outcome::Stored) {
        EXPECT_FALSE(fetcher.LastFetch().reason.empty());
        EXPECT_EQ(fetcher.LastFetch().reason.find("127.0.0.1"), std::string::npos) << fetcher.LastFetch().reason;
        EXPECT_EQ(fetcher.LastFetch().reason.find("ti="), std::string::npos) << fetcher.LastFetch().reason;
    }
    EXPECT_EQ(Requests().size(), c.trustTestCertificates ? 1u : 0u) << "no redirect followed, no retry";
}

INSTANTIATE_TEST_SUITE_P(Replies, FetchReply, ::testing::ValuesIn(kReplyCases),
    [](const ::testing::TestParamInfo<ReplyCase>& param) { return std::string(param.param.name); });

TEST_F(FetchWorld, NoServerAtAllIsAFailedFetch)
{
    ASSERT_TRUE(M::UseHost("127.0.0.1:" + std::to_string(testing_net::ClosedPort())));
    M& fetcher = Launch();
    ASSERT_TRUE(AwaitFetch(fetcher));
    EXPECT_EQ(fetcher.LastFetch().outcome, Outcome::NoReply);
    EXPECT_FALSE(M::IsFirstAppDataFetched());
}

TEST(RemoteConfigHost, OnlyAPlainHostWithAnOptionalPortIsAccepted)
{
    const char* refused[] = { "", "host/path", "host?x=1", "user@host", "host:", "host:0", "host:65536", "host:12a",
        "ho st", "-host", ".host", "host#frag", "[::1]:443", "https://host" };
    for (const char* host : refused)
        EXPECT_FALSE(M::UseHost(host)) << host;
    ASSERT_TRUE(M::UseHost("Config-1.example.com:8443"));
    EXPECT_EQ(M::FirstAppOpenURL(), "https://Config-1.example.com:8443" + kFirstTimeTarget);
    EXPECT_EQ(M::EveryAppOpenURL(), "https://Config-1.example.com:8443" + kEveryTimeTarget);
    EXPECT_FALSE(M::UseHost("evil/x"));
    EXPECT_EQ(M::FirstAppOpenURL(), "https://Config-1.example.com:8443" + kFirstTimeTarget) << "unchanged on refusal";
    ASSERT_TRUE(M::UseHost(TIDYTABLES_REMOTE_CONFIG_HOST));
}

} // namespace
} // namespace fetch_test
