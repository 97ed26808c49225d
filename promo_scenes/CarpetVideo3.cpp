/*
 * Connects the staged beat to the shared carpet_story helpers: Start switches the vacuum off and
 * marks busyTables, then each press of the space bar hands newTables to PlayBeat. Nothing here
 * remembers a press, so each one replays the beat.
 */
#include "promo_scenes/CarpetVideo3.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/blocks/Block.h"
#include "promo_scenes/CarpetVideo2.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarpetVideo3);

void CarpetVideo3::Describe(engine::ComponentType<CarpetVideo3>& type)
{
    type.Field("soapBuilder", &CarpetVideo3::soapBuilder)
        .Field("dryBuilder", &CarpetVideo3::dryBuilder)
        .Field("moneyVFX", &CarpetVideo3::moneyVFX)
        .Field("busyTables", &CarpetVideo3::busyTables)
        .Field("newTables", &CarpetVideo3::newTables)
        .Field("machines", &CarpetVideo3::machines);
}

void CarpetVideo3::Start()
{
    carpet_story::SwitchVacuumOff();
    for (const engine::Ref<Block>& table : busyTables) {
        if (Block* block = table.Get())
            block->IsBusy = true;
    }
}

void CarpetVideo3::Update()
{
    // The false leaves the new tables unmarked, unlike busyTables, which Start has marked already.
    if (engine::Input::GetKeyDown(engine::Key::Space))
        carpet_story::PlayBeat(*this, soapBuilder, dryBuilder, moneyVFX, newTables, false, machines);
}

} // namespace game
