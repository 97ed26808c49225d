/*
 * Keeps a reward button's look in line with the player's tickets and the rewarded-video limit.
 * Awake stores the starting sprites, OnEnable puts on the ticket face at once, and Update repeats
 * the choice at intervals, restoring the stored sprites when the tickets are gone. Tickets take
 * priority over the limit.
 */
#include "core/AdButton.h"

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdButton);

namespace {

// Refreshing the face every frame would be wasted on a face that changes a few times a session.
constexpr int64_t kRefreshFrames = 10;
// Text keys of the label.
constexpr std::string_view kUse = "Use";
constexpr std::string_view kFree = "Free";

} // namespace

void AdButton::Describe(engine::ComponentType<AdButton>& type)
{
    type.Field("title", &AdButton::title)
        .Field("icon", &AdButton::icon)
        .Field("disableSprite", &AdButton::disableSprite)
        .Field("skipitIconSprite", &AdButton::skipitIconSprite)
        .Field("skipitButtonSprite", &AdButton::skipitButtonSprite)
        .Field("replaceName", &AdButton::replaceName)
        .Field("replaceBg", &AdButton::replaceBg);
}

void AdButton::Awake()
{
    // The sprites must be read before OnEnable or Update replaces them, or the ad face could not
    // be restored.
    btnImage = GetObject().GetComponent<engine::Image>();
    adBtn = GetObject().GetComponent<engine::Button>();
    if (const engine::Image* background = btnImage.Get())
        enableBGSprite = background->Sprite();
    if (const engine::Image* picture = icon.Get())
        originalIconSprite = picture->Sprite();
}

void AdButton::OnEnable()
{
    // Without tickets the face stays as it is until the next refresh in Update, at most ten frames
    // later.
    if (!HasSkipIt())
        return;
    SetIcon(skipitIconSprite);
    if (replaceBg)
        SetBackground(skipitButtonSprite);
    if (replaceName)
        SetTitle(kUse);
}

void AdButton::Update()
{
    if (engine::Time::frameCount() % kRefreshFrames != 0)
        return;
    engine::Button* button = adBtn.Get();
    if (HasSkipIt()) {
        // The label keeps what it showed: "Use" from enabling, or "Free" when the tickets came while it was shown.
        SetIcon(skipitIconSprite);
        // A ticket makes the button usable even while the video limit holds, so an earlier greying
        // out is undone here.
        if (button != nullptr)
            button->SetInteractable(true);
        if (replaceBg)
            SetBackground(skipitButtonSprite);
        return;
    }
    const AdManager* ads = AdManager::Instance.Get();
    // A missing ad manager counts as no video available, which greys the button out.
    const bool canShow = ads != nullptr && ads->RVCanShow();
    SetBackground(canShow ? enableBGSprite : disableSprite);
    SetIcon(originalIconSprite);
    if (button != nullptr)
        button->SetInteractable(canShow);
    if (replaceName)
        SetTitle(kFree);
}

bool AdButton::HasSkipIt()
{
    const GameManager* game = GameManager::Instance.Get();
    // Without a game manager the player counts as having no tickets.
    return game != nullptr && game->SkipItAmount() > 0;
}

void AdButton::SetBackground(const std::string& sprite) const
{
    if (engine::Image* background = btnImage.Get())
        background->SetSprite(sprite);
}

void AdButton::SetIcon(const std::string& sprite) const
{
    if (engine::Image* picture = icon.Get())
        picture->SetSprite(sprite);
}

void AdButton::SetTitle(std::string_view key) const
{
    engine::Text* label = title.Get();
    if (label == nullptr)
        return;
    const LocalizationManager* texts = LocalizationManager::Instance.Get();
    // Without a localization manager the label is emptied, not left with its old text.
    label->SetText(texts != nullptr ? texts->GetValue(key) : std::string {});
}

} // namespace game
