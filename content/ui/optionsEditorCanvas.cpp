/*
 * Builds an options screen in two halves: a visible panel of rows, and a separate switched-off
 * object with the editor, its save section and the quality levels. Each row function makes a
 * widget whose change callback hands that widget to the editor. An option entry with the same
 * name, the widget and, for most rows, its starting and default values then goes into the editor's
 * list. Other code finds an entry by its name, adds its own listeners, and starts the editor last.
 */
#include "content/ui/optionsEditorCanvas.h"

#include <utility>
#include <vector>

#include "content/ui/menuWidgets.h"
#include "content/ui/optionSwitch.h"
#include "engine/core/sceneObject.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/mobile/settings/FpsDropdownListener.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/languageCheckerDropdownElement.h"
#include "src/ui/options/graphicQualitySettingsSystem.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using optionInfo = playerOptionsEditorInfo::optionInfo;

namespace {

constexpr Color kPanelColor{0.05f, 0.07f, 0.1f, 0.92f};
constexpr Color kWidgetColor{0.15f, 0.18f, 0.24f, 1};
constexpr Color kFillColor{0.9f, 0.7f, 0.2f, 1};
// The rows, top to bottom, from the first row's height.
constexpr float kFirstRowY = 160, kRowPitch = 40;
// Centres from the panel's middle. Labels 220 wide span -250 to -30, widgets 200 wide span 0 to
// 200 and values 60 wide span 208 to 268, so the columns stay apart and inside the panel's half
// width of 290.
constexpr float kLabelX = -140, kWidgetX = 100, kValueX = 238;
// A height of 34 against the row pitch of 40 leaves 6 units between neighbouring rows.
constexpr Vector2 kWidgetSize{200, 34};

// The object must already carry a RectTransform, as the result is dereferenced without a test.
engine::RectTransform& rectOf(SceneObject& o) {
    return *o.getComponent<engine::RectTransform>();
}

// Row 0 is at 160 and each later row 40 lower, so row 8, the last option, is at -160.
float rowY(int row) {
    return kFirstRowY - kRowPitch * static_cast<float>(row);
}

// The row's name on its left, as a localized label.
void rowLabel(SceneObject& panel, const char* name, int row) {
    engine::Text& label = menuLabel(panel, name, Vector2(kLabelX, rowY(row)), 22);
    // The label comes centred from menuLabel; aligned left in a box 220 wide, each name starts at
    // the same x whatever its length.
    label.alignment = engine::TextAnchor::MiddleLeft;
    rectOf(label.sceneObject()).sizeDelta = Vector2(220, 34);
}

// Makes the background that a row's control is then added to; its Image becomes the control's
// target graphic.
SceneObject& widgetPanel(SceneObject& panel, const char* name, int row, Vector2 size) {
    return menuPanelAt(panel, name, size, Vector2(kWidgetX, rowY(row)), kWidgetColor);
}

// A drop-down of `texts`, its caption on the widget; each pick reaches the editor.
engine::Dropdown& dropDownRow(SceneObject& panel, playerOptionsEditorSystem& editor,
                              const char* name, int row, const std::vector<std::string>& texts) {
    rowLabel(panel, name, row);
    SceneObject& box =
        widgetPanel(panel, (std::string(name) + " Drop Down").c_str(), row, kWidgetSize);
    auto& list = box.addComponent<engine::Dropdown>();
    list.targetGraphic = box.getComponent<engine::Image>();
    engine::Text& caption = menuLabel(box, "", Vector2(), 20);
    rectOf(caption.sceneObject()).sizeDelta = kWidgetSize - Vector2(12, 4);
    list.captionText = &caption;
    list.itemHeight = 32;
    // The open list in the options' own colours, over the rows below it.
    list.listStyle.back = Color(kPanelColor.r, kPanelColor.g, kPanelColor.b, 0.98f);
    list.listStyle.item = kWidgetColor;
    list.listStyle.current = Color(0.42f, 0.33f, 0.1f, 1);
    list.listStyle.text = caption.color;
    // The options go in before the listener below is added, so filling the list cannot reach the
    // editor as a pick.
    list.addOptions(texts);
    // The callback outlives this function, so it captures the Refs by value and tests both before
    // it uses them. It ignores the new index and passes the list itself.
    Ref<playerOptionsEditorSystem> target(&editor);
    Ref<engine::Dropdown> self(&list);
    list.onValueChanged.addListener([target, self](int) {
        if (target && self) target->setOptionByDropDown(self.get());
    });
    return list;
}

// A slider from `low` to `high` with its value shown on its right; each move reaches the editor.
std::pair<engine::Slider*, engine::Text*> sliderRow(SceneObject& panel,
                                                    playerOptionsEditorSystem& editor,
                                                    const char* name, int row, float low,
                                                    float high) {
    rowLabel(panel, name, row);
    SceneObject& bar =
        widgetPanel(panel, (std::string(name) + " Slider").c_str(), row, Vector2(200, 22));
    // Size zero stretches the fill over the bar; the slider then drives it as its fillRect.
    SceneObject& fill =
        menuPanel(bar, std::string(name) + " Slider Fill", Vector2(0, 0), kFillColor);
    fill.getComponent<engine::Image>()->raycastTarget = false;
    auto& slider = bar.addComponent<engine::Slider>();
    slider.targetGraphic = bar.getComponent<engine::Image>();
    slider.fillRect = &rectOf(fill);
    // The range is set while there is no listener yet, so a value moved by the new limits is not
    // reported as the player's.
    slider.setMinValue(low);
    slider.setMaxValue(high);
    // Starts empty and is returned with the slider, so that sliderOption can give it to the editor
    // as the text to write the value in.
    engine::Text& value = menuLabel(panel, "", Vector2(kValueX, rowY(row)), 20);
    rectOf(value.sceneObject()).sizeDelta = Vector2(60, 30);
    Ref<playerOptionsEditorSystem> target(&editor);
    Ref<engine::Slider> self(&slider);
    slider.onValueChanged.addListener([target, self](float) {
        if (target && self) target->setOptionBySlider(self.get());
    });
    return {&slider, &value};
}

// An on/off switch: a two-state scroll bar whose handle lies under "Off" or "On"; a tap flips
// it, and each change reaches the editor.
engine::Scrollbar& switchRow(SceneObject& panel, playerOptionsEditorSystem& editor,
                             const char* name, int row) {
    rowLabel(panel, name, row);
    SceneObject& track =
        widgetPanel(panel, (std::string(name) + " Switch").c_str(), row, kWidgetSize);
    SceneObject& handle =
        menuPanel(track, std::string(name) + " Switch Handle", Vector2(0, 0), kFillColor);
    handle.getComponent<engine::Image>()->raycastTarget = false;
    // The track is 200 wide, so its halves are centred at -50 and 50, and a word box of 96 fits in
    // each. The words are made after the handle so that they show over it.
    for (const auto& [key, x] : {std::pair{"Off", -50.0f}, std::pair{"On", 50.0f}}) {
        engine::Text& word = menuLabel(track, key, Vector2(x, 0), 20);
        rectOf(word.sceneObject()).sizeDelta = Vector2(96, 30);
    }
    auto& bar = track.addComponent<engine::Scrollbar>();
    bar.targetGraphic = track.getComponent<engine::Image>();
    bar.handleRect = &rectOf(handle);
    // Two steps leave the bar only the values 0 and 1, and a handle of size 0.5 covers exactly one
    // half. optionSwitch relies on this when it compares the value with 0.5 to choose the other
    // end.
    bar.numberOfSteps = 2;
    bar.setSize(0.5f);
    // Starts at On, the state switchOption records as both current and default; change the two
    // together.
    bar.setValueWithoutNotify(1);
    track.addComponent<optionSwitch>().bar = &bar;
    Ref<playerOptionsEditorSystem> target(&editor);
    Ref<engine::Scrollbar> self(&bar);
    bar.onValueChanged.addListener([target, self](float) {
        if (target && self) target->setOptionByScrollBar(self.get());
    });
    return bar;
}

// Clears useScrollBar so that an entry begins with no scroll bar in use; switchOption sets it
// again, and the other kinds set their own flag.
optionInfo named(const char* name) {
    optionInfo option;
    option.Name = name;
    option.useScrollBar = false;
    return option;
}

// Sets no current or default value: the quality and frame cap entries get theirs afterwards, while
// the language entry keeps those of a new optionInfo.
optionInfo dropDownOption(const char* name, engine::Dropdown& list) {
    optionInfo option = named(name);
    option.useDropDown = true;
    option.dropDown = &list;
    return option;
}

// `start` becomes both the current and the default value, so it must lie within the range given to
// sliderRow.
optionInfo sliderOption(const char* name, std::pair<engine::Slider*, engine::Text*> widgets,
                        float start) {
    optionInfo option = named(name);
    option.useSlider = true;
    option.slider = widgets.first;
    option.showSliderText = true;
    option.sliderText = widgets.second;
    option.currentSliderValue = option.defaultSliderValue = start;
    return option;
}

optionInfo switchOption(const char* name, engine::Scrollbar& bar) {
    optionInfo option = named(name);
    option.useScrollBar = true;
    option.scrollBar = &bar;
    option.currentScrollBarValue = option.defaultScrollerbarValue = true;
    return option;
}

// The frame caps' labels in the current language, as the drop-down's own labels show them.
std::vector<std::string> frameCapTexts() {
    std::vector<std::string> texts;
    for (const char* key : {"Off", "60", "90", "120"})
        texts.push_back(QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(key));
    return texts;
}

// The list's options are keys of the UI table: shown in the player's language and rewritten,
// the choice kept, when he changes it. The options' callbacks read the choice's place in the
// list, not its text.
void localizeOptions(engine::Dropdown& list, const std::vector<std::string>& keys) {
    auto& element = list.sceneObject().addComponent<languageCheckerDropdownElement>();
    element.dropdown = &list;
    element.localizationKeys = keys;
    // The listener is already attached here. The choice is saved before the texts are replaced and
    // put back without notice, so translating the list does not look like a pick; the refresh then
    // makes the caption show the translated text.
    const int chosen = list.value();
    element.UpdateDropdownOptions();
    list.setValueWithoutNotify(chosen);
    list.refreshShownValue();
}

}  // namespace

OptionsEditorScreen buildOptionsEditor(SceneObject& parent, const std::string& name,
                                       const std::string& title, Vector2 at) {
    SceneObject& object = SceneObject::create(name + " Editor");
    // Switched off before any component is added, so none of them starts while its links and the
    // option list are still being filled.
    object.setActive(false);
    auto& editor = object.addComponent<playerOptionsEditorSystem>();
    auto& section = object.addComponent<savePlayerOptionsInfo>();
    section.mainPlayerOptionsEditorSystem = &editor;
    editor.mainSavePlayerOptionsInfo = &section;
    // The quality drop-down's texts are the engine's level names; each picks its level.
    auto& quality = object.addComponent<graphicQualitySettingsSystem>();
    // The same names fill the quality entries and the drop-down below, so place i in the list is
    // level i.
    const std::vector<std::string> levels = engine::QualitySettings::names();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        graphicQualitySettingsSystem::qualitySettingInfo entry;
        entry.Name = levels[i];
        entry.qualityValue = static_cast<int>(i);
        quality.qualitySettingInfoList.push_back(std::move(entry));
    }

    SceneObject& panel = menuPanelAt(parent, name, Vector2(580, 500), at, kPanelColor);
    menuLabel(panel, title, Vector2(0, 212), 34);
    // Each push may move the entries in memory, so a pointer to one must not be kept until the
    // list is complete.
    std::vector<optionInfo>& options = editor.optionInfoList;
    const std::vector<std::string> languages(std::begin(kLanguageNames), std::end(kLanguageNames));
    engine::Dropdown& languageList = dropDownRow(panel, editor, kLanguageOption, 0, languages);
    localizeOptions(languageList, languages);
    options.push_back(dropDownOption(kLanguageOption, languageList));
    engine::Dropdown& qualityList = dropDownRow(panel, editor, kQualityOption, 1, levels);
    localizeOptions(qualityList, levels);
    optionInfo qualityOption = dropDownOption(kQualityOption, qualityList);
    // It shows the level in force; Reset gives the engine's own starting level, not the one
    // an earlier build of the level was set to.
    qualityOption.currentDropDownValue = engine::QualitySettings::getQualityLevel();
    qualityOption.defaultDropDownValue = engine::QualityState().level;
    options.push_back(std::move(qualityOption));
    engine::Dropdown& caps = dropDownRow(panel, editor, kFrameCapOption, 2, frameCapTexts());
    // The caps' labels follow a change of language.
    caps.sceneObject().addComponent<FpsDropdownListener>();
    optionInfo capOption = dropDownOption(kFrameCapOption, caps);
    // Index 1 of frameCapTexts is "60", so that is both the starting cap and the default.
    capOption.currentDropDownValue = capOption.defaultDropDownValue = 1;
    options.push_back(std::move(capOption));
    // The row number is given by hand. Rows 0 to 8 are taken and the reset button uses the ninth,
    // so one more option also means moving the button and making the panel taller.
    options.push_back(switchOption(kShadowsOption, switchRow(panel, editor, kShadowsOption, 3)));
    options.push_back(switchOption(kEffectsOption, switchRow(panel, editor, kEffectsOption, 4)));
    options.push_back(
        sliderOption(kVolumeOption, sliderRow(panel, editor, kVolumeOption, 5, 0.0001f, 1), 1));
    // A factor of 1, within the range of 0.2 to 2, leaves the look at the character's own speed.
    options.push_back(sliderOption(
        kLookOption, sliderRow(panel, editor, kLookOption, 6, kLookSlowest, kLookFastest), 1));
    options.push_back(
        sliderOption(kHudSizeOption, sliderRow(panel, editor, kHudSizeOption, 7, 0.6f, 1.25f), 1));
    // Starts at the distance the view-distance setting holds (see the phone settings).
    options.push_back(sliderOption(kViewDistanceOption,
                                   sliderRow(panel, editor, kViewDistanceOption, 8,
                                             kViewDistanceNearest, kViewDistanceFarthest),
                                   kViewDistanceFarthest));

    // Row 9 is at -200, and 13 lower gives -213. At 48 high the button spans -189 to -237, below
    // the last row's label, which ends at -177, and above the panel's edge at -250.
    engine::Button& reset =
        menuButton(panel, name + " Reset Button", "Reset", Vector2(-140, rowY(9) - 13));
    rectOf(reset.sceneObject()).sizeDelta = Vector2(240, 48);
    reset.onClick.addPersistentListener(editor, &playerOptionsEditorSystem::setDefaultValues);
    // The result holds references to scene objects, so it is valid only as long as they are.
    return OptionsEditorScreen{editor, panel, reset};
}

// Compares names exactly and returns the first match, so a second entry of the same name would
// never be found. Test for -1 before using the result as an index.
int optionIndex(const playerOptionsEditorSystem& editor, const std::string& name) {
    for (std::size_t i = 0; i < editor.optionInfoList.size(); ++i)
        if (editor.optionInfoList[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Call this after the options are linked and hold their current values. startPhoneSettings picks
// the editors whose object is still switched off, so one started before it runs is passed over and
// gets no links to the settings.
void startOptionsEditor(playerOptionsEditorSystem& editor) {
    editor.sceneObject().setActive(true);
}

}  // namespace content
