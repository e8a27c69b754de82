/*
 * Goes from the panel to its map and has the title rebuilt there, ignoring the language name
 * passed in.
 */
#include "src/progression/map/mapTitleLanguageChecker.h"

#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"

void mapTitleLanguageChecker::updateLanguageOnElement(const std::string&) {
    mapUISystem* ui = panel.get();
    if (mapSystem* map = ui ? ui->mainMapSystem.get() : nullptr)
        map->updateCurrentBuildingNameText();
}
