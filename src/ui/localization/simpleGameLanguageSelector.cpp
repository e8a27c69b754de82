/*
 * Passes a language name on to the game's language selector, which it looks up on first use and
 * then keeps.
 */
#include "src/ui/localization/simpleGameLanguageSelector.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/ui/localization/gameLanguageSelector.h"

// The cached selector, the registered one, one made on demand, or one found in the scene.
void simpleGameLanguageSelector::setGameLanguage(const std::string& languageName) {
    // The lookup runs only while no selector is held; if the held one is gone, the next call
    // searches again. When none can be had, the call does nothing and the located flag keeps its
    // value.
    gameLanguageSelector* selector = mainGameLanguageSelector.get();
    if (!selector)
        selector = findOrCreateMainManager<gameLanguageSelector>(
            gameLanguageSelector::getMainManagerName());
    if (!selector) return;
    mainGameLanguageSelector = selector;
    gameLanguageSelectorLocated = true;
    selector->setGameLanguage(languageName);
}

const engine::MessageTable* simpleGameLanguageSelector::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("setGameLanguage", &simpleGameLanguageSelector::setGameLanguage);
    return &table;
}
