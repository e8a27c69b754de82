// Choosing the language: the selector reloads the tables and rewrites every localized element,
// inactive ones included; the device's language at start; the element kinds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/devices/deviceStringAction.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/attachmentLocalizationUpdater.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/languageCheckerDropdownElement.h"
#include "src/ui/localization/languageCheckerUIElement.h"
#include "src/ui/localization/languageElementDeviceChecker.h"
#include "src/ui/localization/languagePrefabChecker.h"
#include "src/ui/localization/simpleGameLanguageSelector.h"
#include "src/ui/localization/weaponNameLocalizationUpdater.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using QRN::Localization::languageCheckerUIElement;

// A small table with two languages is written to a temporary folder, which stands in for the
// game's assets while a test runs. A choice made on the selector reloads that table and then
// passes through the scene's elements, each of which looks up its own key or its own list of
// texts. The assets path and the environment belong to the whole process, so they are put back
// after each test.
class LanguageSelection : public testing_support::SceneFixture {
  protected:
    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                    ("language_test_" + std::to_string(::getpid()));
    gameLanguageSelector* selector = nullptr;

    // The game's assets folder, put back for the tests that run after this one in the process.
    std::string assets = engine::Application::streamingAssetsPath();

    // The order matters: the table must be on disk and the assets path set before the localization
    // manager wakes.
    void SetUp() override {
        std::filesystem::create_directories(folder / "localization");
        engine::Application::setStreamingAssetsPath(folder.string());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything reads the file.
        std::ofstream(folder / "localization" / "menus.csv")
            << "\"Key\",\"English\",\"Spanish\"\n\"Resume\",\"Resume\",\"Continuar\"\n"
               "\"Quality\",\"Quality\",\"Calidad\"\n\"Low\",\"Low\",\"Baja\"\n";
        // Other components find the selector by this object name, as the language button's front
        // does.
        SceneObject& s = object(gameLanguageSelector::mainManagerName);
        selector = &s.addComponent<gameLanguageSelector>();
        selector->languageNameList = {"English", "Spanish"};
        SceneObject& o = object("UI Localization");
        // Kept inactive until the file name is set, so that the manager does not wake with an
        // empty configuration.
        o.setActive(false);
        auto& m = o.addComponent<QRN::Localization::UIElementsLocalizationManager>();
        m.fileName = "menus";
        m.useResourcesPath = true;
        o.setActive(true);
    }
    void TearDown() override {
        engine::Application::setStreamingAssetsPath(assets);
        std::filesystem::remove_all(folder);
        // Some tests set this variable for the whole process; removing it when it was not set does
        // no harm.
        unsetenv("LC_ALL");
    }

    engine::Text& text(const char* name, const char* shown, SceneObject* parent = nullptr) {
        SceneObject& o = object(name, parent ? &parent->transform() : nullptr);
        auto& t = o.addComponent<engine::Text>();
        t.text = shown;
        return t;
    }
};

TEST_F(LanguageSelection, ALanguageChangeReachesInactiveElementsAndKeepsTheirKeys) {
    SceneObject& panel = object("Closed Panel");
    engine::Text& label = text("Resume Label", "Resume", &panel);
    label.sceneObject().addComponent<languageCheckerUIElement>();
    // With its parent inactive, the label can be reached only by a search that includes inactive
    // objects.
    panel.setActive(false);
    // An element with its own texts and no entry for the language keeps its text.
    engine::Text& own = text("Own Label", "Hello");
    auto& ownElement = own.sceneObject().addComponent<languageCheckerUIElement>();
    // This element reads its own list instead of the table, and the list has an entry for Spanish
    // only.
    ownElement.useLanguageLocalizationManager = false;
    ownElement.UIElementLanguageInfoList = {{"Spanish", "Hola", ""}};

    selector->setGameLanguage("Spanish");
    EXPECT_EQ(label.text, "Continuar");
    EXPECT_EQ(own.text, "Hola");
    EXPECT_TRUE(selector->languageUpdatedBySettings);
    // The label now reads "Continuar", which is no key in the table. Going back works only because
    // the element looks up the key it kept, not the text on show.
    selector->setGameLanguage("English");
    EXPECT_EQ(label.text, "Resume") << "the key captured first stays the key";
    EXPECT_EQ(own.text, "Hola");

    // Refused: an empty name, or selection switched off; the name alone reloads nothing.
    selector->setGameLanguage("");
    selector->languageSelectionEnabled = false;
    selector->setGameLanguage("Spanish");
    EXPECT_EQ(selector->currentLanguage, "English");
    selector->setCurrentLanguage("Spanish");
    EXPECT_EQ(label.text, "Resume");
    // The buttons' front finds the selector by itself.
    selector->languageSelectionEnabled = true;
    object("Language Button").addComponent<simpleGameLanguageSelector>().setGameLanguage("Spanish");
    EXPECT_EQ(label.text, "Continuar");
}

TEST_F(LanguageSelection, TheDevicesLanguageIsTakenAtStartUnlessTheSettingsChoseFirst) {
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    EXPECT_EQ(gameLanguageSelector::getSystemLanguageName(), "Spanish");
    selector->checkSystemLanguageOnStart = true;
    std::string announced;
    // The listener writes to a local variable by reference, so the event must fire before the test
    // returns.
    selector->eventOnLanguageCheckAtStart.addListener([&](std::string l) { announced = l; });
    engine::Text& label = text("Resume Label", "Resume");
    label.sceneObject().addComponent<languageCheckerUIElement>();
    // 18 / 60 = 0.3 s, before the delayed check.
    step(18);
    EXPECT_EQ(selector->currentLanguage, "English") << "not before 0.4 s";
    // 48 / 60 = 0.8 s in total, well past it.
    step(12);
    EXPECT_EQ(selector->currentLanguage, "Spanish");
    EXPECT_EQ(announced, "Spanish");
    EXPECT_EQ(label.text, "Continuar");
}

TEST_F(LanguageSelection, ASystemLanguageOffTheListFallsBackToEnglish) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    selector->checkSystemLanguageOnStart = true;
    // Starting from Spanish makes the fallback visible as a change, and not just as a default left
    // alone.
    selector->currentLanguage = "Spanish";
    step(40);
    EXPECT_EQ(selector->currentLanguage, "English");
}

TEST_F(LanguageSelection, AChoiceMadeWithinTheFirstMomentWins) {
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    selector->checkSystemLanguageOnStart = true;
    // About 0.08 s: the system-language check is still pending when the player chooses.
    step(5);
    selector->setGameLanguage("Spanish");
    // 45 steps make 0.75 s, so the check's time has passed; had it applied the device's language,
    // the result would be English.
    step(40);
    EXPECT_EQ(selector->currentLanguage, "Spanish");
}

TEST_F(LanguageSelection, ADropdownKeepsItsChoiceSilentlyAndObjectsFollowTheLanguage) {
    SceneObject& listObject = object("Quality List");
    // The keys have to be in place before the first enable, which turns them into the list's
    // options.
    listObject.setActive(false);
    auto& list = listObject.addComponent<engine::Dropdown>();
    auto& element = listObject.addComponent<languageCheckerDropdownElement>();
    element.localizationKeys = {"Low", "Quality"};
    listObject.setActive(true);
    ASSERT_EQ(list.options.size(), 2u);
    // Chosen before the listener is added, so the counter sees only what the language change
    // causes.
    list.setValue(1);
    int notified = 0;
    list.onValueChanged.addListener([&](int) { ++notified; });

    SceneObject& english = object("English Sign");
    SceneObject& spanish = object("Spanish Sign");
    auto& signs = object("Signs").addComponent<QRN::Localization::languagePrefabChecker>();
    signs.prefabLanguageInfoList = {{"English", &english}, {"Spanish", &spanish}};

    selector->setGameLanguage("Spanish");
    EXPECT_EQ(list.options[0].text, "Baja");
    EXPECT_EQ(list.value(), 1);
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(english.activeSelf());
    EXPECT_TRUE(spanish.activeSelf());
    // Called on the element directly; the selector's own language remains Spanish.
    signs.updateLanguageOnElement("ENGLISH");
    EXPECT_TRUE(english.activeSelf()) << "languages compare without case";
    // A language without an entry turns every listed object off, with no fallback to the one shown
    // before.
    signs.updateLanguageOnElement("German");
    EXPECT_FALSE(english.activeSelf());
    EXPECT_FALSE(spanish.activeSelf());
}

TEST_F(LanguageSelection, ADevicesNameAndPromptComeFromItsEntries) {
    SceneObject& door = object("Door");
    auto& prompt = door.addComponent<deviceStringAction>();
    prompt.deviceName = "Door";
    auto& element = door.addComponent<languageElementDeviceChecker>();
    element.mainDeviceStringAction = &prompt;
    // Each entry holds the language, the device's name and its action, in that order.
    element.UIElementLanguageInfoList = {{"Spanish", "Puerta", "Abrir"}};
    selector->setGameLanguage("Spanish");
    EXPECT_EQ(prompt.deviceName, "Puerta");
    EXPECT_EQ(prompt.getDeviceAction(), "Abrir");
    selector->setGameLanguage("English");
    EXPECT_EQ(prompt.deviceName, "Puerta") << "no entry: unchanged";
}

TEST_F(LanguageSelection, LabelUpdatersWaitHalfASecondOnTheirFirstEnableOnly) {
    // The label does not exist yet, so its translation has to come from its own updater and not
    // from this change.
    selector->setGameLanguage("Spanish");
    SceneObject& tag = object("Scope Label");
    tag.setActive(false);
    engine::Text& label = tag.addComponent<engine::Text>();
    label.text = "Quality";
    auto& updater = tag.addComponent<QRN::Localization::attachmentLocalizationUpdater>();
    tag.setActive(true);
    // 20 / 60 = 0.33 s, inside the first wait.
    step(20);
    EXPECT_EQ(label.text, "Quality");
    // 35 / 60 = 0.58 s, past the half second.
    step(15);
    EXPECT_EQ(label.text, "CALIDAD") << "upper case by default";
    EXPECT_TRUE(updater.localizationKeyAssigned);
    tag.setActive(false);
    // This text is no key, so the translation can come back only from the key stored at the first
    // enable.
    label.text = "changed";
    tag.setActive(true);
    EXPECT_EQ(label.text, "CALIDAD") << "at once on a later enable";

    // A weapon's label takes the key the weapon gives it, at once.
    SceneObject& name = object("Weapon Name");
    engine::Text& weaponLabel = name.addComponent<engine::Text>();
    auto& weapon = name.addComponent<QRN::Localization::weaponNameLocalizationUpdater>();
    weapon.SetWeaponKey("Resume");
    EXPECT_EQ(weaponLabel.text, "Continuar");
}

}  // namespace
