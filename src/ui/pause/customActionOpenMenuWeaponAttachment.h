// Opens the attachment editor of the weapon in the player's hands from a menu opener.
#pragma once

#include "src/ui/pause/customActionOpenMenuSystem.h"

class customActionOpenMenuWeaponAttachment : public customActionOpenMenuSystem {
  public:
    // Acts only on a player carrying a weapon: opening holds the weapons manager's own menu
    // input and the devices' menu checks, then asks for the editor; closing asks first and
    // then lets go.
    void openOrCloseMenu(bool state, SceneObject* currentPlayer) override;
};
