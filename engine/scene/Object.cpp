#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Object::Object(World& w, std::string_view objectName)
    : world(&w)
    , name(objectName)
{
}

Object::~Object() = default;

void Object::SetActive(bool value)
{
    if (activeSelf == value || destroyed)
        return;
    activeSelf = value;
    bool parentActive = parent == nullptr || parent->activeInHierarchy;
    if (world->IsBuilding() && !awoken && buildPending)
        return; // The batch wakes it (or not) when the build ends.
    if (value && parentActive)
        world->ActivateTree(*this);
    else if (!value && activeInHierarchy)
        world->DeactivateTree(*this);
}

Vec3 Object::Position() const
{
    Vec3 p = localPosition;
    for (const Object* o = parent; o != nullptr; o = o->parent)
        p = o->localRotation * Vec3::Scale(o->localScale, p) + o->localPosition;
    return p;
}

Quat Object::Rotation() const
{
    Quat q = localRotation;
    for (const Object* o = parent; o != nullptr; o = o->parent)
        q = o->localRotation * q;
    return q;
}

Vec3 Object::LossyScale() const
{
    Vec3 s = localScale;
    for (const Object* o = parent; o != nullptr; o = o->parent)
        s = Vec3::Scale(o->localScale, s);
    return s;
}

namespace {
Vec3 SafeDivide(Vec3 v, Vec3 s)
{
    auto d = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return { d(v.x, s.x), d(v.y, s.y), d(v.z, s.z) };
}
} // namespace

Vec3 Object::TransformPoint(Vec3 local) const
{
    return Rotation() * Vec3::Scale(LossyScale(), local) + Position();
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const
{
    return SafeDivide(Rotation().Inverse() * (worldPoint - Position()), LossyScale());
}

void Object::SetPosition(Vec3 worldPosition)
{
    localPosition = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

void Object::SetRotation(Quat worldRotation)
{
    localRotation = parent != nullptr ? (parent->Rotation().Inverse() * worldRotation).Normalized()
                                      : worldRotation.Normalized();
}

void Object::LookAt(Vec3 worldPoint, Vec3 up)
{
    Vec3 d = worldPoint - Position();
    if (d.SqrLength() > 1e-12f)
        SetRotation(Quat::LookRotation(d, up));
}

Object& Object::Root()
{
    Object* o = this;
    while (o->parent != nullptr)
        o = o->parent;
    return *o;
}

int Object::SceneId() const
{
    const Object* o = this;
    while (o->parent != nullptr)
        o = o->parent;
    return o->sceneId;
}

bool Object::IsChildOf(const Object& ancestor) const
{
    for (const Object* o = this; o != nullptr; o = o->parent) {
        if (o == &ancestor)
            return true;
    }
    return false;
}

void Object::SetParent(Object* newParent, Keep keep)
{
    if (destroyed || newParent == parent)
        return;
    ENGINE_ASSERT((newParent == nullptr || !newParent->IsChildOf(*this)) && "an object cannot become its own descendant");
    if (newParent != nullptr && newParent->destroyed)
        return;
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasActive = activeInHierarchy;
    int scene = SceneId();

    world->DetachFromParent(*this);
    parent = newParent;
    if (newParent != nullptr) {
        newParent->children.push_back(this);
    } else {
        sceneId = scene;
        world->roots.push_back(this);
    }
    if (keep == Keep::World) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vec3::One();
        localScale = SafeDivide(worldScale, parentScale);
    }
    bool nowActive = activeSelf && (newParent == nullptr || newParent->activeInHierarchy);
    if (buildPending)
        return;
    if (nowActive && !wasActive)
        world->ActivateTree(*this);
    else if (!nowActive && wasActive)
        world->DeactivateTree(*this);
}

int Object::SiblingIndex() const
{
    const std::vector<Object*>& list = parent != nullptr ? parent->children : world->roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index)
{
    std::vector<Object*>& list = parent != nullptr ? parent->children : world->roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

Object* Object::Find(std::string_view path) const
{
    const Object* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const Object* c : at->children) {
            if (c->name == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

void Object::AttachComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasLate, bool hasFixed)
{
    ENGINE_ASSERT(!destroyed && "adding a component to a destroyed object");
    Component& c = *component;
    c.owner = this;
    c.hasUpdate = hasUpdate;
    c.hasLateUpdate = hasLate;
    c.hasFixedUpdate = hasFixed;
    c.handle = HandleTable::Register(&c, HandleTable::Kind::Component);
    components.push_back(std::move(component));
    world->OnComponentAttached(*this, c);
}

} // namespace engine
