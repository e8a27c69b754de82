#include "src/ai/findObjectives/findObjectivesSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshHit.h"
#include "engine/physics/colliderRegistration.h"
#include "engine/physics/physics.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Time;

const engine::MessageTable* findObjectivesSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enemyAlert", &findObjectivesSystem::enemyAlert)
            .add("checkCharactersAroundAI", &findObjectivesSystem::checkCharactersAroundAI)
            .add("sendSignalToRemoveCharacterAsTarget",
                 &findObjectivesSystem::sendSignalToRemoveCharacterAsTarget)
            // The view trigger's reports.
            .add("checkSuspect", &findObjectivesSystem::checkSuspect)
            .add("cancelCheckSuspect", &findObjectivesSystem::cancelCheckSuspect);
    return &table;
}

void findObjectivesSystem::start() {
    firstFrameSetUp();
}

void findObjectivesSystem::firstFrameSetUp() {
    setUpDone = true;
    if (!AIGameObject) AIGameObject = &sceneObject();
    AITransform = &AIGameObject->transform();
    originalFOVRadius = currentFovRadius = fovRadius;
    originalMinDistanceToDraw = minDistanceToDraw;
    originalMinDistanceToAim = minDistanceToAim;
    originalMinDistanceToShoot = minDistanceToShoot;
    originalMinDistanceToAimPower = minDistanceToAimPower;
    originalMinDistanceToShootPower = minDistanceToShootPower;
    originalMinDistanceToCloseCombat = minDistanceToCloseCombat;
    originalMinDistanceToMelee = minDistanceToMelee;
    if (Transform* pivot = rayCastPosition.get()) originalRayCastPosition = pivot->localPosition();
    AIParent = AITransform->parent();
    // The movable navigation target for noise spots, wander and random-walk points.
    if (!emptyTargetPositionTransform) {
        emptyTargetPositionTransform =
            &SceneObject::create("Empty Target Position Transform", AIParent.get()).transform();
        emptyTargetPositionTransform->setRotation(AITransform->rotation());
    }
    // An active, running patrol takes the place of wandering; a paused or inactive one leaves
    // the setting as it is.
    AIPatrolSystem* patrol = AIPatrolManager.get();
    AIPatrolManagerLocated = patrol != nullptr;
    if (wanderEnabled && patrol && !patrol->isPatrolPaused() &&
        patrol->sceneObject().activeInHierarchy())
        wanderEnabled = false;
    originalWanderEnabled = wanderEnabled;
    originalLookAtTargetSpeed = lookAtTargetSpeed;
    if (activate2_5dModeOnStart) enableOrDisable2_5ModeOnAI(true);
    // Each character queries its detection sphere at its own phase.
    nextDetectionTime = Time::time() + engine::Random::range(0.0f, detectionInterval);
}

void findObjectivesSystem::update() {
    if (!setUpDone) firstFrameSetUp();
    if (checkIf2_5ModeActiveOnSceneOnStart && !checkIf2_5ModeActiveOnSceneDone) {
        if (!locked2_5dModeActive)
            QRN_Utils::checkAndSet2_5dModeOnAiIfCurrentViewInSceneActive(this);
        checkIf2_5ModeActiveOnSceneDone = true;
    }
    checkPartnerState();
    if (AIPaused) {
        if (targetDetectionActiveOnPausedAIState && !checkingIfCanMoveAfterGettingUp &&
            !searchingWeapon && !searchingObject) {
            queryDetectionSphere();
            closestTarget();
        }
        return;
    }
    if (AIBehaviorInfo* current = currentAIBehaviorAssigned ? currentAIBehavior.get() : nullptr)
        current->updateAI();
    if (useAbilitiesBehavior)
        if (AIBehaviorInfo* abilities = abilitiesAIBehavior.get()) {
            abilities->updateAI();
            abilities->updateAIBehaviorState();
            abilities->updateAIAttackState(true);
        }
    // During a turn-based combat the turn-based brain plays the character's turns every frame.
    if (turnBasedCombatActionActive)
        if (AIBehaviorInfo* turns = turnBasedCombatAIBehavior.get()) {
            turns->updateAI();
            turns->updateAIBehaviorState();
            turns->updateAIAttackState(true);
        }
    if (checkTargetsOnTriggerPaused &&
        Time::time() > lastTimeCheckTargetsOnTriggerPaused + checkTargetsOnTriggerPausedDuration) {
        checkTargetsOnTriggerPaused = false;
        forceFovTriggerToDetectAnythingAround();
    }
    playerController* motor = playerControllerManager.get();
    // Back from a pause: nothing is chosen until the controller lets the character move.
    if (checkingIfCanMoveAfterGettingUp && (!motor || motor->canMove)) {
        checkingIfCanMoveAfterGettingUp = false;
        if (AIBehaviorInfo* current = currentAIBehaviorAssigned ? currentAIBehavior.get() : nullptr)
            current->checkIfDrawWeaponsWhenResumingAI();
    }
    if (AINavMesh* nav = AINavMeshManager.get(); nav && motor) {
        onGroundCheck = motor->playerOnGround;
        nav->setOnGroundState(onGroundCheck);
    }
    if (gettingUpActive && ignoreVisionRangeActive &&
        Time::time() > lastTimePaused + timeToIgnoreVisionRange) {
        gettingUpActive = false;
        ignoreVisionRangeActive = false;
    }
    queryDetectionSphere();
    if (!checkingIfCanMoveAfterGettingUp) {
        if (!searchingWeapon && !searchingObject) {
            closestTarget();
            checkPartnerRemovalByDistanceOrDelay();
        }
        if (attackType != AIAttackType::none) {
            if (!searchingWeapon && !searchingObject) checkTargetToAttack();
        } else if (avoidEnemies) {
            checkTargetToRunAway();
        }
        // A suspect being watched holds the noise timer.
        if (!onSpotted && !isCheckingThreat()) updateNoiseCheck();
        checkReturnToPositionArrival();
        if (!wanderStatePaused && !checkingNoiseActive && !runningAwayFromPosition &&
            !turnBasedCombatActionActive)
            checkWanderState();
    }
    checkAIParent();
    if (resetVerticalCameraRotationActive) resetVerticalCameraRotation();
}

void findObjectivesSystem::checkAIParent() {
    if (AIParentChecked) return;
    Transform* parent = AIParent.get();
    if (!parent || !AITransform) return;
    AIParentChecked = true;
    playerController* motor = playerControllerManager.get();
    SceneObject* cameraObject = motor ? motor->getPlayerCameraGameObject() : nullptr;
    Transform* camera = cameraObject ? &cameraObject->transform() : nullptr;
    const bool cameraUnderParent = camera && camera->parent() == parent;
    AITransform->setParent(nullptr);
    if (cameraUnderParent) camera->setParent(nullptr);
    parent->setRotation(engine::Quaternion::identity());
    AITransform->setParent(parent);
    if (cameraUnderParent) camera->setParent(parent);
    if (camera && resetCameraRotationOnStart) camera->setRotation(engine::Quaternion::identity());
    if (Transform* spot = emptyTargetPositionTransform.get())
        spot->setRotation(AITransform->rotation());
}

void findObjectivesSystem::resetVerticalCameraRotation() {
    Transform* pivot = rayCastPosition.get();
    if (!pivot) {
        resetVerticalCameraRotationActive = false;
        return;
    }
    pivot->setLocalRotation(engine::Quaternion::slerp(pivot->localRotation(),
                                                      engine::Quaternion::identity(),
                                                      lookAtTargetSpeed * Time::deltaTime()));
    if (engine::Quaternion::angle(pivot->localRotation(), engine::Quaternion::identity()) < 0.2f)
        resetVerticalCameraRotationActive = false;
}

// Reports what entered and what left the detection sphere since the last query. A collider is
// the same entry only under the same registration: one switched off and on in between (a
// character seen anew after a change of side) leaves under its old one and enters again.
void findObjectivesSystem::queryDetectionSphere() {
    const float now = Time::time();
    if (now < nextDetectionTime || !AITransform) return;
    nextDetectionTime = now + detectionInterval;
    const auto found = engine::Physics::overlapSphere(AITransform->position(), currentFovRadius,
                                                      layerToCheckTargets,
                                                      engine::QueryTriggerInteraction::Collide);
    const SceneObject* self = AIGameObject.get();
    const Transform& own = *AITransform;
    std::vector<detectedCollider> nowInside;
    nowInside.reserve(found.size());
    for (engine::Collider* c : found) {
        if (&c->sceneObject() == self || c->transform().isChildOf(own)) continue;
        nowInside.push_back({Ref<engine::Collider>(c), engine::colliderRegistrationSerial(*c)});
    }
    // Membership by sorted (address, registration) keys taken before any call: a crowd in range
    // costs n log n, not n squared. The calls keep the lists' order: leaving first, then
    // entering. The last query's list is taken, not copied: each copy of a link writes to its
    // collider's life block, and a crowd's colliders lie all over memory.
    using key = std::pair<const engine::Collider*, std::uint32_t>;
    const auto sortedKeys = [](const std::vector<detectedCollider>& list) {
        std::vector<key> out;
        out.reserve(list.size());
        for (const detectedCollider& d : list)
            if (const engine::Collider* c = d.collider.get()) out.emplace_back(c, d.serial);
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto contains = [](const std::vector<key>& sorted, const detectedCollider& d) {
        return std::binary_search(sorted.begin(), sorted.end(), key(d.collider.get(), d.serial));
    };
    const std::vector<detectedCollider> before = std::move(inside);
    // A dropped collider still inside stays dropped until its character shows himself.
    std::vector<engine::Collider*> shown;
    {
        const std::vector<key> dropped = [&] {
            std::vector<key> out;
            for (const detectedCollider& d : before)
                if (d.dropped && d.collider) out.emplace_back(d.collider.get(), d.serial);
            std::sort(out.begin(), out.end());
            return out;
        }();
        for (detectedCollider& d : nowInside) {
            if (dropped.empty() || !contains(dropped, d)) continue;
            const auto* motor = d.collider->sceneObject().getComponent<playerController>();
            if (motor && motor->isCharacterVisibleToAI())
                shown.push_back(d.collider.get());
            else
                d.dropped = true;
        }
    }
    // The calls below may clear the list (a forced full report); they walk copies of their own.
    inside = nowInside;
    const std::vector<key> wasInside = sortedKeys(before);
    const std::vector<key> isInside = sortedKeys(nowInside);
    for (const detectedCollider& d : before)
        if (engine::Collider* c = d.collider.get(); c && !contains(isInside, d))
            checkTriggerInfo(*c, false);
    for (const detectedCollider& d : nowInside)
        if (engine::Collider* c = d.collider.get(); c && !contains(wasInside, d))
            checkTriggerInfo(*c, true);
    for (engine::Collider* c : shown) checkTriggerInfo(*c, true);
}

void findObjectivesSystem::forceFovTriggerToDetectAnythingAround() {
    // Forgetting what the sphere held makes the next query report everything as entering.
    inside.clear();
    nextDetectionTime = 0;
}

void findObjectivesSystem::pauseAction(bool state) {
    AIPaused = state;
    playerController* motor = playerControllerManager.get();
    healthManagement* h = motor ? motor->healthManager.get() : nullptr;
    AIDead = h && h->isDead();
    if (AIDead) {
        if (AIPatrolSystem* patrol = AIPatrolManager.get()) patrol->pauseOrPlayPatrol(true);
        // The characters that had this one as a target are told it is gone.
        if (addAndRemoveEnemyAroundToDetectedPlayers && sendRemoveEnemyAroundOnDeath &&
            AITransform) {
            const std::vector<Ref<SceneObject>> targets = enemies;
            for (const Ref<SceneObject>& enemy : targets)
                if (SceneObject* e = enemy.get())
                    applyDamage::sendCharacterAroundToRemove(e, AITransform.get(),
                                                             sendCharacterAroundToRemoveName);
        }
        if (AINavMesh* nav = AINavMeshManager.get())
            nav->setMoveNavMeshPausedDuringActionState(false);
    } else {
        resetAttackState();
    }
    if (ignoreVisionRangeWhenGetUp && !(motor && motor->isActionActive())) {
        ignoreVisionRangeActive = true;
        gettingUpActive = true;
        lastTimePaused = Time::time();
    }
    if (state)
        runningAwayFromPosition = false;
    else
        checkingIfCanMoveAfterGettingUp = true;
    disableWanderValues();
    targetDetectionActiveOnPausedAIState = false;
    checkTargetsOnTriggerPaused = false;
    resetBehaviorStates();
    if (!state && onSpotted)
        if (AINavMesh* nav = AINavMeshManager.get()) nav->lookAtTaget(true);
    if (AIDead && turnBasedCombatActionActive)
        if (AIBehaviorInfo* turns = turnBasedCombatAIBehavior.get())
            turns->checkStateOnCharacterDead();
}

void findObjectivesSystem::placeAIOnNewPosition(Vector3 p) {
    if (AINavMesh* nav = AINavMeshManager.get()) nav->placeAIOnNewPosition(p);
}
void findObjectivesSystem::setAINewRotation(Vector3 r) {
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setAINewRotation(r);
}
void findObjectivesSystem::activateJumpExternally(float d) {
    if (AINavMesh* nav = AINavMeshManager.get()) nav->activateJumpExternally(d);
}
void findObjectivesSystem::setJumpPower(float v) {
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setJumpPower(v);
}
void findObjectivesSystem::setOriginalJumpPower() {
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setOriginalJumpPower();
}
bool findObjectivesSystem::isAIOnGround() const {
    const AINavMesh* nav = AINavMeshManager.get();
    return nav && nav->isAIOnGround();
}
bool findObjectivesSystem::isActionActive() const {
    const playerController* motor = playerControllerManager.get();
    return motor && motor->isActionActive();
}

void findObjectivesSystem::resetAIToOriginalPosition() {
    Transform* parent = AIParent.get();
    if (!parent) return;
    placeAIOnNewPosition(parent->position());
    setAINewRotation(parent->eulerAngles());
}

void findObjectivesSystem::setPauseTargetDetectionOnTriggerDuration(float newDuration) {
    checkTargetsOnTriggerPausedDuration = newDuration;
    lastTimeCheckTargetsOnTriggerPaused = Time::time();
}

void findObjectivesSystem::enableOrDisable2_5ModeOnAIWithPivotPositionValues(
    bool state, Vector3 newLockedCameraPivotPosition, bool moveInX) {
    if (ignoreEnableOrDisable2_5dMode) return;
    moveInXAxisOn2_5dMode = moveInX;
    enableOrDisable2_5ModeOnAI(state);
    playerController* motor = playerControllerManager.get();
    if (playerCamera* camera = motor ? motor->getPlayerCameraManager() : nullptr) {
        camera->setUseCustomOriginalLockedCameraPivotPositionTransformState(false);
        camera->setCustomOriginalLockedCameraPivotPosition(newLockedCameraPivotPosition);
    }
}

void findObjectivesSystem::enableOrDisable2_5ModeOnAI(bool state) {
    locked2_5dModeActive = state;
    playerController* motor = playerControllerManager.get();
    playerCamera* camera = motor ? motor->getPlayerCameraManager() : nullptr;
    if (motor) {
        motor->setLockedCameraState(state, false, true, false);
        motor->set3dOr2_5dWorldType(!state);
    }
    if (camera) camera->setMoveInXAxisOn2_5dState(moveInXAxisOn2_5dMode);
    AINavMesh* nav = AINavMeshManager.get();
    if (nav) {
        nav->setLocked2_5dModeActiveState(state);
        nav->setMoveInXAxisOn2_5dModeState(moveInXAxisOn2_5dMode);
    }
    if (state) {
        lookAtTargetSpeed = lookAtTargetSpeedOn2_5dMode;
        if (camera)
            camera->changeRotationSpeedValue(cameraVerticalRotationSpeedOn2_5dMode,
                                             cameraHorizontalRotationSpeedOn2_5dMode);
        eventOnEnable2_5dMode.invoke();
        if (nav) nav->setUseDynamicObstacleDetectionState(false);
    } else {
        lookAtTargetSpeed = originalLookAtTargetSpeed;
        if (camera) camera->setOriginalRotationSpeed();
        eventOnDisable2_5dMode.invoke();
        if (nav) nav->setOriginalUseDynamicObstacleDetection();
    }
    if (camera) camera->checkCurrentRotationSpeed();
}

Vector3 findObjectivesSystem::clampPositionTo2_5dMode(Vector3 newPosition) const {
    if (!locked2_5dModeActive) return newPosition;
    const playerController* motor = playerControllerManager.get();
    const Vector3 pivot = motor ? motor->getOriginalLockedCameraPivotPosition() : Vector3::zero();
    if (moveInXAxisOn2_5dMode)
        newPosition.z = pivot.z;
    else
        newPosition.x = pivot.x;
    return newPosition;
}
