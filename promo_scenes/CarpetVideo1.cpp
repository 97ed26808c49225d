/*
 * Start hides the two buy points and turns the vacuum on; Update then watches the trash count each
 * frame until it reveals them, and listens for the space bar throughout.
 */
#include "promo_scenes/CarpetVideo1.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/StackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarpetVideo1);

namespace {
constexpr size_t kTrashLeftToShow = 9;
constexpr float kShownScale = 0.7f;
constexpr float kGrowSeconds = 0.4f;
} // namespace

void CarpetVideo1::Describe(engine::ComponentType<CarpetVideo1>& type)
{
    type.Field("allTrash", &CarpetVideo1::allTrash)
        .Field("soapBuilder", &CarpetVideo1::soapBuilder)
        .Field("dryBuilder", &CarpetVideo1::dryBuilder)
        .Field("cleanVFX", &CarpetVideo1::cleanVFX);
}

void CarpetVideo1::Start()
{
    for (const engine::Ref<engine::Object>& builder : { soapBuilder, dryBuilder }) {
        if (engine::Object* b = builder.Get()) {
            // Scale 0 is set before the reveal so that the tween in Update has nothing to start
            // from but zero, and the buy points grow into view.
            b->SetLocalScale({ 0, 0, 0 });
            b->SetActive(false);
        }
    }
    if (StackManager* stack = StackManager::Instance())
        stack->IsVacuumEnabled = true;
}

void CarpetVideo1::Update()
{
    if (!builderDone) {
        const engine::Object* trash = allTrash.Get();
        // With 10 pieces left the buy points stay hidden; the frame that finds 9 reveals them. The
        // null test comes first, so a missing parent is not asked for its count.
        if (trash == nullptr || trash->ChildCount() <= kTrashLeftToShow) {
            builderDone = true;
            for (const engine::Ref<engine::Object>& builder : { soapBuilder, dryBuilder }) {
                if (engine::Object* b = builder.Get())
                    b->SetActive(true);
                // OutBack runs a little past 0.7 before it settles there, which gives the growth a
                // small bounce.
                engine::Tween::Scale(builder, kShownScale, kGrowSeconds).SetEase(engine::Ease::OutBack);
            }
        }
    }
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        if (engine::ParticleSystem* effect = cleanVFX.Get())
            effect->Play();
    }
}

} // namespace game
