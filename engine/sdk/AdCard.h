#pragma once

#include <string>
#include <vector>

#include "engine/input/InputCapture.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Ads;

// The window's face of a stand-in full-screen ad: while one plays, a card covers the game with the kind of ad and
// the seconds it has left, and a close button in the top corner. The card takes every press, key and drag, so nothing
// under it reacts; a tap that begins and ends on the close button closes the ad at once, which the SDK reports as
// closed without a reward (skipped). A press that began on the card stays the card's until it lifts, even when the
// ad ends under the finger, so the lift does not land on a button beneath. Headless runs install no card: their ads
// run their simulated length unseen.
class AdCard final : public InputCapture {
public:
    // Where the card's parts lie on a screen of that size, in pixels from the bottom-left.
    struct Layout {
        Rect2 panel;       // The card itself, centred, most of the screen's smaller side.
        Rect2 closeButton; // A square in the top-right corner of the screen, a finger wide.
    };

    explicit AdCard(Ads& ads);

    static Layout LayoutFor(Vec2 screenSize);
    // The card's two lines: "Rewarded ad" or "Ad", and "2 s left" (whole seconds, rounded up).
    std::string Title() const;
    std::string Countdown() const;

    bool IsCapturing() const override;
    bool Takes(const InputEvent& event) override;

private:
    Vec2 ScreenSize() const;

    Ads& ads;
    std::vector<PointerId> heldOnCard;
    std::vector<PointerId> heldOnClose;
};

} // namespace engine
