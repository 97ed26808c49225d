/*
 * Keeps named parameter values, uses them to choose which state's clip plays, and calls the events
 * that the clip passes. Setters only write to the parameter store; the state reacts later, when
 * Update resolves names to indices, applies transitions and then moves time forward. Awake,
 * SetController and the transitions go through Enter, which restarts the clock and fires the
 * events at time zero. Cached indices and id slots depend on a generation counter, so code that
 * replaces the parameter list must raise it before entering a state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Clip time is counted in whole microseconds, so 0.25 seconds becomes 250000 and sums and
// comparisons are exact.
int64_t Micros(float seconds)
{
    return Mathf::RoundHalfAway(static_cast<double>(seconds) * 1e6);
}
} // namespace

ENGINE_REGISTER_COMPONENT(Animator);

void Animator::Describe(ComponentType<Animator>& type)
{
    // The parameters key fills the declared defaults, not the live values, which ResetParameters
    // copies from them.
    type.Field("controller", &Animator::controller)
        .Field("parameters", &Animator::defaults)
        .Field("clips", &Animator::clips)
        .Field("states", &Animator::states)
        .Field("speed", &Animator::speed);
    type.Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play)
        .Method("SetController", &Animator::SetController);
}

void Animator::Awake()
{
    ResetParameters();
    // Raised before Enter, because Enter calls Resolve, which would otherwise keep slots found in
    // the replaced list if the parameter count happened to be equal.
    ++parametersGeneration;
    Enter(states.empty() ? nullptr : &states.front());
}

void Animator::ResetParameters()
{
    parameters = defaults;
    // With three defaults this gives space for 19 parameters before an added one makes the vector
    // move and invalidates pointers into it.
    parameters.reserve(defaults.size() + kUndeclaredRoom);
}

// Gives an index instead of a pointer, since an index stays right when the vector grows. Among
// duplicate names the first wins.
int Animator::SlotOf(std::string_view name) const
{
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void Animator::Resolve()
{
    Resolved& r = resolved;
    // Only addresses, sizes and the generation are compared, so a name edited in place goes
    // unnoticed. The parameter count matters because a state may name a parameter that a setter
    // adds later: its slot is -1 until the count grows and the next call finds it.
    if (r.statesData == states.data() && r.stateCount == states.size() && r.clipsData == clips.data()
        && r.clipCount == clips.size() && r.parameterCount == parameters.size()
        && r.parametersGeneration == parametersGeneration)
        return;
    r.parametersGeneration = parametersGeneration;
    r.statesData = states.data();
    r.stateCount = states.size();
    r.clipsData = clips.data();
    r.clipCount = clips.size();
    r.parameterCount = parameters.size();
    r.stateParameter.assign(states.size(), -1);
    r.stateClip.assign(states.size(), -1);
    for (size_t i = 0; i < states.size(); ++i) {
        if (!states[i].parameter.empty())
            r.stateParameter[i] = SlotOf(states[i].parameter);
        for (size_t c = 0; c < clips.size(); ++c) {
            if (clips[c].name == states[i].clip) {
                r.stateClip[i] = static_cast<int>(c);
                break;
            }
        }
    }
    // Where the current state and its parameter stand.
    currentStateIndex = -1;
    currentClipIndex = -1;
    // Indices may have shifted, so the current position is found again by name. If no state has
    // that name it may be a bare clip started by Play, which leaves the state index at -1.
    if (const AnimatorState* state = FindState(currentState)) {
        currentStateIndex = StateIndex(state);
        currentClipIndex = r.stateClip[static_cast<size_t>(currentStateIndex)];
    } else {
        for (size_t c = 0; c < clips.size(); ++c) {
            if (clips[c].name == currentState) {
                currentClipIndex = static_cast<int>(c);
                break;
            }
        }
    }
    enteredByIndex = enteredBy.empty() ? -1 : SlotOf(enteredBy);
}

int Animator::StateIndex(const AnimatorState* state) const
{
    // The pointer must point into states, because the index comes from pointer subtraction.
    return state != nullptr ? static_cast<int>(state - states.data()) : -1;
}

// Gives the same id for the same name. An id is a position in idNames, which only grows, so it
// outlives a replaced parameter list. The name need not belong to a parameter yet; its slot is
// then -1.
int Animator::ParameterId(std::string_view name) const
{
    for (size_t i = 0; i < idNames.size(); ++i) {
        if (idNames[i] == name)
            return static_cast<int>(i);
    }
    idNames.emplace_back(name);
    idSlots.push_back(SlotOf(name));
    return static_cast<int>(idNames.size() - 1);
}

const AnimatorParameter* Animator::ById(int id) const
{
    if (id < 0 || static_cast<size_t>(id) >= idNames.size())
        return nullptr;
    // After a replacement all slots are looked up once, so later calls for known parameters
    // compare no strings.
    if (idSlotsGeneration != parametersGeneration) {
        for (size_t i = 0; i < idNames.size(); ++i)
            idSlots[i] = SlotOf(idNames[i]);
        idSlotsGeneration = parametersGeneration;
    }
    // A slot found under this generation stays right: parameters is only ever replaced whole (which moves the
    // generation on) or added to at the end, and a parameter never changes its name. Only a name not there yet is
    // searched for again, in case it was added since.
    int& slot = idSlots[static_cast<size_t>(id)];
    if (slot < 0 || static_cast<size_t>(slot) >= parameters.size())
        slot = SlotOf(idNames[static_cast<size_t>(id)]);
    return slot >= 0 ? &parameters[static_cast<size_t>(slot)] : nullptr;
}

AnimatorParameter* Animator::ById(int id)
{
    // as_const selects the const overload; without it this method would call itself forever.
    // Casting the const away is allowed because the animator is not const here.
    return const_cast<AnimatorParameter*>(std::as_const(*this).ById(id));
}

void Animator::SetBool(int id, bool value)
{
    if (id < 0 || static_cast<size_t>(id) >= idNames.size())
        return;
    // An existing parameter keeps its declared type; only its three value forms are written.
    if (AnimatorParameter* p = ById(id)) {
        p->isSet = value;
        p->floatValue = value ? 1.0f : 0.0f;
        p->intValue = value ? 1 : 0;
        return;
    }
    // The id is known but no parameter has its name yet, so the setter by name adds one, and the
    // next ById call finds its slot.
    SetBool(std::string_view(idNames[static_cast<size_t>(id)]), value);
}

void Animator::SetFloat(int id, float value)
{
    if (id < 0 || static_cast<size_t>(id) >= idNames.size())
        return;
    if (AnimatorParameter* p = ById(id)) {
        p->isSet = value != 0.0f;
        p->floatValue = value;
        // The cast drops the fraction: 2.7 is kept as 2, and 0.5 as 0 although isSet is true.
        p->intValue = static_cast<int>(value);
        return;
    }
    SetFloat(std::string_view(idNames[static_cast<size_t>(id)]), value);
}

void Animator::SetInteger(int id, int value)
{
    if (id < 0 || static_cast<size_t>(id) >= idNames.size())
        return;
    if (AnimatorParameter* p = ById(id)) {
        p->isSet = value != 0;
        p->floatValue = static_cast<float>(value);
        p->intValue = value;
        return;
    }
    SetInteger(std::string_view(idNames[static_cast<size_t>(id)]), value);
}

bool Animator::GetBool(int id) const
{
    const AnimatorParameter* p = ById(id);
    return p != nullptr && p->isSet;
}

float Animator::GetFloat(int id) const
{
    const AnimatorParameter* p = ById(id);
    return p != nullptr ? p->floatValue : 0.0f;
}

AnimatorParameter* Animator::FindParameter(std::string_view name)
{
    for (AnimatorParameter& p : parameters) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

const AnimatorParameter* Animator::FindParameter(std::string_view name) const
{
    for (const AnimatorParameter& p : parameters) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// The type counts only when the parameter is added; an existing one comes back with the type it
// has. Use the returned reference at once, since a later addition may move the vector.
AnimatorParameter& Animator::Parameter(std::string_view name, AnimatorParameterType type)
{
    if (AnimatorParameter* p = FindParameter(name))
        return *p;
    AnimatorParameter added;
    added.name = std::string(name);
    added.type = type;
    parameters.push_back(std::move(added));
    return parameters.back();
}

bool Animator::HasParameter(std::string_view name) const
{
    return FindParameter(name) != nullptr;
}

// A value is stored in the parameter's own type, so that any getter reads it consistently.
void Animator::SetBool(std::string_view name, bool value)
{
    AnimatorParameter& p = Parameter(name, AnimatorParameterType::Bool);
    p.isSet = value;
    p.floatValue = value ? 1.0f : 0.0f;
    p.intValue = value ? 1 : 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    AnimatorParameter& p = Parameter(name, AnimatorParameterType::Float);
    p.isSet = value != 0.0f;
    p.floatValue = value;
    p.intValue = static_cast<int>(value);
}

void Animator::SetInteger(std::string_view name, int value)
{
    AnimatorParameter& p = Parameter(name, AnimatorParameterType::Int);
    p.isSet = value != 0;
    p.floatValue = static_cast<float>(value);
    p.intValue = value;
}

void Animator::SetTrigger(std::string_view name)
{
    AnimatorParameter& p = Parameter(name, AnimatorParameterType::Trigger);
    p.isSet = true;
    // Two calls before an update enter the state once but count as two.
    ++p.timesTriggered;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (AnimatorParameter* p = FindParameter(name))
        p->isSet = false;
}

bool Animator::GetBool(std::string_view name) const
{
    const AnimatorParameter* p = FindParameter(name);
    return p != nullptr && p->isSet;
}

float Animator::GetFloat(std::string_view name) const
{
    const AnimatorParameter* p = FindParameter(name);
    return p != nullptr ? p->floatValue : 0.0f;
}

int Animator::GetInteger(std::string_view name) const
{
    const AnimatorParameter* p = FindParameter(name);
    return p != nullptr ? p->intValue : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    const AnimatorParameter* p = FindParameter(name);
    return p != nullptr && p->type == AnimatorParameterType::Trigger && p->isSet;
}

int Animator::TimesTriggered(std::string_view name) const
{
    const AnimatorParameter* p = FindParameter(name);
    return p != nullptr ? p->timesTriggered : 0;
}

void Animator::SetController(std::string_view name)
{
    controller = std::string(name);
    ResetParameters();
    // As in Awake, the generation moves on before Enter, so that states bind to the new list.
    ++parametersGeneration;
    Enter(states.empty() ? nullptr : &states.front());
}

const AnimationClip* Animator::FindClip(std::string_view name) const
{
    for (const AnimationClip& c : clips) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

const AnimatorState* Animator::FindState(std::string_view name) const
{
    for (const AnimatorState& s : states) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

void Animator::Play(std::string_view stateName)
{
    // A state wins over a clip of the same name.
    if (const AnimatorState* s = FindState(stateName)) {
        Enter(s);
        return;
    }
    // A bare clip name plays that clip as a state of its own.
    if (const AnimationClip* c = FindClip(stateName)) {
        // Resolve may recompute the current indices from the old name, so it runs before they are
        // set below.
        Resolve();
        currentState = c->name;
        enteredBy.clear();
        currentStateIndex = -1;
        currentClipIndex = static_cast<int>(c - clips.data());
        enteredByIndex = -1;
        stateMicros = 0;
        FireEvents(*c, 0, 0, true);
    }
}

void Animator::Enter(const AnimatorState* state)
{
    // Must come first: it may rewrite the current indices from the old state name, and the lookups
    // below need tables that match states.
    Resolve();
    currentState = state != nullptr ? state->name : std::string();
    enteredBy = state != nullptr ? state->parameter : std::string();
    currentStateIndex = StateIndex(state);
    currentClipIndex = -1;
    enteredByIndex = -1;
    if (state != nullptr) {
        currentClipIndex = resolved.stateClip[static_cast<size_t>(currentStateIndex)];
        enteredByIndex = resolved.stateParameter[static_cast<size_t>(currentStateIndex)];
    }
    // The default state counts as entered by nothing, even if it names a parameter. So no
    // parameter holds it, and the first other state whose bool is true can replace it.
    if (!states.empty() && state == &states.front()) {
        enteredBy.clear();
        enteredByIndex = -1;
    }
    stateMicros = 0;
    // Fired last, so that a handler that reads the animator or calls Play finds the new state
    // complete.
    if (currentClipIndex >= 0)
        FireEvents(clips[static_cast<size_t>(currentClipIndex)], 0, 0, true);
}

// Picks at most one state per call, and the order of states sets the priority.
void Animator::ApplyTransitions()
{
    // Triggers interrupt any state and are consumed by the state they enter.
    for (size_t i = 0; i < states.size(); ++i) {
        const int slot = resolved.stateParameter[i];
        if (slot < 0)
            continue;
        AnimatorParameter& p = parameters[static_cast<size_t>(slot)];
        if (p.type == AnimatorParameterType::Trigger && p.isSet) {
            // Cleared before Enter, so that a start event which sets the same trigger again is not
            // lost. Other set triggers wait for a later update.
            p.isSet = false;
            Enter(&states[i]);
            return;
        }
    }
    // A state entered by a trigger plays its clip through once; a state held by a bool stays while the bool
    // holds. Otherwise the first state whose bool is true is entered.
    const AnimatorParameter* holding = enteredByIndex >= 0 ? &parameters[static_cast<size_t>(enteredByIndex)] : nullptr;
    // A state held by a trigger is left when Update reaches the end of its clip, or through
    // another trigger in the loop above.
    if (holding != nullptr && (holding->type == AnimatorParameterType::Trigger || holding->isSet))
        return;
    for (size_t i = 0; i < states.size(); ++i) {
        const int slot = resolved.stateParameter[i];
        if (slot < 0)
            continue;
        const AnimatorParameter& p = parameters[static_cast<size_t>(slot)];
        // Floats and ints count too, through isSet: a float of 0.3 is true. The name check keeps
        // the default state from restarting every frame while its own parameter is set.
        if (p.type != AnimatorParameterType::Trigger && p.isSet && states[i].name != currentState) {
            Enter(&states[i]);
            return;
        }
    }
    // The parameter that held the state is off and no other is on, so the default state returns.
    // Without a holding parameter, as with a bare clip, the state stays.
    if (holding != nullptr && holding->type != AnimatorParameterType::Trigger && !states.empty())
        Enter(&states.front());
}

void Animator::Update()
{
    // Must precede ApplyTransitions, which indexes the resolved tables by state without checking
    // their size.
    Resolve();
    ApplyTransitions();
    if (currentClipIndex < 0)
        return;
    const AnimationClip* clip = &clips[static_cast<size_t>(currentClipIndex)];
    const int64_t length = Micros(clip->length);
    // A clip without length stays at zero; in the loop below, subtracting a length of zero would
    // never end.
    if (length <= 0) {
        stateMicros = 0;
        return;
    }
    const int64_t from = stateMicros;
    stateMicros += Micros(Time::deltaTime() * speed);
    // Read after the transitions, which may have changed the index. A state entered by a trigger
    // runs once even if its clip loops.
    const AnimatorParameter* by = enteredByIndex >= 0 ? &parameters[static_cast<size_t>(enteredByIndex)] : nullptr;
    const bool oneShot = by != nullptr && by->type == AnimatorParameterType::Trigger;
    if (clip->loop && !oneShot) {
        int64_t start = from;
        // With a length of 1000000, a start of 900000 and a step of 250000, time reaches 1150000.
        // Events in (900000, 1000000] fire, then those at zero, and the rest in (0, 150000] fire
        // after the loop. A long step goes round several times, so no pass loses its events.
        while (stateMicros >= length) {
            FireEvents(*clip, start, length, false);
            stateMicros -= length;
            start = 0;
            // Events at the very start of a loop belong to the loop that begins.
            FireEvents(*clip, 0, 0, true);
        }
        FireEvents(*clip, start, stateMicros, false);
        return;
    }
    if (stateMicros >= length) {
        FireEvents(*clip, from, length, false);
        // Time is held at the end, so the next call checks the empty range from length to length
        // and does not repeat the last events.
        stateMicros = length;
        // The time past the end is dropped, as Enter starts the default state at zero.
        if (oneShot && !states.empty())
            Enter(&states.front());
        return;
    }
    FireEvents(*clip, from, stateMicros, false);
}

void Animator::FireEvents(const AnimationClip& clip, int64_t from, int64_t to, bool atStart)
{
    for (const AnimationEvent& e : clip.events) {
        const int64_t at = Micros(e.time);
        // The open lower bound keeps neighbouring frames from sharing an event: one at 0.5 seconds
        // fires in the frame that ends at 500000, not in the next, which starts there. A negative
        // event time counts as the start.
        if ((atStart && at <= 0) || (at > from && at <= to))
            CallEvent(e);
    }
}

void Animator::SetEventHandler(std::string_view function, std::function<void(const AnimationEvent&)> handler)
{
    // A second handler for the same name replaces the first.
    eventHandlers[std::string(function)] = std::move(handler);
}

void Animator::CallEvent(const AnimationEvent& event)
{
    auto it = eventHandlers.find(event.function);
    // An entry holding an empty function is passed over, and the event goes on to the components.
    if (it != eventHandlers.end() && it->second) {
        it->second(event);
        return;
    }
    // Otherwise the first component of the object whose class registers a method of that name, given the event's
    // argument of the kind the method takes.
    Object& self = GetObject();
    for (const std::unique_ptr<Component>& c : self.Components()) {
        if (!c->IsAlive())
            continue;
        const ComponentTypeInfo* info = ComponentRegistry::Instance().FindFor(*c);
        const MethodInfo* method = info != nullptr ? info->FindMethod(event.function) : nullptr;
        if (method == nullptr)
            continue;
        // Stays at its default value for a method that takes no argument.
        MethodArg arg;
        switch (method->argKind) {
        case ArgKind::None:
            break;
        case ArgKind::Int:
            arg = event.intParameter;
            break;
        case ArgKind::Bool:
            arg = event.intParameter != 0;
            break;
        case ArgKind::Float:
            arg = event.floatParameter;
            break;
        case ArgKind::Text:
            arg = event.stringParameter;
            break;
        }
        method->call(self, c.get(), arg);
        return;
    }
    // Names are remembered per animator, so a looping clip does not print the same line on every
    // pass.
    if (std::find(reportedMissing.begin(), reportedMissing.end(), event.function) == reportedMissing.end()) {
        reportedMissing.push_back(event.function);
        std::fprintf(stderr, "animation event '%s' on '%s' has no receiver\n", event.function.c_str(),
            GetObject().Name().c_str());
    }
}

} // namespace engine
