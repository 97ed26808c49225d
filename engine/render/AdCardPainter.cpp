/*
 * Paints one dimming quad over the whole screen, then a rounded panel with two labels and a round
 * close button, all placed by the layout that AdCard computes for the painter's size. The draws
 * run from back to front, so moving one changes what covers what. Nothing is kept between calls.
 */
#include "engine/render/AdCardPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenPainter.h"
#include "engine/sdk/AdCard.h"

namespace engine {

void PaintAdCard(ScreenPainter& painter, const AdCard& card)
{
    if (!card.IsCapturing())
        return;
    const Vec2 screen { static_cast<float>(painter.Width()), static_cast<float>(painter.Height()) };
    const AdCard::Layout layout = AdCard::LayoutFor(screen);
    painter.FillQuad(ScreenPainter::Box({ 0, 0 }, screen), Color { 0.02f, 0.02f, 0.04f, 0.88f });

    const Rect2& panel = layout.panel;
    painter.DrawShape(ShapeKind::Rounded, ScreenPainter::Box(panel.min, panel.size), Color { 0.96f, 0.95f, 0.9f, 1 });
    // Text follows the panel's height down to a floor: a panel 200 high gives a 32 px title and a
    // 22 px line, while a very low one gets 14 and 12.
    const int titlePx = std::max(14, static_cast<int>(std::lround(panel.size.y * 0.16f)));
    const int linePx = std::max(12, static_cast<int>(std::lround(panel.size.y * 0.11f)));
    const Color ink { 0.1f, 0.1f, 0.14f, 1 };
    painter.DrawLabel(card.Title(), titlePx, true, ink, panel.Center() + Vec2 { 0, panel.size.y * 0.14f });
    painter.DrawLabel(card.Countdown(), linePx, false, ink, panel.Center() - Vec2 { 0, panel.size.y * 0.14f });

    const Rect2& close = layout.closeButton;
    painter.DrawShape(ShapeKind::Ellipse, ScreenPainter::Box(close.min, close.size), Color { 0.92f, 0.92f, 0.95f, 1 });
    // A cross of two thin quads.
    const Vec2 c = close.Center();
    const float arm = close.size.x * 0.28f;
    const float half = std::max(1.5f, close.size.x * 0.05f);
    for (float sign : { 1.0f, -1.0f }) {
        const Vec2 along = Vec2 { arm, sign * arm };
        // This is `along` turned a quarter and cut to length `half`, since `along` is arm *
        // sqrt(2) long. A button 100 wide has arm 28 and half 5, so each stroke is 10 thick.
        const Vec2 across = Vec2 { -along.y, along.x } * (half / std::sqrt(2.0f) / arm);
        ScreenQuad quad;
        quad.corners = { c - along - across, c - along + across, c + along + across, c + along - across };
        painter.FillQuad(quad, ink);
    }
    painter.Flush();
}

} // namespace engine
