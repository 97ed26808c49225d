#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "engine/localization/LocalizationService.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/ui/Dropdown.h"
#include "tests/support/RestaurantWorld.h"

// A player changes the language in the settings window of restaurant 1: the language row's dropdown opens on a tap,
// lists every shipped language by its own name, and a tap on one switches the game's texts to it.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kSettingsButton = "HUD/LeftButtons/SettingsButton";
constexpr const char* kSettings = "HUD/Panels/SettingsPanel";
constexpr const char* kLanguage = "HUD/Panels/SettingsPanel/Window/LanguageRow/Dropdown";
constexpr const char* kCaption = "HUD/Panels/SettingsPanel/Window/LanguageRow/Dropdown/Caption";
constexpr const char* kMap = "HUD/Panels/Map3DPanel";
constexpr const char* kSeafoodName = "HUD/Panels/Map3DPanel/Areas/Area2/CanvasBody/TitleBox/IncomeText";

class LanguageInSettings : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        // The texts as the app loads them: the service comes up on its own at the first frame, in English.
        (void)engine::Services::Localization().LoadDirectory(std::string(TIDYTABLES_CONTENT_DIR) + "/locales");
    }

    bool OpenSettings() { return Person().Tap(kSettingsButton) && Person().IsShown(kSettings); }
    const engine::Dropdown* Language()
    {
        const engine::Object* o = W().FindByName(kLanguage);
        return o != nullptr ? o->GetComponent<engine::Dropdown>() : nullptr;
    }
    bool IsListOpen()
    {
        const engine::Dropdown* dropdown = Language();
        return dropdown != nullptr && dropdown->IsExpanded();
    }
    static std::string Text(const char* key)
    {
        const game::LocalizationManager* texts = game::LocalizationManager::Instance.Get();
        return texts != nullptr ? texts->GetValue(key) : std::string("(no text service)");
    }
    static std::string SelectedCode()
    {
        const engine::Locale* locale = engine::Services::Localization().SelectedLocale();
        return locale != nullptr ? locale->code : std::string("(none)");
    }
};

TEST_F(LanguageInSettings, TappingDeutschInTheSettingsTurnsTheGameGerman)
{
    prefs->SetInt("Restaurant2_ULCK", 1); // So the map names restaurant 2 instead of showing its lock.
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_EQ(Text("Free"), "Free");
    ASSERT_TRUE(OpenSettings());
    EXPECT_EQ(Person().TextOf(kCaption), "English") << "the dropdown shows the language in play";

    ASSERT_TRUE(Person().Tap(kLanguage));
    ASSERT_TRUE(IsListOpen()) << "a tap opens the list";
    ASSERT_TRUE(Person().TapText("Deutsch"));
    EXPECT_FALSE(IsListOpen()) << "choosing closes the list";
    EXPECT_EQ(Person().TextOf(kCaption), "Deutsch");
    EXPECT_EQ(SelectedCode(), "de");
    EXPECT_EQ(Text("Free"), "Gratis");
    EXPECT_EQ(Text("Level"), "Stufe");

    // A text drawn after the change reads German: the map's name of a restaurant not yet entered.
    ASSERT_TRUE(Person().Tap(std::string(kSettings) + "/Window/CloseButton"));
    EXPECT_FALSE(Person().IsShown(kSettings));
    ASSERT_TRUE(Person().Tap("HUD/RightButtons/MapButton"));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kMap); }));
    EXPECT_EQ(Person().TextOf(kSeafoodName), "Fischbude");
}

// The open list as a player sees it, written to the build directory for a reviewer: every language by its own name,
// the one in play marked, over the settings window. A tap beside the list closes it and changes nothing.
TEST_F(LanguageInSettings, TheOpenListShowsEveryLanguageAndATapBesideItClosesIt)
{
    struct Rgb {
        int r, g, b;
    };
    engine::OffscreenTarget frame;
    ASSERT_TRUE(frame.IsReady());
    auto colourAt = [&frame](int x, int y, Rgb expected) {
        const engine::OffscreenTarget::Pixel p = frame.PixelAt(x, y);
        const bool close
            = std::abs(p.r - expected.r) <= 3 && std::abs(p.g - expected.g) <= 3 && std::abs(p.b - expected.b) <= 3;
        return close ? testing::AssertionSuccess()
                     : testing::AssertionFailure()
                << "(" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    };

    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(OpenSettings());
    Person().StandStill(0.6);
    frame.Draw(W());
    const std::string directory = std::string(TIDYTABLES_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(directory);
    engine::Status written = frame.SavePng(directory + "/settings_language.png");
    EXPECT_TRUE(written.IsOk()) << written.ErrorText();
    // Points of a 1080 x 1920 frame, origin bottom-left. The dropdown spans x 590 to 910 with its bottom edge at
    // y 790; the open list hangs from it: a 4-unit frame, then 90 units per language.
    EXPECT_TRUE(colourAt(620, 651, { 244, 239, 230 })) << "closed, the settings window shows where the list will be";
    EXPECT_TRUE(colourAt(620, 840, { 255, 255, 255 })) << "the dropdown beside its label";

    ASSERT_TRUE(Person().Tap(kLanguage));
    ASSERT_TRUE(IsListOpen());
    frame.Draw(W());
    written = frame.SavePng(directory + "/settings_language_open.png");
    EXPECT_TRUE(written.IsOk()) << written.ErrorText();
    EXPECT_EQ(Language()->Options(), (std::vector<std::string> { "Deutsch", "English", "Español", "Français" }));
    EXPECT_TRUE(colourAt(620, 651, { 207, 224, 245 })) << "English, second in the list, marked as the one in play";
    EXPECT_TRUE(colourAt(620, 741, { 255, 255, 255 })) << "Deutsch above it";
    EXPECT_TRUE(colourAt(588, 651, { 96, 125, 139 })) << "the list's frame";

    ASSERT_TRUE(Person().TapText("Music"));
    EXPECT_FALSE(IsListOpen()) << "a tap beside the list closes it";
    EXPECT_EQ(SelectedCode(), "en") << "and chooses nothing";
    EXPECT_EQ(Person().TextOf(kCaption), "English");
    EXPECT_TRUE(Person().IsShown(kSettings)) << "the settings window stays open";
}

} // namespace
