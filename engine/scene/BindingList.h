#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

class Component;
class FieldContext;
class Object;

// Calls that scene data binds to a button or a scene event: each names a target and a registered method, with an
// optional int, bool, float or text argument. In JSON a list of
//     { "target": "@Shop/BuyButton:ShopPanel", "method": "OnBuy", "arg": 2 }
// where the target is "@Object:Type" (that component's method) or "@Object" (a method of the object itself, such
// as "SetActive", else of its first component whose type registers the method). The loader checks every method and
// argument at load; targets are weak, so a destroyed target is skipped when the list is invoked.
class BindingList final {
public:
    struct Entry {
        Ref<Object> object;
        Ref<Component> component; // Null for a method of the object itself.
        const MethodInfo* method = nullptr;
        MethodArg arg;
    };

    // Calls every entry in order. Entries added by a call run from the next invoke.
    void Invoke() const;

    // Adds a call from code, checked like scene data: the method must be registered and take the argument.
    Status Add(Component& target, std::string_view method, const MethodArg& arg = {});
    Status Add(Object& target, std::string_view method, const MethodArg& arg = {});
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    const std::vector<Entry>& Entries() const { return entries; }

    // Scene data (used by the field reader).
    bool Read(const nlohmann::json& value, FieldContext& context);
    nlohmann::json Write() const;

private:
    std::vector<Entry> entries;
};

} // namespace engine
