// A slot of a puzzle station that takes one particular piece: when the piece is inside its
// volume and, where configured, turned and placed closely enough, the puzzle lets go of it and
// it glides into the slot's exact pose, after which the slot's callbacks fire.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class puzzleSystem;

class placeObjectSystem : public engine::Behaviour {
  public:
    Ref<SceneObject> objectToPlace;
    bool needsOtherObjectPlacedBefore = false;
    int numberOfObjectsToPlaceBefore = 0;
    bool useRotationLimit = false;
    float maxUpRotationAngle = 30;
    float maxForwardRotationAngle = 30;
    bool usePositionLimit = false;
    float maxPositionDistance = 0;
    float placeObjectPositionSpeed = 0;
    float placeObjectRotationSpeed = 0;
    bool objectPlaced = false;
    Event<> objectPlacedEvent;
    Ref<puzzleSystem> puzzleManager;
    int currentNumberObjectsPlaced = 0;
    bool objectInsideTrigger = false;
    bool objectInCorrectPosition = false;
    bool objectInCorrectRotation = false;
    bool movingObject = false;

    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void increaseNumberObjectsPlaced() { ++currentNumberObjectsPlaced; }
    void resetNumberObjectsPlaced();
    SceneObject* canBeDragged(SceneObject* object) const;
    void checkIfCanBePlaced();
    void moveObjectToPlace();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle placeObjectCoroutine;
    engine::Task placeObjectIntoPosition();
};
