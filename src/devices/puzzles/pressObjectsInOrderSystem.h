// A sequence puzzle: named positions must be pressed in list order. Each press reports its
// position's name to `checkPressedPosition`; a right press lights its position and raises its
// list, the last one raises the solved list, a wrong one starts the sequence over. While in use
// it can turn a finger or the mouse sliding across the objects into pointer presses on them.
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

class pressObjectsInOrderSystem : public engine::Behaviour {
  public:
    struct positionInfo {
        std::string positionName;
        bool usePositionEvent = false;
        Event<> positionEvent;
        bool positionActive = false;
    };

    std::vector<positionInfo> positionInfoList;
    bool allPositionsPressed = false;
    int correctPressedIndex = 0;
    bool useIncorrectOrderSound = false;
    Ref<AudioClip> incorrectOrderSound;
    Trelvik::Audio::AudioElement incorrectOrderAudioElement;
    bool usingPressedObjectSystem = false;
    LayerMask pressObjectsLayer = LayerMask(~0);
    bool pressObjectsWhileMousePressed = false;
    Event<> allPositionsPressedEvent;
    Ref<Camera> mainCamera;
    Ref<AudioSource> mainAudioSource;
    bool touchPlatform = false;
    bool touching = false;
    Ref<SceneObject> currentObjectPressed;
    Ref<SceneObject> previousObjectPressed;
    bool mainCameraLocated = false;

    void start() override;

    void checkPressedPosition(const std::string& positionName);
    void resetPressedObjects();
    void startOrStopPressedObjectSystem() {
        setUsingPressedObjectSystemState(!usingPressedObjectSystem);
    }
    void setUsingPressedObjectSystemState(bool state);
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle updateCoroutine;
    engine::Task mainUpdateCoroutine();
    void pointerStep();
    SceneObject* objectUnder(Vector2 screenPosition);
};
