/*
 * Passes an option change on to the options save section, if one is linked.
 */
#include "src/save/records/playerOptionsEditorInfo.h"

#include "src/save/sections/savePlayerOptionsInfo.h"

void playerOptionsEditorInfo::saveOptionsOnValueChanged() {
    if (savePlayerOptionsInfo* section = mainSavePlayerOptionsInfo.get())
        section->saveQuickAutoSaveContentFromCurrentOptions();
}
