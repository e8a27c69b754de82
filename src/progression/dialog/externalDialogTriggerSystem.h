// Starts a character's dialog with a player from outside (optionally choosing which
// conversation plays), or pushes an overlay conversation that is already playing to its next
// line.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class dialogContentSystem;
class electronicDevice;

class externalDialogTriggerSystem : public engine::Behaviour {
  public:
    bool setNewDialogIndex = false;
    int newDialogIndex = 0;
    bool checkDialogContentSystemID = false;
    int IDToCheck = 0;
    Ref<dialogContentSystem> mainDialogContentSystem;
    Ref<electronicDevice> mainElectronicDevice;
    bool assignObjectManually = false;
    Ref<SceneObject> playerToConfigure;
    bool searchPlayerOnSceneIfNotAssigned = false;

    void activateDialogByCharacter(SceneObject* character);
    void activateDialog();
    void findPlayerOnScene();
    void activateDialogToPlayer(SceneObject* player);
    void startDialog();

    const engine::MessageTable* messageTable() const override;
};
