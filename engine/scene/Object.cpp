#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Misuse.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(World& w, std::string_view objectName)
    : world(&w)
    , name(objectName)
{
}

Object::~Object() = default;

ChildList::Iterator::Iterator(const std::vector<Object*>* childList, size_t at, size_t last)
    : list(childList)
    , index(at)
    , end(last)
{
    while (index < end && (*list)[index] == nullptr)
        ++index;
}

ChildList::Iterator& ChildList::Iterator::operator++()
{
    ++index;
    while (index < end && (*list)[index] == nullptr)
        ++index;
    return *this;
}

ChildList::ReverseIterator::ReverseIterator(const std::vector<Object*>* childList, size_t pastIndex)
    : list(childList)
    , past(pastIndex)
{
    while (past > 0 && (*list)[past - 1] == nullptr)
        --past;
}

ChildList::ReverseIterator& ChildList::ReverseIterator::operator++()
{
    --past;
    while (past > 0 && (*list)[past - 1] == nullptr)
        --past;
    return *this;
}

ChildList::ReverseIterator ChildList::rbegin() const
{
    return ReverseIterator(list, endAtStart);
}

ChildList::ReverseIterator ChildList::rend() const
{
    return ReverseIterator(list, 0);
}

ChildList::ChildList(const Object& o)
    : list(&const_cast<Object&>(o).children)
    , holes(&const_cast<Object&>(o).childHoles)
    , walks(&const_cast<Object&>(o).childWalks)
    , endAtStart(o.children.size())
{
    ++*walks;
}

ChildList::ChildList(const World& w)
    : list(&const_cast<World&>(w).roots)
    , holes(&const_cast<World&>(w).rootHoles)
    , walks(&const_cast<World&>(w).rootWalks)
    , endAtStart(w.roots.size())
{
    ++*walks;
}

ChildList::ChildList(const ChildList& other)
    : list(other.list)
    , holes(other.holes)
    , walks(other.walks)
    , endAtStart(other.endAtStart)
{
    ++*walks;
}

ChildList::~ChildList()
{
    if (--*walks == 0 && *holes > 0) {
        std::erase(*list, nullptr);
        *holes = 0;
    }
}

ChildList::Iterator ChildList::begin() const
{
    return Iterator(list, 0, endAtStart);
}

ChildList::Iterator ChildList::end() const
{
    return Iterator(list, endAtStart, endAtStart);
}

size_t ChildList::size() const
{
    return list->size() - *holes;
}

Object* ChildList::operator[](size_t index) const
{
    if (*holes == 0)
        return index < list->size() ? (*list)[index] : nullptr;
    for (Object* c : *list) {
        if (c != nullptr && index-- == 0)
            return c;
    }
    return nullptr;
}

ChildList::operator std::vector<Object*>() const
{
    std::vector<Object*> out;
    out.reserve(size());
    for (Object* c : *list) {
        if (c != nullptr)
            out.push_back(c);
    }
    return out;
}

Object* Object::Child(size_t index) const
{
    if (childHoles == 0)
        return index < children.size() ? children[index] : nullptr;
    for (Object* c : children) {
        if (c != nullptr && index-- == 0)
            return c;
    }
    return nullptr;
}

void Object::RemoveChild(Object& child)
{
    auto it = std::find(children.begin(), children.end(), &child);
    if (it == children.end())
        return;
    if (childWalks > 0) {
        *it = nullptr;
        ++childHoles;
    } else {
        children.erase(it);
    }
}

void Object::CloseChildHoles()
{
    std::erase(children, nullptr);
    childHoles = 0;
}

void Object::DestroyChildren()
{
    for (Object* child : Children())
        world->Destroy(*child);
}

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

void Object::MarkSubtreeStale()
{
    worldStale = true;
    ++poseRevision;
    // Only the first move after a read is told: later ones find the object stale and say nothing. That is enough,
    // since the watcher reads the pose of what it heard of when it looks, which makes the object fresh again.
    ReportWatchedChange();
    for (Object* child : children) {
        if (child != nullptr && !child->worldStale)
            child->MarkSubtreeStale();
    }
}

void Object::ReportToWatcher()
{
    if (ObjectWatcher* watcher = world->objectWatcher)
        watcher->OnWatchedObjectChanged(*this);
}

namespace {
// Most world maps are a rotation after a scale, and that is all they keep. Only a map with shear (an unevenly
// scaled parent with a turned child, and everything below) keeps the columns of its linear part; the first column's
// x is NaN in a map without.
constexpr float kNoAxes = std::numeric_limits<float>::quiet_NaN();

bool IsUniform(Vec3 s)
{
    return s.x == s.y && s.y == s.z;
}

bool IsIdentity(Quat q)
{
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
}
} // namespace

void Object::UpdateWorld() const
{
    if (parent == nullptr) {
        cachedPosition = localPosition;
        cachedRotation = localRotation;
        cachedScale = localScale;
        cachedAxes[0].x = kNoAxes;
        worldStale = false;
        return;
    }
    const Object& p = parent->Fresh();
    cachedRotation = p.cachedRotation * localRotation;
    cachedScale = Vec3::Scale(p.cachedScale, localScale);
    const bool parentHasAxes = !std::isnan(p.cachedAxes[0].x);
    if (!parentHasAxes) {
        cachedPosition = p.cachedRotation * Vec3::Scale(p.cachedScale, localPosition) + p.cachedPosition;
        if (IsUniform(p.cachedScale) || IsIdentity(localRotation)) {
            cachedAxes[0].x = kNoAxes;
            worldStale = false;
            return;
        }
    }
    // The parent's map applied to this object's own axes.
    auto apply = [&p, parentHasAxes](Vec3 v) {
        if (!parentHasAxes)
            return p.cachedRotation * Vec3::Scale(p.cachedScale, v);
        return p.cachedAxes[0] * v.x + p.cachedAxes[1] * v.y + p.cachedAxes[2] * v.z;
    };
    if (parentHasAxes)
        cachedPosition = apply(localPosition) + p.cachedPosition;
    cachedAxes[0] = apply(localRotation * Vec3 { localScale.x, 0, 0 });
    cachedAxes[1] = apply(localRotation * Vec3 { 0, localScale.y, 0 });
    cachedAxes[2] = apply(localRotation * Vec3 { 0, 0, localScale.z });
    worldStale = false;
}

Vec3 Object::Position() const
{
    return Fresh().cachedPosition;
}

Quat Object::Rotation() const
{
    return Fresh().cachedRotation;
}

Vec3 Object::LossyScale() const
{
    return Fresh().cachedScale;
}

Object::WorldPose Object::Pose() const
{
    const Object& o = Fresh();
    return { o.cachedPosition, o.cachedRotation, o.cachedScale };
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
    const Object& o = Fresh();
    // Under shear only the kept axes describe the map; a rotation after the lossy scale is off by metres.
    if (!std::isnan(o.cachedAxes[0].x))
        return o.cachedAxes[0] * local.x + o.cachedAxes[1] * local.y + o.cachedAxes[2] * local.z + o.cachedPosition;
    return o.cachedRotation * Vec3::Scale(o.cachedScale, local) + o.cachedPosition;
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const
{
    const Object& o = Fresh();
    const Vec3 d = worldPoint - o.cachedPosition;
    if (std::isnan(o.cachedAxes[0].x))
        return SafeDivide(o.cachedRotation.Inverse() * d, o.cachedScale);
    // Solves axes * local = d by Cramer's rule; a flattened map (a zero scale somewhere above) gives the origin,
    // as a zero scale does without shear.
    const Vec3& a = o.cachedAxes[0];
    const Vec3& b = o.cachedAxes[1];
    const Vec3& c = o.cachedAxes[2];
    const Vec3 bc = Vec3::Cross(b, c);
    const float det = Vec3::Dot(a, bc);
    if (std::fabs(det) < 1e-12f)
        return {};
    return Vec3 { Vec3::Dot(d, bc), Vec3::Dot(a, Vec3::Cross(d, c)), Vec3::Dot(a, Vec3::Cross(b, d)) } / det;
}

void Object::SetPosition(Vec3 value)
{
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

void Object::SetRotation(Quat value)
{
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * value : value);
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
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        // A cycle would make every walk up the parents endless.
        Misuse::Report("SetParent: an object cannot become its own descendant");
        return;
    }
    if (newParent != nullptr && newParent->destroyed)
        return;
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasActive = activeInHierarchy;
    int scene = SceneId();

    world->DetachFromParent(*this);
    parent = newParent;
    MarkWorldStale();
    if (newParent != nullptr) {
        newParent->children.push_back(this);
    } else {
        sceneId = scene;
        world->roots.push_back(this);
    }
    // Detaching counted the change if it touched what is watched at the old place; this counts the new place.
    if (isStructureWatched || hasStructureWatchedBelow) {
        MarkStructureWatchedAbove();
        ++world->watchedStructureRevision;
    } else if (newParent != nullptr && newParent->isStructureWatched) {
        ++world->watchedStructureRevision;
    }
    if (keep == Keep::World) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vec3::One();
        localScale = SafeDivide(worldScale, parentScale);
        MarkWorldStale();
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
    int index = 0;
    for (const Object* o : list) {
        if (o == this)
            return index;
        index += o != nullptr ? 1 : 0;
    }
    return -1;
}

void Object::SetSiblingIndex(int index)
{
    world->NoteStructureChange(*this);
    std::vector<Object*>& list = parent != nullptr ? parent->children : world->roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    // The index counts the siblings there now, not the empty places a running loop leaves.
    size_t want = index < 0 ? 0 : static_cast<size_t>(index);
    size_t at = 0;
    for (size_t live = 0; at < list.size(); ++at) {
        if (list[at] == nullptr)
            continue;
        if (live++ == want)
            break;
    }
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
            if (c != nullptr && c->name == part) {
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

void Object::AttachComponent(
    std::unique_ptr<Component> component, bool hasUpdate, bool hasLate, bool hasFixed, uint8_t contactCallbacks)
{
    Component& c = *component;
    c.owner = this;
    c.ownerWorld = world;
    if (destroyed) {
        // Refused: it would wake, join the update lists and be freed with the object under them. It is born
        // destroyed (no callbacks, handles read null) and lives until the end of the frame, like the object.
        Misuse::Report("AddComponent on a destroyed object");
        c.destroyed = true;
        world->refusedComponents.push_back(std::move(component));
        return;
    }
    c.hasUpdate = hasUpdate;
    c.hasLateUpdate = hasLate;
    c.hasFixedUpdate = hasFixed;
    c.contactCallbacks = contactCallbacks;
    componentContactCallbacks |= contactCallbacks;
    if ((contactCallbacks & Component::kHandlesTriggerStay) != 0)
        ++stayHandlersJoined;
    c.handle = HandleTable::Register(&c, HandleTable::Kind::Component);
    // Room for the routines it may start, taken with it: a component first enabled in a busy step (a part of the
    // scene shown for the first time) starts its routines without touching the heap.
    c.routines.reserve(Component::kRoutineRoom);
    components.push_back(std::move(component));
    world->OnComponentAttached(*this, c);
}

} // namespace engine
