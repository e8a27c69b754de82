/*
 * Turns a hit into one reaction by passing it through a gate, a choice and an activation. The
 * public check methods test the enable, active and pause switches and then call checkReaction,
 * which works out the side of the hit, fires a damage state and picks the best matching entry of
 * the reaction list. activateReaction then applies chance and timing limits before it plays
 * actions and fires events. Blocking runs beside this: setHitReactionBlockIDValue stamps the time
 * a block began, and activateReaction compares that stamp with the hit time to recognise a perfect
 * block. The block must therefore be set before the hit arrives.
 */
#include "src/combat/damage/damageHitReactionSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/remoteEventSystem.h"

namespace {

// Used for the debug print alone. The default branch covers anyDirection and also keeps a value
// outside the enum from leaving the function without a result.
const char* directionName(damageHitReactionSystem::hitDamageDirection d) {
    switch (d) {
        case damageHitReactionSystem::hitDamageDirection::front:
            return "front";
        case damageHitReactionSystem::hitDamageDirection::backward:
            return "backward";
        case damageHitReactionSystem::hitDamageDirection::right:
            return "right";
        case damageHitReactionSystem::hitDamageDirection::left:
            return "left";
        default:
            return "anyDirection";
    }
}

}  // namespace

damageHitReactionSystem::hitDamageDirection damageHitReactionSystem::getHitDirection(
    Vector3 position, Vector3 forward, Vector3 up, Vector3 damagePosition) {
    // The side is read about the character's up only: a blow lands at the height of the body,
    // well above its root, and a close one would otherwise count as coming from the side.
    Vector3 toHit = damagePosition - position;
    // Removes the part of the vector that runs along up. For a character at the origin facing +Z,
    // a hit at (0.3, 1.5, 0.6) becomes (0.3, 0, 0.6), about 27 degrees and so front; with its
    // height kept it would measure about 69 degrees and count as a side.
    toHit -= up.normalized() * Vector3::dot(toHit, up.normalized());
    // A hit straight above or below the root has no horizontal part left, so there is no angle to
    // measure. It counts as front, and the zero vector is never normalized.
    if (toHit.magnitude() <= 0.00001f) return hitDamageDirection::front;
    toHit = toHit.normalized();
    // Left-handed, Y up: a hit toward +X of a character facing +Z has a positive angle (right).
    const float angle = Vector3::signedAngle(forward, toHit, up);
    const float a = std::fabs(angle);
    // The sign matters only inside the side sector: 80 gives right, -80 gives left, while 45
    // itself still counts as front.
    if (a > 45 && a < 135) return angle < 0 ? hitDamageDirection::left : hitDamageDirection::right;
    if (a > 135) return hitDamageDirection::backward;
    return hitDamageDirection::front;
}

void damageHitReactionSystem::checkDamageReceived(float damageReceived, Vector3 damagePosition,
                                                  SceneObject* objectBlocked) {
    if (!hitReactionsEnabled || !hitReactionActive || damageReactionPaused) return;
    checkReaction(damageReceived, 0, damagePosition, false, false, false, objectBlocked, -1);
}

// Leaves out the hitReactionActive test, so a hit can react while ordinary reactions are switched
// off; the enable and pause switches still apply.
void damageHitReactionSystem::checkDamageReceivedTemporally(float damageReceived,
                                                            Vector3 damagePosition,
                                                            SceneObject* objectBlocked) {
    if (!hitReactionsEnabled || damageReactionPaused) return;
    checkReaction(damageReceived, 0, damagePosition, false, false, false, objectBlocked, -1);
}

void damageHitReactionSystem::checkDamageBlocked(float damageReceived,
                                                 float originalDamageAmountReceived,
                                                 Vector3 damagePosition, bool damageBlocked,
                                                 SceneObject* objectBlocked) {
    if (!hitReactionsEnabled || !hitReactionActive || damageReactionPaused) return;
    // The only entry that passes blockActive as true, which limits the search to reactions marked
    // reactionOnBlock. The original amount goes along so that stamina can be charged even when the
    // block took the damage down to 0.
    checkReaction(damageReceived, originalDamageAmountReceived, damagePosition, damageBlocked, true,
                  false, objectBlocked, -1);
}

void damageHitReactionSystem::checkDamageReceivedUnblockable(float damageReceived,
                                                             Vector3 damagePosition,
                                                             SceneObject* objectBlocked) {
    if (!hitReactionsEnabled || !hitReactionActive || damageReactionPaused) return;
    checkReaction(damageReceived, 0, damagePosition, false, false, true, objectBlocked, -1);
}

void damageHitReactionSystem::checkReactionToTriggerExternally(float damageReceived,
                                                               Vector3 damagePosition,
                                                               SceneObject* objectBlocked) {
    if (!hitReactionsEnabled || !hitReactionActive || damageReactionPaused) return;
    checkReaction(damageReceived, 0, damagePosition, false, false, false, objectBlocked, -1);
}

// Also works while hitReactionActive is off. An id of -1 means no particular reaction, and the hit
// is then matched by category and direction like an ordinary one.
void damageHitReactionSystem::activateDamageReactionByID(float damageReceived,
                                                         Vector3 damagePosition,
                                                         SceneObject* objectBlocked,
                                                         int damageReactionID) {
    if (!hitReactionsEnabled || damageReactionPaused) return;
    checkReaction(damageReceived, 0, damagePosition, false, false, false, objectBlocked,
                  damageReactionID);
}

void damageHitReactionSystem::checkDamageStateTemporally(float damageReceived,
                                                         bool damageBlockedByShieldSystem) {
    // Fires a damage state without testing the switches or searching for a reaction. Damage taken
    // by the shield counts half, so 30 is looked up as 15.
    checkDamageStates(damageBlockedByShieldSystem ? damageReceived * 0.5f : damageReceived);
}

// Fires at most one event. The first enabled state whose range holds the damage wins, so with
// ranges 0 to 10 and 10 to 20 a damage of 10 goes to whichever is listed first. Damage of 0 or
// less, or outside every enabled range, falls through to the first enabled default state, if there
// is one.
void damageHitReactionSystem::checkDamageStates(float damage) {
    if (damage > 0) {
        for (damageStateInfo& state : damageStateInfoList) {
            if (!state.damageStateEnabled) continue;
            if (state.damageStateRange.x <= damage && damage <= state.damageStateRange.y) {
                state.eventOnDamageState.invoke();
                return;
            }
        }
    }
    for (damageStateInfo& state : damageStateInfoList) {
        if (state.damageStateEnabled && state.useAsDefaultState) {
            state.eventOnDamageState.invoke();
            return;
        }
    }
}

bool damageHitReactionSystem::movingOn3dWorld() const {
    // The action runner knows the character's movement; without one tied to a character the
    // character at the root answers, and a bare object counts as moving in the 3D world.
    if (const playerActionSystem* actions = mainPlayerActionSystem.get();
        actions && actions->mainPlayerController)
        return actions->isPlayerMovingOn3dWorld();
    Transform* root = playerControllerTransform.get();
    playerController* controller =
        root ? root->sceneObject().getComponent<playerController>() : nullptr;
    return !controller || controller->isPlayerMovingOn3dWorld();
}

void damageHitReactionSystem::checkReaction(float damage, float damageBeforeBlock,
                                            Vector3 damagePosition, bool damageBlocked,
                                            bool blockActive, bool unblockable,
                                            SceneObject* attacker, int reactionID) {
    Transform* root = playerControllerTransform.get();
    // Without an assigned character transform, this component's own transform supplies position
    // and facing.
    if (!root) root = &transform();
    if (reactionID == -1) {
        if (movingOn3dWorld()) {
            currenthitDamageDirection =
                getHitDirection(root->position(), root->forward(), root->up(), damagePosition);
        } else {
            // 2.5D: only whether the character faces its attacker counts; without an attacker
            // the hit counts as from the front.
            currenthitDamageDirection = hitDamageDirection::front;
            if (attacker) {
                const Vector3 toAttacker =
                    (attacker->transform().position() - root->position()).normalized();
                const Vector3 f = root->forward();
                // Compares in the X and Y plane and ignores Z. Facing (1, 0, 0) with the attacker
                // toward (-1, 0, 0) gives -1, so backward; a product of exactly 0 counts as
                // backward too. Left and right do not arise in this mode.
                if (!(toAttacker.x * f.x + toAttacker.y * f.y > 0))
                    currenthitDamageDirection = hitDamageDirection::backward;
            }
        }
        if (showDebugPrint)
            Debug::log(std::string("hit direction ") + directionName(currenthitDamageDirection));
    }
    // Runs before the search, so a damage state can fire even when no reaction is found or the
    // chosen one is later refused.
    checkDamageStates(damage);

    // The default is stored, not just used for this hit, so later hits and block searches compare
    // against it as well.
    if (currentReactionCategory.empty()) currentReactionCategory = defaultCategoryReaction;
    // Starting below 0 lets a reaction with a minimum of 0 be chosen. The highest minimum that
    // qualifies wins: with minimums 0, 10, 20 and 50, a damage of 25 picks 20. The comparison is
    // strict, so the earlier entry wins a tie.
    float best = -1;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(hitReactionInfoList.size()); ++i) {
        hitReactionInfo& r = hitReactionInfoList[i];
        if (!r.reactionEnabled) continue;
        bool candidate;
        if (reactionID >= 0) {
            // Once an entry with the requested id has been chosen, later duplicates are ignored. A
            // duplicate still gets its turn if the earlier one failed the minimum damage test.
            candidate = chosen < 0 && r.damageReactionID == reactionID;
        } else {
            // The block flag must be equal on both sides, so block reactions stay out of ordinary
            // hits and the reverse. The block id counts only for block reactions.
            candidate = r.reactionCategory == currentReactionCategory &&
                        r.reactionOnBlock == blockActive &&
                        (!r.reactionOnBlock || r.blockID == currentBlockID);
        }
        if (!candidate) continue;
        // A blocked hit may arrive with little or no damage, so it passes without reaching the
        // minimum. When the minimum is waived, the entry with the highest minimum among the
        // matches still wins.
        const bool canActivate = damage >= r.minAmountToReceiveDamage ||
                                 ignoreMinAmountToReceiveDamage ||
                                 (blockActive && (damageBlocked || damage == 0));
        if (!canActivate || !(r.minAmountToReceiveDamage > best)) continue;
        if (reactionID < 0 && r.damageDirection != hitDamageDirection::anyDirection &&
            r.damageDirection != currenthitDamageDirection)
            continue;
        best = r.minAmountToReceiveDamage;
        chosen = i;
    }
    if (chosen >= 0)
        activateReaction(hitReactionInfoList[chosen], damage, damageBeforeBlock, unblockable,
                         attacker);
}

void damageHitReactionSystem::activateReaction(hitReactionInfo& r, float damage,
                                               float damageBeforeBlock, bool unblockable,
                                               SceneObject* attacker) {
    if (r.useProbabilityToActivateReaction) {
        // A product of 100 or more always passes, as the roll ends at 99. A failed roll returns
        // before any timer is touched, so it delays nothing.
        const int roll = engine::Random::range(0, 100);  // 0..99
        if (r.probabilityToActivateReaction * probabilityToActivateReactionMultiplier < roll)
            return;
    }
    const float now = engine::Time::time();
    // This delay is shared by all reactions. If the last one was at 10 and set a delay of 2, a hit
    // at 11 is refused and one at 12 passes. A reaction that ignores the delay also leaves its
    // length in place, and the stamp below then restarts it from the present.
    if (!r.ignoreReactionDelayFromPreviousReaction) {
        if (currentReactionDelayUntilNextReaction > 0 &&
            now < lastTimeHitReaction + currentReactionDelayUntilNextReaction) {
            if (showDebugPrint) Debug::log("reaction delay from the previous reaction is active");
            return;
        }
        currentReactionDelayUntilNextReaction =
            r.setReactionDelayUntilNextReaction ? r.reactionDelayUntilNextReaction : 0;
    }
    lastTimeHitReaction = now;
    // This wait belongs to the single reaction. The comparison includes equality, so even with a
    // wait of 0 the same reaction cannot fire twice at one time value. The shared stamp above has
    // already moved when this test refuses.
    if (!ignoreMinWaitTimeToPlayHitReactionAgain &&
        now <= r.lastTimeHitReaction + r.minWaitTimeToPlayHitReactionAgain)
        return;
    r.lastTimeHitReaction = now;

    // A stamp of 0 means no perfect block is on offer. With a block begun at 5.0 and a limit of
    // 0.5, a hit at 5.4 is perfect and one at 5.5 is an ordinary block.
    const bool perfect = !r.activateHitReactionOnPerfectBlock && !unblockable &&
                         r.reactionOnBlock && r.canUsePerfectBlock && lastTimeBlockActive != 0 &&
                         now < lastTimeBlockActive + r.maxTimeToPerfectBlock;
    if (!perfect && useMainEventOnHitReactionFound) mainEventOnHitReactionFound.invoke();
    if (playerActionSystem* actions = mainPlayerActionSystem.get()) {
        // Stopping has to come before the new action starts, or it would stop that one as well.
        if (r.stopPreviousActionIfActive) actions->stopAllActions();
        if (r.playHitAction)
            actions->activateCustomAction(perfect ? r.hitActionNameOnPerfectBlock
                                                  : r.hitActionName);
    }
    // Charged on perfect blocks too. When nothing got through, the amount before the block is
    // used: a multiplier of 1.5 and an original 20 ask for 30.
    if (r.useStaminaOnBlock)
        r.eventToUseStamina.invoke(r.staminaToUseMultiplier *
                                   (damage == 0 ? damageBeforeBlock : damage));
    if (!perfect) {
        r.eventOnHit.invoke();
        return;
    }
    r.eventOnHitReactionOnPerfectBlock.invoke();
    // From here on the events go to the attacker, not to this character. The parry events further
    // down depend on useRemoteEvent as well, because this return skips them.
    if (!r.useRemoteEvent || !attacker) return;
    if (r.checkObjectsToUseRemoteEventsOnDamage &&
        !r.layerToUseRemoteEventsOnDamage.contains(attacker->layer()))
        return;
    remoteEventSystem* remote = attacker->getComponent<remoteEventSystem>();
    if (!remote) return;
    for (const std::string& name : r.remoteEventNameList) remote->callRemoteEvent(name);
    if (!ignoreParryActive && r.useRemoteEventToEnableParryInteraction)
        for (const std::string& name : r.remoteEventToEnableParryInteractionNameList)
            remote->callRemoteEvent(name);
}

void damageHitReactionSystem::setHitReactionBlockIDValue(int newBlockID) {
    currentBlockID = newBlockID;
    if (newBlockID == -1) {
        lastTimeBlockActive = 0;
        // The waiting task is stopped first so that it cannot fire the closing event later; the
        // event is fired here instead.
        stopTask(perfectBlockTask);
        if (currentBlockIDToCheck >= 0 &&
            currentBlockIDToCheck < static_cast<int>(hitReactionInfoList.size()))
            hitReactionInfoList[currentBlockIDToCheck].eventOnDisablePerfectBlock.invoke();
        currentBlockIDToCheck = -1;
        return;
    }
    currentBlockIDToCheck = -1;
    for (int i = 0; i < static_cast<int>(hitReactionInfoList.size()); ++i) {
        const hitReactionInfo& r = hitReactionInfoList[i];
        if (!r.reactionOnBlock || r.reactionCategory != currentReactionCategory ||
            !r.canUsePerfectBlock || r.blockID != newBlockID)
            continue;
        // Each matching entry gets its own roll, and the first success ends the search. A
        // probability of 100 always succeeds against rolls of 0 to 99.
        if (r.probabilityForPerfectBlock >= engine::Random::range(0, 100)) {
            currentBlockIDToCheck = i;
            break;
        }
    }
    if (currentBlockIDToCheck < 0) {
        lastTimeBlockActive = 0;
        return;
    }
    lastTimeBlockActive = engine::Time::time();
    // Stops an earlier window before its handle is overwritten, so its closing event cannot arrive
    // in the middle of the new one.
    stopTask(perfectBlockTask);
    perfectBlockTask = startTask(perfectBlock(currentBlockIDToCheck));
}

void damageHitReactionSystem::stopPerfectBlockCoroutine() {
    // The block stamp and index stay as they are, so a hit inside the time limit can still count
    // as perfect.
    stopTask(perfectBlockTask);
}

// Only announces the window; whether a hit is perfect is decided by time in activateReaction. It
// keeps an index rather than a reference because the list may change during the wait, hence the
// bounds test afterwards. The index must be valid when the task starts.
engine::Task damageHitReactionSystem::perfectBlock(int reactionIndex) {
    hitReactionInfoList[reactionIndex].eventOnEnablePerfectBlock.invoke();
    co_await engine::waitForSeconds(hitReactionInfoList[reactionIndex].maxTimeToPerfectBlock);
    if (reactionIndex < static_cast<int>(hitReactionInfoList.size()))
        hitReactionInfoList[reactionIndex].eventOnDisablePerfectBlock.invoke();
}
