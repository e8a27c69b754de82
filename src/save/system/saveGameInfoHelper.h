// The home menu's link to the saves: at its first frame it starts the save hub and tells the
// menu whether any shown save exists (to offer continue and load), and it keeps the slot
// number of the game to start in the preferences store.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class saveGameSystem;

class saveGameInfoHelper : public engine::Behaviour {
  public:
    bool checkSaveStateOnStartEnabled = true;
    Ref<saveGameSystem> mainSaveGameSystem;
    engine::Event<> eventOnHomeMenuOpened;
    engine::Event<> eventOnGameSavesLocated;
    engine::Event<> eventOnGameSavesNotLocated;
    int currentSaveNumberOnPlayerPrefs = -1;

    void start() override;
    // Raises the opened event, starts the hub and raises whether a shown save exists.
    void checkIfGameCanContinue();
    // The next level loads this slot's sections at its start; the game manager deletes the
    // keys shortly after.
    void storeSaveNumberOnPlayerPrefs(int newValue);
    // Takes back the slot number this helper wrote; a value written by somebody else stays.
    void removeSaveNumberOnPlayerPrefs();
};
