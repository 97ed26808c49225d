/*
 * These tests cover the SDK object, which is driven by Update and owns the ads and privacy parts
 * reached through its getters. Once its readiness delay has passed it becomes initialised, has ads
 * ready and raises its event, and it does this a single time. The privacy tests check that what is
 * set is what is read back.
 */
#include "engine/sdk/Sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

    // The delay of 0.2 s is reached on the 20th step of 0.01 s. The loop covers the first 19,
    // where neither the flag nor an ad may be ready.
    TEST(Sdk, InitialisesOnceAfterItsDelayAndThenLoadsAds)
    {
        Sdk sdk(SdkOptions { .readiness = Readiness::AfterDelay, .readyDelaySeconds = 0.2 });
        std::vector<std::string> trace;
        // A handler may want to show an ad at once, so the flag and the rewarded ad must both be
        // ready by the time it is called.
        sdk.onInitialized.SubscribeForever([&] {
            trace.push_back(std::string("initialised flag=") + (sdk.IsInitialized() ? "set" : "unset")
                + " rewarded=" + (sdk.GetAds().IsReady(AdKind::Rewarded) ? "ready" : "none"));
        });
        for (int step = 1; step < 20; ++step) {
            sdk.Update(0.01);
            ASSERT_FALSE(sdk.IsInitialized()) << "at step " << step;
            EXPECT_FALSE(sdk.GetAds().IsReady(AdKind::Rewarded));
        }
        sdk.Update(0.01);
        EXPECT_TRUE(sdk.IsInitialized());
        for (int step = 0; step < 100; ++step)
            sdk.Update(0.01);
        // A further call by hand must not raise the event again; the trace still has one entry.
        sdk.Initialize();
        EXPECT_EQ(trace, std::vector<std::string> { "initialised flag=set rewarded=ready" });
    }

    TEST(Sdk, ReadinessImmediatelyAndNever)
    {
        Sdk immediate(SdkOptions { .readiness = Readiness::Immediately });
        EXPECT_TRUE(immediate.IsInitialized());
        EXPECT_TRUE(immediate.GetAds().IsReady(AdKind::Interstitial));

        // 1000 updates are 10 s, which must not bring on readiness in this mode.
        Sdk never(SdkOptions { .readiness = Readiness::Never });
        for (int step = 0; step < 1000; ++step)
            never.Update(0.01);
        EXPECT_FALSE(never.IsInitialized());
    }

    // The default options suffice here, as the privacy state is usable without waiting for
    // initialisation.
    TEST(Privacy, RecordsTheRegionTheSettingsScreenAndConsent)
    {
        Sdk sdk;
        Privacy& privacy = sdk.GetPrivacy();
        EXPECT_FALSE(privacy.IsGdprRegion()) << "outside the GDPR until told otherwise";
        privacy.SetGdprRegion(true);
        EXPECT_TRUE(privacy.IsGdprRegion());

        EXPECT_EQ(privacy.PrivacySettingsShownCount(), 0);
        privacy.ShowPrivacySettings();
        privacy.ShowPrivacySettings();
        EXPECT_EQ(privacy.PrivacySettingsShownCount(), 2);

        EXPECT_EQ(privacy.Consent(ConsentPurpose::Analytics), ConsentStatus::Unknown);
        // Each purpose has its own answer: denying personalised ads leaves analytics at Unknown.
        privacy.SetConsent(ConsentPurpose::PersonalisedAds, ConsentStatus::Denied);
        EXPECT_EQ(privacy.Consent(ConsentPurpose::PersonalisedAds), ConsentStatus::Denied);
        EXPECT_EQ(privacy.Consent(ConsentPurpose::Analytics), ConsentStatus::Unknown);
    }

} // namespace
} // namespace engine
