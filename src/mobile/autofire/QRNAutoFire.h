// Touch auto-fire: while the switch is on and the character is in weapons mode, a ray from the
// camera through the crosshair looks for an enemy. The nearest hit on an enemy layer that is no
// friend, not behind a solid obstacle and within the current weapon's fire distance makes the
// weapon come up if needed and the fire input be held, pressed again at a fixed rate (after an
// optional first-shot delay per weapon). The input is released as soon as the target is lost.
// The crosshair images take an active colour while a target is locked.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class playerWeaponsManager;
namespace engine {
class RawImage;
}

namespace AutoAimSystem {

class SettingsManager;

class QRNAutoFire : public engine::Behaviour {
  public:
    struct WeaponFireDistance {
        std::string weaponName;
        float distance = 0;
        bool useFirstShotDelay = false;
        float firstShotDelay = 0;
    };

    // ---- settings ----
    Ref<SettingsManager> settingsManager;
    engine::LayerMask enemyLayer;
    Ref<engine::RawImage> crosshair;
    Ref<engine::RawImage> crosshair2;
    Ref<engine::RawImage> crosshair3;
    Ref<engine::RawImage> crosshair4;
    float maxFireDistance = 20;
    float fireCheckInterval = 0.1f;
    float fireRate = 0.1f;
    bool debugMode = false;
    std::vector<WeaponFireDistance> customWeaponDistances;
    bool использоватьБыстрыйПодъёмОружия = true;
    Color activeColor{1, 0, 0, 1};
    std::vector<std::string> friendlyTags{"friend"};

    // ---- run-time state ----
    Ref<playerWeaponsManager> weaponsManager;
    // The camera whose centre is the crosshair: the weapon manager's, else the main camera.
    Ref<Transform> mainCamera;
    float autoFireValue = 0;
    bool isFiring = false;
    bool isWeaponDrawn = false;
    bool crosshairActiveState = false;
    float activeFireDistance = 20;
    float activeFirstShotDelay = 0;
    std::string lastWeaponName;

    void UpdateWeaponDrawnState();
    void ОбновитьЗначениеАвтострельбы(float value);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool ИнициализироватьКомпоненты();
    engine::Task FireCoroutine();
    void RefreshFireDistanceIfWeaponChanged();
    const engine::RaycastHit* ПрицелНаВраге();
    void ОбновитьСостояниеСтрельбы();
    void ПоднятьОружие();
    void СтрелятьОружием();
    void ОстановитьСтрельбу();
    void ApplyCrosshairColor();
    void Log(const std::string& message) const;

    float nextFireCheckTime = 0;
    float nextFireTime = 0;
    std::vector<engine::RaycastHit> enemyHits = std::vector<engine::RaycastHit>(10);
    std::vector<engine::RaycastHit> obstacleHits = std::vector<engine::RaycastHit>(5);
    std::unordered_set<std::string> friendlyTagsSet;
    int ignoreLayers = 0;
    int obstacleMask = 0;
    std::vector<Ref<engine::RawImage>> crosshairs;
    std::vector<Color> crosshairOriginalColors;
    std::unordered_map<std::string, float> weaponDistanceCache;
    std::unordered_map<std::string, float> weaponFirstShotDelayCache;
    bool ready_ = false;
    engine::TaskHandle loop_;
    engine::ListenerToken switchListener_;
};

}  // namespace AutoAimSystem
