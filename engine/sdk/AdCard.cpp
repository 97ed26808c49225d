/*
 * Covers the screen while Ads reports a full-screen ad: reads its kind and remaining time for the
 * two text lines and claims input before the game sees it. Pointers are tracked by id from press
 * to lift, so the claim on a press can outlast the ad. A lift on the close button ends the ad
 * through Ads::CloseShownAd.
 */
#include "engine/sdk/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/sdk/Ads.h"
#include "engine/view/Screen.h"

namespace engine {

namespace {
bool Holds(const std::vector<PointerId>& list, PointerId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Remove(std::vector<PointerId>& list, PointerId id)
{
    std::erase(list, id);
}
} // namespace

AdCard::AdCard(Ads& shown)
    : ads(shown)
{
}

// On a 1080 x 1920 screen the side is 1080, so the panel is 864 x 540 at (108, 690) and the button
// 108 wide with a margin of 32.4. Below a side of 480 the button stays at 48.
AdCard::Layout AdCard::LayoutFor(Vec2 screen)
{
    const float side = std::min(screen.x, screen.y);
    Layout layout;
    const Vec2 panelSize { side * 0.8f, side * 0.5f };
    layout.panel = Rect2 { (screen - panelSize) * 0.5f, panelSize };
    const float button = std::max(48.0f, side * 0.1f);
    const float margin = button * 0.3f;
    layout.closeButton = Rect2 { { screen.x - margin - button, screen.y - margin - button }, { button, button } };
    return layout;
}

std::string AdCard::Title() const
{
    const AdInfo* info = ads.ShownAd();
    return info != nullptr && IsRewardedKind(info->kind) ? "Rewarded ad" : "Ad";
}

std::string AdCard::Countdown() const
{
    // The tiny subtraction absorbs rounding noise: 2.0000000001 reads 2, not 3, while 1.2 still
    // reads 2.
    const double left = std::max(0.0, ads.ShownAdRemainingSeconds());
    // The last hundredth of a second still reads "1 s left", never "0 s".
    return std::to_string(static_cast<long long>(std::ceil(left - 1e-9))) + " s left";
}

bool AdCard::IsCapturing() const
{
    return ads.IsShowingAd();
}

Vec2 AdCard::ScreenSize() const
{
    return { static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) };
}

bool AdCard::Takes(const InputEvent& e)
{
    // Read once up front, because CloseShownAd below changes the answer and the closing lift must
    // still count as taken.
    const bool isShowing = ads.IsShowingAd();
    switch (e.kind) {
    case InputEvent::Kind::KeyDown:
        return isShowing;
    case InputEvent::Kind::KeyUp:
        return false;
    case InputEvent::Kind::PointerDown:
        if (!isShowing)
            return false;
        if (!Holds(heldOnCard, e.pointer))
            heldOnCard.push_back(e.pointer);
        if (LayoutFor(ScreenSize()).closeButton.Contains(e.position) && !Holds(heldOnClose, e.pointer))
            heldOnClose.push_back(e.pointer);
        return true;
    case InputEvent::Kind::PointerMove:
        // The mouse moving over the card is the card's; a press begun before it came up was cancelled with it.
        return isShowing || Holds(heldOnCard, e.pointer);
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerCancel: {
        // Both holds are read before they are removed, and removed even when the ad is gone, so no
        // id lingers into a later press.
        const bool wasOnCard = Holds(heldOnCard, e.pointer);
        const bool wasOnClose = Holds(heldOnClose, e.pointer);
        Remove(heldOnCard, e.pointer);
        Remove(heldOnClose, e.pointer);
        if (isShowing && wasOnClose && e.kind == InputEvent::Kind::PointerUp
            && LayoutFor(ScreenSize()).closeButton.Contains(e.position))
            ads.CloseShownAd();
        return isShowing || wasOnCard;
    }
    }
    return false;
}

} // namespace engine
