// Fuzz target for the options section (every option's values): any bytes in place of the file
// "Player Options" of a slot the course has just saved with an options editor of a scroll bar, a
// slider, a toggle and a drop-down of three choices, loaded through the save hub into an editor
// made afresh, which shows and applies the values 0.01 s after it starts
// (tests/fuzz/courseSlotJoinedSection.h). The slider's value handed on must be a number and the
// drop-down's choice one of its own. tools/fuzz-all.sh builds and runs it.
#include <cmath>

#include "engine/ui/dropdown.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "tests/fuzz/courseSlotJoinedSection.h"

namespace {

engine::Ref<playerOptionsEditorSystem> editor;
// The last slider value the editor handed on.
float handedOn = 0;

saveGameInfo& makeEditor(engine::SceneObject& holder) {
    auto& made = holder.addComponent<playerOptionsEditorSystem>();
    playerOptionsEditorInfo::optionInfo invert;
    invert.Name = "Invert Look";
    playerOptionsEditorInfo::optionInfo volume;
    volume.Name = "Music Volume";
    volume.useScrollBar = false;
    volume.useSlider = true;
    volume.currentSliderValue = 0.7f;
    playerOptionsEditorInfo::optionInfo subtitles;
    subtitles.Name = "Subtitles";
    subtitles.useScrollBar = false;
    subtitles.useToggle = true;
    subtitles.currentToggleValue = true;
    playerOptionsEditorInfo::optionInfo quality;
    quality.Name = "Quality";
    quality.useScrollBar = false;
    quality.useDropDown = true;
    quality.currentDropDownValue = 1;
    auto& list = engine::SceneObject::create("Quality", &holder.transform())
                     .addComponent<engine::Dropdown>();
    list.addOptions(std::vector<std::string>{"Low", "Medium", "High"});
    quality.dropDown = &list;
    made.optionInfoList = {invert, volume, subtitles, quality};
    made.optionInfoList[1].floatOptionEvent.addListener([](float value) { handedOn = value; });
    auto& section = holder.addComponent<savePlayerOptionsInfo>();
    section.mainPlayerOptionsEditorSystem = &made;
    made.mainSavePlayerOptionsInfo = &section;
    editor = &made;
    handedOn = 0;
    return section;
}

void requireEditorAsTheGameSaves() {
    fuzz::require(editor.get() != nullptr && std::isfinite(handedOn));
    for (const auto& option : editor->optionInfoList) {
        fuzz::require(std::isfinite(option.currentSliderValue));
        if (const engine::Dropdown* list = option.dropDown.get())
            fuzz::require(list->value() >= 0 &&
                          list->value() < static_cast<int>(list->options.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::loadJoinedSectionOfCourseSlot(
        {"Player Options", makeEditor, requireEditorAsTheGameSaves}, data, size);
}
