#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class World;

// The one listener of a world (the physics world) that keeps something derived from some objects' transforms. It
// hears each change that may invalidate what it keeps for an object it watches (one with a watch slot): the world
// pose going stale (a change of its own transform, an ancestor's or its parent), its layer, a component of it
// destroyed. It hears as the change happens, at least once between two of its reads of the object's pose (moves
// after the first find the pose stale already); it must not change the hierarchy while it hears.
class ObjectWatcher {
public:
    virtual void OnWatchedObjectChanged(Object& object) = 0;

protected:
    ~ObjectWatcher() = default;
};

// The children of an object (or the roots of a world), in order, as a loop reads them. While one of these lives (a
// loop over Children() or World::Roots()), children destroyed or moved elsewhere leave empty places behind, so the
// loop visits each child once whatever it destroys or moves; children added meanwhile are not visited. The places
// close when the last list ends. Counts and indices are of the children there now. Use it within one call, never
// across a wait.
class ChildList final {
public:
    class Iterator final {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Object*;
        using difference_type = std::ptrdiff_t;
        using pointer = Object* const*;
        using reference = Object* const&;

        Iterator() = default;
        Iterator(const std::vector<Object*>* list, size_t index, size_t end);
        reference operator*() const { return (*list)[index]; }
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index == b.index; }

    private:
        const std::vector<Object*>* list = nullptr;
        size_t index = 0;
        size_t end = 0; // Children added after the loop began sit past this.
    };
    // Last child first, with the same rules.
    class ReverseIterator final {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Object*;
        using difference_type = std::ptrdiff_t;
        using pointer = Object* const*;
        using reference = Object* const&;

        ReverseIterator() = default;
        ReverseIterator(const std::vector<Object*>* list, size_t pastIndex);
        reference operator*() const { return (*list)[past - 1]; }
        ReverseIterator& operator++();
        ReverseIterator operator++(int)
        {
            ReverseIterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const ReverseIterator& a, const ReverseIterator& b) { return a.past == b.past; }

    private:
        const std::vector<Object*>* list = nullptr;
        size_t past = 0; // One past the child it reads.
    };

    explicit ChildList(const Object& owner);
    // The roots of a world.
    explicit ChildList(const World& world);
    ChildList(const ChildList& other);
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList();

    Iterator begin() const;
    Iterator end() const;
    ReverseIterator rbegin() const;
    ReverseIterator rend() const;
    size_t size() const;
    bool empty() const { return size() == 0; }
    // The index-th child there now, or nullptr.
    Object* operator[](size_t index) const;
    // A copy, for code that keeps the list while the children change.
    operator std::vector<Object*>() const;
    Object* front() const { return (*this)[0]; }

private:
    std::vector<Object*>* list;
    size_t* holes;
    int* walks;
    size_t endAtStart;
};

// A scene object: a name, tag, layer, active flag, a transform (local position, rotation and scale relative to its
// parent, ordered children) and the components attached to it. The world owns it; hold a Ref<Object>, not a pointer.
class Object final {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value)
    {
        if (value == layer)
            return;
        layer = value;
        ReportWatchedChange();
    }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }

    // Transform.
    // World values are cached: a change of the local values or of the parent marks the object and its
    // descendants stale, and the next world read recomputes from the nearest up-to-date ancestor.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value)
    {
        if (value == localPosition)
            return;
        localPosition = value;
        MarkWorldStale();
    }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value)
    {
        const Quat normalized = value.Normalized();
        if (normalized == localRotation)
            return;
        localRotation = normalized;
        MarkWorldStale();
    }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees)
    {
        localRotation = Quat::Euler(degrees);
        MarkWorldStale();
    }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value)
    {
        if (value == localScale)
            return;
        localScale = value;
        MarkWorldStale();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 LossyScale() const;
    void SetPositionAndRotation(Vec3 position, Quat rotation)
    {
        SetPosition(position);
        SetRotation(rotation);
    }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation * Quat::Euler(eulerDegrees)); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 worldDirection) const { return Rotation().Inverse() * worldDirection; }
    // Changes whenever the world transform (own or an ancestor's) may have changed since it was last read, so a
    // reader that kept the revision of its last read skips objects that did not move.
    uint64_t PoseRevision() const { return poseRevision; }
    // Whether a component of this object handles the contact phase (a Component::kHandlesTrigger* bit).
    bool HandlesContact(uint8_t phaseBit) const { return (componentContactCallbacks & phaseBit) != 0; }
    // Counts the components that handle a trigger stay as they join any object, so that a reader who kept the
    // count of its last look knows whether some object may have started to handle stays since.
    static uint64_t StayHandlersJoined() { return stayHandlersJoined; }
    // Position, rotation and lossy scale in one read (one cache check).
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale { 1, 1, 1 };
    };
    WorldPose Pose() const;

    // Hierarchy.
    Object* Parent() const { return parent; }
    Object& Root();
    // Re-parents. With keepWorld the world position, rotation and scale stay; otherwise the local values stay.
    enum class Keep { World, Local };
    void SetParent(Object* newParent, Keep keep = Keep::World);
    size_t ChildCount() const { return children.size() - childHoles; }
    // Takes room for this many children at once, so a holder that fills up to a known count (a stack, a seat row)
    // allocates nothing when it first gets there.
    void ReserveChildren(size_t count) { children.reserve(count); }
    Object* Child(size_t index) const;
    // A loop over this may destroy or move any child: each is visited once (see ChildList).
    ChildList Children() const { return ChildList(*this); }
    // Destroys every child (each leaves at once, as with Destroy).
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A descendant by a path of names separated by "/", e.g. "Panel/Title".
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object& ancestor) const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Self first, then descendants depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then ancestors.
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    World& GetWorld() const { return *world; }
    HandleId Handle() const { return handle; }
    // The scene the object belongs to (a root's own, inherited by children).
    int SceneId() const;

    // Free-form visual description from scene data, read by the renderer.
    struct Visual {
        std::string shape;  // "box", "circle", "capsule", "label", "" = not drawn
        Vec3 size { 1, 1, 1 };
        Color color { 1, 1, 1, 1 };
        std::string label;
        int order = 0;
        // A picture by name (see engine/render/Pictures.h) drawn in place of the shape; "" draws the shape.
        std::string picture;
    };
    Visual visual;
    // Made by the engine for a service; never drawn or listed.
    bool hidden = false;

    // The world's watcher keeps its own slot here while it keeps something for this object; kNoWatch otherwise,
    // and then changes of the object are not reported. Only the watcher reads it, and checks that the slot it
    // finds is one it gave this object.
    static constexpr uint32_t kNoWatch = 0xffffffffu;
    uint32_t WatchSlot() const { return watchSlot; }
    void SetWatchSlot(uint32_t slot) { watchSlot = slot; }

private:
    friend class World;
    friend class ChildList;
    Object(World& w, std::string_view objectName);
    // Takes a child out of the list: at once, or leaving an empty place while a ChildList walks it.
    void RemoveChild(Object& child);
    void CloseChildHoles();
    void AttachComponent(
        std::unique_ptr<Component> component, bool hasUpdate, bool hasLate, bool hasFixed, uint8_t contactCallbacks);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    // Marks the cached world transform of this object and every descendant stale. A stale object's descendants
    // are all stale, so the walk stops at the first one already marked.
    void MarkWorldStale()
    {
        if (!worldStale)
            MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    // Whether a structure change of this object can change what the watchers of the structure keep: it, or
    // something below it, is watched, or it hangs under a watched object.
    bool TouchesWatchedStructure() const
    {
        return isStructureWatched || hasStructureWatchedBelow || (parent != nullptr && parent->isStructureWatched);
    }
    // Tells the ancestors that something below them is watched (they stay told: a flag that stays set only costs
    // a few changes counted that need not be).
    void MarkStructureWatchedAbove()
    {
        for (Object* o = parent; o != nullptr && !o->hasStructureWatchedBelow; o = o->parent)
            o->hasStructureWatchedBelow = true;
    }
    // Tells the world's watcher, if it watches this object, that something it derives from the object changed.
    void ReportWatchedChange()
    {
        if (watchSlot != kNoWatch)
            ReportToWatcher();
    }
    void ReportToWatcher();
    // Brings the cached world values up to date (the parent's first).
    void UpdateWorld() const;
    const Object& Fresh() const
    {
        // A destroyed object has left its parent's list and hears no change from above: it reads afresh.
        if (worldStale || destroyed)
            UpdateWorld();
        return *this;
    }

    World* world = nullptr;
    HandleId handle;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyed = false;
    bool awoken = false;
    bool buildPending = false; // Made inside a build batch that has not ended yet.
    bool freeing = false;      // Its OnDisable and OnDestroy have run; freed at the end of this flush.
    // A component of it watches the structure (see World::WatchedStructureRevision); some descendant is, or was.
    bool isStructureWatched = false;
    bool hasStructureWatchedBelow = false;
    int sceneId = 0;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale { 1, 1, 1 };
    // The cached world transform: position, rotation and lossy scale, which describe the map from this object's
    // space to the world exactly unless it has shear (an unevenly scaled ancestor above a turned child); only then
    // are the columns of its linear part kept too (otherwise the first column's x is NaN).
    mutable Vec3 cachedAxes[3] { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    mutable Vec3 cachedPosition;
    mutable Quat cachedRotation;
    mutable Vec3 cachedScale { 1, 1, 1 };
    mutable bool worldStale = true;
    Object* parent = nullptr;
    // May hold nullptr places while a ChildList lives (childWalks > 0); every walk inside the engine skips them.
    std::vector<Object*> children;
    size_t childHoles = 0;
    int childWalks = 0;
    std::vector<std::unique_ptr<Component>> components;
    // The contact callbacks some component of the list handles (kHandlesTrigger* bits); made anew when components
    // leave the list, so it may name a handler already destroyed this frame, never miss one.
    uint8_t componentContactCallbacks = 0;
    // Bumped whenever the world transform goes stale: equal revisions mean the same world pose.
    uint64_t poseRevision = 1;
    uint32_t watchSlot = kNoWatch;
    static inline uint64_t stayHandlersJoined = 0;
};

template <typename T>
T* Object::GetComponent() const
{
    for (const std::unique_ptr<Component>& c : components) {
        if (c->destroyed)
            continue;
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            if (typeid(*c) == typeid(T))
                return static_cast<T*>(c.get());
        } else if (T* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponents() const
{
    std::vector<T*> out;
    for (const std::unique_ptr<Component>& c : components) {
        if (c->destroyed)
            continue;
        if (T* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <typename T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy)
        return;
    for (const std::unique_ptr<Component>& c : components) {
        if (c->destroyed)
            continue;
        if (T* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (Object* child = children[i])
            child->CollectInChildren(out, includeInactive);
    }
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const
{
    if (includeInactive || activeInHierarchy) {
        if (T* t = GetComponent<T>())
            return t;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] == nullptr)
            continue;
        if (T* t = children[i]->GetComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <typename T>
T* Object::GetComponentInParent() const
{
    for (const Object* o = this; o != nullptr; o = o->parent) {
        if (T* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

namespace detail {
// Whether a component class overrides a per-frame callback, known at compile time.
template <typename T>
constexpr bool OverridesUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <typename T>
constexpr bool OverridesLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <typename T>
constexpr bool OverridesFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
using ContactCallback = void (Component::*)(Collider&);
template <typename T>
constexpr uint8_t ContactCallbacksOf
    = (std::is_same_v<decltype(&T::OnTriggerEnter), ContactCallback> ? 0 : Component::kHandlesTriggerEnter)
    | (std::is_same_v<decltype(&T::OnTriggerStay), ContactCallback> ? 0 : Component::kHandlesTriggerStay)
    | (std::is_same_v<decltype(&T::OnTriggerExit), ContactCallback> ? 0 : Component::kHandlesTriggerExit);
} // namespace detail

template <typename T, typename... Args>
T& Object::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    std::unique_ptr<T> component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), detail::OverridesUpdate<T>, detail::OverridesLateUpdate<T>,
        detail::OverridesFixedUpdate<T>, detail::ContactCallbacksOf<T>);
    return ref;
}

} // namespace engine
