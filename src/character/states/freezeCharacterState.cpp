/*
 * Turns the state's on or off into a pause request carrying pauseCharacterPriority.
 */
#include "src/character/states/freezeCharacterState.h"

#include "src/core/utils/QRN_Utils.h"

void freezeCharacterState::activateStateAffected(bool state) {
    QRN_Utils::pauseOrResumeCharacter(state, mainPlayerController.get(), pauseCharacterPriority);
}
