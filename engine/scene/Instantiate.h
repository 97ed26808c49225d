#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateRef.h"

// Building object trees from templates (content/templates/<name>.json) while the game runs. The whole instance is
// made inside one build batch, so its components' Awake and OnEnable run together before the call returns, every
// reference of the template already resolved; Start follows before the next Update. The root is named
// "<template>(Clone)" unless a name is given. Templates are looked up in the template library of the world's
// ContentSceneSource, or in the default content directory when the world has another scene source.
namespace engine {

class Object;
class TemplateLibrary;
class World;

// The library Instantiate uses for this world.
TemplateLibrary& TemplatesFor(World& world);

// The root of the new instance, or an error naming the template file and the fault.
Result<Object*> TryInstantiate(World& world, std::string_view templateName, const InstanceOptions& options = {});
Result<Object*> TryInstantiate(World& world, const TemplateRef& ref, const InstanceOptions& options = {});

// The same, printing the error to stderr and giving nullptr on a fault. Without a position and rotation the root
// keeps the template's own local transform under `parent`; with them they are the root's world pose.
Object* Instantiate(World& world, const TemplateRef& ref, Object* parent = nullptr);
Object* Instantiate(World& world, const TemplateRef& ref, Object* parent, Vec3 position, Quat rotation);
Object* Instantiate(World& world, std::string_view templateName, Object* parent = nullptr);
Object* Instantiate(World& world, std::string_view templateName, Object* parent, Vec3 position, Quat rotation);

} // namespace engine
