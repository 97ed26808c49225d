#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

// Scenes and templates as data. A scene file is {"objects": [object, ...]}; a template file is one object. An
// object is
//     { "name": "Bin", "tag": "Bin", "layer": 0, "active": true,
//       "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or a number,
//       "visual": { "shape": "box", "size": [x, y, z], "color": [r, g, b, a] or "#rrggbb", "label": "", "order": 0 },
//       "components": [ { "type": "TrashBin", "enabled": true, "capacity": 20 }, ... ],
//       "children": [ object, ... ] }
// with every key optional ("name" defaults to "Object"), or an instance of a template:
//     { "template": "Customer",
//       ...any key above: it replaces the template root's value ("visual" key by key; "components" and "children"
//       are added after the template's own),
//       "fields": { "CustomerAI": { "speed": 2.5 } }: fields of the root's first component of that type,
//       "childOverrides": { "Body/Hat": { ...keys above, and "fields" } }: the same for an object of the instance }
// References are texts: "@HUD/CoinText" (an object by its path of names from a root of the scene; when a template is
// instantiated while the game runs, from a root of the world), "@Player:StackManager" (a component of it by
// registered type; without ":Type" the first component fitting the field's type), "@." (the root of the template
// instance the value belongs to) and "@./Body/Hat" (below it). They resolve once every object of the scene (or
// instance) exists, before anything wakes. Broken content stops the load with a message naming the file and the JSON
// pointer of the fault.
namespace engine {

class TemplateLibrary;
class World;

// Parses content JSON without exceptions; a syntax error names the file, line and column.
Result<nlohmann::json> ParseContentJson(std::string_view text, std::string_view fileName);
// Reads and parses a content file; `fileName` is how messages name it ("content/scenes/Demo.json").
Result<nlohmann::json> ReadContentJson(const std::filesystem::path& path, std::string_view fileName);

// Builds the objects of a scene document into the world, waking them together: inside the world's open build batch,
// or in one of its own when none is open. On a fault nothing of the scene stays: the objects made so far are
// destroyed without waking. `templates` may be null when the scene names no template.
Status BuildScene(World& world, const nlohmann::json& document, std::string_view fileName, TemplateLibrary* templates);

} // namespace engine
