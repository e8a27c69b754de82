// The doors or drawers of one closet. Each door moves between its closed pose and an open pose
// when it is used, shows the objects stored behind it when it opens (creating them from
// templates the first time, when asked) and hides them again once the closet is closed, and
// takes objects put into it while it is open. Scene wiring sends each door's use to
// `changeDoorOpenCloseState` with that door's transform.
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

class deviceStringAction;
class usingDevicesSystem;

class closetSystem : public engine::Behaviour {
  public:
    enum class doorOpenType : int { translate = 0, rotate = 1 };

    struct objectToSpawInfo {
        Ref<SceneObject> objectToSpawn;
        Ref<Transform> positionToSpawn;
    };

    struct closetDoorInfo {
        std::string Name;
        float openSpeed = 0;
        Ref<Transform> doorTransform;
        Ref<Transform> openedPosition;
        Ref<Transform> rotatedPosition;
        bool canBeOpened = true;
        bool canBeClosed = true;
        bool opened = false;
        bool closed = false;
        std::vector<Ref<SceneObject>> objectsInDoor;
        bool spawnObjectsInsideAtStart = false;
        std::vector<objectToSpawInfo> objectToSpawInfoList;
        bool objectsInsideSpawned = false;
        bool onlyOneDoor = false;
        std::vector<Ref<Transform>> othersDoors;
        Ref<AudioClip> openSound;
        Trelvik::Audio::AudioElement openAudioElement;
        Ref<AudioClip> closeSound;
        Trelvik::Audio::AudioElement closeAudioElement;
        bool useCloseRotationTransform = false;
        Ref<Transform> closeRotationTransform;
        Ref<AudioSource> mainAudioSource;
        Vector3 originalPosition;
        Quaternion originalRotation = Quaternion::identity();
        engine::TaskHandle doorMovement;
        Ref<deviceStringAction> deviceStringActionManager;

        void InitializeAudioElements();
    };

    std::vector<closetDoorInfo> closetDoorList;
    doorOpenType openType = doorOpenType::translate;
    bool useSounds = false;
    int numberOfDoors = 0;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> currentUsingDevicesSystem;
    Ref<SceneObject> objectToAddToCloset;
    Ref<SceneObject> objectToRemoveFromCloset;

    void start() override;

    void changeDoorOpenCloseState(Transform* door);
    void setCurrentPlayer(SceneObject* player);
    void removeDeviceFromList(SceneObject* objectToRemove);
    void setObjectToAddToCloset(SceneObject* o) { objectToAddToCloset = o; }
    void setObjectToRemoveFromCloset(SceneObject* o) { objectToRemoveFromCloset = o; }
    void addObjectToCloset(Transform* door);
    void removeObjectFromCloset(Transform* door);
    void spawnObjectsOnPlace(closetDoorInfo& door);

    const engine::MessageTable* messageTable() const override;

  private:
    bool setUpDone = false;
    void setUp();
    engine::Task moveDoor(std::size_t index);
    void showContents(closetDoorInfo& door);
    void hideContents(closetDoorInfo& door);
    closetDoorInfo* doorOf(const Transform* t);
};
