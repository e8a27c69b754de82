// A placement slot: a trigger with an anchor. An accepted object that comes in (and, when asked,
// is turned and placed well enough) is dropped by its holder, becomes a child of the anchor,
// glides into the anchor's pose and fires the placed list; grabbing it again takes it out and
// fires the removed list. A slot may wait for a number of other objects placed first, refuse the
// same object for a moment after it left, destroy or lock what it receives, and throw it out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class objectToPlaceSystem;

class putObjectSystem : public engine::Behaviour {
  public:
    bool putObjectSystemEnabled = true;
    bool useCertainObjectToPlace = false;
    Ref<SceneObject> certainObjectToPlace;
    std::string objectNameToPlace;
    bool useObjectNameListToPlace = false;
    std::vector<std::string> objectNameListToPlace;
    Ref<Transform> placeToPutObject;
    Ref<SceneObject> currentObjectPlaced;
    float placeObjectPositionSpeed = 0;

    bool useRotationLimit = false;
    float maxUpRotationAngle = 30;
    float maxForwardRotationAngle = 30;
    bool usePositionLimit = false;
    float maxPositionDistance = 0;
    bool needsOtherObjectPlacedBefore = false;
    int numberOfObjectsToPlaceBefore = 0;
    bool disableObjectOnceIsPlaced = false;

    bool objectInsideTrigger = false;
    bool objectPlaced = false;
    bool waitToObjectPlacedToCallEvent = false;
    Ref<objectToPlaceSystem> currentObjectToPlaceSystem;
    bool useLimitToCheckIfObjectRemoved = false;
    float minDistanceToRemoveObject = 0;
    bool checkingIfObjectIsRemoved = false;
    float minWaitToPutSameObjectAgain = 0.7f;
    bool updateTriggerStateAfterWait = false;
    Event<> objectPlacedEvent;
    Event<> objectRemovedEvent;
    bool useSoundEffectOnObjectPlaced = false;
    Ref<AudioClip> soundEffectOnObjectPlaced;
    Trelvik::Audio::AudioElement onObjectPlacedAudioElement;
    bool useSoundEffectOnObjectRemoved = false;
    Ref<AudioClip> soundEffectOnObjectRemoved;
    Trelvik::Audio::AudioElement onObjectRemovedAudioElement;
    Ref<AudioSource> mainAudioSource;
    Ref<Collider> mainTrigger;
    bool destroyObjectOncePlaced = false;
    int currentNumberObjectsPlaced = 0;
    bool objectInCorrectPosition = false;
    bool objectInCorrectRotation = false;
    float lastTimeObjectRemoved = 0;
    Ref<SceneObject> lastObjectPlaced;
    bool cancelPlaceObjectActive = false;
    bool objectAdjustedToPlacePosition = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void checkTriggerInfo(bool isEnter, SceneObject* object);
    SceneObject* canBeDragged(SceneObject* object);
    void checkIfCanBePlaced(bool objectPlacedPreviously);
    void moveObjectToPlace(bool objectPlacedPreviously);
    void removeObject();
    void removePlacedObject();
    void destroyCurrentObjectPlaced();
    void dropCurrentObjectPlaced(bool reactivateObjectToUseOnPlaceSystem);
    void disableObjectPlacedFromGrab();
    void increaseNumberObjectsPlaced() { ++currentNumberObjectsPlaced; }
    void decreaseNumberObjectsPlaced() {
        if (currentNumberObjectsPlaced > 0) --currentNumberObjectsPlaced;
    }
    void resetNumberObjectsPlaced();
    void resetPlacedObjectValues();
    void pausePutObject();
    void stopMoveObjectToPlaceCoroutine() { stopTask(placeObjectCoroutine); }
    void stopPausePutObjectCoroutine() { stopTask(pauseCoroutine); }
    void playSound(Trelvik::Audio::AudioElement& sound);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle placeObjectCoroutine;
    engine::TaskHandle pauseCoroutine;
    engine::Task glide(bool objectPlacedPreviously);
    engine::Task rearm();
    void leaveEmpty();
};
