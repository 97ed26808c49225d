#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/FieldContext.h"

namespace engine {

class Object;
class TemplateLibrary;
class World;
struct SceneTemplate;

// How a template instance made while the game runs is placed.
struct InstanceOptions final {
    Object* parent = nullptr;
    std::optional<Vec3> position; // World position; unset keeps the template root's own local position.
    std::optional<Quat> rotation; // World rotation; unset keeps the template root's own local rotation.
    std::string name;             // Empty: "<template>(Clone)".
};

// Turns scene and template JSON (see engine/scene/SceneFile.h for the format) into objects and components. One
// builder reads one scene or one template instance: it makes every object inside a build batch, fills the fields,
// resolves the references once everything exists, and only then lets the batch end and the objects wake.
class SceneBuilder final {
public:
    // The most objects one scene file or one template instance may make, templates and all; a restaurant scene
    // makes a few thousand.
    static constexpr int kMaxObjectsPerBuild = 100000;

    // Where absolute references start: the roots of the scene being built, or the world's roots (an instance made
    // while the game runs).
    enum class Scope { Scene, World };

    SceneBuilder(World& world, TemplateLibrary* templates, Scope scope);

    Status BuildScene(const nlohmann::json& document, std::string_view fileName);
    Result<Object*> Instantiate(const SceneTemplate& source, const InstanceOptions& options);

private:
    enum class Role { Plain, TemplateRoot };
    // Which keys an object's JSON may hold.
    enum class Keys { Plain, Instance, ChildOverride };

    // Builds one object of the JSON (plain or a template instance) under `parent`. With Role::TemplateRoot the object
    // is left as the innermost template root, for the caller to pop once its overrides are read.
    // `defaultName` names an object whose JSON gives no name.
    Object* BuildTree(const nlohmann::json& json, Object* parent, Role role, const std::string& defaultName);
    Object* BuildInstance(const nlohmann::json& json, Object* parent, Role role, const std::string& defaultName);
    // The template's objects, read in the template's own file; its root is left as the innermost template root.
    Object* BuildFromTemplate(const SceneTemplate& source, Object* parent);
    Object& Create(const std::string& name, Object* parent);
    bool ApplyKeys(const nlohmann::json& json, Object& object, Keys keys);
    bool ReadTransform(const nlohmann::json& json, Object& object);
    bool ReadVisual(const nlohmann::json& json, Object& object);
    bool ReadComponents(const nlohmann::json& json, Object& object);
    bool ReadChildren(const nlohmann::json& json, Object& object);
    bool ReadFieldOverrides(const nlohmann::json& json, Object& object);
    bool ReadChildOverrides(const nlohmann::json& json, Object& root);
    void DestroyMade();

    World& world;
    TemplateLibrary* templates;
    std::vector<Object*> sceneRoots;
    std::vector<Object*> made; // The top objects this builder made, to undo on a fault.
    Object* topParent = nullptr;
    std::vector<std::string> templateStack;
    std::string buildFile; // How messages name the scene or template file being built.
    int objectsMade = 0;
    FieldContext context;
};

} // namespace engine
