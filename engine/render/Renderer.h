#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
class FontCache;
class Object;
class OffScreenIndicator;
class ScreenPainter;
class SpriteCache;
class World;
struct TopDownView;

// Draws a world the way a player sees it, into any SDL renderer (a window's or a software surface's), at the
// current Screen size: the ground seen from above through the main camera with each object's visual (shape,
// footprint, colour, label, in draw order, then by height), the world-space canvases and the labels over objects,
// then the HUD canvases in their order with the off-screen indicators where their layer stands.
class Renderer final {
public:
    // Sprites are read from <contentDirectory>/sprites/.
    explicit Renderer(SDL_Renderer* target, std::string contentDirectory = TIDYTABLES_CONTENT_DIR);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(World& world);

    Color background { 0.16f, 0.18f, 0.22f, 1.0f }; // The ground where no object is.
    FontCache& Fonts() { return *fonts; }

private:
    struct WorldItem {
        Object* object = nullptr;
        int order = 0;
        float height = 0;
        size_t sequence = 0;
    };

    void DrawWorldObjects(World& world, ScreenPainter& painter, const TopDownView& view);
    void DrawWorldObject(Object& object, ScreenPainter& painter, const TopDownView& view);
    void DrawCanvas(Canvas& canvas, ScreenPainter& painter, const TopDownView& view);
    void DrawElement(Object& element, ScreenPainter& painter, const TopDownView& view);
    void DrawWorldLabels(World& world, ScreenPainter& painter, const TopDownView& view);
    void DrawIndicator(const OffScreenIndicator& indicator, ScreenPainter& painter, const TopDownView& view);

    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<SpriteCache> sprites;
    std::vector<WorldItem> items;
    std::vector<Object*> stack;
    std::vector<Object*> elements;
    double seconds = 0.0;
};

} // namespace engine
