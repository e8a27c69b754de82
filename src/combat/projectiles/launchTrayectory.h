// The throw-arc preview: while a launched or thrown shot is aimed, a line arches from the shoot
// position to the point under the aim (a sine-shaped arch over the straight line, for display),
// with an optional icon on the surface there and an optional hold-throw arm pose.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class LineRenderer;
}
class playerCamera;
class headTrack;

class launchTrayectory : public engine::Behaviour {
  public:
    // ---- settings ----
    LayerMask layer;
    float width = 0.1f;
    // Segments of the arc (a whole number, at least 1); the line has one point more.
    float numberOfPoints = 10;
    float animationSpeed = 0;
    float tillingOffset = 1;
    bool animateTexture = false;
    engine::Color textureColor = engine::Color::white();
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound = 0;
    // The aim ray is unlimited; when off it reaches `maxDistanceWhenNoSurfaceFound`.
    bool raycastCheckingEnabled = true;
    bool checkIfLockedCameraActive = false;
    bool checkForPlayerCollider = false;
    Ref<Collider> playerCollider;
    bool useHoldThrowArmAnimation = false;
    // Body aim through the head track while the preview is on in 2.5D view.
    bool useHeadTrackCheckingLaunchDirection = false;
    float headTrackBodyWeightOnAim = 1;
    Ref<::headTrack> mainHeadTrack;
    std::string actionActiveAnimatorName = "Action Active";
    std::string holdThrowMeleeWeaponAnimatorName = "Action ID";
    int holdThrowMeleeWeaponAnimatorID = 0;
    std::string setExitStateOnArmsTriggerName = "Set Exit State On Arms";
    bool showTargetPositionIcon = false;
    Ref<SceneObject> targetPositionIcon;
    bool rotateTargetPositionIcon = false;
    float rotateTargetPositionIconSpeed = 0;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> shootPosition;
    Ref<SceneObject> character;
    Ref<Transform> mainCameraTransform;
    Ref<engine::LineRenderer> lineRenderer;
    Ref<Animator> mainAnimator;

    // ---- run-time state ----
    bool parableEnabled = false;
    bool surfaceFound = false;
    bool checkBodyAimStateActive = false;
    bool isPlayerMovingOn3dWorld = true;
    float currentAnimationOffset = 0;
    Vector3 rayPoint;
    engine::RaycastHit hit;
    bool rayColliding = false;
    float hitDistance = 0;
    Vector3 startPosition;
    Vector3 endPosition;
    Vector3 raycastDirection;
    Vector3 raycastOrigin;

    void start() override;
    void fixedUpdate() override;

    // Shows the preview and starts its per-step update, or hides it with its icon.
    void changeParableState(bool state);
    void stopUpdateCoroutine() { parableEnabled = false; }
    void setMainCameraTransform(Transform* t) { mainCameraTransform = t; }
    // One step: the aim ray finds the end point and the line is laid along the arc.
    void updateTrayectoryState();
    void updateShowTargetPositionIcon(bool state);
    // Switches the head track's body aim on or off (only on a change).
    void checkBodyAimState(bool state);
    // The point of the arc at fraction t of the way from `start` to `end`.
    Vector3 getParablePoint(Vector3 start, Vector3 end, float t) const;

  private:
    void setArmPose(bool state);
};
