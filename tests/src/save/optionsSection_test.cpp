// The options section and its quick save: options saved per slot and given back only for the
// kinds each option uses now, the quick save written at a change and read when the section is
// created, a damaged quick save refused with a warning, and the slot file against mono.
#include <limits>

#include "engine/core/debug.h"
#include "engine/io/preferences.h"
#include "engine/ui/dropdown.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/save/records/playerOptionsEditorInfo.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

using option = playerOptionsEditorInfo::optionInfo;

// Options start as scroll bars set on; these are plain sliders and toggles.
option plain(const std::string& name) {
    option o;
    o.Name = name;
    o.useScrollBar = false;
    // The flag is cleared because it is saved with every option whatever its kind: the expected
    // texts of the quick save and of mono both list currentScrollBarValue as false.
    o.currentScrollBarValue = false;
    return o;
}

option slider(const std::string& name, float value) {
    option o = plain(name);
    o.Name = name;
    o.useSlider = true;
    o.currentSliderValue = value;
    return o;
}

option toggle(const std::string& name, bool value) {
    option o = plain(name);
    o.Name = name;
    o.useToggle = true;
    o.currentToggleValue = value;
    return o;
}

// Each test calls build itself instead of a common SetUp, since some must put a file in place or
// prepare dropdowns first. Until then editor and section are null. Both belong to the scene object
// "Hero", so they are valid only while it lives, and a second build points them at the new parts.
class OptionsSection : public SaveScene {
  protected:
    std::string optionsFile() const { return saveFolder() + "Player Options 3-01.txt"; }
    // The section finds this path by itself, whereas the path of the slot file is handed to it in
    // each save and load call.
    std::string quickFile() const { return folder + "/playerOptionsAutoSave.json"; }

    playerOptionsEditorInfo* editor = nullptr;
    savePlayerOptionsInfo* section = nullptr;

    // A character with the options editor and the section (which reads the quick save as it
    // is created, when there is one).
    void build(std::vector<option> options) {
        SceneObject& hero = object("Hero");
        // The object stays inactive while its parts are added and joined, so that whatever they
        // run on activation finds the option list filled and both references set. Activating
        // earlier would let the quick save be read with no editor to receive it.
        hero.setActive(false);
        editor = &hero.addComponent<playerOptionsEditorInfo>();
        editor->optionInfoList = std::move(options);
        section = &hero.addComponent<savePlayerOptionsInfo>();
        // The two parts need each other: the section saves from and loads into the editor's list,
        // and a change reported to the editor ends in the section's quick save.
        section->mainPlayerOptionsEditorSystem = editor;
        editor->mainSavePlayerOptionsInfo = section;
        hero.setActive(true);
    }
};

TEST_F(OptionsSection, OptionsComeBackOnlyForTheKindsTheyUseNow) {
    build({slider("Volume", 0.25f), slider("Brightness", 0.8f), toggle("Subtitles", true)});
    editor->optionInfoList[0].currentToggleValue = true;  // saved along, though unused
    // The first two arguments are the slot number and the player ID, the same pair the load must
    // name to find these options again.
    section->saveGameContent(1, 0, optionsFile(), false, false);

    // Volume is a toggle now, Brightness is gone, a new option and a second "Subtitles" came.
    editor->optionInfoList = {toggle("Volume", false), toggle("Subtitles", false),
                              toggle("Subtitles", false), slider("Field Of View", 70)};
    section->loadGameContent(1, 0, optionsFile(), false);
    EXPECT_TRUE(editor->optionInfoList[0].currentToggleValue);
    // The slot holds 0.25 for Volume, but the option is a toggle now, so only its toggle value is
    // taken and the slider value stays at its initial 0.
    EXPECT_FLOAT_EQ(editor->optionInfoList[0].currentSliderValue, 0);
    EXPECT_FALSE(editor->optionInfoList[1].currentToggleValue);  // the later one takes it
    EXPECT_TRUE(editor->optionInfoList[2].currentToggleValue);
    // The slot has no entry of this name, so the option keeps the 70 it was built with; the saved
    // Brightness finds no option and is dropped.
    EXPECT_FLOAT_EQ(editor->optionInfoList[3].currentSliderValue, 70);
    EXPECT_TRUE(editor->isLoadingGame);
}

TEST_F(OptionsSection, ASliderValueThatIsNoNumberKeepsTheOptionsOwn) {
    build({slider("Volume", 0.25f), slider("Sensitivity", 2), toggle("Subtitles", false)});
    section->saveGameContent(1, 0, optionsFile(), false, false);
    std::vector<persistancePlayerOptionsListBySaveSlotInfo> slots;
    // The file is read back, altered and written again, which gives a well-formed slot with bad
    // values inside. The entries stand in the editor's order, so 0 is Volume, 1 Sensitivity and 2
    // Subtitles.
    ASSERT_EQ(saveFileStore::readList(optionsFile(), slots), saveFileStore::readState::loaded);
    auto& saved = slots.at(0).playerOptionsList.at(0).optionsList;
    saved.at(0).currentSliderValue = std::numeric_limits<float>::quiet_NaN();
    // This one is a finite number, so a check for NaN alone would let it through.
    saved.at(1).currentSliderValue = -1e30f;
    saved.at(2).currentToggleValue = true;
    ASSERT_TRUE(saveFileStore::writeList(optionsFile(), std::move(slots), 0));

    // Moved away from the 0.25 it was first saved with, so the check below shows the value held at
    // the load is the one kept.
    editor->optionInfoList[0].currentSliderValue = 0.5f;
    log.clear();
    section->loadGameContent(1, 0, optionsFile(), false);
    EXPECT_FLOAT_EQ(editor->optionInfoList[0].currentSliderValue, 0.5f);
    EXPECT_FLOAT_EQ(editor->optionInfoList[1].currentSliderValue, 2);
    EXPECT_TRUE(editor->optionInfoList[2].currentToggleValue);  // the rest of the slot loads
    EXPECT_TRUE(
        warned("the saved options give Volume the value nan, which the game "
               "never saves; it keeps its own 0.5"));
    EXPECT_TRUE(warned("Sensitivity the value -1e+30"));
}

TEST_F(OptionsSection, ASlotWithoutOptionsOrSlotMinusOneChangesNothing) {
    build({slider("Volume", 0.25f)});
    section->saveGameContent(0, 0, optionsFile(), false, false);
    for (int slot : {-1, 4}) {
        // Slot 0 holds 0.25, so a load that fell back to the one slot in the file would show here.
        editor->optionInfoList[0].currentSliderValue = 0.5f;
        section->loadGameContent(slot, 0, optionsFile(), false);
        EXPECT_FLOAT_EQ(editor->optionInfoList[0].currentSliderValue, 0.5f);
        EXPECT_FALSE(editor->isLoadingGame);
    }
}

// The frame-rate option gives way to the limit the frame-rate limiter keeps in the preferences,
// whatever the slot held; an unknown limit gives the limiter's default index. Without the
// preference the loaded index stays. Either way the line says which.
TEST_F(OptionsSection, TheFrameRateOptionTakesTheLimitKeptInThePreferences) {
    // This dropdown is shared by the limiter and the "Frame Rate" option, while "Quality" gets one
    // of its own. Both options are saved with index 2, so a limit applied to the wrong one would
    // be seen.
    auto& dropdown = object("Frame Rate Dropdown").addComponent<engine::Dropdown>();
    auto& locker = object("Fps Locker").addComponent<MobileFpsLocker>();
    locker.fpsDropdown = &dropdown;
    option frameRate = plain("Frame Rate");
    frameRate.useDropDown = true;
    frameRate.dropDown = &dropdown;
    frameRate.currentDropDownValue = 2;
    option other = plain("Quality");
    other.useDropDown = true;
    other.dropDown = &object("Quality Dropdown").addComponent<engine::Dropdown>();
    other.currentDropDownValue = 2;
    build({other, frameRate});
    section->saveGameContent(0, 0, optionsFile(), false, false);
    struct Case {
        int stored;  // 0: no preference
        int index;
        const char* line;
    };
    for (const Case c :
         {Case{0, 2, "FPS from JSON (no PlayerPrefs): index=2"},
          Case{120, 3, "FPS PRIORITY PlayerPrefs: value=120, index=3"},
          Case{75, locker.defaultFpsIndex, "FPS PRIORITY PlayerPrefs: value=75, index=1"}}) {
        SCOPED_TRACE(c.stored);
        // The key is removed first so that no case sees the limit of the one before; with 0 stored
        // it stays absent and the slot's index 2 stands. A stored 120 gives index 3 instead.
        engine::Preferences::deleteKey(MobileFpsLocker::PREFS_KEY);
        if (c.stored) engine::Preferences::setInt(MobileFpsLocker::PREFS_KEY, c.stored);
        log.clear();
        section->loadGameContent(0, 0, optionsFile(), false);
        EXPECT_EQ(editor->optionInfoList[1].currentDropDownValue, c.index);
        EXPECT_EQ(editor->optionInfoList[0].currentDropDownValue, 2);  // only the frame rate
        EXPECT_TRUE(
            log.contains(std::string("[savePlayerOptionsInfo.loadInfoOnMainComponent] ") + c.line));
    }
    // Preferences are not part of the scene, so the limit is removed by hand to keep it out of
    // later tests.
    engine::Preferences::deleteKey(MobileFpsLocker::PREFS_KEY);
}

TEST_F(OptionsSection, AChangeWritesTheQuickSaveAndTheNextStartReadsIt) {
    build({slider("Volume", 0.25f), toggle("Subtitles", false)});
    // Building the section writes nothing; the file appears only with the first reported change.
    EXPECT_FALSE(engine::Files::exists(quickFile()));
    editor->optionInfoList[1].currentToggleValue = true;
    // The toggle was set directly in the list, so the change has to be reported by this call.
    editor->saveOptionsOnValueChanged();
    const auto text = engine::Files::readAll(quickFile());
    ASSERT_TRUE(text.has_value());
    // The whole text is compared, which fixes the order of the keys, the indentation and the 0.0
    // of a whole float, and shows that values of unused kinds are written too.
    EXPECT_EQ(*text,
              "{\n"
              "    \"optionsList\": [\n"
              "        {\n"
              "            \"optionName\": \"Volume\",\n"
              "            \"currentScrollBarValue\": false,\n"
              "            \"currentSliderValue\": 0.25,\n"
              "            \"currentToggleValue\": false,\n"
              "            \"currentDropDownValue\": 0\n"
              "        },\n"
              "        {\n"
              "            \"optionName\": \"Subtitles\",\n"
              "            \"currentScrollBarValue\": false,\n"
              "            \"currentSliderValue\": 0.0,\n"
              "            \"currentToggleValue\": true,\n"
              "            \"currentDropDownValue\": 0\n"
              "        }\n"
              "    ]\n"
              "}");
    engine::Object::destroy(engine::SceneObject::find("Hero"));
    // The step lets the destruction finish before another "Hero" is built.
    step();
    // Volume starts at 1 and Subtitles off, so the 0.25 and the true checked next can only come
    // from the quick save; no load is called.
    build({slider("Volume", 1), toggle("Subtitles", false)});
    EXPECT_TRUE(editor->optionInfoList[1].currentToggleValue);
    EXPECT_FLOAT_EQ(editor->optionInfoList[0].currentSliderValue, 0.25f);
}

TEST_F(OptionsSection, ADamagedQuickSaveIsReportedAndChangesNothing) {
    // The text breaks off inside an entry, and it must be on disk before build, which is when it
    // is read.
    engine::Files::writeAtomic(quickFile(), "{\"optionsList\": [ {\"optionName\": ");
    // This local capture hides the fixture's log and begins just before the build, so the warnings
    // counted are those of the build alone.
    engine::LogCapture log;
    build({slider("Volume", 0.5f)});
    std::vector<std::string> warnings;
    for (const engine::LogEntry& entry : log.entries())
        if (entry.type == engine::LogType::Warning) warnings.push_back(entry.message);
    EXPECT_FLOAT_EQ(editor->optionInfoList[0].currentSliderValue, 0.5f);
    ASSERT_EQ(warnings.size(), 1u);
    // A result of 0 from rfind with position 0 means the message starts with this text; what
    // follows it is left open.
    EXPECT_EQ(warnings[0].rfind("Error loading quick player options file: ", 0), 0u) << warnings[0];
}

TEST_F(OptionsSection, MonoReadsAndWritesTheOptionsFile) {
    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    option quality = plain("Quality");
    quality.useDropDown = true;
    quality.currentDropDownValue = 2;
    build({slider("Volume", 0.25f), quality});
    section->saveGameContent(5, 1, optionsFile(), false, false);
    std::vector<persistancePlayerOptionsListBySaveSlotInfo> back;
    // The returned text shows the fields as mono read them, and back receives the list from the
    // file after mono's turn, so both directions are checked.
    EXPECT_EQ(monoRoundTrip(optionsFile(), back),
              "[persistancePlayerOptionsListBySaveSlotInfo{saveNumber=5,playerOptionsList=["
              "persistancePlayerOptionsInfo{playerID=1,optionsList=["
              "persistanceOptionsInfo{optionName=Volume,currentScrollBarValue=False,"
              "currentSliderValue=0.25,currentToggleValue=False,currentDropDownValue=0},"
              "persistanceOptionsInfo{optionName=Quality,currentScrollBarValue=False,"
              "currentSliderValue=0,currentToggleValue=False,currentDropDownValue=2}]}]}]");
    // Slot 5 is the only record, so it stands at index 0: records are found by their saveNumber,
    // not by their place in the list.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].playerOptionsList.at(0).optionsList.at(1).currentDropDownValue, 2);
}

}  // namespace
