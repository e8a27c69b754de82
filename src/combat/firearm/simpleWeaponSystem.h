// A fire weapon without a character's weapon machinery (no held weapon, no IK, no recoil, no
// weapons HUD): turrets, ranged melee attacks, the bow and thrown-back grenades fire it. It
// shoots the firearm's projectiles from its muzzles with its own settings and keeps its own
// magazine and reserve. An assigned weapons manager only supplies the view, the damage stats
// and the gravity direction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/combat/firearm/weaponInfo.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playerWeaponsManager;
class projectileSystem;
class noiseMeshSystem;
namespace engine {
class Animation;
class Task;
struct RaycastHit;
}  // namespace engine

class simpleWeaponSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    weaponInfo weaponSettings;
    Ref<AudioClip> outOfAmmo;
    Trelvik::Audio::AudioElement outOfAmmoAudioElement;
    Ref<SceneObject> weaponProjectile;
    LayerMask layer = ~(1 << 2);
    LayerMask targetForScorchLayer;
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    LayerMask targetToDamageLayer;
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    bool sendProjectileEventOnFire = false;
    Event<SceneObject*> projectileEventOnFire;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    Ref<Transform> mainCameraTransform;
    Ref<AudioSource> weaponsEffectsSource;
    Ref<Camera> mainCamera;
    Ref<engine::Animation> weaponAnimation;
    Ref<Collider> playerCollider;
    Ref<SceneObject> playerControllerGameObject;
    Ref<SceneObject> playerCameraGameObject;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    // The scene's noise rings, found on the first shot that shows one.
    Ref<noiseMeshSystem> noiseMeshManager;
    int impactDecalIndex = 0;
    float weaponSpeed = 1;

    // ---- run-time state ----
    float lastShoot = 0;
    bool reloading = false;
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool weaponHasAnimation = false;
    bool shellCreated = false;
    std::vector<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    bool externalProjectileToFireAssigned = false;
    Ref<SceneObject> externalProjectileToFire;
    bool holdShootActive = false;
    float currentRaycastDistance = 0;
    bool surfaceFound = false;
    Vector3 aimedZone;
    bool objectiveFound = false;
    Ref<SceneObject> closestEnemy;
    Ref<SceneObject> currentProjectile;
    Ref<projectileSystem> currentProjectileSystem;
    std::vector<Ref<projectileSystem>> lastProjectilesSystemListFired;
    projectileInfo newProjectileInfo;
    bool projectileInfoAssigned = false;
    float originalWeaponSpeed = 1;
    bool mainPlayerWeaponsManagerLocated = false;
    bool usingScreenSpaceCamera = false;
    Ref<Transform> customMainCameraTransform;
    bool useCustomMainCameraTransformActive = false;

    void start() override;
    void update() override;

    // ---- firing ----
    // Press (true) or release (false); third person unless the weapons manager is in first.
    void shootWeapon(bool state);
    void inputShootWeaponOnPressDown() { shootWeapon(true); }
    void inputShootWeaponOnPressUp() { shootWeapon(false); }
    void inputShootWeaponOnPress() {
        if (weaponSettings.automatic) shootWeapon(true);
    }
    // True starts firing a press after every physics step; false stops and fires a release.
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void shootWeaponExternally() {
        shootWeapon(true);
        shootWeapon(false);
    }
    void addExternalProjectileToFire(SceneObject* newProjectile);
    void removeExternalProjectileToFire(SceneObject* newProjectile);
    void sendRemoteEventToExternalProjectile(const std::string& remoteEventName);
    void setTargetToDamageLayer(LayerMask newLayer);
    void setCustomprojectilePosition(const std::vector<Ref<Transform>>& customProjectilePosition) {
        weaponSettings.projectilePosition = customProjectilePosition;
    }
    // A list turns custom ignore tags on with it; null turns them off.
    void setCustomTagsToIgnore(const std::vector<std::string>* newTagList);
    void setCustommainCameraTransform(Transform* newTransform);
    void setProjectileInfoAssignedValue(bool state) { projectileInfoAssigned = state; }
    void setReducedVelocity(float multiplierValue) { weaponSpeed *= multiplierValue; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }
    projectileSystem* getCurrentProjectileSystem() const { return currentProjectileSystem.get(); }
    const std::vector<Ref<projectileSystem>>& getLastProjectilesSystemListFired() const {
        return lastProjectilesSystemListFired;
    }

    // ---- ammunition ----
    void manualReload();
    void reloadWeapon(float waitTimeAmount);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount) { getAmmo(amount); }
    void useAmmo();
    void useAmmo(int amount);
    bool canIncreaseRemainAmmo() const {
        return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit;
    }
    bool hasMaximumAmmoAmount() const {
        return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
    }
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    int ammoAmountToMaximumLimit() const {
        return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo;
    }
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
    bool hasAnyAmmo() const {
        return weaponSettings.remainAmmo > 0 || weaponSettings.clipSize > 0 ||
               weaponSettings.infiniteAmmo;
    }
    bool remainAmmoInClip() const { return weaponSettings.clipSize > 0; }
    int getWeaponClipSize() const { return weaponSettings.clipSize; }
    const std::string& getWeaponSystemName() const { return weaponSettings.Name; }
    std::string getCurrentAmmoText() const;
    // The noise-ring manager: the cached one, the scene's instance, one created by
    // `mainNoiseMeshManagerName`, or any in the scene; null when there is none.
    noiseMeshSystem* getNoiseMeshManager();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle reloadTask;
    engine::TaskHandle holdTask;
    float muzzleLightOffTime = -1;
    bool muzzleLightOn = false;
    engine::Task reloadCoroutine(float waitTimeAmount);
    engine::Task holdCoroutine();
    void shoot(bool isThirdPersonView, bool press);
    void fireProjectile(Transform& muzzle, Vector3 aimOrigin, Vector3 aimDirection, bool crossing);
    void fillProjectileInfo(Vector3 forward);
    void refill();
    void launch(Rigidbody& body, Vector3 aimDirection);
    Vector3 parableSpeed(Vector3 origin, Vector3 aimDirection) const;
    // A ray against `layer` that skips triggers and looks past the owner's own collider.
    bool aimRay(Vector3 origin, Vector3 direction, engine::RaycastHit& hit, bool& ownOnly) const;
    void createShells();
    void removeShells(bool all);
    void playSound(Trelvik::Audio::AudioElement& sound);
    Transform* aimOrigin() const;
};
