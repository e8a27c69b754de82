/*
 * Sorts what enters the field-of-view trigger into enemies and non-enemies, then picks the nearest
 * enemy on each update and decides whether the turret notices it. Trigger events, alerts, attacks
 * and confirmed suspicions feed the enemies list, and closestTarget turns that list into
 * onSpotted, enemyToShoot and placeToShoot. Changes of the spotted state go out as messages to the
 * turret's own object. The spotted state ends only when closestTarget finds the list empty, so
 * code that wants the turret to let go empties the list and waits for the next update.
 */
#include "src/ai/turrets/manageAITarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/characterFactionManager.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/characterStateIconSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/devices/terminals/enemyHackPanel.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

using engine::Quaternion;
using engine::Time;

namespace {

// Compares addresses. A destroyed object's entry reads as null, so a null argument could match
// such an entry; callers rule null out first.
bool listed(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<SceneObject>& r) { return r.get() == object; });
}

// Removes every match in one pass and leaves the list as it is when the object is absent.
void unlist(std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const Ref<SceneObject>& r) { return r.get() == object; }),
               list.end());
}

// Counts child colliders too, so hitting a limb or another attached piece counts as hitting the
// object itself.
bool partOf(const engine::Collider* c, const SceneObject* object) {
    return c && object &&
           (&c->sceneObject() == object || c->transform().isChildOf(object->transform()));
}

}  // namespace

const engine::MessageTable* manageAITarget::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enemyAlert", &manageAITarget::enemyAlert)
            .add("checkCharactersAroundAI", &manageAITarget::checkCharactersAroundAI)
            .add("pauseAI", &manageAITarget::pauseAI);
    return &table;
}

void manageAITarget::start() {
    // update calls start itself if it gets there first, so a second call must do nothing. Running
    // again later could take a radius already widened for a target as the original one.
    if (firstFrameDone) return;
    firstFrameDone = true;
    if (engine::SphereCollider* trigger = fovTrigger.get()) originalFOVRadius = trigger->radius();
    // A turret already on the player's side has no use for its hack panel.
    if (sceneObject().compareTag("friend"))
        if (SceneObject* panel = hackDevice.get(); panel && panel->activeSelf())
            panel->setActive(false);
}

bool manageAITarget::canCheckSuspect(int suspectLayer) const {
    // The range test comes first because shifting by a negative or too large count is undefined.
    // Layer 9, for example, tests bit 512 of the mask.
    return suspectLayer >= 0 && suspectLayer < 32 && ((1 << suspectLayer) & layerToCheckTargets);
}

// Anyone in fullEnemyList counts as an enemy before factions are asked, so a known enemy stays one
// after leaving the view or changing faction, until a successful hack clears the list.
// damageReceived selects the faction's rule for attackers instead of the one for mere sight.
bool manageAITarget::checkCharacterFaction(SceneObject* character, bool damageReceived) {
    if (!character) return false;
    if (listed(fullEnemyList, character)) return true;
    characterFactionManager* own = factionManager.get();
    if (auto* theirs = character->getComponent<characterFactionManager>()) {
        if (!own) return false;
        return damageReceived ? own->isAttackerEnemy(theirs->getFactionName())
                              : own->isCharacterEnemy(theirs->getFactionName());
    }
    // A vehicle without a faction of its own is judged by its driver, so an empty one is no enemy.
    // targetIsDriving is left set as a side effect, which checkSuspect reads and clears.
    if (auto* vehicle = character->getComponent<vehicleHUDManager>(); vehicle && own)
        if (SceneObject* driver = vehicle->getCurrentDriver())
            if (auto* theirs = driver->getComponent<characterFactionManager>()) {
                targetIsDriving = true;
                return damageReceived ? own->isAttackerEnemy(theirs->getFactionName())
                                      : own->isCharacterEnemy(theirs->getFactionName());
            }
    return false;
}

void manageAITarget::checkTriggerInfo(engine::Collider& col, bool isEnter) {
    SceneObject* object = &col.sceneObject();
    if (!canCheckSuspect(object->layer())) return;
    // Exits are handled even while paused, so that neither list keeps something that has left;
    // only entries wait for the resume.
    if (!isEnter) {
        if (checkCharacterFaction(object, false))
            enemyLost(object);
        else
            removeNotEnemy(object);
        return;
    }
    if (paused) return;
    if (checkCharacterFaction(object, false))
        addEnemy(object);
    else
        addNotEnemey(object);
}

void manageAITarget::pauseAI(bool state) {
    const bool resumed = paused && !state;
    paused = state;
    // Only the change from paused to running searches the area; repeated calls with the same state
    // stop here.
    if (!resumed) return;
    engine::SphereCollider* trigger = fovTrigger.get();
    if (!trigger || !trigger->enabled() || !trigger->sceneObject().activeInHierarchy()) return;
    const Transform& at = trigger->transform();
    const Vector3 scale = at.lossyScale();
    // A sphere trigger grows with its largest axis scale: radius 5 under a scale of (1, 2, 1)
    // covers 10 units. Absolute values keep mirrored objects from giving a negative radius.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    for (engine::Collider* c : engine::Physics::overlapSphere(
             at.transformPoint(trigger->center()), trigger->radius() * largest,
             layerToCheckTargets.value, engine::QueryTriggerInteraction::Ignore))
        if (c && c != trigger && !partOf(c, &sceneObject())) checkTriggerInfo(*c, true);
}

void manageAITarget::checkPossibleTarget(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    // Treated as if it had just entered the trigger, so the layer mask and the pause apply here
    // too. The collider must sit on the object itself, not on a child.
    if (auto* col = objectToCheck->getComponent<engine::Collider>()) checkTriggerInfo(*col, true);
}

void manageAITarget::enemyAlert(SceneObject* target) {
    enemyDetected(target);
    // Raised even if the target proves to be no enemy; from then on closestTarget ignores the
    // vision cone and a player's crouching.
    enemyAlertActive = true;
}

void manageAITarget::checkCharactersAroundAI() {
    // Looks again at those filed as harmless, as their faction may have turned hostile since they
    // entered. The loop runs over a copy, so changes to the member list cannot upset it.
    const std::vector<Ref<SceneObject>> around = notEnemies;
    for (const Ref<SceneObject>& r : around)
        if (SceneObject* o = r.get()) enemyDetected(o);
}

void manageAITarget::enemyDetected(SceneObject* objectToCheck) {
    if (checkCharacterFaction(objectToCheck, false)) addEnemy(objectToCheck);
}

// enemies holds the present candidates, while fullEnemyList remembers everyone ever added, for
// checkCharacterFaction.
void manageAITarget::addEnemy(SceneObject* enemy) {
    if (!enemy) return;
    if (!listed(enemies, enemy)) enemies.push_back(enemy);
    if (!listed(fullEnemyList, enemy)) fullEnemyList.push_back(enemy);
}

void manageAITarget::removeEnemy(SceneObject* enemy) {
    if (characterFactionManager* own = factionManager.get())
        own->removeDetectedEnemyFromFaction(enemy);
    // Stays in fullEnemyList on purpose of recognition: on coming back, the object is taken as an
    // enemy at once.
    unlist(enemies, enemy);
}

void manageAITarget::addNotEnemey(SceneObject* other) {
    // Objects without a faction are not kept, which keeps scenery in the trigger out of the list.
    if (other && !listed(notEnemies, other) && other->getComponent<characterFactionManager>())
        notEnemies.push_back(other);
}

void manageAITarget::removeNotEnemy(SceneObject* other) {
    unlist(notEnemies, other);
}

void manageAITarget::checkShootOrigin(SceneObject* attacker) {
    // With a target already spotted, an attack changes nothing. Otherwise the attacker joins the
    // candidates and hasBeenAttacked lets closestTarget notice it outside the vision cone.
    if (onSpotted || !attacker) return;
    if (!checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    if (characterFactionManager* own = factionManager.get())
        own->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

void manageAITarget::setCharacterStateIcon(const std::string& stateName) {
    if (characterStateIconSystem* icons = characterStateIconManager.get())
        icons->setCharacterStateIcon(stateName);
}

void manageAITarget::disableCharacterStateIcon() {
    if (characterStateIconSystem* icons = characterStateIconManager.get())
        icons->disableCharacterStateIcon();
}

void manageAITarget::resetCheckThreatValues() {
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    timeToCheck = 0;
    timeWithoutThreatFound = 0;
    disableCharacterStateIcon();
}

void manageAITarget::setFOVRadius(float radius) {
    if (engine::SphereCollider* trigger = fovTrigger.get()) trigger->setRadius(radius);
}

void manageAITarget::update() {
    if (!firstFrameDone) start();
    // A hack in progress or a pause freezes both targeting and suspicion. After that a spotted
    // target takes precedence over a suspect.
    if (hacking || paused) return;
    closestTarget();
    if (onSpotted) {
        lootAtTarget(placeToShoot.get());
        return;
    }
    if (checkingThreat && posibleThreat) checkSuspectFrame();
}

void manageAITarget::closestTarget() {
    if (enemies.empty()) {
        if (!onSpotted) return;
        placeToShoot = nullptr;
        enemyToShoot = nullptr;
        previousEnemy = nullptr;
        onSpotted = false;
        // Undoes what targetAdquired did to the two triggers, so the next target has to be noticed
        // under the normal conditions.
        setFOVRadius(originalFOVRadius);
        if (engine::Collider* view = viewTrigger.get()) view->setEnabled(true);
        hackFailed = false;
        sceneObject().sendMessage("setOnSpottedState", false);
        if (useEventsOnSpotted) eventOnNoTargetsToAttack.invoke();
        return;
    }
    const Vector3 at = transform().position();
    float minimumDistance = 1e30f;
    SceneObject* closest = nullptr;
    for (size_t i = 0; i < enemies.size();) {
        SceneObject* e = enemies[i].get();
        if (!e) {
            // The index stays put after an erase, because the next entry has moved into this slot.
            enemies.erase(enemies.begin() + static_cast<long>(i));
            continue;
        }
        const float d = Vector3::distance(at, e->transform().position());
        if (d < minimumDistance) {
            minimumDistance = d;
            closest = e;
        }
        ++i;
    }
    // Reached when the remaining entries were all destroyed; the list is now empty, and the next
    // update takes the branch above.
    if (!closest) return;
    enemyToShoot = closest;
    differentEnemy = previousEnemy.get() != closest;
    // The aim point is looked up again only for a new enemy or when the old point is gone.
    if (!placeToShoot || differentEnemy) placeToShoot = applyDamage::getPlaceToShoot(closest);
    if (applyDamage::checkIfDead(closest)) {
        // Removal ends this pass; the next update picks the next nearest or, with none left, ends
        // the spotted state.
        removeEnemy(closest);
        return;
    }
    playerController* controller = closest->getComponent<playerController>();
    if (controller) {
        // A player at the wheel is dropped as a person; his vehicle can still be a target through
        // its own entry.
        if (controller->isPlayerDriving()) {
            removeEnemy(closest);
            return;
        }
        targetIsCharacter = true;
    } else if (auto* vehicle = closest->getComponent<vehicleHUDManager>()) {
        if (!vehicle->isVehicleBeingDriven()) {
            removeEnemy(closest);
            return;
        }
        targetIsVehicle = true;
    }
    previousEnemy = closest;
    // The tests below only decide on first notice. Once spotted, the target can switch to a nearer
    // enemy without a new check of sight or angle.
    if (onSpotted) return;
    if (checkRaycastToViewTarget) {
        seeingCurrentTarget = checkIfTargetIsPhysicallyVisible(closest, false);
        if (!seeingCurrentTarget) return;
    }
    const Vector3 eyeForward = rayCastPosition ? rayCastPosition->forward() : transform().forward();
    const Vector3 toEnemy = closest->transform().position() - at;
    const float angle =
        std::abs(Vector3::signedAngle(eyeForward, toEnemy, closest->transform().up()));
    // visionRange is the full cone, so 90 allows 45 degrees to either side: an enemy at 30 is
    // inside, one at 60 is not. An attack, an alert or ignoreVisionRangeActive lifts the limit.
    if (angle >= visionRange / 2 && !hasBeenAttacked && !enemyAlertActive &&
        !ignoreVisionRangeActive) {
        // Outside the cone only a close one is taken, and a character only when it shows.
        if (minimumDistance >= minDistanceToAdquireTarget) return;
        if (controller && !controller->isCharacterVisibleToAI() &&
            !allowDetectionWhenTooCloseEvenNotVisible)
            return;
        targetAdquired();
        return;
    }
    if (controller) {
        if (!controller->isCharacterVisibleToAI()) return;
        // A crouching player goes unnoticed unless the turret has a reason to be wary: a failed
        // hack, a suspicion, an alert or an attack.
        if (controller->isCrouching() &&
            !(hackFailed || checkingThreat || enemyAlertActive || hasBeenAttacked))
            return;
        hasBeenAttacked = enemyAlertActive = hackFailed = false;
    }
    targetAdquired();
}

void manageAITarget::targetAdquired() {
    onSpotted = true;
    if (SceneObject* enemy = enemyToShoot.get()) {
        const float d = Vector3::distance(transform().position(), enemy->transform().position());
        // Keeps the target inside the trigger as it backs off. At distance 12 with 5 extra the
        // radius becomes 17; a close target does not shrink it below the original.
        setFOVRadius(std::max(d + extraFieldOfViewRadiusOnSpot, originalFOVRadius));
    }
    if (engine::Collider* view = viewTrigger.get()) view->setEnabled(false);
    sceneObject().sendMessage("setOnSpottedState", true);
    if (characterFactionManager* own = factionManager.get()) {
        own->addDetectedEnemyFromFaction(enemyToShoot.get());
        if (alertFactionOnSpotted)
            own->alertFactionOnSpotted(alertFactionRadius, enemyToShoot.get(),
                                       transform().position());
    }
    setCharacterStateIcon(surprisedCharacterStateName);
    if (useEventsOnSpotted) eventOnSpotted.invoke();
}

void manageAITarget::lootAtTarget(Transform* objective) {
    Transform* eye = rayCastPosition.get();
    if (!eye || !objective) return;
    const Vector3 d = objective->position() - eye->position();
    // A direction of almost no length gives no usable rotation, so the eye stays as it is.
    if (d.sqrMagnitude() < 1e-10f) return;
    // Turns by a share of the remaining angle: a frame of 0.02 s covers a fifth of it, so the eye
    // slows down as it closes in.
    eye->setRotation(Quaternion::slerp(
        eye->rotation(), Quaternion::lookRotation(d, transform().up()), Time::deltaTime() * 10));
}

bool manageAITarget::checkIfTargetIsPhysicallyVisible(SceneObject* target, bool checkingSuspect) {
    if (!target) return false;
    const Vector3 origin = transform().position() + transform().up();
    Vector3 aim = target->transform().position() + target->transform().up();
    if (placeToShoot)
        aim = placeToShoot->position();
    else if (Transform* place = applyDamage::getPlaceToShoot(target))
        aim = place->position();
    // Left unnormalized so the start can be given as a fraction of the way: at 0.2 and 10 units,
    // the ray starts 2 units along. It then runs past the aim point, and the first solid thing it
    // meets decides.
    const Vector3 toTarget = aim - origin;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(
            origin + toTarget * checkIfTargetIsPhysicallyVisibleRadius, toTarget.normalized(), hit,
            1e30f, layerToCheckRaycastToViewTarget, engine::QueryTriggerInteraction::Ignore))
        return false;
    engine::Collider* c = hit.collider.get();
    bool visible = false;
    if (targetIsVehicle) {
        auto* vehicle = target->getComponent<vehicleHUDManager>();
        visible =
            (vehicle && vehicle->checkIfDetectSurfaceBelongToVehicle(c)) || (checkingSuspect && c);
    } else {
        visible = partOf(c, target);
    }
    if (visible && c) currentObjectDetectedByRaycast = &c->sceneObject();
    return visible;
}

void manageAITarget::checkSuspect(SceneObject* currentSuspect) {
    if (!currentSuspect || !canCheckSuspect(currentSuspect->layer())) return;
    // One suspect at a time: a second one is ignored until the first is confirmed or dropped, and
    // a spotted target rules out suspicion altogether.
    if (!checkCharacterFaction(currentSuspect, false) || onSpotted || posibleThreat) return;
    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        targetIsDriving = false;
        targetIsVehicle = true;
    }
    if (!checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(currentSuspect, true)) {
        posibleThreat = currentSuspect;
        hacking = false;
        checkingThreat = true;
    }
}

void manageAITarget::cancelCheckSuspect(SceneObject* currentSuspect) {
    if (!checkCharacterFaction(currentSuspect, false) || onSpotted || !posibleThreat) return;
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    timeToCheck = 0;
    sceneObject().sendMessage("cancelCheckSuspectTurret");
    disableCharacterStateIcon();
}

void manageAITarget::checkSuspectFrame() {
    SceneObject* suspect = posibleThreat.get();
    if (!placeToShoot) {
        if (applyDamage::checkIfDead(suspect)) {
            cancelCheckSuspect(suspect);
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(suspect);
    }
    // Done once per suspicion, so the icon is not set again on each update.
    if (!threatInfoStored) {
        threatInfoStored = true;
        currentPlayerController = suspect->getComponent<playerController>();
        if (!currentPlayerController || currentPlayerController->isCharacterVisibleToAI())
            setCharacterStateIcon(wonderingCharacterStateName);
    }
    lootAtTarget(placeToShoot ? placeToShoot.get() : &suspect->transform());
    Transform* eye = rayCastPosition.get();
    if (!eye) return;
    engine::RaycastHit hit;
    // If the eye's ray meets nothing, neither timer moves.
    if (!engine::Physics::raycast(eye->position(), eye->forward(), hit, 1e30f, layerMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    const float step = Time::deltaTime() * speedMultiplier;
    // The two timers add up separately and neither resets the other. With a limit of 2 s, 1.5 s in
    // view, 0.6 s hidden and another 0.6 s in view confirm the suspect.
    if (partOf(hit.collider.get(), suspect))
        timeToCheck += step;
    else
        timeWithoutThreatFound += step;
    if (timeToCheck > timeToCheckSuspect) {
        // Joining the list is enough: closestTarget makes the actual acquisition on a later
        // update.
        addEnemy(suspect);
        timeToCheck = 0;
        checkingThreat = false;
        posibleThreat = nullptr;
        threatInfoStored = false;
        disableCharacterStateIcon();
    }
    if (timeWithoutThreatFound > timeToCheckSuspect) {
        resetCheckThreatValues();
        threatInfoStored = false;
    }
}

void manageAITarget::setHackResult(bool state) {
    hacking = false;
    if (!state) {
        // The turret keeps its side, but a crouching player no longer escapes its notice until it
        // next acquires a player in the normal way.
        hackFailed = true;
        return;
    }
    if (SceneObject* panel = hackDevice.get())
        if (auto* hack = panel->getComponent<enemyHackPanel>()) hack->disablePanelHack();
    sceneObject().setTag("friend");
    if (characterFactionManager* own = factionManager.get())
        own->changeCharacterToFaction(factionToChangeName);
    if (auto* marker = sceneObject().getComponent<mapObjectInformation>())
        marker->addMapObject("Friend");
    if (auto* life = sceneObject().getComponent<health>()) life->hacked();
    // fullEnemyList has to go as well, since it outranks the new faction in checkCharacterFaction
    // and old enemies would stay enemies. With enemies empty, the next update releases a spotted
    // target.
    enemies.clear();
    notEnemies.clear();
    fullEnemyList.clear();
}
