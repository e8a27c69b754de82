// The options as the options quick save ("playerOptionsAutoSave.json") gives them when the level
// starts: a value its widget cannot give (a look of 40, -3 or 0, a list choice past its end) is
// held to the widget's range with a warning, and what the game applies is what the widget shows.
// The Options screen's Reset then gives every option the game's own default, whatever an earlier
// build was set to.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/player/playerOptions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/optionsEditorCanvas.h"
#include "engine/audio/audioListener.h"
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/save/system/savedAmount.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/optionsScreens.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::KeyCode;

// One option as the file gives it: a slider's value, or a drop-down's choice.
struct SavedOption {
    // Goes into the JSON between quotes with no escaping, so a name must hold no quote mark or
    // backslash.
    const char* name;
    // Every record carries both a slider value and a choice; a test sets the one its option uses
    // and leaves the other at 0.
    float slider;
    int choice;
};

// Builds the save text by hand, with the scroll bar fixed at true and the toggle at false for
// every option. An empty list gives {"optionsList": []}, and options left out of the list are
// simply absent from the file.
std::string quickSave(const std::vector<SavedOption>& options) {
    std::string text = "{\"optionsList\": [";
    for (std::size_t i = 0; i < options.size(); ++i) {
        const SavedOption& o = options[i];
        // The comma goes before each record but the first, so two options give {...},{...} with
        // none trailing.
        text += std::string(i ? "," : "") + "{\"optionName\": \"" + o.name +
                "\", \"currentScrollBarValue\": true, \"currentSliderValue\": " +
                savedAmount::text(o.slider) +
                ", \"currentToggleValue\": false, \"currentDropDownValue\": " +
                std::to_string(o.choice) + "}";
    }
    return text + "]}";
}

class OptionsFromTheirFiles : public testing_support::DemoLevelFixture {
  protected:
    testing_support::TestSaveFolder folder{"options_files"};
    // Holds a reference to the engine of the base fixture, which is constructed before this
    // member.
    testing_support::OptionsHands hands{engine};

    // The language, the quality level, the volume and the level areas are global and outlive the
    // test, so they are put back here for whichever test runs next. The selector is checked for
    // null before the language is set.
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        content::setLevelAreasOnly({});
        engine::QualitySettings::setQualityLevel(3);
        engine::AudioListener::setVolume(1);
        MobileGlobalVolume::ResetSettingsCache();
    }

    // The level built with the quick save holding `options`.
    void startWith(const std::vector<SavedOption>& options) {
        // The order in here matters: cached settings are dropped first, the file is written next,
        // and only then is the level built, since the options are read as it starts.
        MobileGlobalVolume::ResetSettingsCache();
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only startWith,
        // not the test that called it.
        ASSERT_TRUE(engine::Files::writeAtomic(
            engine::Files::join(engine::Application::persistentDataPath(),
                                "playerOptionsAutoSave.json"),
            quickSave(options)));
        content::setLevelAreasOnly({"damage"});
        // The base SetUp is what builds the level, and it runs here because the empty SetUp
        // override below keeps the test framework from running it before the file exists.
        DemoLevelFixture::SetUp();
        step(40);
    }
    void SetUp() override {}

    playerOptionsEditorSystem& editor() const {
        return *player->getComponent<playerComponentsManager>()->mainPlayerOptionsEditorSystem;
    }
    // Looks the option up by name on each call. The index is cast to an unsigned type, so a
    // negative one would turn into a huge number and at() would throw instead of reading out of
    // bounds.
    const playerOptionsEditorInfo::optionInfo& option(const char* name) const {
        return editor().optionInfoList.at(
            static_cast<std::size_t>(content::optionIndex(editor(), name)));
    }
    // Matches any part of a logged line, which lets a table row give the whole warning or just a
    // telling piece of it.
    bool warned(const std::string& text) const {
        for (const std::string& m : log.messages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
};

struct BadValue {
    const char* option;
    float slider;
    int choice;
    // A choice is kept here as a float too and cast back to int where it is compared; small whole
    // numbers such as 5 survive that exactly.
    float held;  // the slider's value, or the choice, the option is held to
    const char* warning;
};

// Adds the parameter to the fixture, so TEST_P can run once for each BadValue while the plain
// TEST_F tests keep using the base class.
class OptionsFromTheirFilesBadValues : public OptionsFromTheirFiles,
                                       public testing::WithParamInterface<BadValue> {};

TEST_P(OptionsFromTheirFilesBadValues, AreHeldToWhatTheWidgetGivesWithAWarning) {
    const BadValue& bad = GetParam();
    startWith({{bad.option, bad.slider, bad.choice}});
    const auto& o = option(bad.option);
    EXPECT_TRUE(warned(bad.warning)) << bad.option;
    // The option itself says which widget it has, and that decides whether held is read as a
    // slider value or as a list index.
    if (o.useSlider) {
        // The stored value, the widget and the text beside it are checked apart, since any one of
        // them could keep the file's value while the others are held.
        EXPECT_FLOAT_EQ(o.currentSliderValue, bad.held);
        EXPECT_FLOAT_EQ(o.slider->value(), bad.held);
        EXPECT_EQ(o.sliderText->text, playerOptionsEditorSystem::sliderValueText(bad.held));
    } else {
        EXPECT_EQ(o.currentDropDownValue, static_cast<int>(bad.held));
        EXPECT_EQ(o.dropDown->value(), static_cast<int>(bad.held));
    }
    // What the game applied is what the widget shows.
    const std::string name = bad.option;
    const auto* router = player->getComponent<playerInputManager>();
    if (name == content::kLookOption) {
        EXPECT_FLOAT_EQ(router->rightTouchSensitivity, bad.held);
        // The mouse's sensitivity need only be above zero, so that a saved 0 or -3 can neither
        // freeze nor reverse the look.
        EXPECT_GT(router->mouseSensitivity, 0.0f);
    }
    if (name == content::kQualityOption) {
        EXPECT_EQ(engine::QualitySettings::getQualityLevel(), static_cast<int>(bad.held));
    }
    if (name == content::kLanguageOption) {
        ASSERT_NE(gameLanguageSelector::Instance(), nullptr);
        // Choice 0 is English and choice 1 is Spanish, so the saved choice 3 is held to 1 and the
        // game must be in Spanish.
        EXPECT_EQ(gameLanguageSelector::Instance()->currentLanguage,
                  bad.held == 0 ? "English" : "Spanish");
    }
}

// The rows go past both ends of a range: a look of 40 is held to 2 and one of -3 to 0.2, a quality
// of 42 to 5 and one of -7 to 0. The first row of each kind spells out the full warning, range
// included.
INSTANTIATE_TEST_SUITE_P(
    Values, OptionsFromTheirFilesBadValues,
    testing::Values(
        BadValue{content::kLookOption, 40, 0, content::kLookFastest,
                 "the options give Look Sensitivity the value 40, which its slider cannot give "
                 "(0.2 to 2); it takes 2"},
        BadValue{content::kLookOption, -3, 0, content::kLookSlowest, "it takes 0.2"},
        BadValue{content::kLookOption, 0, 0, content::kLookSlowest, "the value 0, which"},
        BadValue{content::kHudSizeOption, 9, 0, 1.25f, "HUD Size the value 9"},
        BadValue{content::kViewDistanceOption, 5, 0, content::kViewDistanceNearest,
                 "View Distance the value 5"},
        BadValue{content::kVolumeOption, -1, 0, 0.0001f, "Master Volume the value -1"},
        BadValue{content::kQualityOption, 0, 42, 5,
                 "the options give Graphics Quality the choice 42, which its list does not "
                 "hold (0 to 5); it takes 5"},
        BadValue{content::kQualityOption, 0, -7, 0, "Graphics Quality the choice -7"},
        BadValue{content::kLanguageOption, 0, 3, 1, "Language the choice 3"}),
    [](const testing::TestParamInfo<BadValue>& info) {
        // The test's name joins option, slider and choice, which must differ between rows because
        // duplicate names are refused. The slider is cut to a whole number, so 1.2 and 1.7 for the
        // same option would collide.
        std::string name = std::string(info.param.option) + "_" +
                           std::to_string(static_cast<int>(info.param.slider)) + "_" +
                           std::to_string(info.param.choice);
        // Test names may hold only letters, digits and underscores, so "Graphics Quality_0_-7"
        // becomes "Graphics_Quality_0__7". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The counterpart to the bad values: 1.5 lies within 0.2 to 2 and choice 2 within 0 to 5, so both
// must pass through unchanged.
TEST_F(OptionsFromTheirFiles, ValuesWithinTheWidgetsStandAsTheFileGivesThemWithNoWarning) {
    startWith({{content::kLookOption, 1.5f, 0}, {content::kQualityOption, 0, 2}});
    EXPECT_FLOAT_EQ(option(content::kLookOption).slider->value(), 1.5f);
    EXPECT_FLOAT_EQ(player->getComponent<playerInputManager>()->rightTouchSensitivity, 1.5f);
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), 2);
    // Searches for the opening words of the warning, so a complaint about any option fails the
    // test, not just one about the two that were saved.
    EXPECT_FALSE(warned("WARNING: the options give"));
}

TEST_F(OptionsFromTheirFiles, ResetGivesEveryOptionTheGamesOwnDefault) {
    // The quality an earlier build left in force is not the default Reset gives.
    engine::QualitySettings::setQualityLevel(1);
    // The look, HUD size and volume saved here all differ from the 1 expected after Reset, so
    // those checks cannot pass on values that were never touched.
    startWith({{content::kLookOption, 1.8f, 0},
               {content::kHudSizeOption, 0.7f, 0},
               {content::kViewDistanceOption, 200, 0},
               {content::kVolumeOption, 0.3f, 0},
               {content::kQualityOption, 0, 1}});
    // Confirms the saved level is in force before Reset is clicked.
    ASSERT_EQ(engine::QualitySettings::getQualityLevel(), 1);
    hands.press(KeyCode::Escape);
    ASSERT_TRUE(player->getComponent<menuPause>()->gamePaused);
    hands.click("Pause Options Button");
    hands.click("Options Settings Reset Button");

    EXPECT_FLOAT_EQ(option(content::kLookOption).slider->value(), 1);
    EXPECT_FLOAT_EQ(player->getComponent<playerInputManager>()->rightTouchSensitivity, 1);
    EXPECT_FLOAT_EQ(option(content::kHudSizeOption).slider->value(), 1);
    EXPECT_FLOAT_EQ(option(content::kViewDistanceOption).slider->value(),
                    content::kViewDistanceFarthest);
    EXPECT_FLOAT_EQ(option(content::kVolumeOption).slider->value(), 1);
    // The expected level is read from a freshly made QualityState, not written as a number, so the
    // test follows the engine's default if that changes.
    EXPECT_EQ(option(content::kQualityOption).dropDown->value(), engine::QualityState().level);
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), engine::QualityState().level);
    // The language, the shadows and the effects were not in the saved file; Reset must still leave
    // them at the first language and switched on.
    EXPECT_EQ(option(content::kLanguageOption).dropDown->value(), 0);
    EXPECT_EQ(option(content::kShadowsOption).scrollBar->value(), 1.0f);
    EXPECT_EQ(option(content::kEffectsOption).scrollBar->value(), 1.0f);
}

// A language and a quality chosen and saved, the game started again: once the Options open, the
// rows show the language the game is in and the level in force, on the pause menu and on the
// home menu alike.
struct SavedChoices {
    // An index into the language list, where languageShown is the caption expected for it.
    int language;
    const char* languageShown;
    int quality;
};
constexpr SavedChoices kSavedChoices[] = {{1, "Español", 2}, {0, "English", 1}};

// Tells the rows apart only by zero or non-zero language, so a third row would repeat a name and
// be refused.
std::string savedChoicesName(const testing::TestParamInfo<SavedChoices>& info) {
    return info.param.language ? "Spanish" : "English";
}

// Called for both menus, and again after each is reopened; where says in a failure message which
// of those it was.
void expectRowsShow(const SavedChoices& saved, const std::string& where) {
    // A missing, hidden or captionless drop-down gives "(no row)", so the comparison fails with a
    // readable text instead of following a null pointer.
    const auto captionOf = [](const char* row) -> std::string {
        const engine::SceneObject* box = engine::SceneObject::find(std::string(row) + " Drop Down");
        const auto* list = box ? box->getComponent<engine::Dropdown>() : nullptr;
        if (!list || !box->activeInHierarchy() || !list->captionText) return "(no row)";
        return list->captionText->text;
    };
    EXPECT_EQ(captionOf(content::kLanguageOption), saved.languageShown) << where;
    const engine::SceneObject* quality =
        engine::SceneObject::find(std::string(content::kQualityOption) + " Drop Down");
    ASSERT_NE(quality, nullptr) << where;
    const auto& list = *quality->getComponent<engine::Dropdown>();
    EXPECT_EQ(list.value(), saved.quality) << where;
    // The quality caption is compared with the list's own entry at the saved index, so the level
    // names are not repeated here. It catches a list whose value is right but whose caption is
    // stale.
    EXPECT_EQ(captionOf(content::kQualityOption),
              list.options.at(static_cast<std::size_t>(saved.quality)).text)
        << where;
}

class PauseRowsFromTheirFiles : public OptionsFromTheirFiles,
                                public testing::WithParamInterface<SavedChoices> {};

TEST_P(PauseRowsFromTheirFiles, ShowTheChoicesTheFileGave) {
    const SavedChoices& saved = GetParam();
    // Both choices are saved together, so one level start has to restore the two of them.
    startWith({{content::kLanguageOption, 0, saved.language},
               {content::kQualityOption, 0, saved.quality}});
    hands.press(KeyCode::Escape);
    ASSERT_TRUE(player->getComponent<menuPause>()->gamePaused);
    hands.click("Pause Options Button");
    expectRowsShow(saved, "the pause menu's options");
    // Shut and opened again, the rows still show them.
    hands.click("Options Back Button");
    // Opening a second time catches rows that are right at first but get overwritten when the
    // screen closes or is shown again.
    hands.click("Pause Options Button");
    expectRowsShow(saved, "the pause menu's options, opened again");
    if (saved.language != 0) {
        ASSERT_NE(gameLanguageSelector::Instance(), nullptr);
        EXPECT_EQ(gameLanguageSelector::Instance()->currentLanguage, "Spanish");
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, PauseRowsFromTheirFiles, testing::ValuesIn(kSavedChoices),
                         savedChoicesName);

// Starts from the plain scene fixture, since the home menu has no player or level; the test loads
// the scene itself once the file is written.
class HomeOptionsFromTheirFiles : public testing_support::SceneFixture,
                                  public testing::WithParamInterface<SavedChoices> {
  protected:
    testing_support::TestSaveFolder folder{"home_options_files"};
    testing_support::OptionsHands hands{engine};
    // Static, so one vector serves every run of the suite and has to be cleared before the scenes
    // are registered again.
    static inline std::vector<std::string> lines;

    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        engine::QualitySettings::setQualityLevel(3);
    }
};

TEST_P(HomeOptionsFromTheirFiles, TheRowsShowTheChoicesTheFileGave) {
    const SavedChoices& saved = GetParam();
    // Written before the scenes are registered and the menu is loaded, so the saved choices are
    // already there when the menu starts.
    ASSERT_TRUE(
        engine::Files::writeAtomic(engine::Files::join(engine::Application::persistentDataPath(),
                                                       "playerOptionsAutoSave.json"),
                                   quickSave({{content::kLanguageOption, 0, saved.language},
                                              {content::kQualityOption, 0, saved.quality}})));
    lines.clear();
    content::registerDemoScenes(lines);
    engine::SceneManager::loadScene("MainMenu");
    // One frame lets the loaded scene come up so its pilots can be found; they are switched off
    // before the longer wait, in which they could act.
    step(1);
    // The player's hand, not the menus' pilot, which would start the game.
    for (content::MenuPilot* pilot : engine::findObjectsOfType<content::MenuPilot>())
        pilot->setEnabled(false);
    step(60);
    hands.click("Options Button");
    ASSERT_TRUE(hands.shown("Options"));
    expectRowsShow(saved, "the home menu's options");
    hands.click("Back Button");
    hands.click("Options Button");
    expectRowsShow(saved, "the home menu's options, opened again");
}

// Uses the same table as the pause menu's suite, so both menus are held to the same choices and
// captions.
INSTANTIATE_TEST_SUITE_P(Choices, HomeOptionsFromTheirFiles, testing::ValuesIn(kSavedChoices),
                         savedChoicesName);

}  // namespace
