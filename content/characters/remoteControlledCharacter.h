// A computer-run character the player can take over with his remote control: its input source
// reads the player's keys through the character's own router (the stick walks it, the weapon keys
// draw, aim, fire and reload its weapon), a camera rig over its shoulder takes the view, its AI
// stands aside while it is controlled and takes over again after, and its death ends the control.
#pragma once

class objectToOverrideSystem;
class overrideCameraController;
class overrideInputManager;

namespace content {

struct aiCharacterParts;

struct remoteControlledParts {
    overrideInputManager* source = nullptr;
    overrideCameraController* rig = nullptr;
    objectToOverrideSystem* permission = nullptr;
};

// Gives `character` (made by buildAICharacter) the parts the player's remote control takes over.
remoteControlledParts makeRemoteControllable(const aiCharacterParts& character);

}  // namespace content
