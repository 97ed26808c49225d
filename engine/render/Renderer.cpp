#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/math/Quat.h"
#include "engine/render/FontCache.h"
#include "engine/render/ScreenPainter.h"
#include "engine/view/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/view/TopDownView.h"
#include "engine/render/VisualState.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WorldLabel.h"

namespace engine {

namespace {
Color Times(Color a, Color b)
{
    return { a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a };
}

Color Darker(Color c, float factor)
{
    return { c.r * factor, c.g * factor, c.b * factor, c.a };
}

float Luminance(Color c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Text that reads on a fill of that colour.
Color TextColorOn(Color fill)
{
    return Luminance(fill) > 0.55f ? Color { 0.08f, 0.08f, 0.1f, 1 } : Color { 1, 1, 1, 1 };
}

// Pixels per canvas unit up an element, from where it lies on the screen.
float PixelScale(const UIRect& rect, const ScreenQuad& quad)
{
    float units = rect.Size().y;
    float pixels = Vec2::Distance(quad.corners[0], quad.corners[1]);
    if (units > 1e-3f && pixels > 1e-3f)
        return pixels / units;
    return std::fabs(rect.GetObject().LossyScale().y);
}
// A text's size in pixels; a scale blown up by an element far off the screen, or not a number, stays in range.
int FontPixels(float pixels)
{
    return std::isfinite(pixels) ? static_cast<int>(std::lround(std::clamp(pixels, 0.0f, 4096.0f))) : 0;
}
} // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::string contentDirectory)
    : target(sdl)
    , fonts(std::make_unique<FontCache>(sdl))
    , sprites(std::make_unique<SpriteCache>(
          sdl, contentDirectory.empty() ? std::string {} : contentDirectory + "/sprites"))
{
}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world)
{
    seconds = static_cast<double>(world.RealMicros()) / 1e6;
    ScreenPainter painter(target, Screen::Width(), Screen::Height(), *fonts, *sprites);
    painter.Clear(background);
    UISystem* ui = UISystem::Find(world);
    if (ui != nullptr)
        ui->Layout();
    TopDownView view = ui != nullptr ? ui->View() : TopDownView::Main(world);

    DrawWorldObjects(world, painter, view);
    if (ui != nullptr) {
        for (Canvas* c : ui->Canvases()) {
            if (c->renderMode == CanvasMode::WorldSpace)
                DrawCanvas(*c, painter, view);
        }
    }
    DrawWorldLabels(world, painter, view);
    if (ui != nullptr) {
        for (Canvas* c : ui->Canvases()) {
            if (c->renderMode == CanvasMode::ScreenSpace)
                DrawCanvas(*c, painter, view);
        }
    }
    // Indicator layers outside any canvas go on top of everything.
    for (OffScreenIndicator* indicator : world.FindAll<OffScreenIndicator>(false)) {
        if (indicator->IsActiveAndEnabled() && indicator->GetObject().GetComponentInParent<Canvas>() == nullptr)
            DrawIndicator(*indicator, painter, view);
    }
    fonts->EndFrame();
}

void Renderer::DrawWorldObjects(World& world, ScreenPainter& painter, const TopDownView& view)
{
    items.clear();
    stack.clear();
    const ChildList roots = world.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(*it);
    size_t sequence = 0;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Engine services, inactive branches and UI (drawn by its canvas) are not part of the ground view.
        if (o->hidden || !o->ActiveInHierarchy() || o->IsDestroyed() || o->GetComponent<Canvas>() != nullptr)
            continue;
        if (!o->visual.shape.empty() || HasPlayingEffect(*o))
            items.push_back({ o, o->visual.order, o->Position().y, sequence++ });
        const ChildList children = o->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.height != b.height)
            return a.height < b.height;
        return a.sequence < b.sequence;
    });
    for (const WorldItem& item : items)
        DrawWorldObject(*item.object, painter, view);
}

void Renderer::DrawWorldObject(Object& object, ScreenPainter& painter, const TopDownView& view)
{
    const Object::Visual& visual = object.visual;
    VisualState state = VisualStateOf(object);
    if (state.isHidden)
        return;
    Vec3 scale = object.LossyScale();
    float sx = std::fabs(visual.size.x * scale.x);
    float sz = std::fabs((visual.size.z != 0.0f ? visual.size.z : visual.size.y) * scale.z);
    Vec3 forward = object.Forward();
    forward.y = 0.0f;
    forward = forward.SqrLength() > 1e-8f ? forward.Normalized() : Vec3::Forward();
    Vec3 right { forward.z, 0.0f, -forward.x };
    Vec3 p = object.Position();
    Vec3 r = right * (sx * 0.5f);
    Vec3 f = forward * (sz * 0.5f);
    ScreenQuad quad;
    quad.corners = { view.WorldToScreen(p - r - f), view.WorldToScreen(p - r + f), view.WorldToScreen(p + r + f),
        view.WorldToScreen(p + r - f) };
    Vec2 centre = view.WorldToScreen(p);
    float ppu = view.PixelsPerUnit();
    Rect2 bounds = quad.Bounds();
    float reach = std::max(bounds.size.x, bounds.size.y) + ppu * 2.0f;
    if (!view.IsOnScreen(centre, reach))
        return;

    Color color = Times(visual.color, state.tint);
    bool isLabelOnly = visual.shape == "label";
    bool hasShape = !visual.shape.empty() && !isLabelOnly;
    if (hasShape) {
        ShapeKind shape = ShapeFromName(visual.shape);
        painter.DrawShape(shape, quad, color);
        if (shape == ShapeKind::Rect && color.a > 0.0f)
            painter.StrokeQuad(quad, Darker(color, 0.65f), 2.0f);
    }
    if (state.isEmitting) {
        // A ring of sparks turning around the object while its effect plays.
        float radius = std::max(bounds.size.x, bounds.size.y) * 0.5f + ppu * 0.15f;
        float spin = static_cast<float>(std::fmod(seconds * 90.0, 360.0));
        for (int i = 0; i < 6; ++i) {
            float a = (spin + 60.0f * static_cast<float>(i)) * math::kDeg2Rad;
            painter.FillCircle(centre + Vec2 { std::cos(a), std::sin(a) } * radius, std::max(2.0f, ppu * 0.06f),
                state.particleColor);
        }
    }
    if (visual.shape.empty())
        return;
    std::string text = visual.label;
    if (!state.variant.empty())
        text = text.empty() ? "[" + state.variant + "]" : text + " [" + state.variant + "]";
    if (text.empty())
        return;
    if (isLabelOnly) {
        // A label's depth is the height of its letters on the ground.
        float letters = sz > 0.0f ? sz : 0.4f;
        int px = std::clamp(static_cast<int>(std::lround(letters * ppu * 0.8f)), 8, 120);
        painter.DrawLabel(text, px, false, color, centre);
    } else {
        int px = std::clamp(static_cast<int>(std::lround(ppu * 0.4f)), 12, 44);
        painter.DrawLabel(text, px, false, TextColorOn(color), centre);
    }
}

void Renderer::DrawCanvas(Canvas& canvas, ScreenPainter& painter, const TopDownView& view)
{
    elements.clear();
    UISystem::CollectElements(canvas, elements);
    for (Object* o : elements)
        DrawElement(*o, painter, view);
}

void Renderer::DrawElement(Object& element, ScreenPainter& painter, const TopDownView& view)
{
    UIRect* rect = element.GetComponent<UIRect>();
    if (rect != nullptr) {
        ScreenQuad quad = rect->ScreenCorners(view);
        if (Image* image = element.GetComponent<Image>(); image != nullptr && image->IsActiveAndEnabled()) {
            const std::string& spriteName = image->DrawnSprite();
            FillSpec fill;
            fill.isFilled = image->imageType == ImageType::Filled;
            fill.method = image->fillMethod;
            fill.origin = image->fillOrigin;
            fill.clockwise = image->fillClockwise;
            fill.amount = image->FillAmount();
            SDL_Texture* picture = painter.Sprites().Get(spriteName);
            painter.DrawShape(ShapeFromName(spriteName), quad, image->DrawnColor(), fill, picture);
        }
        if (Text* text = element.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
            int px = FontPixels(static_cast<float>(text->fontSize) * PixelScale(*rect, quad));
            painter.DrawText(text->text, px, text->bold, text->DrawnColor(), quad, text->alignment, text->wrap);
        }
    }
    if (OffScreenIndicator* indicator = element.GetComponent<OffScreenIndicator>();
        indicator != nullptr && indicator->IsActiveAndEnabled())
        DrawIndicator(*indicator, painter, view);
}

void Renderer::DrawWorldLabels(World& world, ScreenPainter& painter, const TopDownView& view)
{
    float scale = view.screenSize.y / 1920.0f;
    for (WorldLabel* label : world.FindAll<WorldLabel>(false)) {
        if (!label->IsActiveAndEnabled() || label->text.empty())
            continue;
        Vec2 at = label->ScreenPosition(view);
        if (!view.IsOnScreen(at, 200.0f))
            continue;
        int px = std::max(6, static_cast<int>(std::lround(static_cast<float>(label->fontSize) * scale)));
        painter.DrawLabel(label->text, px, true, label->color, at, label->background);
    }
}

void Renderer::DrawIndicator(const OffScreenIndicator& indicator, ScreenPainter& painter, const TopDownView& view)
{
    float scale = view.screenSize.y / 1920.0f;
    Vec2 box = indicator.boxSize * scale;
    for (const OffScreenIndicator::Mark& m : indicator.Marks(view)) {
        if (m.isOnScreen) {
            if (m.showBox)
                painter.StrokeQuad(ScreenPainter::BoxAround(m.position, box), m.color, std::max(2.0f, 4.0f * scale));
            continue;
        }
        if (m.showBox) {
            Color plate { 0.1f, 0.1f, 0.12f, 0.8f };
            painter.DrawShape(ShapeKind::Rounded, ScreenPainter::BoxAround(m.position, box), plate);
            painter.StrokeQuad(ScreenPainter::BoxAround(m.position, box), m.color, std::max(2.0f, 3.0f * scale));
        }
        if (m.showDistance) {
            int px = std::max(6, static_cast<int>(std::lround(static_cast<float>(indicator.fontSize) * scale)));
            painter.DrawLabel(m.distanceText, px, true, m.color, m.position);
        }
        if (m.showArrow) {
            float size = indicator.arrowSize * scale;
            float a = m.arrowDegrees * math::kDeg2Rad;
            Vec2 dir { std::cos(a), std::sin(a) };
            Vec2 side { -dir.y, dir.x };
            Vec2 tip = m.arrowPosition + dir * (size * 0.5f);
            Vec2 back = m.arrowPosition - dir * (size * 0.5f);
            painter.FillTriangle(tip, back + side * (size * 0.5f), back - side * (size * 0.5f), m.color);
        }
    }
}

} // namespace engine
