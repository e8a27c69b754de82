/*
 * Tells the home menu through events whether there are saves to offer, and passes the chosen slot
 * to the next level through the preferences.
 */
#include "src/save/system/saveGameInfoHelper.h"

#include "engine/io/preferences.h"
#include "src/save/system/saveGameSystem.h"

using engine::Preferences;

void saveGameInfoHelper::start() {
    if (checkSaveStateOnStartEnabled) checkIfGameCanContinue();
}

void saveGameInfoHelper::checkIfGameCanContinue() {
    eventOnHomeMenuOpened.invoke();
    saveGameSystem* saves = mainSaveGameSystem.get();
    if (!saves) {
        eventOnGameSavesNotLocated.invoke();
        return;
    }
    // Builds the slot list the next check relies on; it returns at once when the hub has already
    // started.
    saves->startGameSystem();
    if (saves->isThereSaveSlotsLoaded())
        eventOnGameSavesLocated.invoke();
    else
        eventOnGameSavesNotLocated.invoke();
}

void saveGameInfoHelper::storeSaveNumberOnPlayerPrefs(int newValue) {
    Preferences::setInt("saveNumber", newValue);
    currentSaveNumberOnPlayerPrefs = newValue;
    Preferences::setInt("Delete Player Prefs Active", 1);
    Preferences::save();
}

void saveGameInfoHelper::removeSaveNumberOnPlayerPrefs() {
    // Deletes only a number this helper stored: after storing 3, a stored 5 stays, and so does
    // anything while the remembered number is -1.
    if (!Preferences::hasKey("saveNumber") || currentSaveNumberOnPlayerPrefs == -1 ||
        Preferences::getInt("saveNumber", -1) != currentSaveNumberOnPlayerPrefs)
        return;
    Preferences::deleteKey("saveNumber");
    currentSaveNumberOnPlayerPrefs = -1;
    Preferences::deleteKey("Delete Player Prefs Active");
    Preferences::save();
}
