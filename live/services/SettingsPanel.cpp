/*
 * Shows and flips the sound, music and vibration settings, which are read from AudioManager each
 * time. Opening reads all three and sets the switches without motion, and a press reads one, draws
 * its opposite with a sliding knob and stores it. Draw does the work for all of them, told which
 * images, sprites and knob to use by a Switch. Opening and closing also play a sound and report
 * the menu to analytics.
 */
#include "live/services/SettingsPanel.h"

#include <string_view>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SettingsPanel);

namespace {

// Shared by the opened and closed reports, so both name the same menu.
constexpr std::string_view kMenuName = "Settings";

void Play(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

} // namespace

void SettingsPanel::Describe(engine::ComponentType<SettingsPanel>& type)
{
    // The registered names are plain strings, separate from the members: renaming a member,
    // musicOnSrite for one, doesn't change the name registered here.
    type.Field("sfxImage", &SettingsPanel::sfxImage)
        .Field("musicImage", &SettingsPanel::musicImage)
        .Field("vibrationImage", &SettingsPanel::vibrationImage)
        .Field("sfxToggleImage", &SettingsPanel::sfxToggleImage)
        .Field("musicToggleImage", &SettingsPanel::musicToggleImage)
        .Field("vibrationToggleImage", &SettingsPanel::vibrationToggleImage)
        .Field("soundOnSprite", &SettingsPanel::soundOnSprite)
        .Field("soundOffSprite", &SettingsPanel::soundOffSprite)
        .Field("musicOnSrite", &SettingsPanel::musicOnSrite)
        .Field("musicOffSprite", &SettingsPanel::musicOffSprite)
        .Field("vibrationOnSprite", &SettingsPanel::vibrationOnSprite)
        .Field("vibrationOffSprite", &SettingsPanel::vibrationOffSprite)
        .Field("toggleOnImage", &SettingsPanel::toggleOnImage)
        .Field("toggleOffImage", &SettingsPanel::toggleOffImage)
        .Field("handleSfx", &SettingsPanel::handleSfx)
        .Field("handleMusic", &SettingsPanel::handleMusic)
        .Field("handleVibration", &SettingsPanel::handleVibration)
        .Field("privacySettingsButton", &SettingsPanel::privacySettingsButton);
    type.Method("OnSFXButtonClicked", &SettingsPanel::OnSFXButtonClicked)
        .Method("OnMusicButtonClicked", &SettingsPanel::OnMusicButtonClicked)
        .Method("OnVibtarionButtonClicked", &SettingsPanel::OnVibtarionButtonClicked)
        .Method("OnPrivacySettingsButtonClicked", &SettingsPanel::OnPrivacySettingsButtonClicked)
        .Method("OnCloseSettingsButtonClicked", &SettingsPanel::OnCloseSettingsButtonClicked);
}

void SettingsPanel::OnEnable()
{
    // Decided anew at each showing: the privacy button appears only where the SDK reports a GDPR
    // region.
    ShowObject(ObjectOf(privacySettingsButton), engine::Services::GetSdk().GetPrivacy().IsGdprRegion());
    // Without an AudioManager the switches keep the look they had, while the sound call below does
    // nothing and the menu is still reported.
    if (const AudioManager* audio = AudioManager::Instance.Get()) {
        Draw(Sfx(), audio->SFX(), Knob::Jump);
        Draw(MusicSwitch(), audio->Music(), Knob::Jump);
        Draw(VibrationSwitch(), audio->Vibration(), Knob::Jump);
    }
    Play(&AudioManager::openMenu);
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMenuName);
}

// Each part is drawn only if it is there. The knob comes last because a missing knob ends the
// method.
void SettingsPanel::Draw(const Switch& which, bool on, Knob knob)
{
    if (engine::Image* icon = which.icon->Get())
        icon->SetSprite(on ? *which.onSprite : *which.offSprite);
    if (engine::Image* background = which.background->Get())
        background->SetSprite(on ? toggleOnImage : toggleOffImage);
    engine::UIRect* rect = which.knob->Get();
    if (rect == nullptr)
        return;
    // A press before the last slide has ended starts from where the knob is.
    engine::Tween::Kill(*rect);
    // Only x depends on the state; y is taken from the knob, so its height in the layout is kept.
    const engine::Vec2 to { on ? kKnobOn : kKnobOff, rect->AnchoredPosition().y };
    if (knob == Knob::Jump)
        rect->SetAnchoredPosition(to);
    else
        engine::Tween::AnchorPos(*rect, to, kKnobSeconds);
}

void SettingsPanel::OnSFXButtonClicked()
{
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio == nullptr)
        return;
    // The flip starts from the stored value, so two quick presses give off and then on again for a
    // sound that was on, even while the knob is sliding.
    const bool on = !audio->SFX();
    Draw(Sfx(), on, Knob::Slide);
    audio->SetSFX(on);
}

void SettingsPanel::OnMusicButtonClicked()
{
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio == nullptr)
        return;
    const bool on = !audio->Music();
    Draw(MusicSwitch(), on, Knob::Slide);
    audio->SetMusic(on);
    // The music may have been faded out meanwhile; switched on, it is heard at full volume again.
    if (on && audio->musicAudioSource != nullptr)
        audio->musicAudioSource->volume = 1.0f;
}

void SettingsPanel::OnVibtarionButtonClicked()
{
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio == nullptr)
        return;
    const bool on = !audio->Vibration();
    Draw(VibrationSwitch(), on, Knob::Slide);
    audio->SetVibration(on);
}

void SettingsPanel::OnPrivacySettingsButtonClicked()
{
    engine::Services::GetSdk().GetPrivacy().ShowPrivacySettings();
}

void SettingsPanel::OnCloseSettingsButtonClicked()
{
    Play(&AudioManager::closeMenu);
    // The menu is reported closed before gameplay is reported as started, and the object is
    // deactivated last.
    engine::Services::GetSdk().GetAnalytics().MenuClosed(kMenuName);
    (void)engine::Services::GetSdk().GetAnalytics().GameplayStarted();
    GetObject().SetActive(false);
}

} // namespace game
