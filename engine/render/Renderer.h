#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/UITypes.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
class FontCache;
class Object;
class OffScreenIndicator;
class PictureCache;
class ScreenPainter;
class ShapeCache;
class SpriteCache;
class World;
struct TopDownView;

// Draws a world the way a player sees it, into any SDL renderer (a window's or a software surface's), at the
// current Screen size: the ground seen from above through the main camera with each object's visual (its picture,
// else its shape, over its footprint and colour, in draw order, then by height), the world-space canvases, then the
// world's texts (object labels and world labels) laid out so that none covers another, then the HUD canvases in
// their order with the off-screen indicators where their layer stands.
//
// Floor layers (flat visuals at least 8 units across: dust, dirt, carpets of a zone) go under everything else of
// their draw order, so a full layer of dust never hides the furniture standing on it. People (pictures taller than
// their footprint) bob while they walk and every picture pops in when it appears; neither touches the world.
class Renderer final {
public:
    // Sprites are read from <contentDirectory>/sprites/.
    explicit Renderer(SDL_Renderer* target, std::string contentDirectory = TIDYTABLES_CONTENT_DIR);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(World& world);

    // A world text as the last frame drew it: its screen box (pixels, origin bottom-left).
    struct WorldText {
        std::string text;
        Rect2 box;
    };
    const std::vector<WorldText>& WorldTexts() const { return drawnTexts; }

    // Copied keeps what lies upright as textures and rectangles (fast on every SDL renderer, the software one above
    // all); Triangles fills every shape as triangles, as a reference for the copied frame.
    enum class ShapeDrawing { Copied, Triangles };

    Color background { 0.16f, 0.18f, 0.22f, 1.0f }; // The ground where no object is.
    ShapeDrawing shapeDrawing = ShapeDrawing::Copied;
    FontCache& Fonts() { return *fonts; }
    ShapeCache& Shapes() { return *shapes; }

private:
    struct WorldItem {
        Object* object = nullptr;
        int order = 0;
        float height = 0;
        size_t sequence = 0;
        bool isFloorLayer = false;
    };
    // A text waiting for the layout pass; higher priority is placed first.
    struct TextCandidate {
        std::string text;
        Vec2 center;
        int pixels = 0;
        bool bold = false;
        Color color;
        Color plate { 0, 0, 0, 0 };
        int priority = 0;
        size_t sequence = 0;
        Rect2 box;
        int count = 1;
    };
    // When a picture was first drawn and where its object stood, for the pop and the walk bob.
    struct Seen {
        Vec3 position;
        double since = 0.0;
        double movedAt = -1.0;
    };

    void DrawWorldObjects(World& world, ScreenPainter& painter, const TopDownView& view);
    void DrawWorldObject(Object& object, ScreenPainter& painter, const TopDownView& view);
    void DrawCanvas(Canvas& canvas, ScreenPainter& painter, const TopDownView& view);
    void DrawElement(Object& element, ScreenPainter& painter, const TopDownView& view, bool isWorld);
    void DrawWorldLabels(World& world, ScreenPainter& painter, const TopDownView& view);
    void AddText(std::string text, Vec2 center, int pixels, bool bold, Color color, Color plate, int priority);
    // Whether a picture was drawn (else the caller draws the shape).
    bool DrawPicture(Object& object, ScreenPainter& painter, const TopDownView& view, const ScreenQuad& footprintQuad,
        float footprint, float height, Color tint, float& top, float& bottom);
    void DrawIndicator(const OffScreenIndicator& indicator, ScreenPainter& painter, const TopDownView& view);

    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<SpriteCache> sprites;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<ShapeCache> shapes;
    std::vector<TextCandidate> candidates;
    std::vector<WorldText> drawnTexts;
    std::unordered_map<const Object*, Seen> seen;
    std::unordered_map<const Object*, Seen> seenNow;
    size_t textSequence = 0;
    std::vector<WorldItem> items;
    std::vector<Object*> stack;
    std::vector<Object*> elements;
    double seconds = 0.0;
};

} // namespace engine
