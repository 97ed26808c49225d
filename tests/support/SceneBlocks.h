#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// The names of every object of a scene file's object tree that carries a block (a Block component, or Block fields
// on a template instance), for saves that buy them before the scene loads.
inline void CollectBlocks(const nlohmann::json& object, std::vector<std::string>& names)
{
    bool isBlock = object.contains("fields") && object["fields"].contains("Block");
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const nlohmann::json& c : *components)
            isBlock = isBlock || c.value("type", "") == "Block";
    }
    if (isBlock && object.contains("name"))
        names.push_back(object["name"].get<std::string>());
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const nlohmann::json& child : *children)
            CollectBlocks(child, names);
    }
}

} // namespace testing_support
