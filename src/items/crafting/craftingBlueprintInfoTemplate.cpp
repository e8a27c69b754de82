/*
 * Builds the stats text by appending; an empty stat list gives just the final line break.
 */
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"

std::string craftingBlueprintInfoTemplate::statsText() const {
    std::string text;
    for (const craftingStatInfo& stat : craftingStatInfoToCraftList)
        text += "\n -" + stat.statName + ": " + std::to_string(stat.requiredMinimum());
    return text + "\n";
}
