// Two players on one screen: while they are close the first camera, drawn over the second, fills
// the screen and both rigs follow the pair; farther apart than `splitDistance` the screen splits
// along a line that turns with the direction from one player to the other, each half showing its
// own player, each camera pulled toward the midpoint by at most half the split distance so the
// halves join up. Top-down and 2.5D games place the line and offsets their own way.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Camera;
}
class playerCamera;

class dynamicSplitScreenSystem : public engine::Behaviour {
  public:
    bool dynamicSplitScreenActive = true;
    float splitDistance = 5;
    int secondPlayerCameraCullingMask = -1;
    int regularCameraCullingMask = -1;
    Vector3 extraPositionOffset1TopDown;
    Vector3 extraPositionOffset2TopDown;
    bool usingTopDownView = false;
    float screenRotationSpeed = 20;
    bool using2_5dView = false;
    bool movingOnXAxis = false;
    float minHorizontalAxisDistanceToOffset2_5d = 0;
    float horizontaAxisOffset2_5d = 0;
    float maxHorizontalDistanceForVerticalSplit = 20;
    bool reverseMovementDirection = false;
    Vector2 farScreenRotationClampValues;
    Vector2 closeScreenRotationClampValues;
    bool maxDistanceReached = false;
    bool player1OnLowerPosition = false;
    float currentScreenRotation = 0;
    bool player1OnLeftSide = false;
    float currentHorizontalDistance = 0;
    float currentDistance = 0;
    Vector3 currentExtraPositionOffset1;
    Vector3 currentExtraPositionOffset2;
    bool closeVerticalPosition = false;
    Ref<Transform> player1;
    Ref<Transform> player2;
    Ref<playerCamera> mainPlayerCameraManager1;
    Ref<playerCamera> mainPlayerCameraManager2;
    Ref<engine::Camera> camera1;
    Ref<engine::Camera> camera2;
    Ref<SceneObject> splitter;
    bool positionCompare = false;

    void start() override;
    void fixedUpdate() override;

    void setDynamicSplitScreenActiveState(bool state, SceneObject* player1Object,
                                          SceneObject* player2Object,
                                          bool creatingCharactersOnEditor);
    void setDynamicSplitScreenActiveState(bool state);
    void updateComponent() {}

  private:
    float lineAngle(Vector3 p1, Vector3 p2);
    void split(Vector3 p1, Vector3 p2, float dt);
    void merge();
    // Merges a split screen at once when the feature is switched off.
    void endSplit();
};
