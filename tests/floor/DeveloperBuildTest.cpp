/*
 * Pins down what the developer switch adds to the game and what a build without it lacks. The
 * preprocessor picks one of two groups of tests: with the switch the shortcuts are called and
 * their effects checked, without it the registries are asked for them by name and must find
 * nothing.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/services/Services.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "floor/misc/HapticTest.h"
#include "tests/support/BlocksTestWorld.h"

// The testers' shortcuts exist only in the developer build.
namespace {

using floor_tests::BlocksTest;
using game::Block;
using game::BlockType;

class DeveloperBuild : public BlocksTest { };

#ifdef TIDYTABLES_DEVELOPER
TEST_F(DeveloperBuild, UnlockAllBuysEveryTableCleanerAndZoneAndCountsStarsAgain)
{
    Begin(1);
    Block& bought = AddBlock({ .name = "Dev bought table" });
    // Marks this table as already bought, so that the test can show its star is counted along with
    // the new ones.
    bought.unlockedFromScrach = true;
    Block& table = AddBlock({ .name = "Dev table", .type = BlockType::BigTable });
    Block& cleaner = AddBlock({ .name = "Dev cleaner", .type = BlockType::Cleaner, .relax = false });
    Block& zone = AddBlock({ .name = "Dev zone", .type = BlockType::Zone, .relax = false });
    Block& machine = AddBlock({ .name = "Dev machine", .type = BlockType::Other, .relax = false });
    End();
    Registry().UnlockAllBlocks();
    EXPECT_TRUE(table.IsBuildingUnlocked());
    EXPECT_TRUE(cleaner.IsBuildingUnlocked());
    EXPECT_TRUE(zone.IsBuildingUnlocked());
    // Blocks of type Other are left alone by the unlock, so this one also adds no star: the 4
    // below are two tables, the cleaner and the zone.
    EXPECT_FALSE(machine.IsBuildingUnlocked());
    EXPECT_EQ(Hub().CurrentAreaProgress(), 4) << "one star each, the bought table's again";
}

TEST_F(DeveloperBuild, TheCoinCheatAddsFiftyThousandSaved)
{
    Begin(1);
    End();
    Hub().Add10KButton();
    // The amount is 50,000 whatever the method's name suggests. The default of -1 makes a missing
    // key fail instead of reading like an empty wallet.
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 50000);
}

TEST_F(DeveloperBuild, TheHapticPanelPlaysOnlyWhatItsFieldsSpellAsNumbers)
{
    Begin(1);
    End();
    engine::Object& panel = W().CreateObject("HapticPanel");
    game::HapticTest& test = panel.AddComponent<game::HapticTest>();
    // Makes a child text object holding the given string and returns a reference to it, as the
    // panel reads its numbers from text fields.
    auto field = [&](const char* name, const char* value) {
        engine::Text& text = W().CreateObject(name, &panel).AddComponent<engine::Text>();
        text.SetText(value);
        return engine::Ref<engine::Text>(text);
    };
    test.em1 = field("Em1", "0.5");
    // One unreadable field is enough to stop the emphasis, even though em1 holds a proper number.
    test.em2 = field("Em2", "abc");
    test.const1 = field("C1", "0.3");
    test.const2 = field("C2", "0.7");
    // The spaces are deliberate: the constant effect must still play, so they may not spoil the
    // number.
    test.const3 = field("C3", " 1.5 ");
    // Counts are compared with this starting value, so records made earlier do not matter.
    const size_t before = engine::Services::GetHaptics().Records().size();
    test.PlayEmphasis();
    EXPECT_EQ(engine::Services::GetHaptics().Records().size(), before) << "a field without a number plays nothing";
    test.PlayConstant();
    EXPECT_EQ(engine::Services::GetHaptics().Records().size(), before + 1);
    // Partly numeric text, a doubled sign and "nan", which the standard float parsers accept, must
    // all give no value.
    for (const char* bad : { "", "1.5x", "nan", "--1" })
        EXPECT_FALSE(game::HapticTest::ParseNumber(bad).has_value()) << bad;
}
#else
TEST_F(DeveloperBuild, APlayersBuildHasNoHapticPanel)
{
    // Looked up by its registered name, so the test compiles without needing the panel's type.
    EXPECT_EQ(engine::ComponentRegistry::Instance().Find("HapticTest"), nullptr);
}

TEST_F(DeveloperBuild, APlayersBuildHasNoCheatButtons)
{
    Begin(1);
    End();
    // Scene data cannot bind what is not registered; a build without the developer switch has neither operation.
    engine::BindingList calls;
    EXPECT_FALSE(calls.Add(Hub(), "Add10KButton"));
    EXPECT_FALSE(calls.Add(Registry(), "UnlockAllBlocks"));
}
#endif

} // namespace
