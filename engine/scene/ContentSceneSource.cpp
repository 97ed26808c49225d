/*
 * Loads scenes from a directory of JSON files and builds them into a world. Open checks build.json
 * and hands the names to the constructor; Build turns an index into a name and passes it to
 * BuildNamed, which reads the scene file and calls BuildScene with the shared template library.
 * Messages about a file use a short display name in place of the full path.
 */
#include "engine/scene/ContentSceneSource.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.h"

namespace engine {

namespace {

    // The last part of the path, for messages: "assets/content/" ends in an empty filename, so its
    // parent gives "content". A path with no name at all, such as "/" or an empty one, falls back
    // to "content".
    std::string DisplayNameOf(const std::filesystem::path& directory)
    {
        std::filesystem::path p = directory.lexically_normal();
        if (p.filename().empty())
            p = p.parent_path();
        std::string name = p.filename().string();
        return name.empty() ? std::string("content") : name;
    }

} // namespace

std::filesystem::path ContentSceneSource::DefaultDirectory()
{
    return std::filesystem::path(TIDYTABLES_CONTENT_DIR);
}

Result<std::unique_ptr<ContentSceneSource>> ContentSceneSource::Open(const std::filesystem::path& directory)
{
    using R = Result<std::unique_ptr<ContentSceneSource>>;
    const std::string fileName = DisplayNameOf(directory) + "/build.json";
    Result<nlohmann::json> parsed = ReadContentJson(directory / "build.json", fileName);
    if (!parsed)
        return R::Error(parsed.ErrorText());
    const nlohmann::json& list = parsed.Value();
    if (!list.is_array())
        return R::Error(fileName + ": /: expected a list of scene names");
    std::vector<std::string> names;
    names.reserve(list.size());
    // Names already listed, viewing the parsed document's strings, so a long list is checked in one pass.
    std::unordered_set<std::string_view> listed;
    listed.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // A lambda, so the text is built only on failure. For ["A", "B", "A"] the duplicate is
        // reported at "/2".
        auto at = [&] { return fileName + ": /" + std::to_string(i) + ": "; };
        if (!list[i].is_string() || !TemplateLibrary::IsValidName(list[i].get_ref<const std::string&>()))
            return R::Error(at() + "expected a scene name (a file name of scenes/ without \".json\")");
        const std::string& name = list[i].get_ref<const std::string&>();
        if (!listed.insert(name).second)
            return R::Error(at() + "the scene \"" + name + "\" is listed twice");
        names.push_back(name);
    }
    return R::Ok(std::make_unique<ContentSceneSource>(directory, std::move(names)));
}

// The members are initialised in the order the class declares them: displayName reads directory,
// and templates reads both, so that order must stay. The list is taken as given; the checks on
// names are in Open.
ContentSceneSource::ContentSceneSource(std::filesystem::path dir, std::vector<std::string> list)
    : directory(std::move(dir))
    , displayName(DisplayNameOf(directory))
    , buildList(std::move(list))
    , templates(directory / "templates", displayName + "/templates")
{
}

std::string ContentSceneSource::SceneName(int buildIndex) const
{
    // Out of range gives an empty name, which Build takes to mean that no such scene exists.
    if (buildIndex < 0 || buildIndex >= BuildCount())
        return {};
    return buildList[static_cast<size_t>(buildIndex)];
}

int ContentSceneSource::BuildIndexOf(std::string_view sceneName) const
{
    auto it = std::find(buildList.begin(), buildList.end(), sceneName);
    return it == buildList.end() ? -1 : static_cast<int>(it - buildList.begin());
}

std::string ContentSceneSource::SceneFileName(std::string_view sceneName) const
{
    return displayName + "/scenes/" + std::string(sceneName) + ".json";
}

Status ContentSceneSource::Build(World& world, int buildIndex)
{
    std::string name = SceneName(buildIndex);
    if (name.empty())
        return Status::Error("no scene has build index " + std::to_string(buildIndex));
    return BuildNamed(world, name);
}

Status ContentSceneSource::BuildNamed(World& world, std::string_view sceneName)
{
    const std::string fileName = SceneFileName(sceneName);
    // Checked before the path is put together, because the name may come straight from a caller
    // and not from the checked build list.
    if (!TemplateLibrary::IsValidName(sceneName))
        return Status::Error(fileName + ": not a scene file name");
    Result<nlohmann::json> document
        = ReadContentJson(directory / "scenes" / (std::string(sceneName) + ".json"), fileName);
    if (!document)
        return Status::Error(document.ErrorText());
    return BuildScene(world, document.Value(), fileName, &templates);
}

} // namespace engine
