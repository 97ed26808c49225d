/*
 * Follows the localization service from loading its locale files to handing out translated texts.
 * The fixture's Make builds a service over the good files and logs locale changes; a test then
 * brings it up with Update or CompleteInitialization. Before that moment nothing is selected,
 * lookups give empty texts and text requests wait. Coming up picks the start-up locale, and
 * SelectLocale changes it from then on. The tests at the end use a plain service on folders that
 * are damaged, absent or part of the real content.
 */
#include "engine/localization/LocalizationService.h"

#include "tests/engine/platform/TestDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Locale;
using engine::LocalizationService;
using engine::LocalizationSettings;

// The macro must expand to a string literal, because the path is joined to it by literal
// concatenation.
const std::string kGoodDir = TIDYTABLES_FIXTURE_DIR "/locales/good";
const std::string kMixedDir = TIDYTABLES_FIXTURE_DIR "/locales/mixed";

// A service over the good fixtures (en, fr, qps) that records every locale change.
class LocalizationServiceTest : public testing::Test {
protected:
    // Has to run before a test touches the service. A second call replaces the service but leaves
    // the recorded changes in place, so a test that makes several clears them where it compares
    // them. The assertions here return from Make alone; they do not end the calling test.
    void Make(LocalizationSettings settings = {})
    {
        service = std::make_unique<LocalizationService>(std::move(settings));
        const LocalizationService::LoadReport report = service->LoadDirectory(kGoodDir);
        ASSERT_EQ(report.loadedCount, 3);
        ASSERT_TRUE(report.errors.empty()) << report.errors.front();
        // Subscribed before the first update, so the start-up selection is recorded as well.
        service->LocaleChanged().SubscribeForever([this](const Locale& l) { changes.push_back(l.code); });
    }
    std::unique_ptr<LocalizationService> service;
    // Locale codes in the order the events arrived.
    std::vector<std::string> changes;
};

TEST_F(LocalizationServiceTest, LoadsLocalesInFileNameOrderWithTheirNames)
{
    Make();
    const std::vector<Locale>& locales = service->Locales();
    ASSERT_EQ(locales.size(), 3u) << "notes.txt is not a locale file";
    EXPECT_EQ(locales[0].code, "en");
    EXPECT_EQ(locales[1].code, "fr");
    EXPECT_EQ(locales[1].name, "French");
    EXPECT_EQ(locales[1].nativeName, "Français");
    EXPECT_TRUE(locales[1].HasCulture());
    EXPECT_EQ(locales[2].code, "qps");
    EXPECT_FALSE(locales[2].HasCulture()) << "a locale without a culture shows its own name";
    // The index is the position in Locales(), and -1 stands for an unknown code.
    EXPECT_EQ(service->FindLocale("fr"), 1);
    EXPECT_EQ(service->FindLocale("de"), -1);
}

TEST_F(LocalizationServiceTest, BecomesReadyAfterItsDelayAndSelectsTheDefaultLocale)
{
    // The settings are the delay in seconds, the default locale, the start-up locale and the file
    // for the kept choice.
    Make(LocalizationSettings { 0.5, "en", "", {} });
    bool isReadyHandlerRun = false;
    service->WhenReady([&] { isReadyHandlerRun = true; });
    // 49 steps of 0.01 reach 0.49, just short of the 0.5 delay; the single step further down
    // completes it.
    for (int i = 0; i < 49; ++i)
        service->Update(0.01);
    EXPECT_FALSE(service->IsReady());
    EXPECT_EQ(service->SelectedIndex(), -1);
    EXPECT_EQ(service->GetText("UI", "Free"), "") << "nothing reads before the tables are ready";
    EXPECT_EQ(service->GetTable("UI"), nullptr);
    // The call is refused and not put off until later: the changes checked below hold "en" and no
    // "fr".
    EXPECT_FALSE(service->SelectLocale("fr").IsOk()) << "no selection before ready";

    service->Update(0.01);
    EXPECT_TRUE(service->IsReady());
    EXPECT_TRUE(isReadyHandlerRun);
    EXPECT_EQ(changes, std::vector<std::string> { "en" }) << "the start-up selection raises the event once";
    EXPECT_EQ(service->GetText("UI", "Free"), "Free");

    bool isLateHandlerRun = false;
    service->WhenReady([&] { isLateHandlerRun = true; });
    EXPECT_TRUE(isLateHandlerRun) << "runs at once when already ready";
}

TEST_F(LocalizationServiceTest, StartupLocaleIsTheSavedChoiceThenTheDefaultThenTheFirst)
{
    struct Case {
        const char* name;
        const char* defaultLocale;
        const char* startupLocale;
        const char* selected;
    };
    // "de" is not among the good fixtures. In the second row the saved "de" therefore gives way to
    // the default "fr", and in the third the default itself is unknown, which leaves "en", the
    // first one loaded.
    const Case cases[] = {
        { "saved choice wins", "en", "fr", "fr" },
        { "unknown saved choice falls to the default", "fr", "de", "fr" },
        { "no default: the first locale", "de", "", "en" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and would still hold the previous row's locale.
        changes.clear();
        Make(LocalizationSettings { 0.0, c.defaultLocale, c.startupLocale, {} });
        // With no delay, one update of zero seconds is enough to come up.
        service->Update(0.0);
        ASSERT_NE(service->SelectedLocale(), nullptr);
        EXPECT_EQ(service->SelectedLocale()->code, c.selected);
        EXPECT_EQ(changes, std::vector<std::string> { c.selected });
    }
}

TEST_F(LocalizationServiceTest, TheChosenLanguageIsKeptForTheNextRunAndABadKeptChoiceIsNoChoice)
{
    engine::test::TestDataDir dir;
    LocalizationSettings kept;
    kept.choiceFile = dir.Path() / "language";
    Make(kept);
    // Brings the service up at once, without stepping through its delay.
    service->CompleteInitialization();
    EXPECT_FALSE(std::filesystem::exists(kept.choiceFile)) << "the start-up selection is no choice of the player's";
    ASSERT_TRUE(service->SelectLocale("fr").IsOk());
    // The file holds the locale code and a line end, nothing more.
    EXPECT_EQ(engine::test::TestDataDir::Read(kept.choiceFile), "fr\n");

    changes.clear();
    // A second service with the same settings plays the part of the next run.
    Make(kept);
    service->CompleteInitialization();
    EXPECT_EQ(changes, std::vector<std::string> { "fr" }) << "the next run starts in the kept language";

    // The file still says "fr" at this point, so the two sources disagree and the order between
    // them shows.
    LocalizationSettings commandLine = kept;
    commandLine.startupLocale = "qps";
    Make(commandLine);
    service->CompleteInitialization();
    EXPECT_EQ(service->SelectedLocale()->code, "qps") << "a start-up locale given outright wins over the kept one";

    // A well-formed code that was not loaded, an empty file, and a text far longer than a locale
    // code.
    const std::string broken[] = { "de\n", "", std::string(200, 'x') };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the next service is made. Binary mode keeps the line end as written on every
        // platform.
        std::ofstream(kept.choiceFile, std::ios::binary | std::ios::trunc) << text;
        Make(kept);
        service->CompleteInitialization();
        EXPECT_EQ(service->SelectedLocale()->code, "en") << "unknown or damaged: the default";
    }

    LocalizationSettings nowhere;
    // The folder does not exist, which makes writing the choice fail.
    nowhere.choiceFile = dir.Path() / "missing-folder" / "language";
    Make(nowhere);
    service->CompleteInitialization();
    // Capturing starts after the service is up, so the message found below comes from the
    // selection.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(service->SelectLocale("fr").IsOk()) << "a choice that cannot be kept still holds for the run";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot keep"), std::string::npos);
    EXPECT_EQ(service->SelectedLocale()->code, "fr");
}

TEST_F(LocalizationServiceTest, SwitchingLocaleRaisesTheEventAndChangesLookups)
{
    Make();
    service->CompleteInitialization();
    EXPECT_EQ(service->GetText("UI", "Free"), "Free");
    // Taken while English is selected and read again at the end of the test, after two switches.
    const engine::StringTable* englishTable = service->GetTable("UI");

    ASSERT_TRUE(service->SelectLocale("fr").IsOk());
    EXPECT_EQ(service->GetText("UI", "Free"), "Gratuit");
    EXPECT_EQ(service->SelectedIndex(), 1);
    // Selecting the current locale again succeeds, but adds nothing to the changes compared below.
    ASSERT_TRUE(service->SelectLocale("fr").IsOk());
    ASSERT_TRUE(service->SelectLocale(2).IsOk());
    EXPECT_EQ(service->GetText("UI", "Free"), "[Fréé]");
    EXPECT_EQ(changes, (std::vector<std::string> { "en", "fr", "qps" })) << "choosing the selected locale again raises nothing";

    // One past the end, as three locales have the indexes 0 to 2.
    EXPECT_FALSE(service->SelectLocale(3).IsOk());
    EXPECT_FALSE(service->SelectLocale(-1).IsOk());
    EXPECT_FALSE(service->SelectLocale("de").IsOk());
    EXPECT_EQ(service->SelectedIndex(), 2) << "a refused selection changes nothing";

    ASSERT_NE(englishTable, nullptr);
    EXPECT_EQ(englishTable->Text("Free"), "Free") << "a table kept across a switch stays valid and unchanged";
}

TEST_F(LocalizationServiceTest, MissingKeyOrTableReadsAsTheEmptyTextWithoutFallback)
{
    Make();
    service->CompleteInitialization();
    EXPECT_EQ(service->GetText("UI", "Max"), "Max");
    EXPECT_EQ(service->GetText("UI", "Missing"), "") << "not the key itself";
    EXPECT_EQ(service->GetText("NoTable", "Free"), "");
    ASSERT_TRUE(service->SelectLocale("fr").IsOk());
    EXPECT_EQ(service->GetText("UI", "Max"), "") << "French lacks the key; English is not consulted";
    // Index 0 is "en", the first locale in file name order, although French is selected now.
    EXPECT_EQ(service->GetTable(0, "UI")->Text("Max"), "Max") << "another locale's table can still be read directly";
}

TEST_F(LocalizationServiceTest, TextRequestsWaitForReadinessAndUseTheLocaleSelectedThen)
{
    // The default and the start-up locale differ, so a French text shows that the request used the
    // locale chosen at start-up and not the default.
    Make(LocalizationSettings { 0.1, "en", "fr", {} });
    std::vector<std::string> delivered;
    // The number in front of each text shows which request was answered, and in what order.
    const engine::TextRequestId first = service->RequestText("TextTable", "SkinDesc", [&](const std::string& t) { delivered.push_back("1:" + t); });
    const engine::TextRequestId cancelled = service->RequestText("TextTable", "SkinDesc", [&](const std::string& t) { delivered.push_back("2:" + t); });
    bool isOwnerAlive = true;
    // Pairs a pointer with a function that reads the flag behind it. The flag is still true when
    // the request is made and is cleared before the service comes up, so the missing "3:" shows
    // that the owner is checked at delivery.
    const engine::LivenessCheck owner { &isOwnerAlive, [](const void* alive) { return *static_cast<const bool*>(alive); } };
    service->RequestText("TextTable", "SkinDesc", [&](const std::string& t) { delivered.push_back("3:" + t); }, owner);
    // An unknown key still gets its answer, an empty text, which arrives as "4:".
    service->RequestText("TextTable", "Nope", [&](const std::string& t) { delivered.push_back("4:" + t); });
    EXPECT_TRUE(first);
    EXPECT_TRUE(service->IsPending(first));
    service->CancelRequest(cancelled);
    isOwnerAlive = false;
    EXPECT_TRUE(delivered.empty());

    // Ten steps of 0.01 make up the 0.1 delay.
    for (int i = 0; i < 10; ++i)
        service->Update(0.01);
    EXPECT_EQ(delivered, (std::vector<std::string> { "1:Un joli tablier", "4:" }));
    EXPECT_FALSE(service->IsPending(first));

    delivered.clear();
    // The callback has already run when RequestText returns, so the id is empty and there is
    // nothing left to cancel.
    const engine::TextRequestId immediate = service->RequestText("TextTable", "SkinDesc", [&](const std::string& t) { delivered.push_back(t); });
    EXPECT_FALSE(immediate) << "completed at once";
    EXPECT_EQ(delivered, std::vector<std::string> { "Un joli tablier" });
}

TEST(LocalizationLoad, BrokenFilesAreSkippedWithOneLineEachAndTheOthersLoad)
{
    LocalizationService service;
    testing::internal::CaptureStderr();
    const LocalizationService::LoadReport report = service.LoadDirectory(kMixedDir);
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(report.loadedCount, 1);
    // Fatal on purpose: the loop below runs over the errors and indexes a table of four rows.
    ASSERT_EQ(report.errors.size(), 4u);
    // A file name and a fragment its message must contain. The rows follow the order of the
    // errors, which is the order of the file names.
    const char* const expectedFaults[][2] = {
        { "b_truncated.json", "line 3" },
        { "c_number.json", "tables/UI/Free" },
        { "d_duplicate.json", "already loaded" },
        { "e_nocode.json", "\"locale\"" },
    };
    for (size_t i = 0; i < report.errors.size(); ++i) {
        SCOPED_TRACE(report.errors[i]);
        EXPECT_NE(report.errors[i].find(expectedFaults[i][0]), std::string::npos);
        EXPECT_NE(report.errors[i].find(expectedFaults[i][1]), std::string::npos);
        // A message with a line break would spread over several lines of the log.
        EXPECT_EQ(report.errors[i].find('\n'), std::string::npos);
        EXPECT_NE(printed.find(report.errors[i]), std::string::npos) << "each error is also printed";
    }
    service.CompleteInitialization();
    ASSERT_EQ(service.Locales().size(), 1u);
    EXPECT_EQ(service.Locales()[0].name, "English") << "the duplicate did not replace the first";
    EXPECT_EQ(service.GetText("UI", "Free"), "Free");
}

TEST(LocalizationLoad, MissingDirectoryIsReportedAndLeavesNoLocales)
{
    LocalizationService service;
    testing::internal::CaptureStderr();
    const LocalizationService::LoadReport report = service.LoadDirectory(TIDYTABLES_FIXTURE_DIR "/locales/none");
    // Also ends the capture, so later messages reach the real stderr again.
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.loadedCount, 0);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("locales/none"), std::string::npos) << report.errors[0];
    EXPECT_FALSE(printed.empty());

    service.CompleteInitialization();
    EXPECT_TRUE(service.IsReady()) << "a service without locales still comes up, with nothing selected";
    EXPECT_EQ(service.SelectedLocale(), nullptr);
    EXPECT_EQ(service.GetText("UI", "Free"), "");
}

TEST(LocalizationLoad, ContentLocalesLoadCleanly)
{
    LocalizationService service;
    // Reads the content folder in place of the fixtures, so a damaged locale file there fails this
    // test.
    const LocalizationService::LoadReport report = service.LoadDirectory(TIDYTABLES_CONTENT_DIR "/locales");
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    // A lower bound, so that adding a language does not break the test.
    EXPECT_GE(report.loadedCount, 1);
    service.CompleteInitialization();
    ASSERT_NE(service.SelectedLocale(), nullptr);
    EXPECT_EQ(service.SelectedLocale()->code, "en");
    EXPECT_EQ(service.GetText("TextTable", "Free"), "Free");
}

} // namespace
