// The settings record of one firearm. Its `clipSize`, `remainAmmo` and `auxRemainAmmo` are also
// the live magazine, reserve and reserve shadow. Values come from scene data; the defaults are
// what a new record holds. Fields marked "projectile" are copied into each shot's projectile
// settings and acted on by the projectile.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/physics/physicsTypes.h"
#include "src/combat/projectiles/shotSettings.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Light;
class Text;
}  // namespace engine

// The shot settings shared with the projectile record come from `shotSettings`.
struct weaponInfo : shotSettings {
    using AudioElement = Trelvik::Audio::AudioElement;

    // ---- identity ----
    std::string Name;
    int numberKey = 0;

    // ---- shot kind and aim rays ----
    bool useRayCastShoot = false;
    bool useInfiniteRaycastDistance = true;
    float maxRaycastDistance = 200;
    bool checkIfSurfacesCloseToWeapon = false;
    float minDistanceToCheck = 2;
    bool useRaycastShootDelay = false;  // projectile
    float raycastShootDelay = 0;        // projectile
    bool getDelayWithDistance = false;  // projectile
    float delayWithDistanceSpeed = 0;   // projectile
    float maxDelayWithDistance = 0;     // projectile
    bool useFakeProjectileTrails = false;
    bool fireWeaponForward = false;
    bool useRaycastCheckingOnRigidbody = false;  // projectile
    float customRaycastCheckingRate = 0;         // projectile
    float customRaycastCheckingDistance = 0.1f;  // projectile

    // ---- ammunition ----
    bool weaponUsesAmmo = true;
    int ammoPerClip = 0;
    bool removePreviousAmmoOnClip = false;
    bool infiniteAmmo = false;
    bool useRemainAmmoFromInventory = false;
    int remainAmmo = 0;
    int clipSize = 0;
    bool startWithEmptyClip = false;
    bool useAmmoLimit = false;
    int ammoLimit = 0;
    int auxRemainAmmo = 0;
    std::string ammoName;
    bool ignoreAnyWaitTimeOnReload = false;

    // ---- projectile kind and damage tags ----
    bool shootAProjectile = false;
    bool projectileWithAbility = false;  // projectile
    // The fire button runs the down, hold and up callback lists.
    bool weaponWithAbility = false;
    bool setProjectileMeshRotationToFireRotation = false;

    // ---- fire mode and projectile ----
    bool automatic = false;
    bool useBurst = false;
    int burstAmount = 0;
    float fireRate = 0;
    float projectileDamage = 0;
    float projectileSpeed = 0;
    int projectilesPerShoot = 0;

    // ---- spread (maximum scatter angles in degrees) ----
    bool useProjectileSpread = false;
    float thirdPersonSpreadAmountAiming = 0;
    float thirdPersonSpreadAmountNoAiming = 0;
    float firstPersonSpreadAmountAiming = 0;
    float firstPersonSpreadAmountNoAiming = 0;

    // ---- explosion (projectile) ----
    bool isImplosive = false;
    bool isExplosive = false;
    float explosionForce = 0;
    float explosionRadius = 0;
    bool useExplosionDelay = false;
    float explosionDelay = 0;
    float explosionDamage = 0;
    bool pushCharacters = false;
    bool canDamageProjectileOwner = true;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool searchClosestWeakSpot = false;

    // ---- muzzles and shot push ----
    std::vector<Ref<engine::Transform>> projectilePosition;
    bool checkCrossingSurfacesOnCameraDirection = true;
    bool applyForceAtShoot = false;
    // Camera space: x along the camera's right, y its up, z its forward.
    Vector3 forceDirection;
    // Scales the forward part of the push only.
    float forceAmount = 0;

    // ---- homing and seeking ----
    bool isHommingProjectile = false;
    bool isSeeker = false;
    bool targetOnScreenForSeeker = true;
    float waitTimeToSearchTarget = 0;

    // ---- impact force and lifetime (projectile, except forceMassMultiplier) ----
    float impactForceApplied = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 1;
    float forceMassMultiplier = 1;
    bool killInOneShot = false;
    bool useDisableTimer = false;
    float noImpactDisableTimer = 0;
    float impactDisableTimer = 0;

    // ---- lock-on markers ----
    std::string locatedEnemyIconName = "Homing Located Enemy";
    std::vector<std::string> tagToLocate;

    // ---- launched projectiles and gravity ----
    bool activateLaunchParableThirdPerson = false;
    bool activateLaunchParableFirstPerson = false;
    bool useParableSpeed = false;
    Ref<engine::Transform> parableDirectionTransform;
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound = 0;
    bool checkGravitySystemOnProjectile = true;
    bool checkCircumnavigationValuesOnProjectile = false;
    float gravityForceForCircumnavigationOnProjectile = 9.8f;

    // ---- break-through beside the shared block (projectile, only with breakThroughObjects) ----
    bool stopBreakThroughObjectsOnLayer = false;
    LayerMask layerToStopBreahtThroughObjects = 0;

    // ---- noise ----
    bool useNoise = false;
    float noiseRadius = 0;
    float noiseExpandSpeed = 0;
    bool useNoiseDetection = false;
    LayerMask noiseDetectionLayer = 0;
    bool showNoiseDetectionGizmo = false;
    int noiseID = -1;
    bool useNoiseMesh = true;
    float noiseDecibels = 1;
    bool forceNoiseDetection = false;

    // ---- automatic shooting at tags ----
    bool autoShootOnTag = false;
    LayerMask layerToAutoShoot = 0;
    std::vector<std::string> autoShootTagList;
    float maxDistanceToRaycast = 0;
    bool shootAtLayerToo = false;
    bool avoidShootAtTag = false;
    LayerMask layertToAvoidShoot = 0;
    std::vector<std::string> avoidShootTagList;
    float avoidShootMaxDistanceToRaycast = 0;
    bool avoidShootAtLayerToo = false;
    bool useLowerPositionOnAvoidShoot = false;

    // ---- mesh, parent and weapon clip animation ----
    Ref<SceneObject> weaponMesh;
    // The bone the weapon hangs from in third person.
    Ref<engine::Transform> weaponParent;
    // The weapon hangs from this humanoid bone of the character's animator instead.
    bool useHumanBodyBonesEnum = false;
    engine::HumanBodyBones weaponParentBone = engine::HumanBodyBones::Chest;
    bool useFireAnimation = true;
    std::string animation;
    float animationSpeed = 1;
    bool useReloadAnimation = false;
    bool useReloadOnThirdPerson = true;
    bool useReloadOnFirstPerson = true;
    std::string reloadAnimationName;
    float reloadAnimationSpeed = 0;
    bool playAnimationBackward = true;

    // ---- reload ----
    bool dropClipWhenReload = false;
    bool dropClipWhenReloadFirstPerson = true;
    bool dropClipWhenReloadThirdPerson = true;
    Ref<engine::Transform> positionToDropClip;
    Ref<SceneObject> clipModel;
    bool autoReloadWhenClipEmpty = true;
    float delayDropClipWhenReloadThirdPerson = 0;
    float delayDropClipWhenReloadFirstPerson = 0;
    Ref<engine::Transform> magazineInHandTransform;
    Ref<SceneObject> magazineInHandGameObject;
    Ref<SceneObject> scorch;          // projectile
    float scorchRayCastDistance = 0;  // projectile
    float reloadTimeThirdPerson = 1;
    float reloadTimeFirstPerson = 1;
    bool useReloadDelayThirdPerson = false;
    float reloadDelayThirdPerson = 0;
    bool useReloadDelayFirstPerson = false;
    float reloadDelayFirstPerson = 0;
    bool usePreReloadDelayThirdPerson = false;
    float preReloadDelayThirdPerson = 0;
    bool usePreReloadDelayFirstPerson = false;
    float preReloadDelayFirstPerson = 0;

    // ---- upper-body shake while firing ----
    bool shakeUpperBodyWhileShooting = false;
    float shakeAmount = 0;
    float shakeSpeed = 0;
    bool shakeUpperBodyShootingDualWeapons = false;
    float dualWeaponShakeAmount = 0;
    float dualWeaponShakeSpeed = 0;

    // ---- shells ----
    Ref<SceneObject> shell;
    std::vector<Ref<engine::Transform>> shellPosition;
    float shellEjectionForce = 100;
    std::vector<Ref<AudioClip>> shellDropSoundList;
    // Built from the clips when the firearm starts.
    std::vector<AudioElement> shellDropAudioElements;
    bool useShellDelay = false;
    float shellDelayThirdPerson = 0;
    float shellDelayFirsPerson = 0;
    bool createShellsOnReload = false;
    bool checkToCreateShellsIfNoRemainAmmo = false;
    bool removeDroppedShellsAfterTime = true;
    float createShellsOnReloadDelayThirdPerson = 0;
    float createShellsOnReloadDelayFirstPerson = 0;
    int maxAmountOfShellsBeforeRemoveThem = 15;

    // ---- sounds, muzzle light and particles ----
    bool useSoundOnDrawKeepWeapon = false;
    Ref<AudioClip> drawWeaponSound;
    AudioElement drawWeaponAudioElement;
    Ref<AudioClip> keepWeaponSound;
    AudioElement keepWeaponAudioElement;
    bool useMuzzleFlash = false;
    Ref<engine::Light> muzzleFlahsLight;
    float muzzleFlahsDuration = 0;
    Ref<AudioClip> reloadSoundEffect;
    AudioElement reloadAudioElement;
    Ref<AudioClip> cockSound;
    AudioElement cockSoundAudioElement;
    Ref<AudioClip> shootSoundEffect;
    bool useRandomShootSound = false;
    std::vector<Ref<AudioClip>> randomShootSoundList;
    AudioElement shootAudioElement;
    Ref<AudioClip> impactSoundEffect;  // projectile
    AudioElement impactAudioElement;   // projectile
    Ref<AudioClip> silencerShootEffect;
    AudioElement silencerShootAudioElement;
    bool useSoundsPool = false;
    int maxSoundsPoolAmount = 0;
    Ref<SceneObject> weaponEffectSourcePrefab;
    Ref<engine::Transform> weaponEffectSourceParent;
    bool setShootParticlesLayerOnFirstPerson = false;
    Ref<SceneObject> shootParticles;
    Ref<SceneObject> projectileParticles;  // projectile
    Ref<SceneObject> impactParticles;      // projectile

    // ---- icons, HUD and reticles ----
    Ref<Texture> weaponIcon;
    Ref<Texture> weaponInventorySlotIcon;
    Ref<Texture> weaponIConHUD;
    bool showWeaponNameInHUD = true;
    bool showWeaponIconInHUD = true;
    bool showWeaponAmmoSliderInHUD = true;
    bool showWeaponAmmoTextInHUD = true;
    bool useReticleThirdPerson = false;
    bool useAimReticleThirdPerson = true;
    bool useReticleFirstPerson = true;
    bool useAimReticleFirstPerson = true;
    bool useCustomReticle = false;
    Ref<Texture> regularCustomReticle;
    bool useAimCustomReticle = false;
    Ref<Texture> aimCustomReticle;
    bool useDynamicReticle = false;
    std::string dynamicReticleName;
    bool sniperSightThirdPersonEnabled = false;
    bool sniperSightFirstPersonEnabled = false;
    // Marking targets on screen while aimed: which tags, how far, the marker icon's name.
    bool canMarkTargets = false;
    std::vector<std::string> tagListToMarkTargets;
    LayerMask markTargetsLayer = ~(1 << 2);
    std::string markTargetName;
    float maxDistanceToMarkTargets = 0;
    bool canMarkTargetsOnFirstPerson = false;
    bool canMarkTargetsOnThirdPerson = false;
    bool aimOnFirstPersonToMarkTarget = false;
    bool useMarkTargetSound = false;
    Ref<AudioClip> markTargetSound;
    AudioElement markTargetAudioElement;
    // The weapons manager's canvas HUD shows this weapon.
    bool useCanvasHUD = true;
    // The weapon's own small HUD: magazine and reserve counts, and where it sits.
    Ref<engine::Text> clipSizeText;
    Ref<engine::Text> remainAmmoText;
    Ref<SceneObject> HUD;
    Ref<SceneObject> ammoInfoHUD;
    bool useHUD = false;
    bool changeHUDPosition = false;
    bool disableHUDInFirstPersonAim = false;
    Ref<engine::Transform> HUDTransformInThirdPerson;
    Ref<engine::Transform> HUDTransformInFirstPerson;
    bool useHUDOnFBA = false;
    bool useHUDDualWeaponThirdPerson = false;
    bool useHUDDualWeaponFirstPerson = false;
    bool changeHUDPositionDualWeapon = false;
    Ref<engine::Transform> HUDRightHandTransformThirdPerson;
    Ref<engine::Transform> HUDLeftHandTransformThirdPerson;
    Ref<engine::Transform> HUDRightHandTransformFirstPerson;
    Ref<engine::Transform> HUDLeftHandTransformFirstPerson;

    // ---- callback lists ----
    bool useDownButton = false;
    Event<> downButtonAction;
    bool useHoldButton = false;
    Event<> holdButtonAction;
    bool useUpButton = false;
    Event<> upButtonAction;
    bool ignoreUpButtonActionOnFBA = false;
    bool useEventOnFireWeapon = false;
    Event<> eventOnFireWeapon;
    bool useStartDrawAction = false;
    Event<> startDrawAction;
    bool useStopDrawAction = false;
    Event<> stopDrawAction;
    bool useStartDrawActionThirdPerson = false;
    Event<> startDrawActionThirdPerson;
    bool useStopDrawActionThirdPerson = false;
    Event<> stopDrawActionThirdPerson;
    bool useStartDrawActionFirstPerson = false;
    Event<> startDrawActionFirstPerson;
    bool useStopDrawActionFirstPerson = false;
    Event<> stopDrawActionFirstPerson;
    bool useStartAimActionThirdPerson = false;
    Event<> startAimActionThirdPerson;
    bool useStopAimActionThirdPerson = false;
    Event<> stopAimActionThirdPerson;
    bool useStartAimActionFirstPerson = false;
    Event<> startAimActionFirstPerson;
    bool useStopAimActionFirstPerson = false;
    Event<> stopAimActionFirstPerson;
    bool useSecondaryAction = false;
    Event<> secondaryAction;
    bool useSecondaryActionOnDownPress = false;
    Event<> secondaryActionOnDownPress;
    bool useSecondaryActionOnUpPress = false;
    Event<> secondaryActionOnUpPress;
    bool useSecondaryActionOnHoldPress = false;
    Event<> secondaryActionOnHoldPress;
    bool useSecondaryActionsOnlyAimingThirdPerson = false;
    bool allowUseSecondaryActionOnFBA = false;
    bool useForwardActionEvent = false;
    Event<> forwardActionEvent;
    bool useBackwardActionEvent = false;
    Event<> backwardActionEvent;
    bool useReloadEvent = false;
    bool useReloadEventThirdPerson = false;
    bool useReloadEventFirstPerson = false;
    Event<> reloadSingleWeaponThirdPersonEvent;
    Event<> reloadDualWeaponThirdPersonEvent;
    Event<> reloadSingleWeaponFirstPersonEvent;
    Event<> reloadDualWeaponFirstPersonEvent;
    bool useThirdPersonEventOnReloadOnFBAView = true;
    bool useEventOnCancelReload = false;
    Event<> eventOnCancelReload;
    bool useEventOnWeaponActivated = false;
    Event<> eventOnWeaponActivated;
    bool useEventOnWeaponDeactivated = false;
    Event<> eventOnWeaponDeactivated;

    // ---- projectile ownership and slicing (projectile; slicing only with its switch) ----
    bool allowDamageForProjectileOwner = false;
    std::vector<std::string> bodyPartsSliceList;
    bool showSliceGizmo = false;
    bool activateRigidbodiesOnNewObjects = true;
    bool useGeneralProbabilitySliceObjects = false;
    float generalProbabilitySliceObjects = 0;

    // Gives each sound element its clip (when set) and builds one element per shell-drop clip;
    // called once when the firearm starts.
    void InitializeAudioElements() {
        auto assign = [](AudioElement& element, const Ref<AudioClip>& clip) {
            if (clip) element.clip = clip;
        };
        assign(drawWeaponAudioElement, drawWeaponSound);
        assign(keepWeaponAudioElement, keepWeaponSound);
        assign(reloadAudioElement, reloadSoundEffect);
        assign(cockSoundAudioElement, cockSound);
        assign(shootAudioElement, shootSoundEffect);
        assign(impactAudioElement, impactSoundEffect);
        assign(silencerShootAudioElement, silencerShootEffect);
        for (const Ref<AudioClip>& clip : shellDropSoundList) {
            AudioElement element;
            element.clip = clip;
            shellDropAudioElements.push_back(std::move(element));
        }
    }
};
