/*
 * Forwards an option change to the linked save section; without a link nothing is written.
 */
#include "src/save/playerOptionsEditorInfo.h"

#include "src/save/savePlayerOptionsInfo.h"

void playerOptionsEditorInfo::saveOptionsOnValueChanged() {
    if (savePlayerOptionsInfo* section = mainSavePlayerOptionsInfo.get())
        section->saveQuickAutoSaveContentFromCurrentOptions();
}
