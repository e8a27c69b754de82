// Translation tables: the CSV grammar of the language columns, and the domains' lookups with
// their fallbacks to the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "src/ui/UIElementsLocalizationManager.h"
#include "src/ui/gameLanguageSelector.h"
#include "src/ui/localizationFileLoader.h"
#include "src/ui/skillsLocalizationManager.h"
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
    const std::string table =
        "\xEF\xBB\xBF\"Key\",\"English UK\",\"English\",\"Spanish\"\r\n"
        "\"Start\",\"Begin\",\"Start\",\"Empezar\"\r\n"
        "\"Note\",\"a, b\",\"one, two\",\"uno, dos\"\n"
        "\"Quote\",\"x\",\"say \"\"hi\"\"\",\"di \"\"hola\"\"\"\n"
        "\"Lines\",\"x\",\"first\nsecond\",\"primera\nsegunda\"\n"
        "\"Start\",\"x\",\"Second start\",\"Otra\"\n"
        "\"Short\",\"only\"\n"
        "\n"
        "\"Empty\",\"\",\"\",\"\"\n";
    auto spanish = read(table, "Spanish");
    ASSERT_TRUE(spanish);
    EXPECT_EQ(spanish->at("Start"), "Empezar");  // the first row of a key wins
    EXPECT_EQ(spanish->at("Note"), "uno, dos");  // a quoted comma does not split
    EXPECT_EQ(spanish->at("Quote"), "di \"hola\"");
    EXPECT_EQ(spanish->at("Lines"), "primera\nsegunda");  // a quoted line end stays in the text
    EXPECT_EQ(spanish->count("Short"), 0u);               // too few fields: skipped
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
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "localization_test";
    gameLanguageSelector* selector = nullptr;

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
    void TearDown() override { std::filesystem::remove_all(folder); }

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
    // The unclosed quote is reported; the row's text runs to the end of the file.
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Resume"), "Contin");
    EXPECT_FALSE(log.entries().empty());
}

}  // namespace
