// A door between levels: moves the player to another scene of the game and back. It has an
// address (the build index of the scene it leads to and the ID of the level manager there where
// the player arrives), its own ID and a spawn transform, so that it is the arrival point of the
// level managers of other scenes that aim at its ID. The move keeps the character's state: the
// save sections write a scene-change checkpoint save, which is then loaded with the new scene.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class saveGameSystem;

class levelManagerIngame : public engine::Behaviour {
  public:
    // When false, activation finds the player and stops.
    bool changeSceneEnabled = true;
    // The build index of the target scene.
    int sceneNumberToLoad = 0;
    // This level manager's own ID: arriving players whose journey aims at it are placed at
    // `spawPlayerPositionTransform`.
    int levelManagerID = 0;
    // The ID of the level manager in the target scene where the player arrives.
    int levelManagerIDToLoad = 0;
    // The arrival point (position and rotation); also the save's position.
    Ref<Transform> spawPlayerPositionTransform;
    // Wait `delayToChangeLevel` seconds more before loading.
    bool changeLevelWithDelay = false;
    float delayToChangeLevel = 0.1f;
    bool setPlayerManually = false;
    bool searchPlayerByTagIfNotAssigned = true;
    Ref<SceneObject> playerToConfigure;
    // The character being moved.
    Ref<SceneObject> currentPlayer;
    Ref<saveGameSystem> currentSaveGameSystem;

    void setCurrentPlayer(SceneObject* newPlayer);
    void setCurrentPlayerAndActivateChangeOfLevel(SceneObject* newPlayer);
    // Finds the character and, when changing scene is enabled, starts the save and the change.
    void activateChangeOfLevel();
    void setChangeSceneEnabledState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    // Finds the character to move (the driver of a vehicle) and its save system; false when
    // there is none.
    bool findPlayer();
    engine::Task saveAndChangeLevel();
    engine::TaskHandle changeLevelTask;
};
