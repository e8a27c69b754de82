// Named reticles on the character's screen that grow while the character walks, runs, looks
// around, is in the air or shoots, and shrink back; a reticle may feed its size into the
// weapons' spread.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
class Task;
}  // namespace engine

class playerController;
class playerCamera;
class playerWeaponsManager;

class dynamicReticleSystem : public engine::Behaviour {
  public:
    struct dynamicReticleInfo {
        std::string Name;
        bool reticleEnabled = true;
        Vector2 reticleMinDeltaSize;
        Vector2 reticleMaxDeltaSize;
        float reticleScaleSpeed = 0;
        bool addExtraDeltaSizeOnWalking = false;
        Vector2 deltaSizeOnWalking;
        bool addExtraDeltaSizeOnRunning = false;
        Vector2 deltaSizeOnRunning;
        bool addExtraDeltaSizeOnLooking = false;
        Vector2 deltaSizeOnLooking;
        bool addExtraDeltaSizeOnShooting = false;
        Vector2 extraDeltaSizeOnShooting;
        bool addExtraDeltaSizeOnAir = false;
        Vector2 extraDeltaSizeOnAir;
        bool addSpreadToWeapon = false;
        float spreadToWeapon = 0;
        float minSpreadToWeapon = 0;
        float maxSpreadToWeapon = 0;
        Ref<engine::RectTransform> reticleRectTransform;
        // The object shown and hidden with the reticle.
        Ref<SceneObject> reticleObject;
    };

    bool dynamicReticleEnbled = true;
    bool useDelayToResetReticleSize = false;
    float delayToResetReticleSize = 0;
    std::vector<dynamicReticleInfo> dynamicReticleInfoList;
    bool showDebugPrint = false;

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;

    // Shows the reticle named `reticleName` (state true) or hides the shown one (false).
    void enableOrDisableReticleByName(const std::string& reticleName, bool state);
    bool isReticleActive() const { return reticleActive; }
    // One size step of the shown reticle.
    void updateSystem();
    void stopUpdateCoroutine();

    const std::string& getCurrentReticleName() const { return currentReticleName; }
    Vector2 getCurrentReticleSizeDelta() const { return currentReticleSizeDelta; }

  private:
    bool reticleActive = false;
    Vector2 currentReticleSizeDelta;
    std::string currentReticleName;
    // Index of the current entry in the list, -1 for none.
    int currentDynamicReticleIndex = -1;
    Ref<engine::RectTransform> currentReticleRectTransform;
    engine::TaskHandle updateCoroutine;
    float lastTimeIncreaseReticleActive = 0;

    dynamicReticleInfo* currentInfo();
    engine::Task updateReticleTask();
};
