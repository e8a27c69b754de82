// Sleep icons that rise, sway and grow above a sedated character while the sedation lasts. The
// icon template is a small camera-facing quad (the renderer has no text mesh): its renderer's
// colour fades from the start colour to the end colour over the sedation's duration.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class health;
namespace engine {
class Renderer;
class Task;
}  // namespace engine

class sleepingStateIconSystem : public engine::Behaviour {
  public:
    struct sleepIconInfo {
        Ref<Transform> iconTransform;
        float spawnTime = 0;
        // The icon's renderer, coloured along the sedation.
        Ref<engine::Renderer> meshText;
    };

    float lifeTime = 2;
    float increaseSizeSpeed = 0.3f;
    int maxNumberOfIconsAtTime = 3;
    float spawnRate = 0.6f;
    float sleepDuration = 0;
    float spawnPositionOffset = 0.2f;
    Vector3 localOffset = Vector3(0, 0, 0.13f);
    float movementSpeed = 1;
    float verticalSpeed = 0.02f;
    float horizontalMovementAmount = 0.02f;
    float horizontalMovementSpeed = 3;
    bool changeTextColorToDuration = false;
    Color startColor = Color(1, 1, 1, 1);
    Color endColor = Color(1, 0, 0, 1);
    bool sleepStateActive = false;
    float transitionColor = 0;
    Ref<SceneObject> sleepIcon;
    Ref<Transform> spawnPosition;
    Ref<health> healthManager;
    Ref<Transform> parentToAttach;
    std::vector<sleepIconInfo> sleepIconList;
    float lastTimeSpawn = 0;
    float posTargetX = 0;
    Vector3 posTarget;
    Vector3 directionToCamera;
    Ref<Transform> mainCameraTransform;

    // On: icons start rising for the sedation's duration. Off: every icon goes.
    void setSleepState(bool state);
    // Stops the update task only; the icons stay.
    void stopSleepCoroutine();
    // One physics step of the icons (the task runs it).
    void updateSleepIcons();

  private:
    engine::TaskHandle sleepCoroutine;
    engine::Task sleepTask();
    void destroyIcons();
    void colourIcon(const sleepIconInfo& icon, Color colour);
};
