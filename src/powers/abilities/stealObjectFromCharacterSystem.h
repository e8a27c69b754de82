// Takes the weapon out of a nearby character's hands and puts it into the thief's inventory: the
// character the thief looks at, else the nearest around him (optionally only near the screen's
// centre and within a distance), after a chance draw and a wait since the last theft.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AIAroundManager;
class inventoryManager;
class playerCamera;
class playerController;

class stealObjectFromCharacterSystem : public engine::Behaviour {
  public:
    bool stealEnabled = true;
    float probabilityToStealWeapon = 0;
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    float minWaitTimeToActivateSteal = 2;
    bool stealCurrentWeapon = true;
    bool ignoreDrawOnStealWeapon = true;
    bool showDebugPrint = false;
    bool useEventOnSteal = false;
    Event<> eventOnStealWeapon;
    Ref<AIAroundManager> mainAIAroundManager;
    Ref<playerController> mainPlayerController;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Camera> mainCamera;

    Vector3 centerScreen;
    // 0 until the first theft.
    float lastTimeObjectStolen = 0;

    void activateStealFromCharacter();
    bool checkIfStealWeaponFromCurrentTarget();

    const engine::MessageTable* messageTable() const override;

  private:
    void log(const std::string& line) const;
    SceneObject* findTarget();
};
