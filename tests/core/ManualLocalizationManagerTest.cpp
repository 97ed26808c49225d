/*
 * Checks ManualLocalizationManager, which reads a list of XML language files while it is built and
 * then looks texts up by language id and key. Each test passes file names to Make and inspects the
 * languages that result, without stepping a frame first.
 */
#include "core/ManualLocalizationManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using game::ManualLocalizationManager;

const std::string kLanguages = TIDYTABLES_FIXTURE_DIR "/localization/languages/";

class ManualLocalizationManagerTest : public testing_support::WorldTest {
protected:
    ManualLocalizationManager& Make(const std::vector<std::string>& files)
    {
        W().BeginBuild();
        ManualLocalizationManager& made
            = W().CreateObject("ManualLocalization").AddComponent<ManualLocalizationManager>();
        // The list must be filled before EndBuild, since the files are read when the manager
        // wakes.
        for (const std::string& file : files)
            made.languageFiles.push_back(kLanguages + file);
        W().EndBuild();
        return made;
    }
    static std::vector<int> Ids(const ManualLocalizationManager& manager)
    {
        // Ids come out in the container's own iteration order, which the "all good" row expects to
        // be 0, then 3.
        std::vector<int> ids;
        for (const auto& [id, language] : manager.languages)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(ManualLocalizationManagerTest, LanguageFileGivesItsIdEveryText)
{
    ManualLocalizationManager& manager = Make({ "german.xml" });
    ASSERT_EQ(Ids(manager), std::vector<int> { 3 });
    const game::Language& german = manager.languages.at(3);
    EXPECT_EQ(german.languageString, "Deutsch");
    EXPECT_EQ(german.textKeyValueList.size(), 2u);
    // Lookups use this field at the time of the call, so changing it needs no reload.
    manager.currentLanguageID = 3;
    EXPECT_EQ(manager.GetText("Use"), "Nutzen");
    EXPECT_EQ(manager.GetText("Max"), "") << "a missing key reads empty";
    manager.currentLanguageID = 1;
    EXPECT_EQ(manager.GetText("Use"), "") << "so does a missing language";
}

TEST_F(ManualLocalizationManagerTest, BadFileStopsTheReadingThere)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<int> ids;
    };
    // Languages read before the bad file stay and everything from it onwards is left out. With a
    // repeated key in the second file, English (0) remains and German (3) is never reached.
    const Case cases[] = {
        { "all good", { "english.xml", "german.xml" }, { 0, 3 } },
        { "repeated key", { "english.xml", "repeated_key.xml", "german.xml" }, { 0 } },
        { "no id", { "no_id.xml", "german.xml" }, {} },
        { "truncated", { "truncated.xml", "english.xml" }, {} },
        { "id read before", { "german.xml", "same_id.xml", "english.xml" }, { 3 } },
        { "missing file", { "absent.xml", "english.xml" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualLocalizationManager& manager = Make(c.files);
        EXPECT_EQ(Ids(manager), c.ids);
        // The old manager must be gone before the next row, whose manager would otherwise remove
        // itself as a copy.
        W().Destroy(manager.GetObject());
        W().Step();
    }
}

TEST_F(ManualLocalizationManagerTest, LaterCopyRemovesItselfAndReadsNothing)
{
    ManualLocalizationManager& first = Make({ "english.xml" });
    ManualLocalizationManager& copy = Make({ "german.xml" });
    EXPECT_TRUE(copy.GetObject().IsDestroyed());
    EXPECT_TRUE(ManualLocalizationManager::Instance.Is(&first));
    // Id 3 would appear here if the copy had read its file into the first manager.
    EXPECT_EQ(Ids(first), std::vector<int> { 0 });
}

} // namespace
