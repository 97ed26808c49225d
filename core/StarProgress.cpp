/*
 * Pulses a box and a separate bar image when another rect enters the box's trigger. Awake records
 * the resting colours and each contact builds a new sequence that ends on them, so Awake has to
 * run first.
 */
#include "core/StarProgress.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr float kPulseSeconds = 0.2f;
constexpr engine::Color kWhite { 1.0f, 1.0f, 1.0f, 1.0f };
constexpr engine::Color kYellow { 1.0f, 0.92156863f, 0.015686275f, 1.0f };

// A colour tween of an image, owned by the image, or an inert interval where there is none.
engine::Tween ColorOf(engine::Image* image, engine::Color to)
{
    // Runs from 0 to 0 with an empty setter, so a missing image changes nothing and the caller can
    // join the tween without a check.
    if (image == nullptr)
        return engine::Tween::To([] { return 0.0f; }, [](float) {}, 0.0f, kPulseSeconds);
    return engine::Tween::To(
        *image, [image] { return image->GetColor(); }, [image](engine::Color c) { image->SetColor(c); }, to,
        kPulseSeconds);
}

} // namespace

ENGINE_REGISTER_COMPONENT(StarProgress);

void StarProgress::Describe(engine::ComponentType<StarProgress>& type)
{
    type.Field("progressImage", &StarProgress::progressImage);
}

void StarProgress::Awake()
{
    image = engine::Ref<engine::Image>(GetObject().GetComponent<engine::Image>());
    if (const engine::Image* own = image.Get())
        originalColor = own->GetColor();
    if (const engine::Image* bar = progressImage.Get())
        progressOriginalColor = bar->GetColor();
}

void StarProgress::OnRectTriggerEnter(engine::RectTrigger& other)
{
    (void)other;
    engine::Object& box = GetObject();
    // Join runs alongside the last Append, so the pulse takes 0.2 + 0.2 = 0.4 s. The way back aims
    // at the saved colours; reading the current ones in mid-pulse would make a half-yellow bar the
    // resting state.
    engine::Sequence::Create(GetWorld())
        .Append(engine::Tween::Scale(box, 1.2f, kPulseSeconds))
        .Join(ColorOf(image.Get(), kWhite))
        .Join(ColorOf(progressImage.Get(), kYellow))
        .Append(engine::Tween::Scale(box, 1.0f, kPulseSeconds))
        .Join(ColorOf(image.Get(), originalColor))
        .Join(ColorOf(progressImage.Get(), progressOriginalColor));
}

} // namespace game
