/*
 * Places a root screen-space canvas over the screen and works out the scale that turns its units
 * into pixels. Awake makes the first fit; later FitToScreen calls return early through IsFittedTo
 * while the inputs, the object's pose and its rect are unchanged. Two records support that check:
 * lastFit keeps the scale with the inputs it came from, and fittedPoseRevision marks the pose the
 * last fit left. The canvas is registered with its world's UISystem only between OnEnable and
 * OnDisable.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/view/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Describe(ComponentType<Canvas>& type)
{
    type.Field("renderMode", &Canvas::renderMode).Field("referenceResolution", &Canvas::referenceResolution);
    type.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight).Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("screenMatchMode", &Canvas::screenMatchMode);
}

void Canvas::Awake()
{
    UIRect& rect = UIRect::Of(GetObject());
    if (renderMode == CanvasMode::ScreenSpace && IsRoot())
        FitToScreen({ static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) });
    else
        rect.Sync();
}

void Canvas::OnEnable()
{
    UISystem::Of(GetWorld()).Register(*this);
}

void Canvas::OnDisable()
{
    // Find may give null, and then there is nothing to unregister from.
    if (UISystem* ui = UISystem::Find(GetWorld()))
        ui->Unregister(*this);
}

bool Canvas::IsRoot() const
{
    for (const Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Canvas>() != nullptr)
            return false;
    }
    return true;
}

float Canvas::ScaleFactor() const
{
    return GetObject().LossyScale().x;
}

float Canvas::ScaleFor(Vec2 screenSize) const
{
    // Sizes below 1 are raised to 1, so neither the division nor the logarithm meets zero or a
    // negative number.
    float refW = std::max(1.0f, referenceResolution.x);
    float refH = std::max(1.0f, referenceResolution.y);
    float logWidth = std::log2(std::max(1.0f, screenSize.x) / refW);
    float logHeight = std::log2(std::max(1.0f, screenSize.y) / refH);
    if (screenMatchMode == ScreenMatch::Expand)
        return std::exp2(std::min(logWidth, logHeight));
    if (screenMatchMode == ScreenMatch::Shrink)
        return std::exp2(std::max(logWidth, logHeight));
    // Blending the logarithms gives a geometric mean: 540 x 1920 against 1080 x 1920 has ratios
    // 0.5 and 1, logs -1 and 0, so a match of 0.5 gives 2^-0.5, about 0.71. Expand would take 0.5
    // and Shrink 1.
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::IsFittedTo(Vec2 screenSize, const UIRect& rect) const
{
    // Compares bits rather than values, so a NaN matches itself, while 0 and -0 count as different
    // and merely cause another fit.
    const auto same = [](Vec2 a, Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    const Object& object = GetObject();
    if (!(lastFit.isValid && same(lastFit.screenSize, screenSize)
            && same(lastFit.referenceResolution, referenceResolution) && lastFit.screenMatchMode == screenMatchMode
            && std::bit_cast<uint32_t>(lastFit.matchWidthOrHeight) == std::bit_cast<uint32_t>(matchWidthOrHeight)))
        return false;
    if (object.Parent() != nullptr || fittedPoseRevision == 0 || object.PoseRevision() != fittedPoseRevision)
        return false;
    const Vec2 centre { 0.5f, 0.5f };
    const Vec3 local = object.LocalPosition();
    return same(rect.anchorMin, centre) && same(rect.anchorMax, centre) && same(rect.pivot, centre)
        && same(rect.sizeDelta, { screenSize.x / lastFit.scale, screenSize.y / lastFit.scale })
        && rect.IsSyncedFor(false, {}, {}, { local.x, local.y });
}

void Canvas::FitToScreen(Vec2 screenSize)
{
    Object& object = GetObject();
    UIRect* own = ownRect.Get();
    // The cached rect is looked up again once it is gone or turns out to sit on another object.
    if (own == nullptr || &own->GetObject() != &object) {
        own = &UIRect::Of(object);
        ownRect = own;
    }
    UIRect& rect = *own;
    // The HUD's canvases are fitted every frame to a screen that seldom changes.
    if (IsFittedTo(screenSize, rect))
        return;
    // When only the pose or rect was disturbed, the inputs still match and the stored scale is
    // used again.
    if (!(lastFit.isValid && lastFit.screenSize == screenSize && lastFit.referenceResolution == referenceResolution
            && lastFit.screenMatchMode == screenMatchMode && lastFit.matchWidthOrHeight == matchWidthOrHeight))
        lastFit = { screenSize, referenceResolution, screenMatchMode, matchWidthOrHeight, ScaleFor(screenSize), true };
    const float scale = lastFit.scale;
    rect.anchorMin = { 0.5f, 0.5f };
    rect.anchorMax = { 0.5f, 0.5f };
    rect.pivot = { 0.5f, 0.5f };
    rect.sizeDelta = { screenSize.x / scale, screenSize.y / scale };
    object.SetLocalScale({ scale, scale, 1.0f });
    if (!(object.Rotation() == Quat::Identity()))
        object.SetRotation(Quat::Identity());
    object.SetPosition({ screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f });
    rect.Sync();
    // Read the pose, so that the next change of it (or above it) shows in the revision.
    (void)object.Pose();
    // Taken last, after this fit's own writes to the pose, or the next IsFittedTo would see those
    // as outside changes and fit again.
    fittedPoseRevision = object.PoseRevision();
}

} // namespace engine
