// The content reader and the scene builder: a scene file of any shape, using the game's own components and
// templates, either builds or stops with one line; either way nothing of it crashes the game or stays behind.
//
// Byte flips rarely leave JSON behind, so most of them would stop at the parser. The mutator below works on the
// document instead: it parses the input, changes one value, one kind, one nesting or one reference, and writes it
// back, so nearly every input reaches the builder. Seeded with every shipped scene and template (scripts/fuzz), the
// inputs stay close to real content: real component types, real fields, references to objects the file holds.
#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/SceneFile.h"

#include <nlohmann/json.hpp>
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// What the document itself offers for new values: its nodes, and the names, component types, templates and member
// keys it uses, so a changed reference or type points at something that exists more often than not.
struct Parts final {
    std::vector<nlohmann::json*> nodes;
    std::vector<std::string> names;
    std::vector<std::string> types;
    std::vector<std::string> templates;
    std::vector<std::string> keys;
};

void Collect(nlohmann::json& node, Parts& parts)
{
    parts.nodes.push_back(&node);
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            parts.keys.push_back(it.key());
            if (it.value().is_string()) {
                const std::string& text = it.value().get_ref<const std::string&>();
                if (it.key() == "name")
                    parts.names.push_back(text);
                else if (it.key() == "type")
                    parts.types.push_back(text);
                else if (it.key() == "template")
                    parts.templates.push_back(text);
            }
            Collect(it.value(), parts);
        }
    } else if (node.is_array()) {
        for (nlohmann::json& child : node)
            Collect(child, parts);
    }
}

template <typename T>
const T& Pick(const std::vector<T>& from, std::minstd_rand& random, const T& fallback)
{
    if (from.empty())
        return fallback;
    return from[random() % from.size()];
}

nlohmann::json ExtremeNumber(std::minstd_rand& random)
{
    const nlohmann::json numbers[] = { 0, -1, 1, 2, INT_MAX, INT_MIN, 1e30, -1e30, 0.5, -0.01, 1e-30, 100000 };
    return numbers[random() % std::size(numbers)];
}

nlohmann::json AnotherKind(std::minstd_rand& random)
{
    switch (random() % 7) {
    case 0:
        return nullptr;
    case 1:
        return 0;
    case 2:
        return "";
    case 3:
        return nlohmann::json::array();
    case 4:
        return nlohmann::json::object();
    case 5:
        return true;
    default:
        return nlohmann::json::array({ 0, 0, 0 });
    }
}

// A reference as scene files write them: "@Object", "@Parent/Child", "@Object:Component".
std::string Reference(const Parts& parts, std::minstd_rand& random)
{
    static const std::string kNowhere = "Nowhere";
    std::string reference = "@" + Pick(parts.names, random, kNowhere);
    switch (random() % 4) {
    case 0:
        reference += "/" + Pick(parts.names, random, kNowhere);
        break;
    case 1:
        reference += ":" + Pick(parts.types, random, kNowhere);
        break;
    default:
        break;
    }
    return reference;
}

// Changes one node of the document; false when the chosen change does not apply to it.
bool ChangeOne(nlohmann::json& root, std::minstd_rand& random)
{
    Parts parts;
    Collect(root, parts);
    nlohmann::json& node = *parts.nodes[random() % parts.nodes.size()];
    static const std::string kEmpty;
    switch (random() % 8) {
    case 0: // A value of the same kind.
        if (node.is_number()) {
            node = ExtremeNumber(random);
        } else if (node.is_boolean()) {
            node = !node.get<bool>();
        } else if (node.is_string()) {
            const std::vector<std::string>* pools[] = { &parts.names, &parts.types, &parts.templates, &parts.keys };
            node = Pick(*pools[random() % std::size(pools)], random, kEmpty);
        } else {
            return false;
        }
        return true;
    case 1: // Another kind.
        node = AnotherKind(random);
        return true;
    case 2: // One level deeper.
        node = random() % 2 == 0 ? nlohmann::json::array({ node }) : nlohmann::json { { "value", node } };
        return true;
    case 3: // One level less.
        if (!node.is_structured() || node.empty())
            return false;
        {
            nlohmann::json inner = *std::next(node.begin(), static_cast<long>(random() % node.size()));
            node = std::move(inner);
        }
        return true;
    case 4: // A reference, perhaps to nothing.
        node = Reference(parts, random);
        return true;
    case 5: // A member or element less.
        if (!node.is_structured() || node.empty())
            return false;
        node.erase(std::next(node.begin(), static_cast<long>(random() % node.size())));
        return true;
    case 6: // An element twice, a component or a child copied next to itself.
        if (!node.is_array() || node.empty())
            return false;
        node.push_back(node[random() % node.size()]);
        return true;
    default: // A member under another key the document knows, or a component of another type.
        if (node.is_object() && !node.empty()) {
            auto it = std::next(node.begin(), static_cast<long>(random() % node.size()));
            nlohmann::json moved = it.value();
            const std::string key = Pick(parts.keys, random, kEmpty);
            node.erase(it);
            node[key] = std::move(moved);
            return true;
        }
        return false;
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    // Now and then a plain byte mutation still, for what the parser itself must survive.
    if (random() % 10 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    nlohmann::json document = nlohmann::json::parse(fuzz::AsText(data, size), nullptr, false);
    if (document.is_discarded())
        return LLVMFuzzerMutate(data, size, maxSize);
    bool isChanged = false;
    for (int attempt = 0; attempt < 8 && !isChanged; ++attempt)
        isChanged = ChangeOne(document, random);
    const std::string written = document.dump(1);
    if (!isChanged || written.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, written.data(), written.size());
    return written.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Services services;
    static engine::TemplateLibrary templates(
        std::filesystem::path(TIDYTABLES_CONTENT_DIR) / "templates", "content/templates");
    const engine::Result<nlohmann::json> document = engine::ParseContentJson(fuzz::AsText(data, size), "fuzz.json");
    if (!document)
        return 0;
    engine::World world;
    world.advanceWallClock = true;
    const engine::Status built = engine::BuildScene(world, document.Value(), "fuzz.json", &templates);
    if (built)
        world.Step();
    return 0;
}
