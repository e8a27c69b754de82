// The attack order's target: the player's lock-on target, or what the screen-view search finds
// nearest the camera (or the screen centre), or else the closest enemy by tag.
#pragma once

#include <string>
#include <vector>

#include "src/ai/orders/customOrderBehavior.h"

namespace engine {
class Camera;
}
class playerCamera;

class customOrderBehaviorToAttack : public customOrderBehavior {
  public:
    std::vector<std::string> tagToLocate;
    bool checkIfTargetOnLockOnViewEnabled = true;
    bool sendPlayerAsTarget = false;
    bool getClosestTargetToCameraViewIfNoLockOnActive = false;
    float maxDistanceToFindTarget = 300;
    bool searchPointToLookComponents = true;
    bool lookOnlyIfTargetOnScreen = false;
    bool checkObstaclesToTarget = false;
    LayerMask layerToLook = 0;
    LayerMask pointToLookComponentsLayer = 0;
    bool getClosestToCameraCenter = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 200;
    bool showCameraGizmo = false;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Camera> mainCamera;

    Transform* getCustomTarget(Transform* character, Transform* orderOwner) override;
    // Whether the companion can fight at all (a decision core whose attack type is not none).
    static bool canAIAttack(Transform* character);
    Transform* getClosestEnemy(Transform* centre) const;
    Transform* getClosestEnemyToScreenView();

  protected:
    // The lock-on or screen-view target of step 3 of the search; none when it gives nothing.
    // `searched` tells whether step 3 applied (the owner has a camera and the check is on).
    Transform* getViewTarget(Transform* orderOwner, bool& searched, bool& fallBack);
};
