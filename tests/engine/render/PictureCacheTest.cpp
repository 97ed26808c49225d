/*
 * Gathers every picture name used in the shipped scene and template JSON and checks that
 * PictureCache has a glyph for each, and none for an unknown or empty name.
 */
#include "engine/render/PictureCache.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Walks objects and arrays to any depth. A "picture" key whose value is not a string is searched
// like any other value, and the set folds repeated names into one.
void CollectPictures(const nlohmann::json& value, std::set<std::string>& names)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == "picture" && it.value().is_string())
                names.insert(it.value().get<std::string>());
            else
                CollectPictures(it.value(), names);
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& item : value)
            CollectPictures(item, names);
    }
}

// A picture name the table does not know draws the old shape without a word: every name the shipped scenes and
// templates use must be one it knows.
TEST(PictureCache, KnowsEveryPictureTheShippedContentNames)
{
    std::set<std::string> names;
    for (const char* folder : { "scenes", "templates" }) {
        for (const auto& entry :
            std::filesystem::directory_iterator(std::filesystem::path(TIDYTABLES_CONTENT_DIR) / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream file(entry.path());
            // With exceptions off, malformed JSON gives a discarded value that is neither object
            // nor array, so it adds no names.
            CollectPictures(nlohmann::json::parse(file, nullptr, false), names);
        }
    }
    // Guards the loop below, which would pass without checking anything if no names were found.
    EXPECT_GE(names.size(), 30u) << "the restaurants are drawn with pictures";
    for (const std::string& name : names)
        EXPECT_FALSE(engine::PictureCache::GlyphOf(name).empty()) << "unknown picture \"" << name << "\"";
    EXPECT_TRUE(engine::PictureCache::GlyphOf("no such picture").empty());
    EXPECT_TRUE(engine::PictureCache::GlyphOf("").empty());
}

} // namespace
