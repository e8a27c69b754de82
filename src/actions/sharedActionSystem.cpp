/*
 * Runs a shared action between two characters, from the request by name to the clean-up.
 * activateSharedActionByName picks the entry, readies its scene object, assigns the first and
 * second roles, applies the conditions, places the object and starts two tasks. synchroniseTask
 * starts both halves and waits for their end, while characterStatusTask watches for a death and
 * can break the action off. Both tasks work on the member fields filled in by the request, such as
 * the two characters, their runners and the current content, so those must stay valid until the
 * action ends. The partner has to be in currentExternalCharacter before a request is made.
 */
#include "src/actions/sharedActionSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/actions/sharedActionContent.h"
#include "src/actions/sharedActionZone.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/playerStatsSystem.h"

namespace {

// Gives a whole number from 0 to 99, both included. The generator is seeded once and then shared
// by later calls.
int drawPercent() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(generator);
}

}  // namespace

const engine::MessageTable* sharedActionSystem::messageTable() const {
    using S = sharedActionSystem;
    // Starts from the Behaviour table so that inherited messages keep working. It is static
    // because the caller receives a pointer to it.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setExternalCharacter", &S::setExternalCharacter)
            .add("setFirstCharacter", &S::setFirstCharacter)
            .add("setSecondCharacter", &S::setSecondCharacter)
            .add("activateSharedActionByName", &S::activateSharedActionByName)
            .add("activateRandomSharedActionByName", &S::activateRandomSharedActionByName)
            .add("setSharedActionEnabledState", &S::setSharedActionEnabledState)
            .add("stopSharedActionDueToCharactersUnableToFinish",
                 &S::stopSharedActionDueToCharactersUnableToFinish);
    return &table;
}

void sharedActionSystem::log(const std::string& text) const {
    if (showDebugPrint) Debug::log(text, this);
}

// Sends a failed request through the same reporting path as a success. lastSharedActionFound needs
// no change here, since activateSharedActionByName clears it on entry.
void sharedActionSystem::refuse(const std::string& actionName) {
    checkEventOnSharedActionResult(false, actionName);
}

// The object is switched off, not destroyed, so the entry that holds it can switch it on again at
// the next request.
void sharedActionSystem::deactivateSharedObject() {
    if (SceneObject* object = sharedActionGameObject.get()) object->setActive(false);
}

// Gives null for a null character or one without a playerComponentsManager, so callers must test
// the result.
playerActionSystem* sharedActionSystem::runnerOf(SceneObject* character) const {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerActionSystem() : nullptr;
}

// Looked up through the current content at each call, so it follows a change of content; null when
// there is no content or no half is assigned.
actionSystem* sharedActionSystem::firstHalf() const {
    const sharedActionContent* content = currentSharedActionContent.get();
    return content ? content->firstCharacterActionSystem.get() : nullptr;
}

actionSystem* sharedActionSystem::secondHalf() const {
    const sharedActionContent* content = currentSharedActionContent.get();
    return content ? content->secondCharacterActionSystem.get() : nullptr;
}

// Resolves a pool name to one of its action names and requests that action. The first pool with
// the name decides: if it is disabled or empty the search ends there, with no event and with
// lastSharedActionFound unchanged.
void sharedActionSystem::activateRandomSharedActionByName(const std::string& actionName) {
    if (!useRandomSharedActionInfoListEnabled || !sharedActionEnabled) return;
    for (const randomSharedActionInfo& pool : randomSharedActionInfoList) {
        if (pool.Name != actionName) continue;
        if (!pool.enabled || pool.randomSharedActionNameList.empty()) return;
        static std::mt19937 generator{std::random_device{}()};
        // The bounds are inclusive, so three names give picks 0 to 2. The empty test above
        // matters, because size() - 1 on an empty list would wrap to a huge value.
        const size_t pick = std::uniform_int_distribution<size_t>(
            0, pool.randomSharedActionNameList.size() - 1)(generator);
        const std::string name = pool.randomSharedActionNameList[pick];
        if (!name.empty()) activateSharedActionByName(name);
        return;
    }
}

// Requests an action for this character and the current partner. lastSharedActionFound is cleared
// first and set just before the tasks start, so a caller can read the outcome right after the
// call. A disabled system returns without an event, whereas an unknown name or a failed condition
// goes through refuse.
void sharedActionSystem::activateSharedActionByName(const std::string& actionName) {
    lastSharedActionFound = false;
    if (!sharedActionEnabled) return;
    // characterTransform names the character when it is set; otherwise this component's own object
    // stands in for it.
    SceneObject* owner = characterTransform.get() ? characterTransform.get() : &sceneObject();
    SceneObject* partner = currentExternalCharacter.get();

    // 2.
    int index = -1;
    // The first entry with the name wins, so a later duplicate cannot be reached.
    for (size_t i = 0; i < sharedActionSystemInfoList.size(); ++i)
        if (sharedActionSystemInfoList[i].Name == actionName) {
            index = static_cast<int>(i);
            break;
        }
    if (index >= 0 && useActionsToIgnoreList &&
        std::find(actionsToIgnoreList.begin(), actionsToIgnoreList.end(), actionName) !=
            actionsToIgnoreList.end()) {
        log("action found on the action to ignore list " + actionName);
        // An ignored action is treated from here on like one that was not found, so both end in
        // the same refusal.
        index = -1;
    }
    if (index < 0 || !sharedActionSystemInfoList[static_cast<size_t>(index)].sharedActionEnabled) {
        log("action not found or action disabled or not conditions achieved " + actionName);
        refuse(actionName);
        return;
    }
    // 3, 4.
    currentActionInfo = index;
    sharedActionSystemInfo* entry = &sharedActionSystemInfoList[static_cast<size_t>(index)];
    if (SceneObject* object = entry->sharedActionGameObject.get()) {
        object->setActive(true);
    } else if (SceneObject* prefab = entry->sharedActionPrefab.get()) {
        // The prefab is copied on first use, at its own position and rotation. The copy is stored
        // in the entry, so the next request takes the branch above and reuses it.
        SceneObject& copy = engine::instantiate(*prefab, prefab->transform().position(),
                                                prefab->transform().rotation());
        copy.setActive(true);
        entry->sharedActionGameObject = &copy;
        entry->mainSharedActionContent = copy.getComponent<sharedActionContent>();
    }
    if (SceneObject* object = entry->sharedActionGameObject.get()) {
        sharedActionGameObject = object;
        // The content stored in the entry is preferred; the component search covers an entry whose
        // object was assigned without it.
        currentSharedActionContent = entry->mainSharedActionContent.get()
                                         ? entry->mainSharedActionContent.get()
                                         : object->getComponent<sharedActionContent>();
        if (const sharedActionContent* content = currentSharedActionContent.get())
            firstCharacterIsPlayer = content->firstCharacterIsPlayer;
        setThisCharacterAsFirstCharacter = entry->setThisCharacterAsFirstCharacter;
    }
    // 5.
    if (setThisCharacterAsFirstCharacter) {
        // The roles decide which half each character plays. They are set before the zone search
        // and the checks, since the death and busy checks, the placement and the tasks all go by
        // role.
        firstCharacter = owner;
        secondCharacter = partner;
    } else {
        firstCharacter = partner;
        secondCharacter = owner;
    }
    // 6.
    usingSharedActionZoneResult = false;
    // A zone found here takes the place of the entry's own object: the orientation check is
    // skipped, placement follows the zone's ranges, and the object is left active at the end.
    if (entry->searchSharedActionZonesOnSceneEnabled && !ignoreSharedActionZonesEnabled)
        usingSharedActionZoneResult = checkForSharedActioSystemZone();
    // Fetched again by index, so that the pointer is right even if the list was reallocated during
    // the zone search.
    entry = &sharedActionSystemInfoList[static_cast<size_t>(index)];
    // 7.
    if (!usingSharedActionZoneResult && !entry->sharedActionGameObject) {
        log("shared action and zone not found " + actionName);
        refuse(actionName);
        return;
    }
    // 8. Orientation.
    if (!usingSharedActionZoneResult && entry->checkCharacterOrientation) {
        Vector3 direction;
        if (partner) {
            const Vector3 d = partner->transform().position() - owner->transform().position();
            // A partner closer than 0.00001 gives no usable direction, so direction keeps its
            // initial value and no division by a near-zero length takes place.
            if (d.magnitude() >= 0.00001f) direction = d.normalized();
        }
        // The dot product with the forward vector is positive when the partner is less than 90
        // degrees off the facing direction. One exactly to the side gives 0 and does not count as
        // in front.
        const bool inFront = Vector3::dot(direction, owner->transform().forward()) > 0;
        if (inFront != entry->actionToPlayInFrontOfCharacter) {
            if (entry->useExtraSharedActionIfIncorrectOrientation &&
                !ignoreExtraSharedActionActive) {
                // The flag limits the fallback to one level. If the extra action also fails its
                // orientation check, it is refused instead of asking for another extra, so two
                // entries naming each other cannot recurse without end.
                ignoreExtraSharedActionActive = true;
                const std::string extra = entry->extraSharedActionIfIncorrectOrientationName;
                activateSharedActionByName(extra);
                ignoreExtraSharedActionActive = false;
                // The nested call has already reported its own result and set
                // lastSharedActionFound, so nothing more is reported under the first name.
                return;
            }
            log("extra shared action to play for different angle not found " + actionName);
            deactivateSharedObject();
            refuse(actionName);
            return;
        }
    }
    // 9 - 14. Every check runs; a failing one only clears the pass.
    bool pass = true;
    const sharedActionContent* content = currentSharedActionContent.get();
    if (content && content->checkCharacterStats && !ignoreStatsCheckEnabled) {
        playerStatsSystem* stats = mainPlayerStatsSystem.get();
        for (const sharedActionConditionStatInfo& condition :
             content->sharedActionConditionStatInfoList) {
            bool failed;
            if (condition.statIsAmount) {
                // A missing stats system reads as -1, which fails a minimum above -1. Equality
                // passes both ways: with statAmount 50, a value of 50 is accepted whether or not
                // checkStatIsHigher is set, while 49 fails when it is.
                const float value = stats ? stats->getStatValue(condition.statName) : -1.0f;
                failed = condition.checkStatIsHigher ? value < condition.statAmount
                                                     : value > condition.statAmount;
            } else {
                // Without a stats system the value is false, so a condition that expects false
                // still passes.
                const bool value = stats && stats->getBoolStatValue(condition.statName);
                failed = value != condition.stateValue;
            }
            if (failed) {
                pass = false;
                break;
            }
        }
    }
    // The content and the entry each make their own draw and both must pass, so their chances
    // multiply: at 50 and 50 about one request in four gets through.
    if (content && content->useProbabilityToUseAction &&
        static_cast<float>(drawPercent()) > content->probabilityToUseAction)
        pass = false;
    if (entry->useProbabilityToUseAction &&
        static_cast<float>(drawPercent()) > entry->probabilityToUseAction)
        pass = false;
    if (applyDamage::checkIfDead(firstCharacter.get()) ||
        applyDamage::checkIfDead(secondCharacter.get())) {
        log("one of the characters to play the action is already dead");
        pass = false;
    }
    if (QRN_Utils::isSharedActionActiveOnCharacter(firstCharacter.get()) ||
        QRN_Utils::isSharedActionActiveOnCharacter(secondCharacter.get())) {
        log("one of the characters is already using a shared action in process");
        pass = false;
    }
    if (!pass) {
        log("conditions not achieved " + actionName);
        // Undoes the activation made earlier in this request. A zone's object is left as it is.
        if (!usingSharedActionZoneResult) deactivateSharedObject();
        refuse(actionName);
        return;
    }
    // 16.
    placeSharedObject();
    // 17.
    firstCharacterPlayerActionSystem = runnerOf(firstCharacter.get());
    secondCharacterPlayerActionSystem = runnerOf(secondCharacter.get());
    if (!firstCharacterPlayerActionSystem || !secondCharacterPlayerActionSystem) return;
    // 18, 19.
    lastSharedActionFound = true;
    // Success is announced before the tasks are started, so its handlers are called ahead of the
    // pausing of nearby AI.
    checkEventOnSharedActionResult(true, actionName);
    // Each old task is stopped before its handle is overwritten; otherwise it could no longer be
    // stopped and would run beside the new one.
    stopUpdateCoroutine();
    updateCoroutine = startTask(synchroniseTask());
    stopCheckCharacterStatusCoroutine();
    characterStatusCoroutine = startTask(characterStatusTask());
    checkAIAroundState(true);
}

// Moves the shared object to one of the characters and, if asked, turns it towards the other.
// Without an adjust flag and a matching character the object stays where it is. With a zone it
// moves only if the zone has a position or rotation range.
void sharedActionSystem::placeSharedObject() {
    SceneObject* object = sharedActionGameObject.get();
    const sharedActionContent* content = currentSharedActionContent.get();
    if (!object || !content) return;
    const sharedActionZone* zone = usingSharedActionZoneResult ? currentZone.get() : nullptr;
    bool positionRange = false, rotationRange = false;
    const Transform* centre = nullptr;
    if (usingSharedActionZoneResult) {
        // A zone with neither range has a fixed place, so its object must not follow the
        // characters.
        if (!zone || (!zone->useZonePositionRange && !zone->useZoneRotationRange)) return;
        positionRange = zone->useZonePositionRange;
        rotationRange = zone->useZoneRotationRange;
        if (zone->useCustomSharedZoneRotationCenter) centre = zone->customSharedZoneTransform.get();
    }
    SceneObject* first = firstCharacter.get();
    SceneObject* second = secondCharacter.get();
    const Transform* anchor = nullptr;
    Vector3 direction;
    const bool align = content->alignMainSharedActionGameObjectToBothCharacters;
    if (content->adjustPositionToFirstCharacter && first) {
        anchor = &first->transform();
        if (align && second)
            direction = second->transform().position() - first->transform().position();
    }
    // Runs after the block for the first character, so with both flags set the second one replaces
    // the anchor. The direction then points from the second to the first.
    if (content->adjustPositionToSecondCharacter && second) {
        anchor = &second->transform();
        if (align && first)
            direction = first->transform().position() - second->transform().position();
    }
    if (!anchor) return;
    Transform& t = object->transform();
    Vector3 position = anchor->position();
    if (positionRange && zone) {
        const Vector3 c = zone->initialPosition;
        // Applies the upper bound first and the lower one last, so a range given in reverse yields
        // the lower bound. std::clamp would be undefined for such a range.
        const auto clampLowWins = [](float v, float lo, float hi) {
            return std::max(std::min(v, hi), lo);
        };
        // The ranges are offsets from the zone's initial position. With c.x 10 and an xRange of -2
        // to 3, an anchor at 15 is held at 13 and one at 5 at 8. The height comes from the zone,
        // not from the character.
        position.x = clampLowWins(position.x, c.x + zone->xRange.x, c.x + zone->xRange.y);
        position.z = clampLowWins(position.z, c.z + zone->zRange.x, c.z + zone->zRange.y);
        position.y = c.y;
    }
    t.setPosition(position);
    if (!align) return;
    // Without a zone the object first takes the anchor's rotation, and the turn below starts from
    // there. With a zone it keeps its own rotation, and a custom centre, if given, replaces the
    // other character as the point to face.
    if (!zone)
        t.setRotation(anchor->rotation());
    else if (centre)
        direction = centre->position() - t.position();
    // With just one character present, or both on the same spot, there is no direction to face and
    // the rotation stays as set so far.
    if (direction.magnitude() < 0.00001f) return;
    direction = direction.normalized();
    float yaw = Vector3::signedAngle(t.forward(), direction, t.up());
    if (rotationRange && zone) {
        if (yaw > 180) yaw -= 360;
        // The turn is limited to rotationRange either way from the present facing: with a range of
        // 45, a yaw of 120 turns the object by 45 and -30 passes unchanged.
        yaw = std::clamp(yaw, -zone->rotationRange, zone->rotationRange);
    }
    t.rotate(Vector3::up(), yaw);
}

void sharedActionSystem::checkEventOnSharedActionResult(bool state, const std::string& actionName) {
    if (state) {
        if (useEventsOnSharedActionActivated) eventsOnSharedActionActivated.invoke();
    } else if (useEventsOnSharedActionConditionNotAchieved) {
        eventsOnSharedActionConditionNotAchieved.invoke();
    }
    // Called outside the switches above, so the per-name events do not depend on the two general
    // ones.
    checkSharedActionActivatedResult(actionName, state);
}

void sharedActionSystem::checkSharedActionActivatedResult(const std::string& actionName,
                                                          bool result) {
    for (remoteSharedActionSystemInfo& info : remoteSharedActionSystemInfoList) {
        if (info.Name != actionName) continue;
        if (info.checkSharedActionSystmeResultEnabled) {
            if (result)
                info.eventOnSharedActionActivated.invoke();
            else
                info.eventOnSharedActionNotActivated.invoke();
        }
        // The first entry with the name ends the search, even when its own reporting is switched
        // off.
        return;
    }
}

// Starts one side of the action. The character's old action is stopped before the half is handed
// over, so that stopAllActions hits the old action and not the new one; the animation is played
// last, once the half is in place.
void sharedActionSystem::handHalf(bool first) {
    SceneObject* character = first ? firstCharacter.get() : secondCharacter.get();
    actionSystem* half = first ? firstHalf() : secondHalf();
    playerActionSystem* runner =
        first ? firstCharacterPlayerActionSystem.get() : secondCharacterPlayerActionSystem.get();
    if (first)
        checkStopFirstCharacterActions();
    else
        checkStopSecondCharacterActions();
    if (half && character) half->setPlayerActionActive(character);
    if (runner) runner->playCurrentAnimation();
}

// Takes the halves back from both characters. Shared by the normal end and the early stop; a
// missing half or character is skipped.
void sharedActionSystem::withdrawHalves() {
    if (actionSystem* half = firstHalf())
        if (SceneObject* c = firstCharacter.get()) half->setPlayerActionDeactivate(c);
    if (actionSystem* half = secondHalf())
        if (SceneObject* c = secondCharacter.get()) half->setPlayerActionDeactivate(c);
}

// Starts the two halves in step and then waits for them to finish. Without position matching both
// start at once; with it, the selected characters walk to their places first and the rest follows
// when they have arrived.
engine::Task sharedActionSystem::synchroniseTask() {
    sharedActionActive = true;
    const sharedActionContent* content = currentSharedActionContent.get();
    if (!content || !content->matchPositionUsedOnAction) {
        log("play both actions together");
        // Works in pairs: stop both, hand over both halves, then play both. No frame passes in
        // between, so neither animation gets a head start.
        checkStopFirstCharacterActions();
        checkStopSecondCharacterActions();
        if (actionSystem* half = firstHalf())
            if (SceneObject* c = firstCharacter.get()) half->setPlayerActionActive(c);
        if (actionSystem* half = secondHalf())
            if (SceneObject* c = secondCharacter.get()) half->setPlayerActionActive(c);
        if (playerActionSystem* r = firstCharacterPlayerActionSystem.get())
            r->playCurrentAnimation();
        if (playerActionSystem* r = secondCharacterPlayerActionSystem.get())
            r->playCurrentAnimation();
    } else {
        // Copied before the first wait, so the rest of the task does not go through the content
        // pointer again after a suspension.
        const bool first = content->adjustMatchPositionOnFirstCharacter;
        const bool second = content->adjustMatchPositionOnSecondCharacter;
        float timer = 0;
        if (first) {
            log("stop first character actions and play the action");
            handHalf(true);
        }
        if (second) {
            log("stop second character actions and play the action");
            handHalf(false);
        }
        // When both walk, one may arrive earlier. This tells the runners to hold their animation
        // after the walk until the flag is cleared below, so that they begin together.
        if (first && second) {
            if (playerActionSystem* r = firstCharacterPlayerActionSystem.get())
                r->setWaitToPlayAnimationAfterAdjustPositionActiveState(true);
            if (playerActionSystem* r = secondCharacterPlayerActionSystem.get())
                r->setWaitToPlayAnimationAfterAdjustPositionActiveState(true);
        }
        // Each runner reports its own walk to the adjust position; the pair goes on once the
        // walking ones have arrived, or after 5 s whatever they report.
        const auto walking = [](const Ref<playerActionSystem>& r) {
            // A missing runner counts as not walking, so it cannot hold up the wait.
            return r && r->isUsePositionToAdjustPlayerActive();
        };
        bool reached = false;
        while (!reached) {
            co_await engine::nextFrame();
            // The walk flags are not read during the first 0.2 s, so a runner that has not raised
            // its flag yet is not mistaken for one that has arrived.
            if (timer > 0.2f) {
                if (first && second) {
                    reached = !walking(firstCharacterPlayerActionSystem) &&
                              !walking(secondCharacterPlayerActionSystem);
                    if (reached) log("both characters actions position adjusted, continue");
                } else if (first) {
                    reached = !walking(firstCharacterPlayerActionSystem);
                    if (reached) log("first character actions position adjusted, continue");
                } else {
                    reached = !walking(secondCharacterPlayerActionSystem);
                    if (reached) log("second character actions position adjusted, continue");
                }
            }
            timer += engine::Time::deltaTime();
            if (timer > 5) reached = true;
        }
        co_await engine::nextFrame();
        // With two walkers both halves are already handed over and just need releasing. With one
        // walker, the other character has been left alone so far and receives its half now.
        if (first && second) {
            if (playerActionSystem* r = firstCharacterPlayerActionSystem.get())
                r->setWaitToPlayAnimationAfterAdjustPositionActiveState(false);
            if (playerActionSystem* r = secondCharacterPlayerActionSystem.get())
                r->setWaitToPlayAnimationAfterAdjustPositionActiveState(false);
        } else if (first) {
            log("start action on second character");
            handHalf(false);
        } else {
            log("start action on first character");
            handHalf(true);
        }
        co_await engine::nextFrame();
    }

    // 4. Completion watch.
    log("checking when both actions are complete");
    const float started = engine::Time::time();
    const auto duration = [](const Ref<playerActionSystem>& r) {
        return r ? r->getCurrentActionDuration() : 0.0f;
    };
    // A time limit for the watch below, in case a runner stays active. The sum is divided by 1.5,
    // so two halves of 3 s each get 4 s, a third more than one of them lasts. A missing runner
    // adds 0.
    const float allowed =
        (duration(firstCharacterPlayerActionSystem) + duration(secondCharacterPlayerActionSystem)) /
        1.5f;
    for (;;) {
        // The wait goes on while at least one runner is active, so the shorter half does not end
        // the action for the longer one.
        const auto active = [](const Ref<playerActionSystem>& r) { return r && r->actionActive; };
        if ((!active(firstCharacterPlayerActionSystem) &&
             !active(secondCharacterPlayerActionSystem)) ||
            engine::Time::time() > started + allowed)
            break;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    // 5. End.
    sharedActionActive = false;
    if (!usingSharedActionZoneResult) deactivateSharedObject();
    withdrawHalves();
    // Ends the death watch together with the action; left running, it could break off an action
    // that is already over.
    stopCheckCharacterStatusCoroutine();
    log("both actions complete");
    checkAIAroundState(false);
}

// Stops an action that is still running and cancels an attack in progress. The attack is cancelled
// even when the runner is missing or idle.
void sharedActionSystem::checkStopFirstCharacterActions() {
    if (playerActionSystem* r = firstCharacterPlayerActionSystem.get(); r && r->actionActive) {
        log("first character was playing an action, stopping");
        r->stopAllActions();
    }
    QRN_Utils::disableCurrentAttackInProcess(firstCharacter.get());
}

void sharedActionSystem::checkStopSecondCharacterActions() {
    if (playerActionSystem* r = secondCharacterPlayerActionSystem.get(); r && r->actionActive) {
        log("second character was playing an action, stopping");
        r->stopAllActions();
    }
    QRN_Utils::disableCurrentAttackInProcess(secondCharacter.get());
}

// Has no end of its own: it checks at each fixed update until stopCheckCharacterStatusCoroutine is
// called.
engine::Task sharedActionSystem::characterStatusTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        checkCharacterStatus();
    }
}

void sharedActionSystem::checkCharacterStatus() {
    if (!checkCharacterStatusToStopSharedActionEnabled) return;
    const sharedActionContent* content = currentSharedActionContent.get();
    if (!content) return;
    const playerActionSystem* first = firstCharacterPlayerActionSystem.get();
    const playerActionSystem* second = secondCharacterPlayerActionSystem.get();
    // A missing runner does not count as dead, so it cannot break off the action.
    const bool firstDead = first && !first->isPlayerAlive();
    const bool secondDead = second && !second->isPlayerAlive();
    // The three flags are independent. With just stopActionIfFirstCharacterIsDead set, the death
    // of the second character lets the action run on.
    if ((content->stopActionIfSecondCharacterIsDead && secondDead) ||
        (content->stopActionIfFirstCharacterIsDead && firstDead) ||
        (content->stopActionIfAnyCharacterIsDead && (firstDead || secondDead)))
        stopSharedActionDueToCharactersUnableToFinish();
}

// Breaks the action off early. It can also be called by message, so runners, halves and characters
// are tested for null on the way.
void sharedActionSystem::stopSharedActionDueToCharactersUnableToFinish() {
    // synchroniseTask is stopped before anything else, so that it cannot hand over a half or play
    // an animation after the clean-up below.
    stopUpdateCoroutine();
    stopCheckCharacterStatusCoroutine();
    // The stopped task may have left both runners holding their animation, and it can no longer
    // release them itself.
    if (playerActionSystem* r = firstCharacterPlayerActionSystem.get())
        r->setWaitToPlayAnimationAfterAdjustPositionActiveState(false);
    if (playerActionSystem* r = secondCharacterPlayerActionSystem.get())
        r->setWaitToPlayAnimationAfterAdjustPositionActiveState(false);
    checkStopFirstCharacterActions();
    checkStopSecondCharacterActions();
    sharedActionActive = false;
    withdrawHalves();
    if (!usingSharedActionZoneResult) deactivateSharedObject();
    log("stop shared action due to accident");
    checkAIAroundState(false);
}

void sharedActionSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

void sharedActionSystem::stopCheckCharacterStatusCoroutine() {
    stopTask(characterStatusCoroutine);
}

// Called with true when an action starts and with false at its normal end or early stop. The
// switches and the two characters are read afresh on both calls, so they must not change in
// between if the resume is to match the pause.
void sharedActionSystem::checkAIAroundState(bool pause) {
    if (!pauseAIAroundDuringActionActive) return;
    // The two participants are exempt, since pausing them would hold up the action itself.
    const std::vector<Ref<SceneObject>> exceptions{firstCharacter, secondCharacter};
    if (pauseAIAttackAroundDuringActionActive) {
        QRN_Utils::pauseOrResumeAttackActiveStateOnAllAIOnScene(
            exceptions, pause, enableRandomWalkOnAIAroundDuringActionActive);
    } else {
        QRN_Utils::pauseOrResumeAIOnSceneWithExceptionList(pause, 0, exceptions);
    }
}
