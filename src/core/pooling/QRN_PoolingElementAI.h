// The pooling element of computer-run characters: it parks a character that goes into the pool
// (navigation paused, body and camera rig back under the pooled root, body kinematic) and
// revives and resets one that comes out (resurrection when dead, targets forgotten, navigation
// resumed, optionally a random player mode and the main player as target).
#pragma once

#include "src/core/pooling/QRN_PoolingElement.h"
#include "src/prelude.h"

class playerController;
class health;
class ragdollActivator;
class findObjectivesSystem;
class AINavMesh;
class gravitySystem;
class playerStatesManager;

class QRN_PoolingElementAI : public QRN_PoolingElement {
  public:
    bool setRandomPlayerModeOnSpawnEnabled = false;
    bool setMainPlayerAsTargetOnSpawnEnabled = false;
    Ref<::playerController> mainPlayerController;
    Ref<::health> mainHealth;
    Ref<::ragdollActivator> mainRagdollActivator;
    Ref<::findObjectivesSystem> mainFindObjectivesSystem;
    Ref<::AINavMesh> mainAINavMesh;
    Ref<::gravitySystem> mainGravitySystem;
    Ref<::playerStatesManager> mainPlayerStatesManager;

    // Each step needs its reference; a step whose component is missing is skipped.
    void checkObjectStateBeforeDespawn() override;
    void checkObjectStateAfterSpawn() override;

  private:
    void setRigidbodyKinematicState(bool state);
};
