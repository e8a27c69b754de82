// A platform characters pass through from below and drop through from above on a down input or
// a crouch: while the rule holds, the physics ignores contacts between the platform's collider
// and the character's. A pass from below ends once the character is above the platform; a drop
// through lasts until the character leaves the trigger.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;

class oneWayPlatformSystem : public engine::Behaviour {
  public:
    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
        Ref<Collider> playerCollider;
        bool ignoringPlayerColliderFromTop = false;
        bool ignoringPlayerColliderFromBottom = false;
    };

    std::vector<std::string> tagToCheck;
    bool ignoreCollisionOnTop = false;
    bool ignoreCollisionOnBottom = false;
    bool playerNeedsToCrouchToIgnore = false;
    bool useOnlyCrouchToIgnore = false;
    bool useOnlyMoveInputDownToIgnore = false;
    bool playerFound = false;
    bool showDebugPrint = false;
    std::vector<passengersInfo> passengersInfoList;
    Ref<Collider> platformCollider;
    Ref<Transform> platformTransform;

    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void addPassenger(Transform* playerTransform);
    void removePassenger(Transform* playerTransform);

  private:
    bool checked(const SceneObject& object) const;
    void ignore(passengersInfo& entry, bool state);
    void debugPrint(const std::string& text);
};
