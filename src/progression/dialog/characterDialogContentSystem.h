// Sits on a character and points to the character's dialog content and its device, so that a
// trigger that meets the character can start the character's dialog.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class dialogContentSystem;
class electronicDevice;

class characterDialogContentSystem : public engine::Behaviour {
  public:
    Ref<dialogContentSystem> mainDialogContentSystem;
    Ref<electronicDevice> mainElectronicDevice;
};
