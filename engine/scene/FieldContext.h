#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;
class TemplateLibrary;
class World;
struct FieldInfo;

// The object a reference names, handed to the field that asked for it once every object exists. `typeName` is the
// part after ":" ("@Player:StackManager"), empty when the reference names only the object.
struct ReferenceTarget final {
    Object& object;
    std::string_view typeName;
};

// The state of one read of content (a scene file, or a template being instantiated): where in which file the reader
// is, for messages; the references waiting until every object exists; and where references and templates are found.
// Reading stops at the first fault, whose message names the file and the JSON path of the value:
// "content/scenes/Restaurant1.json: /objects/3/components/1/capacity: expected an integer".
class FieldContext final {
public:
    using Resolver = std::function<bool(const ReferenceTarget& target, FieldContext& context)>;

    // `sceneRoots`: the roots absolute references start from; nullptr means the world's roots at resolve time (for
    // templates instantiated while the game runs). `templates` may be null: then no template can be named.
    FieldContext(World& world, TemplateLibrary* templates, const std::vector<Object*>* sceneRoots);

    World& GetWorld() const { return *world; }
    TemplateLibrary* Templates() const { return templates; }

    // Faults. The first one is kept; Fail always gives false so readers can `return context.Fail(...)`.
    bool Fail(std::string_view message);
    bool HasFailed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    // Where the reader is. A file frame starts a new file (a template read from a scene); keys and indexes go down
    // into the current file's JSON.
    void PushFile(std::string fileName);
    void PopFile();
    void PushKey(std::string_view key);
    void PushIndex(size_t index);
    void Pop();
    // "/objects/3/components/1/capacity" (a JSON pointer; "/" for the document itself).
    std::string Pointer() const;
    const std::string& FileName() const;

    // The object whose data is being read (named in messages), and the component field being read (so that an
    // override can cancel the references its earlier value left waiting).
    void SetCurrentObject(Object* object) { currentObject = object; }
    Object* CurrentObject() const { return currentObject; }
    void SetCurrentField(const void* owner, const FieldInfo* field);
    void CancelReferences(const void* owner, const FieldInfo* field);

    // The roots of the template instances being built: "@." and "@./A/B" start from the innermost.
    void PushTemplateRoot(Object& root) { templateRoots.push_back(&root); }
    void PopTemplateRoot() { templateRoots.pop_back(); }

    // Checks the reference text now ("@Path", "@Path:Type", "@.", "@./Path"), finds its object and calls `resolve`
    // once every object exists (ResolveReferences). Gives false for text that is not a reference.
    bool DeferReference(std::string_view text, Resolver resolve);
    // Resolves every waiting reference, in the order they were read; false at the first that fails.
    bool ResolveReferences();
    size_t PendingReferences() const { return pending.size(); }

    // The first component of `object` that `accepts` (of registered type `typeName` when it is not empty). Fails,
    // naming the reference and `wanted` (what the field holds), when there is none.
    Component* FindComponent(
        Object& object, std::string_view typeName, bool (*accepts)(Component*), std::string_view wanted);

    // A reference from the innermost template root, or from the scene's (or world's) roots. Null when absent.
    Object* FindObject(std::string_view path) const;

private:
    struct Frame {
        std::string file;
        std::vector<std::string> path;
    };
    struct Pending {
        std::string text;
        std::string where;  // The message prefix of the place the reference was read.
        std::string suffix; // What follows a message: the object and the outer files.
        Object* base = nullptr;
        const void* owner = nullptr;
        const FieldInfo* field = nullptr;
        Resolver resolve;
        bool cancelled = false;
    };

    std::string Where() const;
    std::string Suffix() const;
    Object* Lookup(std::string_view path, Object* base) const;

    World* world = nullptr;
    TemplateLibrary* templates = nullptr;
    const std::vector<Object*>* sceneRoots = nullptr;
    std::vector<Frame> frames;
    std::vector<Object*> templateRoots;
    Object* currentObject = nullptr;
    const void* currentOwner = nullptr;
    const FieldInfo* currentField = nullptr;
    std::vector<Pending> pending;
    // Set while a waiting reference resolves, so a fault names where it was read.
    const Pending* resolving = nullptr;
    std::string error;
};

// Goes down one key or index of the JSON for the life of the scope.
class PathScope final {
public:
    PathScope(FieldContext& c, std::string_view key)
        : context(c)
    {
        context.PushKey(key);
    }
    PathScope(FieldContext& c, size_t index)
        : context(c)
    {
        context.PushIndex(index);
    }
    ~PathScope() { context.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    FieldContext& context;
};

} // namespace engine
