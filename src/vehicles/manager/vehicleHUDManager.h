// The state hub on every vehicle's root: the vehicle's health, boost energy and fuel with their
// use and regeneration, its damage road (it is a damage receiver like a character), its
// occupants (getting on and off, ejection, computer drivers), and the facade through which
// other parts of the game reach the vehicle: input handlers, HUD texts, world services.
// Each frame it runs the controller's per-frame input step.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/behaviours/sound/audioSourceInfo.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/hud/playerHUDManager.h"

class IKDrivingSystem;
class vehicleController;
class vehicleGravityControl;
class playerCamera;
class useInventoryObject;
class vehicleWeaponSystem;
class vehicleCameraController;
class vehicleAINavMesh;
class playerHUDManager;
class vehicleDamageReceiver;
class audioClipBip;
class updateRigidbodyStateInsideRigidbodySystem;
class damageInScreen;
namespace engine {
class ParticleSystem;
class Slider;
class Text;
class Renderer;
class Material;
class Shader;
class Task;
}  // namespace engine

class vehicleHUDManager : public healthManagement {
  public:
    // One weak spot of the vehicle.
    struct damageReceiverInfo {
        std::string name;
        Ref<Transform> spotTransform;
        float damageMultiplier = 1;
        bool killedWithOneShoot = false;
        bool needMinValueToBeKilled = false;
        float minValueToBeKilled = 0;
        bool sendFunctionWhenDamage = false;
        bool sendFunctionWhenDie = false;
        Event<> damageFunction;
        bool useHealthAmountOnSpot = false;
        float healhtAmountOnSpot = 0;
        bool killCharacterOnEmtpyHealthAmountOnSpot = false;
        Event<> eventOnEmtpyHealthAmountOnSpot;
        bool healthAmountOnSpotEmtpy = false;
    };
    struct advancedSettingsClass {
        std::vector<damageReceiverInfo> damageReceiverList;
        bool showGizmo = false;
    };

    // ---- amounts ----
    std::string vehicleName;
    float healthAmount = 0;
    float maxHealthAmount = 100;
    float boostAmount = 0;
    float maxBoostAmount = 0;
    bool vehicleUseFuel = false;
    float fuelAmount = 0;
    float maxFuelAmount = 100;
    bool startWithGasTankEmpty = false;
    // The refuelling point (only its presence is tested) and its inventory use.
    Ref<SceneObject> gasTankGameObject;
    Ref<useInventoryObject> gasTankManager;
    bool destroyed = false;
    bool regenerateHealth = false, constantHealthRegenerate = false;
    float regenerateHealthSpeed = 0, regenerateHealthTime = 0, regenerateHealthAmount = 0;
    bool regenerateBoost = false, constantBoostRegenerate = false;
    float regenerateBoostSpeed = 0, regenerateBoostTime = 0, regenerateBoostAmount = 0;
    bool vehicleUseBoost = true;
    bool infiniteBoost = false;
    float boostUseRate = 0;
    bool infiniteFuel = false;
    float fuelUseRate = 0;
    bool regenerateFuel = false, constantFuelRegenerate = false;
    float regenerateFuelSpeed = 0, regenerateFuelTime = 0, regenerateFuelAmount = 0;
    bool invincible = false;

    // ---- damage ----
    // Fire effects that burn while health is at or below the percentage of its maximum.
    bool useDamageParticles = true;
    Ref<SceneObject> damageParticles;
    float healthPercentageDamageParticles = 0;
    Ref<Transform> placeToShoot;
    advancedSettingsClass advancedSettings;
    bool useWeakSpots = false;
    int impactDecalIndex = 0;
    std::string healthStatName = "Health";
    std::string energyStatName = "Energy";
    std::string fuelStatName = "Fuel";
    // Invoked on request with the current amount.
    Event<float> eventToSendCurrentFuelAmount;
    Event<float> eventToSendCurrentHealthAmount;
    Event<float> eventToSendCurrentBoostAmount;

    // ---- destruction and repair ----
    // The explosion: its sound, played once, and its effect, a template placed on the vehicle.
    Ref<AudioClip> destroyedSound;
    Trelvik::Audio::AudioElement destroyedAudioElement;
    Ref<AudioSource> destroyedSource;
    bool useDestroyedParticles = true;
    Ref<SceneObject> destroyedParticles;
    // The wreck: removed `timeToFadePieces` seconds after destruction (after its pieces have
    // faded out, 5 s, when they fade), or left standing.
    bool removePiecesWhenDestroyed = true;
    float timeToFadePieces = 3;
    Ref<engine::Shader> destroyedMeshShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    // The explosion that blows the mesh pieces apart, or only the listed custom parts.
    float vehicleExplosionForce = 500, vehicleExplosionRadius = 50;
    engine::ForceMode vehicleExplosionForceMode = engine::ForceMode::Impulse;
    struct vehiclePartInfo {
        Ref<SceneObject> vehiclePartGameObject;
        Ref<engine::Renderer> mainRenderer;
        Ref<Rigidbody> mainRigidbody;
        Ref<Collider> mainCollider;
        bool addCollider = false;
    };
    bool useCustomVehiclePartsToDestroy = false;
    std::vector<vehiclePartInfo> customVehiclePartsListToDestroy;
    bool useEventOnCustomVehicleParts = false;
    Event<> eventOnCustomVehicleParts;
    float customVehiclePartsExplosionForce = 500, customVehiclePartsExplosionRadius = 50;
    engine::ForceMode customVehiclePartsExplosionForceMode = engine::ForceMode::Impulse;
    bool setCollidersOnAllVehicleMeshParts = true;
    // The pieces of the vehicle, its colliders without a mesh (off on destruction, except the
    // listed ones) and the colliders its pieces got when it exploded.
    std::vector<vehiclePartInfo> vehiclePartInfoList;
    std::vector<Ref<Collider>> colliderWithoutMeshesParts;
    std::vector<Ref<Collider>> colliderWithoutMeshesPartsToIgnore;
    // The wreck has been dealt with; the materials fading out.
    bool vehicleDisabled = false;
    std::vector<Ref<engine::Material>> rendererParts;
    bool explodeVehicleWhenDestroyedEnabled = true;
    Event<> eventOnDestroyed;
    Event<> eventOnFixDestroyedVehicle;
    bool fadeVehiclePiecesOnDestroyed = true;
    // ---- self-destruction ----
    bool canUseSelfDestruct = false;
    bool canStopSelfDestruction = false;
    float selfDestructDelay = 0;
    bool ejectPassengerOnSelfDestruct = false;
    bool getOffPassengersOnSelfDestruct = false;
    bool selfDestructionActivated = false;
    bool avoidActivateSelfDestructBipActive = false;
    Ref<audioClipBip> selfDestructAudioClipBipManager;
    // ---- collisions ----
    bool damageObjectsOnCollision = true;
    float damageMultiplierOnCollision = 1;
    float minVehicleVelocityToDamage = 20;
    float minCollisionVelocityToDamage = 20;
    bool ignoreShieldOnCollision = true;
    int damageTypeID = -1;
    bool damageCanBeBlocked = false;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    float collisionDamageMultiplier = 0;
    bool receiveDamageFromCollision = false;
    float minVelocityToDamageCollision = 0;
    bool useCurrentVelocityAsDamage = false;
    float defaultDamageCollision = 0;
    bool checkMinVerticalDistanceToGetDamageFromCollision = false;
    Ref<Transform> minVerticalDistanceTransformToGetDamageFromCollision;
    bool useColliderListToIgnoreDamageFromCollision = false;
    std::vector<Ref<Collider>> colliderListToIgnoreDamageFromCollision;
    bool showDebugLogCollisions = false;
    // The first contact point of the last collision; objects whose collisions are ignored.
    Vector3 currentContact;
    std::vector<Ref<SceneObject>> objectsToIgnoreCollisions;
    bool objectsToIgnoreOnCollisionsActive = false;
    // The moving platform the vehicle may stand in: collisions with what it carries are
    // ignored, so that the load does not damage the vehicle nor the vehicle its load.
    bool useMainUpdateRigidbodyStateInsideRigidbodySystem = false;
    Ref<updateRigidbodyStateInsideRigidbodySystem> mainUpdateRigidbodyStateInsideRigidbodySystem;
    // ---- references ----
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<vehicleController> mainVehicleController;
    // The vehicle's gravity component, may be absent.
    Ref<vehicleGravityControl> vehicleGravitymanager;
    // Shows the damage and healing numbers, may be absent.
    Ref<damageInScreen> damageInScreenManager;

    // ---- passengers ----
    bool usedByAI = false;
    Ref<Transform> passengersParent;
    bool isBeingDriven = false;
    bool passengersOnVehicle = false;
    Event<> passengerGettingOnOffEvent;
    Event<> changeVehicleStateEvent;
    int layerForPassengers = 0;
    bool useEventsOnStateChanged = false;
    Event<> eventOnGetOn;
    Event<> eventOnGetOff;
    float ejectPassengerForce = 10;
    bool canEjectFromVehicle = false;
    // Called after a passenger change of a computer-driven vehicle.
    bool useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit = false;
    Event<> eventToCheckIfVehicleUsedByAIOnPassengerEnter;
    Event<> eventToCheckIfVehicleUsedByAIOnPassengerExit;
    // Set only while a computer-run driver is being made to get off for a character taking
    // the vehicle.
    bool stealingVehicleActive = false;
    // The characters that got on or off, handed to these lists after each change.
    bool useEventToSendPassenger = false;
    Event<SceneObject*> eventToSendPassengerOnGetOn;
    Event<SceneObject*> eventToSentPassengerOnGetOff;
    // A hard impact throws the occupants out, toward the contact point (plus the offset, in the
    // vehicle's axes), the direction scaled by the extra force (at least 1).
    bool launchDriverOnCollision = false;
    float minCollisionVelocityToLaunch = 0;
    Vector3 launchDirectionOffset;
    float extraCollisionForce = 1.2f;
    // What a thrown occupant suffers: its body ignores the vehicle, and it takes the impact
    // speed or a fixed damage.
    bool ignoreRagdollCollider = false;
    bool applyDamageToDriver = false;
    bool useCollisionVelocityAsDamage = false;
    float collisionDamageAmount = 0;
    bool ignoreShieldOnLaunch = true;
    float debugLaunchCharacterSpeed = 0;
    Vector3 debugLaunchCharacterPosition;

    // ---- facade ----
    // Layers the rider system casts against when it looks for a free place to get off.
    int layer = 0;
    bool canSetTurnOnState = false;
    bool autoTurnOnWhenGetOn = false;
    float vehicleRadius = 0;
    bool disablePlayerHUDEnabled = true;
    bool showVehicleHUD = true;
    bool showVehicleSpeed = true;
    bool useHornEvent = false;
    Event<> hornEvent;
    Ref<engine::Text> currentSpeed;
    // The driver's weapon texts: the current weapon's name, its clip and reserve.
    Ref<engine::Text> weaponNameText;
    Ref<engine::Text> ammoAmountText;
    // The vehicle's mounted weapons, may be absent.
    Ref<vehicleWeaponSystem> weaponsManager;
    // The driver's HUD while one is bound, and its elements.
    Ref<playerHUDManager> currentVehicleHUDInfo;
    playerHUDManager::vehicleHUDElements currentHUDElements;
    Ref<engine::Slider> vehicleHealth, vehicleBoost, vehicleAmmo, vehicleFuel;

    // ---- run-time state ----
    float auxHealthAmount = 0, auxPowerAmount = 0, auxFuelAmount = 0;
    float lastDamageTime = 0, lastBoostTime = 0, lastFuelTime = 0;
    std::vector<Ref<SceneObject>> projectilesReceived;
    bool projectilesListContainsElements = false;
    int lastWeakSpotIndex = -1;
    bool pauseVehicleUseFuel = false;
    // Which references are set, found on the first frame.
    bool mainRigidbodyLocated = false;
    bool mainVehicleControllerFound = false;
    bool mainVehicleGravityControlFound = false;
    // The particle systems under `damageParticles`.
    std::vector<Ref<engine::ParticleSystem>> fireParticles;
    Ref<SceneObject> currentPassenger;
    std::vector<Ref<SceneObject>> previousPassengerGameObjectList;
    bool ignoreSettingPassengerStateActive = false;
    bool interactionDisabledOnVehicle = false;
    // Named sound sources of the vehicle, looked up by exact name.
    std::vector<audioSourceInfo> audioSourceList;
    // The receivers on the vehicle's colliders, given this vehicle by setVehicleDamageReceivers.
    std::vector<Ref<vehicleDamageReceiver>> vehicleDamageReceiverList;
    // Every non-trigger collider of the vehicle (its own surfaces).
    std::vector<Ref<Collider>> colliderParts;
    // The layers of `colliderParts`, in the same order, and the colliders of the mesh pieces.
    std::vector<int> colliderLayerIndexParts;
    std::vector<Ref<Collider>> colliderWithMeshesParts;
    // The driver's companions answer the horn: those already found, or all within the radius.
    bool useHornToCallFriends = false;
    bool callOnlyFoundFriends = false;
    float radiusToCallFriends = 0;
    // Jump platforms reach the vehicle through these lists.
    bool useJumpPlatformEvents = true;
    Event<Vector3> jumpPlatformEvent;
    Event<Vector3> jumpPlatformParableEvent;
    Event<float> setNewJumpPowerEvent;
    Event<> setOriginalJumpPowerEvent;
    // A moving platform carries the vehicle as its child.
    bool vehicleSetAsChildOfParent = false;
    // The driver's free cursor (a state of the vehicle camera may allow it).
    bool canUnlockCursor = false;
    bool cursorUnlocked = false;

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    // ---- amounts (vehicleHUDManager.cpp) ----
    void getHealth(float amount);
    void getEnergy(float amount);
    void removeEnergy(float amount);
    void getFuel(float amount);
    void removeFuel(float amount);
    bool useBoost(bool moving);
    bool useFuel();
    bool hasFuel() const { return fuelAmount > 0 || !vehicleUseFuel; }
    float getHealthAmountToPick(float amount);
    float getCurrentHealthAmount() override { return healthAmount; }
    float getMaxHealthAmount() const { return maxHealthAmount; }
    float getCurrentEnergyAmount() const { return boostAmount; }
    float getCurrentFuelAmount() const { return fuelAmount; }
    bool checkIfMaxHealth() { return getCurrentHealthAmount() >= maxHealthAmount; }
    void setRemainHealth(float value) { healthAmount = value; }
    void setRemainBoost(float value) { boostAmount = value; }
    void setRemainFuel(float value) { fuelAmount = value; }
    void setInvencibleState(bool state) { invincible = state; }
    void setHealthAmount(float value) { healthAmount = value; }
    void setVehicleUseFuelState(bool state) { vehicleUseFuel = state; }
    void setPauseVehicleUseFuelState(bool state) { pauseVehicleUseFuel = state; }
    void setInfiniteEnergyState(bool state) { infiniteBoost = state; }
    void setInfiniteFuelState(bool state) { infiniteFuel = state; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    float getAuxFuelAmount() const { return auxFuelAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
    float getMaxEnergyAmount() const { return maxBoostAmount; }
    float getMaxFuelAmount() const { return maxFuelAmount; }
    bool checkIfMaxEnergy() const { return boostAmount >= maxBoostAmount; }
    bool checkIfMaxFuel() const { return fuelAmount >= maxFuelAmount; }
    void activateEventToSendCurrentFuelAmount() { eventToSendCurrentFuelAmount.invoke(fuelAmount); }
    void activateEventToSendCurrentHealthAmount() {
        eventToSendCurrentHealthAmount.invoke(healthAmount);
    }
    void activateEventToSendCurrentBoostAmount() {
        eventToSendCurrentBoostAmount.invoke(boostAmount);
    }
    // The bound bars (nothing while a bar is not bound); every bar update goes through them.
    void updateHealthSlider(float value);
    void updateEnergySlider(float value);
    void updateFuelSlider(float value);
    // The fire effects grow with damage and shrink with healing by `amount` x 0.05 while health
    // is at or below the threshold; above it they stop looping and die out.
    void changeDamageParticlesValue(bool damage, float amount);
    // `fireParticles`: every particle system under `damageParticles`.
    void setVehicleParticleSystemList();
    // The gas tank's trigger opens (true) while the tank can take fuel.
    void setGasTankState(bool state);
    // The fuel the gas tank was given goes into the vehicle.
    void refillFuelTank();
    // While driven, the gas tank takes fuel from the driver's inventory.
    void refillFuelTankByInventoryObject();

    // ---- damage (vehicleHUDManager.cpp) ----
    void setDamage(float amount, Vector3 fromDirection, Vector3 damagePos, SceneObject* bulletOwner,
                   SceneObject* projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool damageCanBeBlocked);
    void damageVehicle(float damageAmount);
    void takeHealth(float damageAmount) { damageVehicle(damageAmount); }
    void killByButton() { destroyVehicle(); }
    // Replaces any running damage over time: after the delay, a hit of the amount every rate
    // seconds for the duration, or until destroyed with `damageOverTimeToDeath`.
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate,
                                      bool damageOverTimeToDeath, int damageTypeID);
    void stopDamageOverTime() { stopTask(damageOverTime_); }
    void setDamageTargetOverTimeStateWithHealthManagement(
        float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
        float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) override {
        setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration,
                                     damageOverTimeAmount, damageOverTimeRate,
                                     damageOverTimeToDeath, damageTypeID);
    }
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { stopDamageOverTime(); }
    void destroyVehicle();
    // The destruction sequence, entered with no health left: the destroyed event, the wreck
    // stopped where it is with its aim point gone, the occupants dealt with.
    void destroyVehicle(Vector3 damagePosition);
    void callEventOnDestroyed();
    // Repair of a destroyed vehicle: health, fuel and energy full, the controller and the seats
    // working again. What the wreck lost (its aim point, the moving body) is not given back.
    void fixDestroyedVehicle();
    int getClosesWeakSpotIndex(Vector3 collisionPosition);
    bool vehicleIsDestroyed() const { return destroyed; }
    bool isDead() override { return destroyed; }
    // Removes the vehicle at once, with its passengers forced off first.
    void destroyVehicleAtOnce();
    // Starts the self-destruct countdown, or cancels a running one.
    void activateSelfDestruction();
    // The countdown started from outside: the driver can neither start nor stop it, no beeping.
    void activateSelfDestructionOnVehicleExternally(float newSelfDestructDelayTime);
    void inputSelfDestruct();
    void setExplodeVehicleWhenDestroyedEnabledState(bool state) {
        explodeVehicleWhenDestroyedEnabled = state;
    }
    void setFadeVehiclePiecesOnDestroyedState(bool state) { fadeVehiclePiecesOnDestroyed = state; }

    // ---- damage receiver answers ----
    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       SceneObject* attacker, SceneObject* projectile,
                                       bool damageConstant, bool searchClosestWeakSpot,
                                       bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked,
                                       bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    bool checkIfDeadWithHealthManagement() override { return destroyed; }
    bool checkIfMaxHealthWithHealthManagement() override { return checkIfMaxHealth(); }
    void setHealWithHealthManagement(float healAmount) override { getHealth(healAmount); }
    float getCurrentHealthAmountWithHealthManagement() override { return healthAmount; }
    float getMaxHealthAmountWithHealthManagement() override { return maxHealthAmount; }
    float getAuxHealthAmountWithHealthManagement() override { return auxHealthAmount; }
    void addAuxHealthAmountWithHealthManagement(float amount) override {
        auxHealthAmount += amount;
    }
    float getHealthAmountToPickWithHealthManagement(float amount) override {
        return getHealthAmountToPick(amount);
    }
    void killCharacterWithHealthManagement(SceneObject*, Vector3, Vector3, SceneObject*,
                                           bool) override {
        destroyVehicle();
    }
    void killCharacterWithHealthManagement() override { destroyVehicle(); }
    Transform* getPlaceToShootWithHealthManagement() override { return placeToShoot.get(); }
    SceneObject* getPlaceToShootGameObjectWithHealthManagement() override;
    bool isVehicle() override { return !destroyed; }
    SceneObject* getCharacterOrVehicleWithHealthManagement() override { return &sceneObject(); }
    SceneObject* getVehicle() override { return &sceneObject(); }
    void setFuelWithHealthManagement(float amount) override { getFuel(amount); }
    void removeFuelWithHealthManagement(float amount) override { removeFuel(amount); }
    float getCurrentFuelAmountWithHealthManagement() override { return fuelAmount; }
    bool checkIfMaxFuelWithHealthManagement() override { return fuelAmount >= maxFuelAmount; }
    vehicleHUDManager* getVehicleHUDManager() override { return this; }
    SceneObject* getVehicleDriverWithHealthManagement() override { return getCurrentDriver(); }
    bool isVehicleBeingDrivenWithHealthManagement() override { return isBeingDriven; }
    bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Collider* surface) override {
        return checkIfDetectSurfaceBelongToVehicle(surface);
    }
    void setEnergyWithHealthManagement(float amount) override { getEnergy(amount); }
    void removeEnergyWithHealthManagement(float amount) override { removeEnergy(amount); }
    float getCurrentEnergyAmountWithHealthManagement() override { return boostAmount; }
    bool checkIfMaxEnergyWithHealthManagement() override { return boostAmount >= maxBoostAmount; }
    int getDecalImpactIndexWithHealthManagement() override { return impactDecalIndex; }

    // ---- passengers (vehicleHUDManagerPassengers.cpp) ----
    void activateDevice();
    void setCurrentPassenger(SceneObject* passenger) { currentPassenger = passenger; }
    void addOrRemovePassengerToVehicle();
    void setPassengerState(bool passengerOnDriverSeat);
    void setIgnoreSettingPassengerStateActiveState(bool state) {
        ignoreSettingPassengerStateActive = state;
    }
    void updatePassengersInVehicleCheckState();
    void manualStartOrStopVehicle(bool state, SceneObject* passenger);
    void activaAIVehicle();
    void setUsedByAIState(bool state);
    // The computer-driver switch alone: the driving state is left as it is.
    void setUsedByAIStateWithoutActivatingDrvingState(bool state) { usedByAI = state; }
    // The driver on the driver seat is computer-run.
    bool currentDriverIsAI();
    bool isVehicleOnGround();
    void activateAutoBrakeOnGetOff();
    virtual SceneObject* getCurrentDriver();
    bool isVehicleBeingDriven() const { return isBeingDriven; }
    bool isVehicleFull();
    void callEventOnGetOn();
    void callEventOnGetOff();
    void ejectFromVehicle();
    void checkTriggerInfo(Collider& col, bool isEnter);
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Vector3 currentVehicleVelocity() const;

    // ---- collisions (vehicleHUDManagerCollisions.cpp) ----
    void onCollisionEnter(const engine::Collision& collision) override;
    void addObjectToIgnoreCollision(SceneObject* object);
    void removeObjectToIgnoreCollision(SceneObject* object);
    // ---- facade (vehicleHUDManagerFacade.cpp) ----
    void getSpeed(float speed, float maxSpeed);
    // The weapons switch with the driver: on when a driver gets on, off when he gets off.
    void setWeaponState(bool state);
    // Binds the driver's HUD: its bars and texts show this vehicle, its panels follow what the
    // vehicle has, and the weapons switch with the driving state.
    void getHUDBars(playerHUDManager* newVehicleHUDInfo,
                    const playerHUDManager::vehicleHUDElements& hudElements, bool drivingState);
    playerHUDManager::vehicleHUDElements& getCurrentHUDElements() { return currentHUDElements; }
    playerHUDManager* getCurrentVehicleHUDInfo() { return currentVehicleHUDInfo.get(); }
    void setFuelInfo();
    void setWeaponName(const std::string& name, int ammoPerClip, int clipSize);
    void useAmmo(int clipSize, int remainAmmo);
    void getAmmo(const std::string& ammoName, int amount);
    void activateHorn();
    bool checkIfDetectSurfaceBelongToVehicle(Collider* surfaceFound) const;
    void setReducedVehicleSpeed(float newValue);
    // The rider system's interaction collider on or off; switched off, the vehicle cannot be
    // got on until it is switched on again.
    void setVehicleInteractionTriggerState(bool state);
    bool isInteractionDisabledOnVehicle() const { return interactionDisabledOnVehicle; }
    // The source of the first entry named exactly `name`; null when there is none.
    AudioSource* getAudioSourceElement(const std::string& name) const;
    // Hands a seated player's main camera back to the vehicle camera.
    void setPlayerCameraParentAndPosition(Transform* mainCamera, playerCamera* camera);
    // The driver's free cursor: only where the vehicle camera's view allows it; cleared when
    // the rider system does not take it.
    void setUnlockCursorState(bool state);
    void disableUnlockedCursor();
    void inputShowControlsMenu();
    void inputUnLockCursor();
    void setNewVehicleGravityForce(float newValue);
    void setOriginalGravityForce();
    void setColliderList();
    // Every solid collider of the vehicle ignores `colliderToIgnore`, or collides with it again:
    // an object stuck to the vehicle's surface rides along without pushing it.
    void ignoreCollisionWithSolidVehicleColliderList(Collider* colliderToIgnore, bool state);
    // Every damage receiver under the vehicle gets this vehicle and the hub's spot-health switch.
    void setVehicleDamageReceivers();
    void updateVehicleDamageReceivers() { setVehicleDamageReceivers(); }
    void inputGetOffFromVehicle();
    void inputEject();
    void inputJump();
    void inputHoldOrReleaseJump(bool holdingButton);
    void inputHoldOrReleaseTurbo(bool holdingButton);
    void inputSetTurnOnState();
    void inputHorn();
    void inputHoldOrReleaseBrake(bool holdingButton);
    float getHorizontalAxis() const;
    float getVerticalAxis() const;

    // ---- passengers (vehicleHUDManagerPassengers.cpp) ----
    void getOffFromVehicleToDriverAI();
    const std::vector<Ref<SceneObject>>& getPassengerGameObjectList() const;
    IKDrivingSystem* getIKDrivingSystem() const { return IKDrivingManager.get(); }
    bool isForcingPassengersToGetOffOnVehicleDestroyedActive() const;
    void checkEventsToSendPassengerOnStateChange(SceneObject* passenger, bool state);
    void ejectFromVehicleWithFreeFloatingMode();
    // For one second the ejected characters pass through the vehicle.
    void checkIgnorPassengersCollidersState();
    void changeIgnorePassengerCollidersState(bool state);
    void ignoreCollisionWithVehicleColliderList(const std::vector<Ref<Collider>>& colliders,
                                                bool state);
    void ignoreCollisionWithVehicleColliderList(Collider* collider, bool state);
    void setVehiceColliderWithMeshListLayer(const std::string& layerName);
    void setVehiceColliderListLayer(const std::string& layerName);
    void setVehicleOriginalListLayer();
    Collider* getVehicleCollider() const;
    // Throws the occupants out (a remote driver stays), each pushed along the direction.
    void launchCharacterOnVehicleCollision(Vector3 collisionDirection, float collisionVelocity);
    void debugLaunchCharacterOnVehicleCollision();

    // ---- facade (vehicleHUDManagerFacade.cpp) ----
    bool showVehicleHUDActive() const { return showVehicleHUD; }
    bool isDisablePlayerHUDEnabled() const { return disablePlayerHUDEnabled; }
    void startBrakeVehicleToStopCompletely();
    void endBrakeVehicleToStopCompletely();
    float getCurrentSpeed();
    void passengerGettingOnOff();
    void changeVehicleState();
    void setNewMainCameraTransform(Transform* newTransform);
    void setNewPlayerCameraTransform(Transform* newTransform);
    void setUseForwardDirectionForCameraDirectionState(bool state);
    void setUseRightDirectionForCameraDirectionState(bool state);
    void setAddExtraRotationPausedState(bool state);
    void setVehicleAndCameraParent(Transform* newParent);
    bool isVehicletAsChildOfParent() const { return vehicleSetAsChildOfParent; }
    void setVehicletAsChildOfParentState(bool state) { vehicleSetAsChildOfParent = state; }
    void useJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);
    void callToFriends();
    Transform* getPlaceToShoot() const { return placeToShoot.get(); }
    int getDecalImpactIndex() const { return impactDecalIndex; }
    const std::string& getVehicleName() const { return vehicleName; }
    float getVehicleRadius() const { return vehicleRadius; }
    vehicleGravityControl* getVehicleGravityControl() const { return vehicleGravitymanager.get(); }
    vehicleCameraController* getVehicleCameraController() const;
    vehicleAINavMesh* getAIVehicleNavmesh() const;
    void inputEjectWithFreeFloatingMode();
    void inputHoldOrReleaseSecondaryButton(bool holdingButton);
    void inputRefillFuelTankByInventoryObject() { refillFuelTankByInventoryObject(); }

  private:
    // Each frame of a wreck: the countdown, the fade, the removal.
    void updateWreck();
    void addPieceCollider(SceneObject& piece, Collider* existing,
                          const std::vector<Collider*>& passengerColliders);
    engine::Task ignorePassengerCollidersTask();
    engine::TaskHandle passengerCollidersTask_;
    engine::Task selfDestructVehicle();
    engine::Task damageOverTimeTask(float delay, float duration, float amount, float rate,
                                    bool toDeath);
    engine::TaskHandle damageOverTime_;
    engine::TaskHandle selfDestructTask_;
    void updateRegeneration(const std::string& statName, bool regenerate, bool constant,
                            float speed, float delay, float stepAmount, float amount, float maximum,
                            float& referenceTime);
};
