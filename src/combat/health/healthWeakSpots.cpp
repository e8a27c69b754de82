// Weak spots and damage types: the closest-spot search, what a hit at a spot does to the
// working damage, the spot pools, and the run-time setters by name.
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/animation/humanBodyBones.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"

namespace {

// A spot without a transform is measured from the character's origin, so it still takes part in
// the distance searches that use this helper.
Vector3 spotPosition(const health::weakSpot& spot, const health& owner) {
    const Transform* t = spot.spotTransform.get();
    return t ? t->position() : owner.transform().position();
}

bool named(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

// Tells whether the spot still takes part in the searches. It drops out when it uses a pool, is
// set to be ignored once empty, and the selected pool is empty. An alternative ID that matches no
// pool keeps the spot in use.
bool health::checkIfWeakSpotIsUsed(const weakSpot& spot) const {
    if (!spot.ignoreWeakSpotIfHealthEmpty || !spot.useHealthAmountOnSpot) return true;
    if (!spot.useCustomStateHealthAmountOnSpotEnabled) return !spot.healthAmountOnSpotEmpty;
    for (const customStateHealthAmountOnSpotInfo& c : spot.customStateHealthAmountOnSpotInfoList)
        if (c.ID == spot.currentCustomStateHealthAmountOnSpotID) return !c.healthAmountOnSpotEmpty;
    return true;
}

// Returns -1 when no spot is usable, so the result must be checked before indexing. At equal
// distances the earlier spot in the list wins.
int health::getClosesWeakSpotIndex(Vector3 collisionPosition) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    const std::vector<weakSpot>& spots = advancedSettings.weakSpots;
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        if (spots[i].ignoreWeakSpot || !checkIfWeakSpotIsUsed(spots[i])) continue;
        const float distance = Vector3::distance(collisionPosition, spotPosition(spots[i], *this));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (best >= 0 && advancedSettings.useWeakSpots && showDamageReceivedDebugInfo)
        Debug::log(spots[best].name);
    return best;
}

// Takes the incoming damage and returns the adjusted one. It drains the spot's pool but does not
// subtract from healthAmount, which is left to the caller. The step order matters: the pool loses
// the multiplied damage, while the critical multiplier comes later and is not charged to the pool.
// A hit of 10 at multiplier 2 takes 20 from the pool; a critical multiplier of 1.5 then makes the
// result 30.
float health::applyWeakSpot(weakSpot& spot, float d) {
    // 1. One-shot kill or multiplier.
    if (spot.killedWithOneShoot) {
        // With a required minimum of 30, a hit of 30 passes on as 30 and a hit of 31 becomes the
        // full current health. The spot's multiplier is not applied in either case.
        if (!spot.needMinValueToBeKilled || d > spot.minValueToBeKilled) d = healthAmount;
    } else if (!advancedSettings.notHuman) {
        d *= spot.damageMultiplier;
    }
    // 2. Critical roll, 0 to 100 inclusive.
    if (spot.useCriticalDamageSpot) {
        const int roll = engine::Random::range(0, 101);
        currentCriticalDamageProbability = static_cast<float>(roll);
        // Both bounds are excluded: 20 and 30 make the rolls 21 to 29 critical, nine of 101
        // values. For every roll to count, x must be below 0 and y above 100.
        if (roll > spot.criticalDamageProbability.x && roll < spot.criticalDamageProbability.y) {
            currentCriticalDamageProbability = 1;
            // This method raises the flag but does not clear it, so a true value left from an
            // earlier hit would make this one critical too.
            currentDamageIsCritical = true;
        }
    }
    // 3. The spot's pool (its own, or the alternative one in use).
    if (advancedSettings.useHealthAmountOnSpotEnabled && spot.useHealthAmountOnSpot) {
        // The pointers choose which pool the shared code below works on, so the spot's own pool
        // and an alternative one follow the same rules.
        float* amount = &spot.healhtAmountOnSpot;
        float* original = &spot.originalHealhtAmountOnSpot;
        bool* empty = &spot.healthAmountOnSpotEmpty;
        bool kill = spot.killCharacterOnEmtpyHealthAmountOnSpot;
        Event<>* onEmpty = &spot.eventOnEmtpyHealthAmountOnSpot;
        bool found = true;
        if (spot.useCustomStateHealthAmountOnSpotEnabled) {
            found = false;
            for (customStateHealthAmountOnSpotInfo& c :
                 spot.customStateHealthAmountOnSpotInfoList) {
                if (c.ID != spot.currentCustomStateHealthAmountOnSpotID) continue;
                amount = &c.healhtAmountOnSpot;
                original = &c.originalHealhtAmountOnSpot;
                empty = &c.healthAmountOnSpotEmpty;
                kill = c.killCharacterOnEmtpyHealthAmountOnSpot;
                onEmpty = &c.eventOnEmtpyHealthAmountOnSpot;
                found = true;
                break;
            }
            if (!found)
                Debug::log(
                    "WARNING: Index for useCustomStateHealthAmountOnSpotEnabled not found for " +
                    spot.name);
        }
        // An empty pool sends no second event and causes no second kill until it is restored. A
        // missing alternative pool is skipped, and the hit keeps its damage.
        if (found && !*empty) {
            // The size must be recorded before the subtraction, because
            // restoreOriginalWeakSpotHealthAmountValues later refills from it.
            if (*original == -1) *original = *amount;
            *amount -= d;
            bool exhausted = *amount <= 0;
            if (currentDamageIsCritical && spot.removeAllHealthAmountOnSpotOnCritical) {
                *amount = 0;
                exhausted = true;
            }
            if (exhausted) {
                onEmpty->invoke();
                *empty = true;
                // Replaces the damage with the current health. A critical multiplier may still
                // raise it afterwards: 80 at 1.5 leaves as 120.
                if (kill) d = healthAmount;
            }
        }
    }
    // 4. Critical effect.
    if (currentDamageIsCritical) {
        if (spot.killTargetOnCritical) {
            d = healthAmount;
        } else if (spot.damageMultiplierOnCritical > 0) {
            // Zero or less means that no critical multiplier is set; the hit then keeps its damage
            // instead of dropping to nothing.
            d *= spot.damageMultiplierOnCritical;
        }
    }
    // 5. Armor wear: the piece worn on the spot's category loses durability.
    if (sendInfoToCharacterCustomizationOnDamageEnabled && spot.sendValueToArmorClothSystemOnDamage)
        if (inventoryCharacterCustomizationSystem* armor =
                mainInventoryCharacterCustomizationSystem.get()) {
            // Negative because durability is taken away, and based on the final damage after the
            // steps above: 20 with a piece multiplier of 0.5 gives -10.
            const float wear = -(d * spot.damageMultiplierOnArmorClothPiece);
            if (wear != 0)
                armor->addOrRemoveDurabilityAmountToObjectByCategoryName(
                    spot.armorClothCategoryName, wear, false);
        }
    return d;
}

bool health::checkIfWeakSpotListContainsTransform(Transform* transformToCheck) {
    // Without this test a null would match a spot that has no transform.
    if (!transformToCheck) return false;
    for (const weakSpot& spot : advancedSettings.weakSpots)
        if (!spot.ignoreWeakSpot && spot.spotTransform.get() == transformToCheck) return true;
    return false;
}

// Answers whether some listed spot lies within the distance, not which is nearest: the first match
// ends the search. A hit at exactly the maximum distance does not count.
bool health::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
    Vector3 collisionPosition, const std::vector<std::string>& weakSpotNameList,
    float maxDistanceToWeakSpot) {
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        if (spot.ignoreWeakSpot || !checkIfWeakSpotIsUsed(spot) ||
            !named(weakSpotNameList, spot.name))
            continue;
        if (Vector3::distance(collisionPosition, spotPosition(spot, *this)) <
            maxDistanceToWeakSpot) {
            if (showDamageReceivedDebugInfo)
                Debug::log("Weak spot close enough to position found " + spot.name);
            return true;
        }
    }
    if (showDamageReceivedDebugInfo) Debug::log("Weak spot close enough to position not found");
    return false;
}

Vector3 health::getClosestWeakSpotPositionToPosition(Vector3 positionToCheck,
                                                     const std::vector<std::string>& names,
                                                     bool checkWeakListName,
                                                     float maxDistanceToBodyPart) {
    // This value is the answer when no spot qualifies, so callers must compare against it before
    // using the position.
    Vector3 result(-1, -1, -1);
    float best = std::numeric_limits<float>::infinity();
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        const Transform* t = spot.spotTransform.get();
        // Unlike getClosesWeakSpotIndex, spots without a transform are skipped here and do not
        // fall back to the character's position.
        if (!t || spot.ignoreWeakSpot || !checkIfWeakSpotIsUsed(spot)) continue;
        if (checkWeakListName && !named(names, spot.name)) continue;
        const float distance = Vector3::distance(positionToCheck, t->position());
        // A maximum of zero or less means no limit.
        if (maxDistanceToBodyPart > 0 && !(distance < maxDistanceToBodyPart)) continue;
        if (distance < best) {
            best = distance;
            result = t->position();
        }
    }
    return result;
}

// The distance is measured to the transform that would carry the weapon, not to the spot itself.
// Returns null when no usable spot has one.
Transform* health::getTransformToAttachWeaponsByClosestPosition(Vector3 positionToCheck) {
    Transform* result = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        if (spot.ignoreWeakSpot || !checkIfWeakSpotIsUsed(spot)) continue;
        Transform* t = spot.useBoneTransformToAttachWeapons ? spot.spotTransform.get()
                                                            : spot.transformToAttachWeapons.get();
        if (!t) continue;
        const float distance = Vector3::distance(positionToCheck, t->position());
        if (distance < best) {
            best = distance;
            result = t;
        }
    }
    return result;
}

// Returns the first spot with the name, ignored ones included, or null. The pointer goes into the
// vector, so it must not be kept across addWeakSpot or a rebuild of the list.
health::weakSpot* health::findWeakSpot(const std::string& weakSpotName) {
    for (weakSpot& spot : advancedSettings.weakSpots)
        if (spot.name == weakSpotName) return &spot;
    return nullptr;
}

void health::setUseHealthAmountOnSpotState(bool state, const std::string& weakSpotName) {
    if (weakSpot* spot = findWeakSpot(weakSpotName)) spot->useHealthAmountOnSpot = state;
}

void health::enableUseHealthAmountOnSpotState(const std::string& weakSpotName) {
    setUseHealthAmountOnSpotState(true, weakSpotName);
}

void health::disableUseHealthAmountOnSpotState(const std::string& weakSpotName) {
    setUseHealthAmountOnSpotState(false, weakSpotName);
}

void health::setUseCustomStateHealthAmountOnSpotEnabledState(bool state,
                                                             const std::string& weakSpotName) {
    if (weakSpot* spot = findWeakSpot(weakSpotName))
        spot->useCustomStateHealthAmountOnSpotEnabled = state;
}

void health::enableUseCustomStateHealthAmountOnSpotEnabledState(const std::string& name) {
    setUseCustomStateHealthAmountOnSpotEnabledState(true, name);
}

void health::disableUseCustomStateHealthAmountOnSpotEnabledState(const std::string& name) {
    setUseCustomStateHealthAmountOnSpotEnabledState(false, name);
}

void health::setCurrentCustomStateHealthAmountOnSpotID(int newID, const std::string& weakSpotName) {
    if (weakSpot* spot = findWeakSpot(weakSpotName))
        spot->currentCustomStateHealthAmountOnSpotID = newID;
}

// Takes its target from currentWeakSpotNameToAdjust and clears that name afterwards, so it must be
// set again before each call. With no name set, nothing happens.
void health::setCurrentCustomStateHealthAmountOnSpotID(int newID) {
    if (currentWeakSpotNameToAdjust.empty()) return;
    setCurrentCustomStateHealthAmountOnSpotID(newID, currentWeakSpotNameToAdjust);
    currentWeakSpotNameToAdjust.clear();
}

void health::setSendFunctionWhenDamageStateOnWeakSpot(const std::string& weakSpotName, bool state) {
    if (weakSpot* spot = findWeakSpot(weakSpotName)) spot->sendFunctionWhenDamage = state;
}

void health::activateAllEventsOnEmptyHealthAmountOnWeakSpotsList() {
    // The index is checked against the current size on each pass, because a listener may change
    // the list while its event runs.
    for (size_t i = 0; i < advancedSettings.weakSpots.size(); ++i) {
        if (advancedSettings.weakSpots[i].ignoreWeakSpot) continue;
        // Sends the event without touching a pool or its empty mark. The events of the alternative
        // pools are not sent.
        advancedSettings.weakSpots[i].eventOnEmtpyHealthAmountOnSpot.invoke();
    }
}

void health::activateAllEventsOnDamageWeakSpotsList() {
    for (size_t i = 0; i < advancedSettings.weakSpots.size(); ++i) {
        if (advancedSettings.weakSpots[i].ignoreWeakSpot) continue;
        advancedSettings.weakSpots[i].damageFunction.invoke();
    }
}

void health::restoreOriginalWeakSpotHealthAmountValues() {
    if (!advancedSettings.useWeakSpots) return;
    for (weakSpot& spot : advancedSettings.weakSpots) {
        if (spot.ignoreWeakSpot) continue;
        // A spot whose pool was never hit has nothing recorded and is already full. A pool of 50
        // drained to 20 goes back to 50, and its empty mark is lowered, so it can run out and send
        // its event again.
        if (spot.originalHealhtAmountOnSpot != -1) {
            spot.healhtAmountOnSpot = spot.originalHealhtAmountOnSpot;
            spot.healthAmountOnSpotEmpty = false;
        }
        // All the alternative pools are restored, not just the selected one, since the selection
        // may have changed between hits.
        for (customStateHealthAmountOnSpotInfo& c : spot.customStateHealthAmountOnSpotInfoList) {
            if (c.originalHealhtAmountOnSpot == -1) continue;
            c.healhtAmountOnSpot = c.originalHealhtAmountOnSpot;
            c.healthAmountOnSpotEmpty = false;
        }
    }
}

namespace {

health::damageTypeInfo* findType(std::vector<health::damageTypeInfo>& list, const std::string& n) {
    for (health::damageTypeInfo& t : list)
        if (t.Name == n) return &t;
    return nullptr;
}

}  // namespace

void health::enableOrDisableDamageTypeInfo(const std::string& damageTypeName, bool state) {
    if (damageTypeInfo* t = findType(damageTypeInfoList, damageTypeName))
        t->damageTypeEnabled = state;
}

void health::increaseDamageTypeInfo(const std::string& damageTypeName, float extraValue) {
    // A NaN added here would stay in the resistance for good, so the change is dropped without a
    // message.
    if (!std::isfinite(extraValue)) return;
    // The value is added to the resistance, so repeated calls accumulate and a negative value
    // lowers it.
    if (damageTypeInfo* t = findType(damageTypeInfoList, damageTypeName))
        t->damageTypeResistance += extraValue;
}

void health::setObtainHealthOnDamageTypeState(const std::string& damageTypeName, bool state) {
    if (damageTypeInfo* t = findType(damageTypeInfoList, damageTypeName))
        t->obtainHealthOnDamageType = state;
}

// Binds the receivers found at the weak spots and hands them the spots' multipliers. Call it again
// after a multiplier changes in the list. It adds no receivers: a spot whose object has none is
// passed over.
void health::updateDamageReceivers() {
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        Transform* t = spot.spotTransform.get();
        if (!t) continue;
        if (auto* part = t->sceneObject().getComponent<characterDamageReceiver>()) {
            part->setCharacter(&sceneObject(), this);
            part->setDamageMultiplierValue(spot.damageMultiplier);
        }
    }
    if (showDebugPrint)
        Debug::log("Damage receivers of " + sceneObject().name() + " have been updated");
}

// Makes the spots neutral: a hit passes with its own amount and no one-shot kill. Pools and
// critical settings stay active. Receivers get the new multiplier when updateDamageReceivers runs.
void health::resetWeakSpotDamageMultipliers() {
    for (weakSpot& spot : advancedSettings.weakSpots) {
        spot.damageMultiplier = 1;
        spot.killedWithOneShoot = false;
    }
}

// Settings that are not passed keep their defaults, so the new spot has no pool and no critical
// roll. Names are not checked for duplicates, and lookups by name find the earlier spot.
void health::addWeakSpot(Transform* spotTransform, const std::string& spotName,
                         float damageMultiplier, bool killedInOneShot, int newHumanBodyBone) {
    weakSpot spot;
    spot.spotTransform = spotTransform;
    spot.name = spotName;
    spot.damageMultiplier = damageMultiplier;
    spot.killedWithOneShoot = killedInOneShot;
    spot.weakSpotHumanBodybone = newHumanBodyBone;
    advancedSettings.weakSpots.push_back(std::move(spot));
}

void health::setHumanoidWeaKSpots(bool clearPreviousWeakSpotList) {
    Transform* model = transform().childCount() > 0 ? transform().getChild(0) : nullptr;
    Animator* animator = model ? model->sceneObject().getComponent<Animator>() : nullptr;
    // Leaves before anything is cleared, so a missing model or animator does not cost the existing
    // spot list. The model must be the first child of the object.
    if (!animator) return;
    auto bone = [animator](int index) {
        return animator->getBoneTransform(static_cast<engine::HumanBodyBones>(index));
    };
    if (clearPreviousWeakSpotList) {
        struct Entry {
            const char* name;
            int bone;
            float multiplier;
        };
        // The bone numbers are cast straight to HumanBodyBones, so they must agree with that
        // enumeration. As for the multipliers, a hit of 10 counts as 20 on the upper body and as 5
        // on a lower leg.
        static const Entry humanoid[] = {
            {"Head", 10, 1},
            {"Upper Body", 8, 2},
            {"Lower Body", 7, 2},
            {"Upper Left Leg", 1, 2},
            {"Lower Left Leg", 3, 0.5f},
            {"Upper Right Leg", 2, 2},
            {"Lower Right Leg", 4, 0.5f},
            {"Upper Left Arm", 13, 2},
            {"Lower Left Arm", 15, 0.5f},
            {"Upper Right Arm", 14, 2},
            {"Lower Right Arm", 16, 0.5f},
            {"Right Foot", 6, 1},
            {"Left Foot", 5, 1},
        };
        advancedSettings.weakSpots.clear();
        // Bones the model lacks get no spot, so the list can be shorter than the table.
        for (const Entry& e : humanoid)
            if (Transform* t = bone(e.bone)) addWeakSpot(t, e.name, e.multiplier, false, e.bone);
    } else {
        // Keeps the tuned spots and points them at the new model's bones through their stored
        // numbers. A spot whose bone is missing keeps its old transform and logs a warning.
        for (weakSpot& spot : advancedSettings.weakSpots) {
            Transform* t = bone(spot.weakSpotHumanBodybone);
            if (t) {
                spot.spotTransform = t;
            } else {
                Debug::logWarning(
                    "WARNING: not human body bone found on the new model on the bone " + spot.name +
                        ", assign it manually or remove that weak spot from the "
                        "health component\n\n",
                    this);
            }
        }
    }
    // Comes last in both branches, once the spots point at the current bones, so that the
    // receivers are looked up on the right objects.
    updateDamageReceivers();
}
