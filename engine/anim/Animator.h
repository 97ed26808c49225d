#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// The animation controller of a character or panel, as the game and its tests see it: a store of named parameters
// (bool, float, int, trigger), a controller name that can be swapped for another (a skin change), and a small
// state machine whose states play clips; clip events call a named method of the object. Nothing is drawn from it
// except what the renderer chooses to show. Parameters can be set and read while the animator is disabled; states
// change and clips advance only while it is enabled and its object active.
class Animator final : public Component {
public:
    static void Describe(ComponentType<Animator>& type);
    // Parameters set before the first wake (its object still hidden) have their room too.
    Animator() { parameters.reserve(kUndeclaredRoom); }
    void Awake() override;
    void Update() override;

    // Parameters. Setting a parameter the animator does not have yet adds it; reading a missing one gives
    // false / 0. A parameter is read as any type: a bool read as a float is 0 or 1.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    // Whether a trigger is set and not yet consumed or reset.
    bool IsTriggerSet(std::string_view name) const;
    // How often a trigger was set (for tests: a trigger consumed in the same frame still counts).
    int TimesTriggered(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // A parameter resolved once, for code that sets it every frame: the id stays valid for the animator's life
    // (a controller swap keeps it); -1 names no parameter and is ignored by the setters, read as false / 0.
    static constexpr int kNoParameter = -1;
    int ParameterId(std::string_view name) const;
    void SetBool(int id, bool value);
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    bool GetBool(int id) const;
    float GetFloat(int id) const;
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }

    // Swaps the controller: its name changes, every parameter returns to its declared default (triggers cleared)
    // and the default state starts again, as a freshly loaded controller would.
    void SetController(std::string_view name);
    const std::string& Controller() const { return controller; }

    // States and clips.
    void Play(std::string_view stateName);
    const std::string& CurrentState() const { return currentState; }
    // Seconds into the current state's clip.
    float StateTime() const { return static_cast<float>(static_cast<double>(stateMicros) / 1e6); }

    // Animation events: the method an event names is looked up first among the handlers set here, then among the
    // methods that the object's components register for scene data (given the event's int, float or text argument,
    // whichever the method takes). An event that finds no method is reported once on stderr and skipped.
    void SetEventHandler(std::string_view function, std::function<void(const AnimationEvent&)> handler);

    std::string controller;                   // Name of the controller asset (what a skin change swaps).
    std::vector<AnimatorParameter> defaults;  // Declared parameters with their starting values.
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;        // The first is the default state. States and clips are looked up
                                              // by name when they are added or replaced (or the controller swapped),
                                              // not every frame: edit them in place only before the animator wakes.
    float speed = 1.0f;                       // Playback rate of clips.

private:
    // Where the state machine stands, resolved from the names above so that a frame compares no strings.
    struct Resolved {
        const void* statesData = nullptr;
        size_t stateCount = 0;
        const void* clipsData = nullptr;
        size_t clipCount = 0;
        size_t parameterCount = 0;
        uint32_t parametersGeneration = 0;
        std::vector<int> stateParameter; // Per state, the index of its parameter or -1.
        std::vector<int> stateClip;      // Per state, the index of its clip or -1.
    };
    // The declared parameters at their starting values, with room for kUndeclaredRoom more that the game sets
    // without the controller declaring them (they join on first use).
    static constexpr size_t kUndeclaredRoom = 16;
    void ResetParameters();
    // Brings the resolved indices up to date when the states, clips or parameters changed.
    void Resolve();
    int StateIndex(const AnimatorState* state) const;
    int SlotOf(std::string_view name) const;
    AnimatorParameter* ById(int id);
    const AnimatorParameter* ById(int id) const;
    AnimatorParameter* FindParameter(std::string_view name);
    const AnimatorParameter* FindParameter(std::string_view name) const;
    AnimatorParameter& Parameter(std::string_view name, AnimatorParameterType type);
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;
    void Enter(const AnimatorState* state);
    void ApplyTransitions();
    // Calls the events in (from, to] of the clip's time, in microseconds; with atStart, also those at its start.
    void FireEvents(const AnimationClip& clip, int64_t from, int64_t to, bool atStart);
    void CallEvent(const AnimationEvent& event);

    std::vector<AnimatorParameter> parameters;
    std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> eventHandlers;
    std::vector<std::string> reportedMissing;
    std::string currentState;
    std::string enteredBy; // The parameter that entered the current state; empty for Play or the default.
    Resolved resolved;
    int currentStateIndex = -1; // Into states, or -1 (a bare clip played, or none).
    int currentClipIndex = -1;  // The clip the current state plays, or -1.
    int enteredByIndex = -1;    // Into parameters, or -1.
    // Names of parameters handed out as ids, and where each stands in parameters (-1 not there yet). The slots
    // are found again when parameters is replaced (waking, a controller swap).
    mutable std::vector<std::string> idNames;
    mutable std::vector<int> idSlots;
    mutable uint32_t idSlotsGeneration = 0;
    uint32_t parametersGeneration = 1;
    int64_t stateMicros = 0; // Whole microseconds, so events land on exact frames.
};

} // namespace engine
