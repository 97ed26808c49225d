/*
 * Runs one showing of the rating prompt, from slide-in to its own destruction. OnEnable hides the
 * stars and starts the slide, OnStarClicked records the choice, and OnSendClicked hands it to
 * RateUsManager before closing through OnCloseClicked. The isClosing flag, set there, makes later
 * sends and closes do nothing while the body slides out.
 */
#include "live/services/RateUsPanel.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "live/services/RateUsManager.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RateUsPanel);

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShownHeight = 0.0f;
constexpr float kHiddenHeight = 1500.0f;
constexpr int kReviewStars = 5;

// The clip is passed as a pointer to member because its name is read from the live AudioManager;
// without one nothing plays.
void Play(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

} // namespace

void RateUsPanel::Describe(engine::ComponentType<RateUsPanel>& type)
{
    type.Field("popup", &RateUsPanel::popup).Field("starsImage", &RateUsPanel::starsImage);
    type.Method("OnStarClicked", &RateUsPanel::OnStarClicked)
        .Method("OnSendClicked", &RateUsPanel::OnSendClicked)
        .Method("OnCloseClicked", &RateUsPanel::OnCloseClicked);
}

void RateUsPanel::OnEnable()
{
    isClosing = false;
    Play(&AudioManager::openMenu);
    for (const engine::Ref<engine::Image>& star : starsImage)
        ShowObject(ObjectOf(star), false);
    const engine::Object* body = popup.Get();
    const engine::Ref<engine::UIRect> slide(body != nullptr ? body->GetComponent<engine::UIRect>() : nullptr);
    engine::Tween::Kill(slide);
    if (const engine::UIRect* rect = slide.Get())
        engine::Tween::AnchorPos(slide, { rect->AnchoredPosition().x, kShownHeight }, kSlideSeconds)
            .SetEase(engine::Ease::OutBack);
}

void RateUsPanel::OnStarClicked(int starNum)
{
    currentStar = starNum;
    // Star numbers start at 1 and indexes at 0: a choice of 3 shows indexes 0, 1 and 2.
    for (size_t i = 0; i < starsImage.size(); ++i)
        ShowObject(ObjectOf(starsImage[i]), static_cast<int>(i) < starNum);
}

void RateUsPanel::OnSendClicked()
{
    // A second tap while the prompt slides away would rate twice.
    if (isClosing)
        return;
    Play(&AudioManager::closeMenu);
    if (RateUsManager* rateUs = RateUsManager::Instance.Get()) {
        if (currentStar == kReviewStars)
            rateUs->RateAndReview();
        // Saved for any number of stars, so 0 or 3 end the prompts as well; only 5 also launch the
        // review.
        rateUs->SetRateSubmited(true);
    }
    // isClosing is left for this call to set: set earlier, it would make the close return at once.
    OnCloseClicked();
}

void RateUsPanel::OnCloseClicked()
{
    if (isClosing)
        return;
    isClosing = true;
    Play(&AudioManager::closeMenu);
    engine::Object* body = popup.Get();
    engine::UIRect* rect = body != nullptr ? body->GetComponent<engine::UIRect>() : nullptr;
    // With nothing to slide, no completion would come, so the prompt removes itself right away.
    if (rect == nullptr) {
        GetObject().SetActive(false);
        GetWorld().Destroy(GetObject());
        return;
    }
    engine::Tween::Kill(*rect);
    engine::Tween::AnchorPos(*rect, { rect->AnchoredPosition().x, kHiddenHeight }, kSlideSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(*this, [this] {
            GetObject().SetActive(false);
            GetWorld().Destroy(GetObject());
        });
}

} // namespace game
