// Keeps the slot number of the running game in the preferences store.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class saveGameInfoHelper : public engine::Behaviour {
  public:
    void storeSaveNumberOnPlayerPrefs(int saveNumber);
    void removeSaveNumberOnPlayerPrefs();
};
