/*
 * Tracks the position inside nested content files and holds object references back until their
 * targets can be looked up. Pushes and pops keep a stack of frames, one per open file, from which
 * each message takes its location. A deferred reference is checked at once, then stored with a
 * copy of that location, because the frames may have changed by the time it resolves.
 * ResolveReferences later finds each target and hands it to the stored resolver, which may call
 * back into FindComponent. The first fault is kept in one shared error string, and later ones
 * leave it unchanged.
 */
#include "engine/scene/FieldContext.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

    // A JSON pointer segment: "~" and "/" are escaped so a key such as "Body/Hat" stays one segment.
    std::string EscapeSegment(std::string_view key)
    {
        std::string out;
        // Works on one character at a time, so the "~" of an escape it has just added is not
        // escaped again: "a~/b" becomes "a~0~1b".
        for (char ch : key) {
            if (ch == '~')
                out += "~0";
            else if (ch == '/')
                out += "~1";
            else
                out += ch;
        }
        return out;
    }

    std::string ObjectPath(const Object& object)
    {
        std::string path = object.Name();
        // Climbs from the object to its root, putting each parent's name in front, so the result
        // reads root first, as in "Player/Body/Hat".
        for (const Object* p = object.Parent(); p != nullptr; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }

} // namespace

FieldContext::FieldContext(World& w, TemplateLibrary* library, const std::vector<Object*>* roots)
    : world(&w)
    , templates(library)
    , sceneRoots(roots)
{
}

bool FieldContext::Fail(std::string_view message)
{
    if (!error.empty())
        return false;
    // While a reference resolves, the frames no longer describe where it was read, so the location
    // saved with it is used instead.
    if (resolving != nullptr)
        error = resolving->where + ": " + std::string(message) + resolving->suffix;
    else
        error = Where() + ": " + std::string(message) + Suffix();
    return false;
}

void FieldContext::PushFile(std::string fileName)
{
    frames.push_back(Frame { std::move(fileName), {} });
}

void FieldContext::PopFile()
{
    // Needs a frame pushed earlier by PushFile; unlike Pop, it does not check for an empty stack.
    frames.pop_back();
}

void FieldContext::PushKey(std::string_view key)
{
    // Without an open file the key is dropped, and Pop likewise does nothing, so a PathScope stays
    // balanced either way.
    if (!frames.empty())
        frames.back().path.push_back(EscapeSegment(key));
}

void FieldContext::PushIndex(size_t index)
{
    if (!frames.empty())
        frames.back().path.push_back(std::to_string(index));
}

void FieldContext::Pop()
{
    if (!frames.empty() && !frames.back().path.empty())
        frames.back().path.pop_back();
}

const std::string& FieldContext::FileName() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "(content)";
    return frames.empty() ? none : frames.back().file;
}

std::string FieldContext::Pointer() const
{
    if (frames.empty() || frames.back().path.empty())
        return "/";
    std::string out;
    for (const std::string& segment : frames.back().path)
        out += "/" + segment;
    return out;
}

std::string FieldContext::Where() const
{
    return FileName() + ": " + Pointer();
}

std::string FieldContext::Suffix() const
{
    std::string out;
    if (currentObject != nullptr)
        out += " (object \"" + ObjectPath(*currentObject) + "\")";
    // Outer files, innermost first: the scene (or template) that instantiated this template.
    for (size_t i = frames.size(); i-- > 1;) {
        // The innermost frame is skipped, since Where already names it. With three frames, i takes
        // the values 2 and 1, giving frames[1] and then frames[0]; with none or one the loop does
        // not run.
        const Frame& outer = frames[i - 1];
        std::string pointer;
        for (const std::string& segment : outer.path)
            pointer += "/" + segment;
        out += " (instantiated at " + outer.file + ": " + (pointer.empty() ? "/" : pointer) + ")";
    }
    return out;
}

void FieldContext::SetCurrentField(const void* owner, const FieldInfo* field)
{
    currentOwner = owner;
    currentField = field;
}

void FieldContext::CancelReferences(const void* owner, const FieldInfo* field)
{
    // Entries are flagged rather than erased, and ResolveReferences skips them. Both pointers must
    // match, so the owner has to be at the same address as when the reference was read.
    for (Pending& p : pending) {
        if (p.owner == owner && p.field == field)
            p.cancelled = true;
    }
}

bool FieldContext::DeferReference(std::string_view text, Resolver resolve)
{
    if (text.size() < 2 || text[0] != '@')
        return Fail(
            "expected a reference \"@Path\", \"@Path:Type\", \"@.\" or \"@./Path\", not \"" + std::string(text) + "\"");
    std::string_view body = text.substr(1);
    // The last colon ends the path: "Player/Hand:Grip" gives "Player/Hand". With no colon, rfind
    // gives npos and the whole body is the path.
    std::string_view path = body.substr(0, body.rfind(':'));
    bool relative = path == "." || path.starts_with("./");
    if (relative && templateRoots.empty())
        return Fail("\"" + std::string(text) + "\" is relative, but only a template has a root to start from");
    if (path.empty() || path.ends_with('/') || path.find("//") != std::string_view::npos)
        return Fail("\"" + std::string(text) + "\" names no object path");
    Pending p;
    p.text = std::string(text);
    p.where = Where();
    p.suffix = Suffix();
    // The innermost root is captured now because templateRoots may have been popped before the
    // reference resolves.
    p.base = relative ? templateRoots.back() : nullptr;
    p.owner = currentOwner;
    p.field = currentField;
    p.resolve = std::move(resolve);
    pending.push_back(std::move(p));
    return true;
}

Object* FieldContext::Lookup(std::string_view path, Object* base) const
{
    if (path == ".")
        return base;
    if (path.starts_with("./"))
        return base != nullptr ? base->Find(path.substr(2)) : nullptr;
    // For "Player/Hand", slash is 6 and the root name is "Player". Without a slash, npos makes the
    // whole path the root name.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    auto findIn = [&](const auto& roots) -> Object* {
        for (Object* root : roots) {
            if (root->IsDestroyed() || root->Name() != rootName)
                continue;
            if (slash == std::string_view::npos)
                return root;
            // A miss here goes on to the next root, so when several roots share a name, the first
            // one that contains the rest of the path wins.
            if (Object* found = root->Find(path.substr(slash + 1)))
                return found;
        }
        return nullptr;
    };
    return sceneRoots != nullptr ? findIn(*sceneRoots) : findIn(world->Roots());
}

Object* FieldContext::FindObject(std::string_view path) const
{
    // Looks up immediately, without the syntax checks of DeferReference and without reporting a
    // fault when nothing is found.
    return Lookup(path, templateRoots.empty() ? nullptr : templateRoots.back());
}

bool FieldContext::ResolveReferences()
{
    // A resolver only fills its field; it never defers another reference, so `p` stays put.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i].cancelled)
            continue;
        // A reference into the vector, as is `resolving`; growing `pending` during the loop would
        // leave both dangling.
        const Pending& p = pending[i];
        resolving = &p;
        std::string_view body = std::string_view(p.text).substr(1);
        size_t colon = body.rfind(':');
        std::string_view path = body.substr(0, colon);
        std::string_view typeName = colon == std::string_view::npos ? std::string_view {} : body.substr(colon + 1);
        Object* target = Lookup(path, p.base);
        bool ok = false;
        if (target == nullptr)
            ok = Fail("no object at \"" + p.text + "\"");
        else
            ok = p.resolve(ReferenceTarget { *target, typeName }, *this);
        // Cleared before `pending` is emptied, since it points at one of its elements and Fail
        // would otherwise read a destroyed entry.
        resolving = nullptr;
        if (!ok) {
            // One failure drops the references still waiting, while fields already filled keep
            // their targets.
            pending.clear();
            return false;
        }
    }
    pending.clear();
    return true;
}

Component* FieldContext::FindComponent(
    Object& object, std::string_view typeName, bool (*accepts)(Component*), std::string_view wanted)
{
    const ComponentTypeInfo* named = nullptr;
    if (!typeName.empty()) {
        named = ComponentRegistry::Instance().Find(typeName);
        if (named == nullptr) {
            Fail("unknown component type \"" + std::string(typeName) + "\"");
            return nullptr;
        }
    }
    // Separates two faults: the named type is absent from the object, or it is present but the
    // field does not accept it.
    bool namedFound = false;
    for (const std::unique_ptr<Component>& c : object.Components()) {
        if (!c->IsAlive())
            continue;
        if (named != nullptr && !named->Matches(*c))
            continue;
        namedFound = true;
        // A component of the named type that is refused does not end the search; a later one may
        // still be accepted.
        if (accepts == nullptr || accepts(c.get()))
            return c.get();
    }
    std::string objectText = "\"" + ObjectPath(object) + "\"";
    if (named != nullptr && namedFound)
        Fail(std::string(typeName) + " on " + objectText + " is not a " + std::string(wanted));
    else if (named != nullptr)
        Fail(objectText + " has no " + std::string(typeName) + " component");
    else
        Fail(objectText + " has no component that is a " + std::string(wanted));
    return nullptr;
}

} // namespace engine
