// The content reader and the scene builder: a scene file of any shape, using the game's own components and
// templates, either builds or stops with one line; either way nothing of it crashes the game or stays behind.
#include "engine/scene/SceneFile.h"

#include <nlohmann/json.hpp>
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Services services;
    static engine::TemplateLibrary templates(
        std::filesystem::path(TIDYTABLES_CONTENT_DIR) / "templates", "content/templates");
    const engine::Result<nlohmann::json> document = engine::ParseContentJson(fuzz::AsText(data, size), "fuzz.json");
    if (!document)
        return 0;
    engine::World world;
    world.advanceWallClock = true;
    const engine::Status built = engine::BuildScene(world, document.Value(), "fuzz.json", &templates);
    if (built)
        world.Step();
    return 0;
}
