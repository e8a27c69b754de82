/*
 * Shows the option buttons that apply to a slot and fits the panel and its background to their
 * number. The requested states drive both the visibility and the height.
 */
#include "src/items/menus/inventorySlotOptionsButtons.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"

void inventorySlotOptionsButtons::setButtonsState(bool useState, bool equipState, bool unEquipState,
                                                  bool dropState, bool combineState,
                                                  bool examineState, bool holdState,
                                                  bool discardState, bool setOnQuickSlotsState,
                                                  bool repairState) {
    // Pairs each button with its flag. The parameters are ten bools in a row, so a swapped pair or
    // argument would still compile.
    const std::pair<SceneObject*, bool> buttons[] = {
        {useButton.get(), useState},
        {equipButton.get(), equipState},
        {unEquipButton.get(), unEquipState},
        {dropButton.get(), dropState},
        {combineButton.get(), combineState},
        {examineButton.get(), examineState},
        {holdButton.get(), holdState},
        {discardButton.get(), discardState},
        {setOnQuickSlotsButton.get(), setOnQuickSlotsState},
        {repairButton.get(), repairState}};
    numberOfOptionsEnabled = 0;
    for (const auto& [button, state] : buttons) {
        // Counts the requested state, not the button, so an enabled option with no button assigned
        // still takes up a row.
        if (state) ++numberOfOptionsEnabled;
        if (button && button->activeSelf() != state) button->setActive(state);
    }
    // With a `buttonHeight` of 30 and 4 options, the rows take 120; an `extraHeight` of 10 makes
    // the panel 130, and a `panelBackgroundOffset` of 5 makes the background 125. With no options
    // only those two extras remain.
    const float rows = static_cast<float>(buttonHeight * numberOfOptionsEnabled);
    if (engine::RectTransform* panel = optionsPanel.get())
        panel->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                         static_cast<float>(extraHeight) + rows);
    if (engine::RectTransform* background = panelBackground.get())
        background->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                              static_cast<float>(panelBackgroundOffset) + rows);
}
