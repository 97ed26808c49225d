/*
 * Builds a settings screen by hand on top of a real audio service and checks its sprites, knobs,
 * saved values, mixer volumes and analytics records. Build creates the audio service first and
 * then a hidden screen, whose references are filled in while it is inactive; Open activates it,
 * and that is when it reads the current settings. A press goes from the panel to the audio
 * manager, which saves the setting and sets the volume, while the panel changes its sprites and
 * slides the knob. Preferences that a test wants loaded must therefore be written before Build.
 */
#include "live/services/SettingsPanel.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "tests/support/TestWorld.h"

// The settings screen over the audio service: what a switch shows, what a press changes and saves, and the privacy
// button that only players under the GDPR see.
namespace {

using game::AudioManager;
using game::SettingsPanel;

class SettingsPanelTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        audio = std::make_unique<engine::AudioSystem>();
        ASSERT_TRUE(audio->LoadFile(TIDYTABLES_CONTENT_DIR "/audio.json").IsOk());
        // The registry gets a bare pointer while the fixture keeps ownership, so the audio system
        // has to outlive the world that uses it.
        engine::Services::Install(audio.get());
    }
    void TearDown() override
    {
        // Destroys the components while the audio system is still there for them; the audio system
        // itself is freed with the fixture, after this function.
        world.reset();
        WorldTest::TearDown();
    }

    // The audio service over the saved settings, and the screen, hidden, with its three switches.
    void Build()
    {
        // Created before the screen so that the audio service is in place, with the saved
        // settings, when the screen opens.
        manager = &W().CreateObject("Audio").AddComponent<AudioManager>();
        engine::Object& screen = W().CreateObject("SettingsPanel");
        // Hidden before the component is added, so the panel does not start showing settings until
        // the references below have been filled in.
        screen.SetActive(false);
        panel = &screen.AddComponent<SettingsPanel>();
        // Makes a named child of the screen with an image component and returns a reference to it;
        // the world owns both.
        auto image = [&](const char* name) {
            return engine::Ref<engine::Image>(W().CreateObject(name, &screen).AddComponent<engine::Image>());
        };
        auto knob = [&](const char* name) {
            engine::UIRect& rect = engine::UIRect::Of(W().CreateObject(name, &screen));
            // The height of 7 is an arbitrary value other than zero, so a slide that also reset
            // the vertical position would be noticed.
            rect.SetAnchoredPosition({ 0.0f, 7.0f });
            return engine::Ref<engine::UIRect>(rect);
        };
        panel->sfxImage = image("SfxIcon");
        panel->musicImage = image("MusicIcon");
        panel->vibrationImage = image("VibrationIcon");
        panel->sfxToggleImage = image("SfxToggle");
        panel->musicToggleImage = image("MusicToggle");
        panel->vibrationToggleImage = image("VibrationToggle");
        // Every sprite field gets a name of its own, so an icon that takes the sprite of another
        // switch or state fails the comparison.
        panel->soundOnSprite = "soundOn";
        panel->soundOffSprite = "soundOff";
        panel->musicOnSrite = "musicOn";
        panel->musicOffSprite = "musicOff";
        panel->vibrationOnSprite = "vibrationOn";
        panel->vibrationOffSprite = "vibrationOff";
        panel->toggleOnImage = "toggleOn";
        panel->toggleOffImage = "toggleOff";
        panel->handleSfx = knob("SfxKnob");
        panel->handleMusic = knob("MusicKnob");
        panel->handleVibration = knob("VibrationKnob");
        engine::Object& privacy = W().CreateObject("Privacy", &screen);
        // Called for its effect, not its result: it gives the new object a UIRect before the
        // button is added.
        engine::UIRect::Of(privacy);
        panel->privacySettingsButton = engine::Ref<engine::Button>(privacy.AddComponent<engine::Button>());
    }
    void Open() { panel->GetObject().SetActive(true); }

    static std::string Sprite(const engine::Ref<engine::Image>& image) { return image.Get()->Sprite(); }
    static float KnobX(const engine::Ref<engine::UIRect>& knob) { return knob.Get()->AnchoredPosition().x; }
    float Volume(std::string_view parameter) const { return audio->Mixer().GetFloat(parameter).value_or(99.0f); }
    // Menu records count only when they are named Settings, while gameplay records count under any
    // name. Each match adds 1, since the condition is converted to a number.
    int Menus(engine::AnalyticsKind kind) const
    {
        int count = 0;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
            count += r.kind == kind && (r.name == "Settings" || kind == engine::AnalyticsKind::GameplayStarted);
        return count;
    }

    std::unique_ptr<engine::AudioSystem> audio;
    // Both pointers refer to components owned by the world; they are set by Build and must not be
    // used after the world is reset.
    AudioManager* manager = nullptr;
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, MusicSavedOffShowsOffAndAPressTurnsItOnAtFullVolume)
{
    // Written before Build, because the audio service is meant to start with music already off.
    prefs->SetInt("SET_MUS", 0);
    Build();
    manager->musicAudioSource->volume = 0.2f; // faded out before the screen opened
    Open();
    EXPECT_EQ(Sprite(panel->musicImage), "musicOff");
    EXPECT_EQ(Sprite(panel->musicToggleImage), "toggleOff");
    // No frame has run since the screen opened, so the knob is put straight into place rather than
    // slid there.
    EXPECT_FLOAT_EQ(KnobX(panel->handleMusic), -50.0f);
    EXPECT_FLOAT_EQ(panel->handleMusic.Get()->AnchoredPosition().y, 7.0f) << "the knob moves sideways only";
    EXPECT_EQ(Sprite(panel->sfxImage), "soundOn") << "the other switches show their own settings";
    EXPECT_FLOAT_EQ(KnobX(panel->handleSfx), 50.0f);

    panel->OnMusicButtonClicked();
    EXPECT_EQ(Sprite(panel->musicImage), "musicOn");
    EXPECT_EQ(Sprite(panel->musicToggleImage), "toggleOn");
    EXPECT_EQ(prefs->GetInt("SET_MUS", -1), 1);
    // Music that is on plays at -3 dB, not 0. The source's own volume is a separate factor, and
    // the press must lift it from 0.2 to 1 as well, or the music would stay faint.
    EXPECT_FLOAT_EQ(Volume("MusicVolume"), -3.0f);
    EXPECT_FLOAT_EQ(manager->musicAudioSource->volume, 1.0f);
    // After 0.1 s of a 0.2 s slide the knob must be strictly between -50 and 50; the further 0.15
    // s bring the total to 0.25 s, past the end of the slide.
    RunFor(0.1);
    EXPECT_GT(KnobX(panel->handleMusic), -50.0f);
    EXPECT_LT(KnobX(panel->handleMusic), 50.0f) << "the knob slides over 0.2 s";
    RunFor(0.15);
    EXPECT_FLOAT_EQ(KnobX(panel->handleMusic), 50.0f);
}

// Describes one switch: how to press it, the preference it writes and the mixer parameter it
// drives. The lambdas in the table capture nothing, so they convert to the plain function pointer.
struct SwitchCase {
    const char* name;
    void (*press)(SettingsPanel&);
    const char* key;
    const char* mixer; // nullptr: vibration sets no volume
    // Volume expected when the switch is on; not read for a case without a mixer parameter.
    float onDecibels;
};

TEST_F(SettingsPanelTest, EachSwitchFlipsItsOwnSettingBothWays)
{
    const SwitchCase cases[] = {
        { "effects", [](SettingsPanel& p) { p.OnSFXButtonClicked(); }, "SET_SFX", "SFXVolume", 0.0f },
        { "music", [](SettingsPanel& p) { p.OnMusicButtonClicked(); }, "SET_MUS", "MusicVolume", -3.0f },
        { "vibration", [](SettingsPanel& p) { p.OnVibtarionButtonClicked(); }, "SET_VIB", nullptr, 0.0f },
    };
    // One screen serves all the cases in turn, so a switch that disturbed a neighbour's setting
    // would show in a later case or in the final checks.
    Build();
    Open();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.press(*panel);
        // Nothing was saved beforehand and the switches start on, so the first press must write 0.
        // The default of -1 would reveal a press that saved nothing.
        EXPECT_EQ(prefs->GetInt(c.key, -1), 0);
        if (c.mixer != nullptr) {
            EXPECT_FLOAT_EQ(Volume(c.mixer), -80.0f);
        }
        // Longer than the 0.2 s slide, so the second press starts from a knob at rest.
        RunFor(0.3);
        c.press(*panel);
        EXPECT_EQ(prefs->GetInt(c.key, -1), 1);
        if (c.mixer != nullptr) {
            EXPECT_FLOAT_EQ(Volume(c.mixer), c.onDecibels);
        }
        RunFor(0.3);
    }
    // Every switch ends where it started, and reads so when the screen opens again.
    panel->GetObject().SetActive(false);
    // Opening again places the knobs from the stored settings, so all three must stand at 50
    // without any frame being run.
    Open();
    for (const engine::Ref<engine::UIRect>* knob : { &panel->handleSfx, &panel->handleMusic, &panel->handleVibration })
        EXPECT_FLOAT_EQ(KnobX(*knob), 50.0f);
    EXPECT_TRUE(manager->SFX() && manager->Music() && manager->Vibration());
}

TEST_F(SettingsPanelTest, ThePrivacyButtonShowsOnlyUnderTheGdprAndOpensThePrivacyScreen)
{
    Build();
    Open();
    EXPECT_FALSE(panel->privacySettingsButton.Get()->GetObject().ActiveSelf()) << "outside a GDPR region";
    panel->GetObject().SetActive(false);
    // The region changes while the screen is closed, and the button's visibility is decided anew
    // at the next opening.
    sdk->GetPrivacy().SetGdprRegion(true);
    Open();
    EXPECT_TRUE(panel->privacySettingsButton.Get()->GetObject().ActiveSelf());
    panel->OnPrivacySettingsButtonClicked();
    EXPECT_EQ(sdk->GetPrivacy().PrivacySettingsShownCount(), 1);
}

TEST_F(SettingsPanelTest, ClosingHidesTheScreenAndReportsTheMenuAndGameplayAgain)
{
    Build();
    Open();
    EXPECT_EQ(Menus(engine::AnalyticsKind::MenuOpened), 1);
    // No frames run after this call, so hiding the screen and sending both reports must happen
    // within it.
    panel->OnCloseSettingsButtonClicked();
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_EQ(Menus(engine::AnalyticsKind::MenuClosed), 1);
    // An exact count of 1 also shows that opening the screen did not report gameplay.
    EXPECT_EQ(Menus(engine::AnalyticsKind::GameplayStarted), 1);
}

} // namespace
