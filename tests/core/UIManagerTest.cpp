/*
 * Checks how the HUD turns amounts into short texts and how it counts a label up from one amount
 * to another over time. NumberToDisplayText is tested as a plain function, while the counting runs
 * in a hub world whose label is read once per step. The counting can use the same short texts, so
 * a change to the rounding or the suffixes shows up in both tests.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "tests/support/HubFixture.h"

namespace {

TEST(UIManagerNumbers, NumberDisplayUsesOneDecimalAndRangeSuffixes)
{
    struct Case {
        double num;
        const char* text;
    };
    // 12.25 is exact in binary, so 12.3 shows that halves round up, where rounding to even would
    // give 12.2. The suffix is picked before rounding: 999960 is below a million, and 999.96
    // rounds to 1000, so it reads 1000K. A tiny negative such as -0.04 loses its sign.
    const Case cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 12.34, "12.3" },
        { 12.25, "12.3" },
        { 1000, "1K" },
        { 1500, "1.5K" },
        { 1234567, "1.2M" },
        { 999960, "1000K" },
        { 2500000000.0, "2.5B" },
        { 7.25e12, "7.3T" },
        { 3e15, "3Qd" },
        { 1e18, "1000000000000000000Zil" },
        { -10, "-10" },
        { -0.04, "0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(game::UIManager::NumberToDisplayText(c.num), c.text);
    }
}

class UIManagerCounting : public core_tests::HubTest { };

TEST_F(UIManagerCounting, CountsInTenStepsThenShowsTheLastAmount)
{
    struct Case {
        const char* name;
        float first;
        float last;
        bool numberToDisplay;
        // The ten step texts, without the "+" prefix. From 900 to 1500 a step adds 60, so the
        // second is 1020, shown as 1K, and the third is 1080, shown as 1.1K.
        std::vector<std::string> shown;
        const char* finalText;
    };
    // Plain numbers are floats with at most seven significant digits; the steps add 0.1 in single precision, so from
    // the sixth the sum lies just below the tenth. The final write is the exact last amount.
    const std::vector<Case> cases {
        { "plain numbers keep their decimal digit", 3, 4, false,
            { "3.1", "3.2", "3.3", "3.4", "3.5", "3.599999", "3.699999", "3.799999", "3.899999", "3.999999" }, "4" },
        { "the number display switches to K", 900, 1500, true,
            { "960", "1K", "1.1K", "1.1K", "1.2K", "1.3K", "1.3K", "1.4K", "1.4K", "1.5K" }, "1.5K" },
    };
    MakeHub();
    W().Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& label = W().CreateObject("Label");
        engine::Ref<engine::Text> ref(label.AddComponent<engine::Text>());
        Hud().IncrementalTextAdd(c.first, c.last, ref, "+", 0.1f, c.numberToDisplay);
        RunFor(0.09);
        EXPECT_EQ(game::UIManager::GetLabel(ref), "") << "nothing is shown during the delay";
        RunFor(0.01);
        std::vector<std::string> shown;
        // The first step is due as the 0.1 s delay ends and the others follow 0.05 s apart, so
        // each read comes before the next write. The last RunFor leads on to the final write.
        for (int step = 0; step < 10; ++step) {
            shown.push_back(game::UIManager::GetLabel(ref));
            RunFor(0.05);
        }
        std::vector<std::string> expected;
        for (const std::string& text : c.shown)
            expected.push_back("+" + text);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(game::UIManager::GetLabel(ref), std::string("+") + c.finalText) << "the final write";
        W().Destroy(label);
    }
}

} // namespace
