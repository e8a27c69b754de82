// Translation tables: the CSV grammar of the language columns, and the domains' lookups with
// their fallbacks to the key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/localizationFileLoader.h"
#include "src/ui/localization/skillsLocalizationManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using QRN::Localization::localizationFileLoader;
using QRN::Localization::UIElementsLocalizationManager;

std::optional<std::unordered_map<std::string, std::string>> read(const std::string& text,
                                                                 const std::string& language) {
    localizationFileLoader loader;
    loader.loadText(text);
    return loader.GetDictionaryValues(language);
}

TEST(LocalizationTable, languageColumnsAndFieldRules) {
    engine::LogCapture log;
    const std::string table =
        "\xEF\xBB\xBF\"Key\",\"English UK\",\"English\",\"Spanish\"\r\n"
        "\"Start\",\"Begin\",\"Start\",\"Empezar\"\r\n"
        "\"Note\",\"a, b\",\"one, two\",\"uno, dos\"\n"
        "\"Quote\",\"x\",\"say \"\"hi\"\"\",\"di \"\"hola\"\"\"\n"
        "\"Lines\",\"x\",\"first\nsecond\",\"primera\nsegunda\"\n"
        "\"Start\",\"x\",\"Second start\",\"Otra\"\n"
        "\"Pad\", \"x\", \"x\",  \"hola  \"\n"
        "\"Short\",\"only\"\n"
        "\n"
        "\"Empty\",\"\",\"\",\"\"\n";
    auto spanish = read(table, "Spanish");
    ASSERT_TRUE(spanish);
    EXPECT_EQ(spanish->at("Start"), "Empezar");  // the first row of a key wins
    EXPECT_EQ(spanish->at("Note"), "uno, dos");  // a quoted comma does not split
    // Only the leading and trailing quotes go: a doubled quote inside stays doubled.
    EXPECT_EQ(spanish->at("Quote"), "di \"\"hola");
    EXPECT_EQ(read(table, "Spanish")->at("Pad"), "hola  ");  // leading blanks go, trailing stay
    // Every line feed ends a row, inside quotes too: the cut rows hold no "Lines" entry.
    EXPECT_EQ(spanish->count("Lines"), 0u);
    EXPECT_TRUE(
        log.contains("WARNING: localization table line 5 has an unmatched quote; its "
                     "texts may be cut wrongly"));
    EXPECT_EQ(spanish->count("Short"), 0u);  // too few fields: skipped
    EXPECT_EQ(spanish->at("Empty"), "");
    // "English UK" comes first from the left and holds "English".
    EXPECT_EQ(read(table, "English")->at("Start"), "Begin");
    // No title holds the language: no table at all.
    EXPECT_FALSE(read(table, "French"));
    // A header alone gives an empty table.
    auto headerOnly = read("\"Key\",\"English\"\r\n", "English");
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->empty());
}

// The header splits only at a quote, comma, quote: unquoted or spaced titles make one title, so
// there is no language column (every key then shows as itself), and the key column's own title
// is never taken for a language.
TEST(LocalizationTable, headersSplitOnlyBetweenQuotedTitles) {
    EXPECT_FALSE(read("Key,English\nStart,Begin\n", "English"));
    EXPECT_FALSE(read("\"Key\", \"English\"\n\"Start\", \"Begin\"\n", "English"));
    EXPECT_FALSE(read("\"English\",\"Spanish\"\n\"Start\",\"Empezar\"\n", "English"));
    EXPECT_EQ(read("\"English\",\"Spanish\"\n\"Start\",\"Empezar\"\n", "Spanish")->at("Start"),
              "Empezar");
}

TEST(LocalizationTable, aUtf16TableReadsAsUtf8) {
    const std::u16string text = u"\"Key\",\"Spanish\"\n\"Home\",\"Men\u00fa\"\n";
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    EXPECT_EQ(read(bytes, "Spanish")->at("Home"), "Men\xC3\xBA");
}

TEST(LocalizationTable, nothingLoadedIsReported) {
    engine::LogCapture log;
    localizationFileLoader loader;
    EXPECT_FALSE(loader.GetDictionaryValues("English"));
    EXPECT_TRUE(
        log.contains("WARNING: Dictionary not found when updating file, make sure to "
                     "create a localization file before"));
}

class LocalizationDomains : public testing_support::SceneFixture {
  protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                    ("localization_test_" + std::to_string(::getpid()));
    gameLanguageSelector* selector = nullptr;

    // The game's assets folder, put back for the tests that run after this one in the process.
    std::string assets = engine::Application::streamingAssetsPath();

    void SetUp() override {
        std::filesystem::create_directories(folder / "localization");
        engine::Application::setStreamingAssetsPath(folder.string());
        std::ofstream(folder / "localization" / "menus.csv")
            << "\"Key\",\"English\",\"Spanish\"\n\"Resume\",\"Resume\",\"Continuar\"\n";
        std::ofstream(folder / "localization" / "broken.csv")
            << "\"Key\",\"English\",\"Spanish\"\n\"Resume\",\"Resume\",\"Contin";
        engine::SceneObject& s = object(gameLanguageSelector::mainManagerName);
        selector = &s.addComponent<gameLanguageSelector>();
    }
    void TearDown() override {
        engine::Application::setStreamingAssetsPath(assets);
        std::filesystem::remove_all(folder);
    }

    UIElementsLocalizationManager& manager(const std::string& fileName) {
        engine::SceneObject& o = object("UI Localization");
        o.setActive(false);
        auto& m = o.addComponent<UIElementsLocalizationManager>();
        m.fileName = fileName;
        m.useResourcesPath = true;
        o.setActive(true);
        return m;
    }
};

TEST_F(LocalizationDomains, translatesForTheCurrentLanguageAndSwitches) {
    auto& m = manager("menus");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Resume"), "Resume");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Missing key"), "Missing key");
    selector->currentLanguage = "Spanish";
    m.updateLocalizationFileExternally();
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Resume"), "Continuar");
    // A language the table lacks: every key comes back as it is, with a warning.
    selector->currentLanguage = "French";
    m.updateLocalizationFileExternally();
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Resume"), "Resume");
    EXPECT_TRUE(
        log.contains("WARNING: the localization table \"menus\" has no column for the "
                     "language \"French\"; its texts are shown untranslated"));
}

TEST_F(LocalizationDomains, missingTablesAndManagersGiveTheKey) {
    // No manager of the skills domain: its keys come back unchanged.
    EXPECT_EQ(QRN::Localization::skillsLocalizationManager::GetLocalizedValue("Jump"), "Jump");
    manager("absent");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Resume"), "Resume");
    EXPECT_TRUE(
        log.contains("WARNING: the localization table \"absent\" was not found; texts "
                     "are shown untranslated"));
}

TEST_F(LocalizationDomains, aDamagedTableIsReportedAndReadAsFarAsItGoes) {
    selector->currentLanguage = "Spanish";
    manager("broken");
    // The unclosed quote is reported; the row cannot be split, so its key shows as itself.
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Resume"), "Resume");
    EXPECT_TRUE(
        log.contains("WARNING: localization table line 2 has an unmatched quote; its "
                     "texts may be cut wrongly"));
}

}  // namespace
