/*
 * Builds objects by walking JSON recursively. BuildTree makes a plain object itself and passes a
 * template instance to BuildInstance, which goes through BuildFromTemplate back into BuildTree and
 * then lays the instance's own keys over the result. The readers signal failure with false or
 * null, and callers pass it up until BuildScene or Instantiate takes the message from the shared
 * FieldContext and undoes the work. That context also carries the path, the file, the current
 * object and the template roots, so pushes and pops along the recursion have to pair up.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

    using nlohmann::json;

    const std::string kDefaultName = "Object";

    // ApplyKeys refuses a key that is missing from these lists, and List prints them in the error
    // text. A new key therefore has to be added here as well as read below.
    constexpr std::array<std::string_view, 10> kObjectKeys { "name", "tag", "layer", "active", "position", "rotation",
        "scale", "visual", "components", "children" };
    constexpr std::array<std::string_view, 3> kInstanceKeys { "template", "fields", "childOverrides" };
    constexpr std::array<std::string_view, 6> kVisualKeys { "shape", "size", "color", "label", "order", "picture" };

    template <size_t N>
    bool Contains(const std::array<std::string_view, N>& keys, std::string_view key)
    {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    template <size_t N>
    std::string List(const std::array<std::string_view, N>& keys)
    {
        std::string out;
        for (std::string_view k : keys) {
            if (!out.empty())
                out += ", ";
            out += k;
        }
        return out;
    }

    // Null means the key is absent. A key present with a JSON null still gives a pointer, so it
    // goes on to the type checks of the caller.
    const json* Member(const json& object, std::string_view key)
    {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // An absent key counts as success and leaves `out` untouched. Callers load `out` with the
    // present value first, which is what lets an override be partial: {"layer": 3} on an object
    // tagged "door" keeps the tag.
    template <typename V>
    bool ReadMember(const json& object, std::string_view key, V& out, FieldContext& context)
    {
        const json* value = Member(object, key);
        if (value == nullptr)
            return true;
        PathScope at(context, key);
        return FieldCodec<V>::Read(*value, out, context);
    }

    // A size or scale: [x, y, z], or one number for all three.
    bool ReadScale(const json& object, std::string_view key, Vec3& out, FieldContext& context)
    {
        const json* value = Member(object, key);
        if (value == nullptr)
            return true;
        PathScope at(context, key);
        if (value->is_number()) {
            float f = 0;
            if (!fields::ReadFloat(*value, f, context))
                return false;
            out = { f, f, f };
            return true;
        }
        // Checked here, before the Vec3 codec runs, so that the message mentions the single-number
        // form too.
        if (!value->is_array())
            return context.Fail("expected [x, y, z] or a number");
        return FieldCodec<Vec3>::Read(*value, out, context);
    }

} // namespace

// The list of roots is still empty when its address is passed on. BuildScene fills it as each root
// is finished, before references are resolved. For Scope::World null is passed instead.
SceneBuilder::SceneBuilder(World& w, TemplateLibrary* library, Scope scope)
    : world(w)
    , templates(library)
    , context(w, library, scope == Scope::Scene ? &sceneRoots : nullptr)
{
}

Status SceneBuilder::BuildScene(const json& document, std::string_view fileName)
{
    context.PushFile(std::string(fileName));
    topParent = nullptr;
    buildFile = std::string(fileName);
    objectsMade = 0;
    // When a batch is already open, this build joins it and leaves ending it to whoever opened it.
    // Ending it here would wake the outer build's objects before they are complete.
    const bool ownBatch = !world.IsBuilding();
    if (ownBatch)
        world.BeginBuild();
    // Wrapped in a lambda so that an early return on a fault still reaches the undo, EndBuild and
    // PopFile below.
    bool ok = [&] {
        if (!document.is_object())
            return context.Fail("expected a scene: {\"objects\": [...]}");
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "objects") {
                PathScope at(context, it.key());
                return context.Fail("unknown key of a scene (keys: objects)");
            }
        }
        const json* objects = Member(document, "objects");
        // A scene without "objects" is valid and empty.
        if (objects == nullptr)
            return true;
        PathScope at(context, "objects");
        if (!objects->is_array())
            return context.Fail("expected a list of objects");
        for (size_t i = 0; i < objects->size(); ++i) {
            PathScope item(context, i);
            Object* root = BuildTree((*objects)[i], nullptr, Role::Plain, kDefaultName);
            if (root == nullptr)
                return false;
            sceneRoots.push_back(root);
        }
        // Runs after the last root is in place, so an object may refer to one that comes later in
        // the list.
        return context.ResolveReferences();
    }();
    // The undo has to come before EndBuild, because ending the batch lets the objects wake.
    if (!ok)
        DestroyMade();
    if (ownBatch)
        world.EndBuild();
    context.PopFile();
    return ok ? Status::Ok() : Status::Error(context.Error());
}

Result<Object*> SceneBuilder::Instantiate(const SceneTemplate& source, const InstanceOptions& options)
{
    // A parent that is already destroyed is treated as none, so the instance is made at the top of
    // the world. This must be set before the build starts, as Create compares against it.
    topParent = options.parent != nullptr && !options.parent->IsDestroyed() ? options.parent : nullptr;
    buildFile = source.fileName;
    objectsMade = 0;
    const bool ownBatch = !world.IsBuilding();
    if (ownBatch)
        world.BeginBuild();
    Object* root = BuildFromTemplate(source, topParent);
    bool ok = root != nullptr;
    if (ok) {
        // BuildFromTemplate leaves its root on the context's stack of template roots. There are no
        // instance keys to read here, so it is popped at once.
        context.PopTemplateRoot();
        root->SetName(options.name.empty() ? source.name + "(Clone)" : options.name);
        // Placement comes after the template's own keys have been applied, so a given position or
        // rotation replaces the one from the template.
        if (options.position)
            root->SetPosition(*options.position);
        if (options.rotation)
            root->SetRotation(*options.rotation);
        ok = context.ResolveReferences();
    }
    if (!ok)
        DestroyMade();
    if (ownBatch)
        world.EndBuild();
    if (!ok)
        return Result<Object*>::Error(context.Error());
    return Result<Object*>::Ok(root);
}

// Records just the objects placed directly under topParent, which are the ones DestroyMade starts
// from. A scene of two roots with five children each leaves two entries in `made`, not twelve.
Object& SceneBuilder::Create(const std::string& name, Object* parent)
{
    Object& o = world.CreateObject(name, parent);
    if (parent == topParent)
        made.push_back(&o);
    return o;
}

void SceneBuilder::DestroyMade()
{
    // Nothing has woken, so this only unlinks and frees them at the end of the frame.
    for (Object* o : made) {
        // Something may have destroyed the object already, in which case it is not destroyed
        // again.
        if (!o->IsDestroyed())
            world.Destroy(*o);
    }
    made.clear();
    sceneRoots.clear();
}

// Returns null on a fault and leaves any half-built object where it is, for DestroyMade to remove.
// The limit counts calls to this method, so an instance counts once for its own entry and again
// for the template's root: placing a template of three plain objects adds four.
Object* SceneBuilder::BuildTree(const json& j, Object* parent, Role role, const std::string& defaultName)
{
    if (!j.is_object()) {
        context.Fail("expected an object");
        return nullptr;
    }
    // Template instances inside templates multiply: seven levels of ten instances are ten million objects. A file
    // that makes more than any restaurant needs is refused before it takes the machine's memory.
    if (++objectsMade > kMaxObjectsPerBuild) {
        context.Fail(buildFile + " makes more than " + std::to_string(kMaxObjectsPerBuild)
            + " objects (template instances nested inside each other?)");
        return nullptr;
    }
    if (j.contains("template"))
        return BuildInstance(j, parent, role, defaultName);
    std::string name = defaultName;
    if (!ReadMember(j, "name", name, context))
        return nullptr;
    Object& o = Create(name, parent);
    // Pushed before the keys are read, so the object's own fields and its children already see it
    // as the innermost template root. It stays pushed on return.
    if (role == Role::TemplateRoot)
        context.PushTemplateRoot(o);
    // Children are built by recursion through this method. Restoring the outer object lets the
    // parent's remaining keys be read with the parent as the current object again.
    Object* outer = context.CurrentObject();
    context.SetCurrentObject(&o);
    bool ok = ApplyKeys(j, o, Keys::Plain);
    context.SetCurrentObject(outer);
    return ok ? &o : nullptr;
}

// Builds the template first and then applies this entry's keys on top, so a key given here wins
// over the same key in the template.
Object* SceneBuilder::BuildInstance(const json& j, Object* parent, Role role, const std::string& defaultName)
{
    const json& nameValue = j["template"];
    const SceneTemplate* source = nullptr;
    {
        PathScope at(context, "template");
        if (!nameValue.is_string()) {
            context.Fail("expected a template name");
            return nullptr;
        }
        const std::string& name = nameValue.get_ref<const std::string&>();
        if (templates == nullptr) {
            context.Fail("unknown template \"" + name + "\" (no template library is set)");
            return nullptr;
        }
        // The stack holds the templates being built at this moment, so it catches A inside A as
        // well as A inside B inside A. Two instances of A side by side are fine, since the name is
        // popped after the first.
        if (std::find(templateStack.begin(), templateStack.end(), name) != templateStack.end()) {
            context.Fail("the template \"" + name + "\" contains an instance of itself");
            return nullptr;
        }
        Result<const SceneTemplate*> found = templates->Find(name);
        if (!found) {
            context.Fail(found.ErrorText());
            return nullptr;
        }
        source = found.Value();
    }
    Object* root = BuildFromTemplate(*source, parent);
    if (root == nullptr)
        return nullptr;
    // The instance's own keys are read in this file, with "@." naming the instance root.
    Object* outer = context.CurrentObject();
    context.SetCurrentObject(root);
    bool ok = ApplyKeys(j, *root, Keys::Instance);
    context.SetCurrentObject(outer);
    // The root stays pushed until the instance's keys are read, and is taken off whether or not
    // they were accepted.
    context.PopTemplateRoot();
    if (!ok)
        return nullptr;
    if (role == Role::TemplateRoot) {
        // A template made from another (a variant) is named after itself unless it says otherwise.
        if (!j.contains("name"))
            root->SetName(defaultName);
        // The pop above removed the entry left by the inner template. The caller asked for a
        // template root, so the same object is pushed again and exactly one entry is left for it
        // to pop.
        context.PushTemplateRoot(*root);
    }
    return root;
}

// The name and file are pushed just for the time the template is read, and are popped on failure
// as well. The template's name serves as the default name of its root.
Object* SceneBuilder::BuildFromTemplate(const SceneTemplate& source, Object* parent)
{
    templateStack.push_back(source.name);
    context.PushFile(source.fileName);
    Object* root = BuildTree(source.root, parent, Role::TemplateRoot, source.name);
    context.PopFile();
    templateStack.pop_back();
    return root;
}

// Applies an object's keys in a fixed order, whatever their order in the JSON. "components" comes
// before "fields", so an override can reach a component added by the same entry, and "children"
// comes before "childOverrides" for the same reason.
bool SceneBuilder::ApplyKeys(const json& j, Object& o, Keys keys)
{
    // Key names are checked before anything is applied, so a misspelt key is reported before this
    // pass has changed the object.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool allowed = Contains(kObjectKeys, key) || (keys == Keys::Instance && Contains(kInstanceKeys, key))
            || (keys == Keys::ChildOverride && key == "fields");
        if (!allowed) {
            PathScope at(context, key);
            std::string known = List(kObjectKeys);
            if (keys == Keys::Instance)
                known += ", " + List(kInstanceKeys);
            else if (keys == Keys::ChildOverride)
                known += ", fields";
            return context.Fail("unknown key of an object (keys: " + known + ")");
        }
    }
    // Starting from the object's present values means the setters below write back what was there
    // when a key is absent.
    std::string name = o.Name();
    std::string tag = o.Tag();
    int layer = o.Layer();
    bool active = o.ActiveSelf();
    if (!ReadMember(j, "name", name, context) || !ReadMember(j, "tag", tag, context)
        || !ReadMember(j, "layer", layer, context) || !ReadMember(j, "active", active, context))
        return false;
    o.SetName(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.SetActive(active);
    if (!ReadTransform(j, o) || !ReadVisual(j, o))
        return false;
    if (const json* components = Member(j, "components")) {
        PathScope at(context, "components");
        if (!ReadComponents(*components, o))
            return false;
    }
    if (const json* overrides = Member(j, "fields")) {
        PathScope at(context, "fields");
        if (!ReadFieldOverrides(*overrides, o))
            return false;
    }
    if (const json* children = Member(j, "children")) {
        PathScope at(context, "children");
        if (!ReadChildren(*children, o))
            return false;
    }
    if (const json* overrides = Member(j, "childOverrides")) {
        PathScope at(context, "childOverrides");
        if (!ReadChildOverrides(*overrides, o))
            return false;
    }
    return true;
}

// Works on local values and sets them once the three reads have succeeded. An instance that gives
// only "position" keeps its template's rotation and scale.
bool SceneBuilder::ReadTransform(const json& j, Object& o)
{
    Vec3 position = o.LocalPosition();
    Quat rotation = o.LocalRotation();
    Vec3 scale = o.LocalScale();
    if (!ReadMember(j, "position", position, context) || !ReadMember(j, "rotation", rotation, context)
        || !ReadScale(j, "scale", scale, context))
        return false;
    o.SetLocalPosition(position);
    o.SetLocalRotation(rotation);
    o.SetLocalScale(scale);
    return true;
}

bool SceneBuilder::ReadVisual(const json& j, Object& o)
{
    const json* visual = Member(j, "visual");
    if (visual == nullptr)
        return true;
    PathScope at(context, "visual");
    if (!visual->is_object())
        return context.Fail("expected an object with the keys " + List(kVisualKeys));
    for (auto it = visual->begin(); it != visual->end(); ++it) {
        if (!Contains(kVisualKeys, it.key())) {
            PathScope key(context, it.key());
            return context.Fail("unknown key of a visual (keys: " + List(kVisualKeys) + ")");
        }
    }
    // Key by key over what is there, so an instance can change only the colour of its template's visual.
    Object::Visual v = o.visual;
    if (!ReadMember(*visual, "shape", v.shape, context) || !ReadScale(*visual, "size", v.size, context)
        || !ReadMember(*visual, "color", v.color, context) || !ReadMember(*visual, "label", v.label, context)
        || !ReadMember(*visual, "order", v.order, context) || !ReadMember(*visual, "picture", v.picture, context))
        return false;
    // The edits were made on a copy, so a fault in one key leaves the object's visual as it was.
    o.visual = v;
    return true;
}

// Adds a component for each entry of the list and never looks for an existing one. In an instance
// the list therefore extends what the template gave; changing the template's components is the job
// of "fields".
bool SceneBuilder::ReadComponents(const json& list, Object& o)
{
    if (!list.is_array())
        return context.Fail("expected a list of components");
    ComponentRegistry& registry = ComponentRegistry::Instance();
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope item(context, i);
        const json& c = list[i];
        if (!c.is_object())
            return context.Fail("expected a component {\"type\": ..., field: value}");
        const json* typeValue = Member(c, "type");
        if (typeValue == nullptr)
            return context.Fail("a component needs a \"type\"");
        const ComponentTypeInfo* info = nullptr;
        {
            PathScope at(context, "type");
            if (!typeValue->is_string())
                return context.Fail("expected a component type name");
            info = registry.Find(typeValue->get_ref<const std::string&>());
            if (info == nullptr)
                return context.Fail("unknown component type \"" + typeValue->get<std::string>() + "\"");
        }
        // The component has to exist before its fields are read, because ReadField writes straight
        // into it. If a field then fails, the component stays on the object until the whole build
        // is undone.
        Component& component = info->AddTo(o);
        World::SetTypeName(component, info->Name().c_str());
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type")
                continue;
            PathScope at(context, it.key());
            // Handled ahead of the field table, so "enabled" works for every component type
            // without being registered, and a registered field of that name would not be reached
            // from here.
            if (it.key() == "enabled") {
                bool enabled = true;
                if (!FieldCodec<bool>::Read(it.value(), enabled, context))
                    return false;
                component.SetEnabled(enabled);
                continue;
            }
            const FieldInfo* field = info->Fields().Find(it.key());
            if (field == nullptr)
                return context.Fail(
                    "unknown field of " + info->Name() + " (fields: " + info->Fields().NameList() + ")");
            if (!info->ReadField(component, *field, it.value(), context))
                return false;
        }
    }
    return true;
}

// Changes components the object already has, keyed by type name. Fields that are not listed keep
// their values.
bool SceneBuilder::ReadFieldOverrides(const json& overrides, Object& o)
{
    if (!overrides.is_object())
        return context.Fail("expected {\"ComponentType\": {field: value}}");
    ComponentRegistry& registry = ComponentRegistry::Instance();
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        PathScope at(context, it.key());
        const ComponentTypeInfo* info = registry.Find(it.key());
        if (info == nullptr)
            return context.Fail("unknown component type \"" + it.key() + "\"");
        Component* target = nullptr;
        // The first living match is taken. With two components of one type on the object, this key
        // changes the earlier one and leaves the other alone.
        for (const std::unique_ptr<Component>& c : o.Components()) {
            if (c->IsAlive() && info->Matches(*c)) {
                target = c.get();
                break;
            }
        }
        if (target == nullptr)
            return context.Fail("the object has no " + info->Name() + " component to override");
        if (!it.value().is_object())
            return context.Fail("expected {field: value}");
        for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            PathScope fieldAt(context, f.key());
            if (f.key() == "enabled") {
                bool enabled = true;
                if (!FieldCodec<bool>::Read(f.value(), enabled, context))
                    return false;
                target->SetEnabled(enabled);
                continue;
            }
            // Looked up before the references are cancelled, since the cancelling is done for this
            // one field and must leave those waiting on other fields in place.
            const FieldInfo* field = info->Fields().Find(f.key());
            if (field == nullptr)
                return context.Fail(
                    "unknown field of " + info->Name() + " (fields: " + info->Fields().NameList() + ")");
            // The template's value may have left references waiting on this field; the override replaces them.
            context.CancelReferences(target, field);
            if (!info->ReadField(*target, *field, f.value(), context))
                return false;
        }
    }
    return true;
}

// Makes new objects under `o`, so in an instance these join the children that came from the
// template. The first faulty child ends the loop.
bool SceneBuilder::ReadChildren(const json& list, Object& o)
{
    if (!list.is_array())
        return context.Fail("expected a list of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope item(context, i);
        if (BuildTree(list[i], &o, Role::Plain, kDefaultName) == nullptr)
            return false;
    }
    return true;
}

bool SceneBuilder::ReadChildOverrides(const json& overrides, Object& root)
{
    if (!overrides.is_object())
        return context.Fail("expected {\"Child/Path\": {key: value}}");
    // nlohmann::json walks an object's keys in sorted order, not in file order. Each path is
    // looked up after the earlier overrides were applied, so it sees the names and children they
    // left.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        PathScope at(context, it.key());
        // An empty path is refused here and does not reach Find. Keys for the instance root itself
        // belong in the instance's own entry.
        Object* target = it.key().empty() ? nullptr : root.Find(it.key());
        if (target == nullptr)
            return context.Fail("the instance has no object \"" + it.key() + "\"");
        if (!it.value().is_object())
            return context.Fail("expected {key: value}");
        Object* outer = context.CurrentObject();
        context.SetCurrentObject(target);
        // An override may hold the plain object keys and "fields", but not "template" or a nested
        // "childOverrides". A deeper object is reached with a longer path from the root.
        bool ok = ApplyKeys(it.value(), *target, Keys::ChildOverride);
        context.SetCurrentObject(outer);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace engine
