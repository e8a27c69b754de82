/*
 * Tints the chosen save entry's button background on every late update and gives the others their
 * own colour, keeping no state between frames.
 */
#include "content/ui/saveSlotMark.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "src/save/system/saveGameSystem.h"

namespace content {

void SaveSlotMark::lateUpdate() {
    const saveGameSystem* saves = hub.get();
    if (!saves) return;
    const auto& entries = saves->saveGameListElements;
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Button* button = entries[i].button.get();
        engine::Graphic* background = button ? button->targetGraphic.get() : nullptr;
        if (!background) continue;
        // The index alone does not decide: while currentButtonSelected is false no entry counts as
        // chosen, whatever the index holds.
        const bool chosen =
            saves->currentButtonSelected && saves->currentButtonIndex == static_cast<int>(i);
        const engine::Color wanted = chosen ? chosenColour : entryColour;
        if (background->color != wanted) background->color = wanted;
    }
}

}  // namespace content
