#pragma once

namespace engine {

class AdCard;
class ScreenPainter;

// Draws the stand-in ad's card over a finished frame: the game dimmed under it, the card with its title and the
// seconds left, and the close button. Draws nothing while no ad shows.
void PaintAdCard(ScreenPainter& painter, const AdCard& card);

} // namespace engine
