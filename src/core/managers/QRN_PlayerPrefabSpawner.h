// Sets up a character spawned from a player template: as the main player when the roster is
// still empty, otherwise as a further character that the local person does not drive (a pawn).
// Does nothing at all unless switched on.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class saveGameSystem;
class menuPause;
class mapSystem;
class playerInputManager;
class playerCharactersManager;
class inputManager;
class gameManager;

class QRN_PlayerPrefabSpawner : public engine::Behaviour {
  public:
    bool checkPlayerPrefabSpawnOnStartEnabled = false;
    bool isMainPlayer = false;
    Vector3 spawnPosition;
    // Euler degrees.
    Vector3 spawnRotation;
    bool useEventsOnPlayerSpawn = false;
    Event<> eventOnMainPlayer;
    Event<> eventOnPawnCharacter;

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<menuPause> pauseManager;
    Ref<mapSystem> mainMapSystem;
    Ref<playerInputManager> mainPlayerInputManager;

    // Found on demand.
    Ref<playerCharactersManager> mainPlayerCharactersManager;
    Ref<inputManager> mainInputManager;
    Ref<gameManager> mainGameManager;

    void setPositionToSpawn(Vector3 newPosition) { spawnPosition = newPosition; }
    void setRotationToSpawn(Vector3 newRotation) { spawnRotation = newRotation; }
    void setIsMainPlayerState(bool state) { isMainPlayer = state; }

    // The cached manager, else its registered instance, else one found in the scene (then told
    // to register).
    void getMainPlayerCharacterManager();
    void findInputManager();
    void findGameManager();

    void awake() override;
    void start() override;
};
