#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/math/Quat.h"
#include "engine/render/FontCache.h"
#include "engine/render/PictureCache.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/ShapeCache.h"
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

int ClampedPixels(float pixels, int low, int high)
{
    return std::isfinite(pixels) ? std::clamp(static_cast<int>(std::lround(pixels)), low, high) : low;
}

// A flat visual wide enough to cover a zone: a layer on the floor (dust, dirt) rather than something standing on it.
constexpr float kFloorLayerSpan = 8.0f;
constexpr float kFlatHeight = 0.05f;
// Seconds a picture takes to pop to its size when it appears, and how long a person bobs after its last step.
constexpr double kPopSeconds = 0.25;
constexpr double kBobSeconds = 0.15;

// Texts of the same words this close (in their own heights) are one text with a count: a line of customers shows
// one label for the line.
constexpr float kMergeReach = 1.5f;

Rect2 Inflated(const Rect2& r, float by)
{
    return { r.min - Vec2 { by, by }, r.size + Vec2 { by * 2.0f, by * 2.0f } };
}
} // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::string contentDirectory)
    : target(sdl)
    , fonts(std::make_unique<FontCache>(sdl))
    , sprites(std::make_unique<SpriteCache>(
          sdl, contentDirectory.empty() ? std::string {} : contentDirectory + "/sprites"))
    , pictures(std::make_unique<PictureCache>(sdl))
    , shapes(std::make_unique<ShapeCache>(sdl))
{
    if (SDL_Window* window = sdl != nullptr ? SDL_RenderGetWindow(sdl) : nullptr; window != nullptr)
        shapes->SetTargetFormat(SDL_GetWindowPixelFormat(window));
}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world)
{
    seconds = static_cast<double>(world.RealMicros()) / 1e6;
    ScreenPainter painter(target, Screen::Width(), Screen::Height(), *fonts, *sprites,
        shapeDrawing == ShapeDrawing::Copied ? shapes.get() : nullptr);
    painter.Clear(background);
    UISystem* ui = UISystem::Find(world);
    if (ui != nullptr)
        ui->Layout();
    TopDownView view = ui != nullptr ? ui->View() : TopDownView::Main(world);

    candidates.clear();
    drawnTexts.clear();
    textSequence = 0;
    DrawWorldObjects(world, painter, view);
    if (ui != nullptr) {
        for (Canvas* c : ui->Canvases()) {
            if (c->renderMode == CanvasMode::WorldSpace)
                DrawCanvas(*c, painter, view);
        }
    }
    DrawWorldLabels(world, painter, view);
    seen.swap(seenNow);
    seenNow.clear();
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
    painter.Flush();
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
        if (!o->visual.shape.empty() || !o->visual.picture.empty() || HasPlayingEffect(*o)) {
            const Object::Visual& v = o->visual;
            Vec3 scale = o->LossyScale();
            float across = std::min(std::fabs(v.size.x * scale.x),
                std::fabs((v.size.z != 0.0f ? v.size.z : v.size.y) * scale.z));
            bool isFloorLayer = v.picture.empty() && v.shape != "label" && std::fabs(v.size.y * scale.y) <= kFlatHeight
                && across >= kFloorLayerSpan;
            items.push_back({ o, v.order, o->Position().y, sequence++, isFloorLayer });
        }
        const ChildList children = o->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.isFloorLayer != b.isFloorLayer)
            return a.isFloorLayer;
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
    // A flat thing turned up on edge (a bin's lid opening) is drawn as it stands, rising off the ground.
    bool isTurnedUp = std::fabs(visual.size.y * scale.y) <= 0.1f && std::fabs(forward.y) > 0.2f;
    Vec3 tilted = forward;
    forward.y = 0.0f;
    forward = forward.SqrLength() > 1e-8f ? forward.Normalized() : Vec3::Forward();
    Vec3 right { forward.z, 0.0f, -forward.x };
    if (isTurnedUp) {
        right = object.Right();
        forward = tilted;
    }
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
    float footprint = std::max(sx, sz);
    float height = std::fabs(visual.size.y * scale.y);
    // Where the object's caption goes: under a picture, over a person, else on the object.
    float top = centre.y;
    float bottom = centre.y;
    bool hasPicture = !visual.picture.empty()
        && DrawPicture(object, painter, view, quad, footprint, height, state.tint, top, bottom);
    if (!hasPicture && hasShape) {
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
    if (visual.shape.empty() && !hasPicture)
        return;
    std::string text = visual.label;
    // A variant's name stands in for its model; a picture already shows the thing.
    if (!state.variant.empty() && !hasPicture)
        text = text.empty() ? "[" + state.variant + "]" : text + " [" + state.variant + "]";
    if (text.empty())
        return;
    float screenScale = view.screenSize.y / 1920.0f;
    if (isLabelOnly && !hasPicture) {
        // A sign's depth is the height of its letters on the ground; a sign left at the default size of a unit
        // reads as a small one, not as letters a unit high.
        float letters = sz > 0.0f && sz < 0.99f ? sz : 0.35f;
        int px = ClampedPixels(letters * ppu * 0.8f, 9, ClampedPixels(44.0f * screenScale, 12, 60));
        AddText(std::move(text), centre, px, true, color, { 0, 0, 0, 0 }, 2);
        return;
    }
    // Captions of things and people: small, and given up first where texts would meet.
    int px = ClampedPixels(ppu * 0.22f, 9, ClampedPixels(26.0f * screenScale, 10, 30));
    if (hasPicture) {
        bool isPerson = top > centre.y + 1.0f;
        Vec2 at = isPerson ? Vec2 { centre.x, top + static_cast<float>(px) * 0.7f }
                           : Vec2 { centre.x, bottom - static_cast<float>(px) * 0.7f };
        AddText(std::move(text), at, px, false, { 0.1f, 0.1f, 0.12f, 1 }, { 1, 1, 1, 0.78f }, isPerson ? 0 : 1);
        return;
    }
    AddText(std::move(text), centre, px, false, TextColorOn(color), { 0, 0, 0, 0 }, 1);
}

bool Renderer::DrawPicture(Object& object, ScreenPainter& painter, const TopDownView& view,
    const ScreenQuad& footprintQuad, float footprint, float height, Color tint, float& top, float& bottom)
{
    PictureCache::Picture picture = pictures->Get(object.visual.picture);
    if (picture.texture == nullptr)
        return false;
    Vec2 centre = view.WorldToScreen(object.Position());
    float ppu = view.PixelsPerUnit();
    // A person or anything taller than it is wide stands up from its feet; flat things lie on the ground.
    bool isStanding = height > footprint * 1.2f;
    float side = isStanding ? std::max(footprint * 1.2f, height * 0.6f) : footprint;
    // Small things (food, trash, money) are drawn a little larger than they lie, so they read at a glance.
    if (!isStanding && side < 0.8f)
        side *= 1.35f;
    float px = side * ppu;

    // Motion for the eye only: the world is read, never written.
    Vec3 position = object.Position();
    Seen now { position, seconds, -1.0 };
    if (auto it = seen.find(&object); it != seen.end()) {
        now.since = it->second.since;
        now.movedAt = it->second.movedAt;
        if (Vec3::Distance(it->second.position, position) > 1e-4f)
            now.movedAt = seconds;
    }
    seenNow[&object] = now;
    float grown = static_cast<float>(std::clamp((seconds - now.since) / kPopSeconds, 0.0, 1.0));
    // A pop: up past full size, then back.
    float pop = grown >= 1.0f ? 1.0f : 0.6f + 0.55f * std::sin(grown * 2.2f);
    float bob = 0.0f;
    if (isStanding && now.movedAt >= 0.0 && seconds - now.movedAt < kBobSeconds)
        bob = std::fabs(std::sin(static_cast<float>(seconds) * 14.0f)) * px * 0.08f;

    float w = px * pop;
    float h = w * static_cast<float>(picture.height) / static_cast<float>(std::max(1, picture.width));
    ScreenQuad quad;
    if (isStanding) {
        // The body's own colour as a disc on the ground under the figure (the player, a special customer...).
        float base = std::max(footprint, 0.5f) * ppu;
        painter.DrawShape(ShapeKind::Ellipse, ScreenPainter::BoxAround(centre, { base, base * 0.8f }),
            Times(object.visual.color, tint));
        quad = ScreenPainter::Box({ centre.x - w * 0.5f, centre.y - h * 0.1f + bob }, { w, h });
    } else {
        if (footprint >= 1.0f && !object.visual.shape.empty() && object.visual.shape != "label") {
            // Furniture keeps its footprint under the picture, so its size on the floor still shows.
            painter.DrawShape(ShapeKind::Rounded, footprintQuad, Times(object.visual.color, tint));
            w = std::min(w, std::max(1.1f, footprint * 0.6f) * ppu * pop);
            h = w * static_cast<float>(picture.height) / static_cast<float>(std::max(1, picture.width));
        }
        quad = ScreenPainter::BoxAround(centre, { w, h });
    }
    // While it pops the picture changes size every frame: not worth a scaled copy for each.
    const std::function<SDL_Surface*()> loadPixels = [this, &object] {
        return pictures->RenderPixels(object.visual.picture);
    };
    painter.DrawPicture(quad, tint.a, picture.texture, grown >= 1.0f ? &loadPixels : nullptr);
    Rect2 drawn = quad.Bounds();
    top = drawn.Max().y;
    bottom = drawn.min.y;
    return true;
}

void Renderer::AddText(std::string text, Vec2 center, int pixels, bool bold, Color color, Color plate, int priority)
{
    TextCandidate c;
    c.text = std::move(text);
    c.center = center;
    c.pixels = pixels;
    c.bold = bold;
    c.color = color;
    c.plate = plate;
    c.priority = priority;
    c.sequence = textSequence++;
    candidates.push_back(std::move(c));
}

void Renderer::DrawCanvas(Canvas& canvas, ScreenPainter& painter, const TopDownView& view)
{
    elements.clear();
    UISystem::CollectElements(canvas, elements);
    bool isWorld = canvas.renderMode == CanvasMode::WorldSpace;
    for (Object* o : elements)
        DrawElement(*o, painter, view, isWorld);
}

void Renderer::DrawElement(Object& element, ScreenPainter& painter, const TopDownView& view, bool isWorld)
{
    UIRect* rect = element.GetComponent<UIRect>();
    if (rect != nullptr) {
        ScreenQuad quad = rect->ScreenCorners(view);
        if (Image* image = element.GetComponent<Image>(); image != nullptr && image->IsActiveAndEnabled()) {
            const std::string& spriteName = image->DrawnSprite();
            FillStyle fill;
            fill.isFilled = image->imageType == ImageType::Filled;
            fill.method = image->fillMethod;
            fill.origin = image->fillOrigin;
            fill.clockwise = image->fillClockwise;
            fill.amount = image->FillAmount();
            SDL_Texture* picture = painter.Sprites().Get(spriteName);
            ScreenQuad drawn = quad;
            if (spriteName == "pulse") {
                // Beats twice a second, about its centre; the element's own rect is left as it is.
                float beat = 1.0f + 0.18f * std::sin(static_cast<float>(std::fmod(seconds, 1000.0)) * 12.566f);
                Vec2 c = quad.Center();
                for (Vec2& corner : drawn.corners)
                    corner = c + (corner - c) * beat;
                Color halo = image->DrawnColor();
                halo.a *= 0.35f;
                ScreenQuad wide = quad;
                for (Vec2& corner : wide.corners)
                    corner = c + (corner - c) * (beat * 1.6f);
                painter.DrawShape(ShapeKind::Ellipse, wide, halo);
            }
            painter.DrawShape(ShapeFromName(spriteName), drawn, image->DrawnColor(), fill, picture);
        }
        if (Text* text = element.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
            int px = FontPixels(static_cast<float>(text->fontSize) * PixelScale(*rect, quad));
            // A text on a world panel (a price over a buy point) is a world text: it is laid out with the rest, and
            // one that would land on a world text already drawn is left out rather than smeared over it.
            bool isShown = true;
            if (isWorld && !text->text.empty() && text->DrawnColor().a > 0.0f) {
                Vec2 size = fonts->Measure(text->text, px, text->bold);
                Rect2 frame = quad.Bounds();
                int column = static_cast<int>(text->alignment) % 3;
                int row = static_cast<int>(text->alignment) / 3;
                size.x = std::min(size.x, text->wrap ? frame.size.x : size.x);
                float x = column == 0 ? frame.min.x
                                      : (column == 1 ? frame.Center().x - size.x * 0.5f : frame.Max().x - size.x);
                float y = row == 0 ? frame.Max().y - size.y
                                   : (row == 1 ? frame.Center().y - size.y * 0.5f : frame.min.y);
                Rect2 box { { x, y }, size };
                bool isOnScreen = box.Max().x >= 0.0f && box.Max().y >= 0.0f && box.min.x <= view.screenSize.x
                    && box.min.y <= view.screenSize.y;
                for (const WorldText& placed : drawnTexts) {
                    if (placed.box.Overlaps(box))
                        isShown = false;
                }
                if (isShown && isOnScreen && size.x > 0.0f)
                    drawnTexts.push_back({ text->text, box });
            }
            if (isShown)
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
        // The game's own floating texts (income, prices) come before any caption.
        AddText(label->text, at, px, true, label->color, label->background, 3);
    }

    for (TextCandidate& c : candidates) {
        Vec2 size = fonts->Measure(c.text, c.pixels, c.bold);
        if (c.plate.a > 0.0f)
            size += Vec2 { static_cast<float>(c.pixels) * 0.7f, static_cast<float>(c.pixels) * 0.35f };
        c.box = { c.center - size * 0.5f, size };
    }
    // Same words close together become one text with a count, over the middle of the group. The group's
    // reach grows with every text it takes in, so a whole line of customers is one group.
    for (size_t i = 0; i < candidates.size(); ++i) {
        TextCandidate& a = candidates[i];
        if (a.count == 0)
            continue;
        Rect2 reach = a.box;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t j = i + 1; j < candidates.size(); ++j) {
                TextCandidate& b = candidates[j];
                if (b.count == 0 || b.text != a.text || b.priority != a.priority)
                    continue;
                if (Inflated(reach, a.box.size.y * kMergeReach).Overlaps(b.box)) {
                    a.count += b.count;
                    b.count = 0;
                    Vec2 lo { std::min(reach.min.x, b.box.min.x), std::min(reach.min.y, b.box.min.y) };
                    Vec2 hi { std::max(reach.Max().x, b.box.Max().x), std::max(reach.Max().y, b.box.Max().y) };
                    reach = { lo, hi - lo };
                    grew = true;
                }
            }
        }
        // The group's one text stands over its middle.
        if (a.count > 1)
            a.center.x = reach.Center().x;
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const TextCandidate& a, const TextCandidate& b) {
        if (a.priority != b.priority)
            return a.priority > b.priority;
        return a.sequence < b.sequence;
    });
    for (TextCandidate& c : candidates) {
        if (c.count == 0 || c.box.size.x <= 0.0f)
            continue;
        if (c.count > 1) {
            c.text += " \u00d7" + std::to_string(c.count);
            Vec2 size = fonts->Measure(c.text, c.pixels, c.bold);
            if (c.plate.a > 0.0f)
                size += Vec2 { static_cast<float>(c.pixels) * 0.7f, static_cast<float>(c.pixels) * 0.35f };
            c.box = { c.center - size * 0.5f, size };
        }
        bool isFree = true;
        for (const WorldText& placed : drawnTexts) {
            if (placed.box.Overlaps(c.box)) {
                isFree = false;
                break;
            }
        }
        if (!isFree)
            continue;
        Rect2 screen { { 0, 0 }, view.screenSize };
        if (!screen.Overlaps(c.box))
            continue;
        drawnTexts.push_back({ c.text, c.box });
        painter.DrawLabel(c.text, c.pixels, c.bold, c.color, c.center, c.plate);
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
