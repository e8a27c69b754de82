// Device prompts in the player's language: the name and action of the device the player stands
// at come from the interaction-text table, and a language picked in the menu rewrites the prompt
// at once; texts the table lacks, and every text while the selector asks for no translation,
// stand as the device gives them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/application.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/interactionObjectsLocalizationManager.h"
#include "src/ui/localization/simpleGameLanguageSelector.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class TranslatedDevicePrompt : public DevicesScene {
  protected:
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                    ("device_texts_test_" + std::to_string(::getpid()));
    std::string assets = engine::Application::streamingAssetsPath();
    gameLanguageSelector* selector = nullptr;
    simpleGameLanguageSelector* languageButton = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(folder / "localization");
        engine::Application::setStreamingAssetsPath(folder.string());
        std::ofstream(folder / "localization" / "devices.csv")
            << "\"Key\",\"English\",\"Spanish\"\n"
               "\"Door\",\"Door\",\"Puerta\"\n"
               "\"Open\",\"Open\",\"Abrir\"\n";
        DevicesScene::SetUp();
        selector = &objectWith<gameLanguageSelector>(gameLanguageSelector::mainManagerName);
        selector->languageNameList = {"English", "Spanish"};
        configured<QRN::Localization::interactionObjectsLocalizationManager>(
            "Interaction Localization", [](auto& m) {
                m.fileName = "devices";
                m.useResourcesPath = true;
            });
        languageButton = &objectWith<simpleGameLanguageSelector>("Spanish Button");
    }
    void TearDown() override {
        // The domain's table outlives its manager: later tests start with none.
        QRN::Localization::interactionObjectsLocalizationManager::state() = {};
        gameLanguageSelector::checkLanguageActiveValue = false;
        engine::Application::setStreamingAssetsPath(assets);
        std::filesystem::remove_all(folder);
    }

    void standAt(const std::string& name) {
        SceneObject& o = device(name, Vector3(0, 0, 1), 3);
        o.getComponent<deviceStringAction>()->deviceAction = "Open";
        settle();
        ASSERT_EQ(selectedName(), name);
    }
};

TEST_F(TranslatedDevicePrompt, PickingALanguageRewritesThePromptAtOnce) {
    standAt("Door");
    EXPECT_EQ(nameLabel->text, "Door");
    EXPECT_EQ(actionLabel->text, "Open");

    languageButton->setGameLanguage("Spanish");
    EXPECT_EQ(nameLabel->text, "Puerta");
    EXPECT_EQ(actionLabel->text, "Abrir");
}

TEST_F(TranslatedDevicePrompt, ANameTheTableLacksStandsAsTheDeviceGivesIt) {
    selector->currentLanguage = "Spanish";
    standAt("Crate");
    EXPECT_EQ(nameLabel->text, "Crate");
    EXPECT_EQ(actionLabel->text, "Abrir");
}

TEST_F(TranslatedDevicePrompt, WithoutTranslationsAskedEveryTextStands) {
    gameLanguageSelector::checkLanguageActiveValue = false;
    selector->currentLanguage = "Spanish";
    standAt("Door");
    EXPECT_EQ(nameLabel->text, "Door");
    EXPECT_EQ(actionLabel->text, "Open");
}

}  // namespace
