#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
class UIRect;
// The root of a group of UI elements. A screen-space canvas covers the screen: it is laid out at its reference
// resolution and scaled to the screen by a blend of the width and height ratios, so a portrait HUD authored at
// 1080 x 1920 fills a 540 x 960 window at half scale. Its elements' world positions are screen pixels. A world-space
// canvas stands where its object is (its scale turns canvas units into world units) and is seen through the main
// camera. Canvases draw in sorting order, ties in hierarchy order; elements draw in hierarchy order. A screen-space
// canvas takes its place on the screen when it wakes, so set the mode before then (scene data always does).
class Canvas final : public Component {
public:
    static void Describe(ComponentType<Canvas>& type);
    Canvas() { WatchStructure(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit (screen space, as last fitted), or world units per canvas unit (world space).
    float ScaleFactor() const;
    // The scale a screen-space canvas takes on a screen of that size.
    float ScaleFor(Vec2 screenSize) const;
    // No canvas above it: it draws its own elements (a canvas inside another is laid out as an ordinary element).
    bool IsRoot() const;
    // Places, scales and sizes a root screen-space canvas over a screen of that size.
    void FitToScreen(Vec2 screenSize);

    CanvasMode renderMode = CanvasMode::ScreenSpace;
    Vec2 referenceResolution { 1080.0f, 1920.0f }; // Canvas units of the screen at scale 1 (screen space).
    // How the reference resolution meets a screen of another shape. Expand keeps every element of a HUD authored
    // for the reference on the screen at any aspect (portrait or landscape), the spare room going to the edges.
    ScreenMatch screenMatchMode = ScreenMatch::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f; // 0 scales by the width ratio, 1 by the height ratio, between blends them.
    int sortingOrder = 0;            // Higher draws later (on top) and is hit first.

private:
    // The scale of the last fit and what it was worked out from: a canvas fitted every frame to the same screen
    // skips the logarithms.
    struct Fit {
        Vec2 screenSize;
        Vec2 referenceResolution;
        ScreenMatch screenMatchMode = ScreenMatch::MatchWidthOrHeight;
        float matchWidthOrHeight = 0.0f;
        float scale = 1.0f;
        bool isValid = false;
    };
    // Whether a fit to that screen would find everything as the last one left it (the canvas has no parent, its
    // pose and rect are untouched), and so change nothing.
    bool IsFittedTo(Vec2 screenSize, const UIRect& rect) const;
    Fit lastFit;
    uint64_t fittedPoseRevision = 0; // The object's pose revision after the last fit; 0 before any.
    Ref<UIRect> ownRect;
};

} // namespace engine
