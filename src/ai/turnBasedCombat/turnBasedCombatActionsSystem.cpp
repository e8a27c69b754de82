/*
 * Links one character to the turn-based combat manager. Activation finds or creates the manager,
 * and from then on messages on the character's object are forwarded to it through combat(), which
 * yields null outside turn mode. The class also places the character on its combat slot, at once
 * or by a walking task, passes orders to the character's order receiver or brain, and fires the
 * optional events. At most one walk runs at a time, as each placement stops the previous one.
 */
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/behaviors/AITurnBasedCombatSystemBrain.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/core/utils/QRN_Utils.h"

void turnBasedCombatActionsSystem::awake() {
    // Keeps an assigned transform and falls back to this object's own. The death and resurrect
    // requests pass mainTransform on directly, so they rely on this.
    if (!mainTransform) mainTransform = &transform();
}

const engine::MessageTable* turnBasedCombatActionsSystem::messageTable() const {
    // The combat brain reaches the combat by these messages on the character's object.
    using T = turnBasedCombatActionsSystem;
    // One table serves all instances and extends the Behaviour one. The strings are the names that
    // senders must use, so renaming a method here does not change its message.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setNextTurn", &T::setNextTurn)
            .add("updateAllCharacterStatsUIValue", &T::updateAllCharacterStatsUIValue)
            .add("setCurrentCommandNameUsed", &T::setCurrentCommandNameUsed)
            .add("checkTeamsDeadStateAfterCharacterDeath",
                 &T::checkTeamsDeadStateAfterCharacterDeath)
            .add("checkCharacterStateAfterResurrect", &T::checkCharacterStateAfterResurrect)
            .add("checkTurnBasedCombatOnDamageReceived", &T::checkTurnBasedCombatOnDamageReceived)
            .add("inputConfirmCommand", &T::inputConfirmCommand)
            .add("inputCancelCommand", &T::inputCancelCommand)
            .add("inputSelectNextTarget", &T::inputSelectNextTarget)
            .add("inputSelectPreviousTarget", &T::inputSelectPreviousTarget)
            .add("inputToggleCombatMode", &T::inputToggleCombatMode);
    return &table;
}

void turnBasedCombatActionsSystem::setCurrentCombatPositionAndRotationValues(
    Vector3 currentCombatPositionValues, Vector3 currentCombatRotationValues) {
    // Only stored here. The character moves when resetToCurrrentCombatPositionAndRotation is
    // called, so the slot has to be set before that.
    currentCombatPosition = currentCombatPositionValues;
    currentCombatRotation = currentCombatRotationValues;
}

bool turnBasedCombatActionsSystem::checkIfCommandCanBeUsed(const std::string& commandName) const {
    // With the switch off, every command passes, whatever the list holds. With it on, a command is
    // refused only on an exact, case-sensitive match, so an empty list blocks nothing.
    return !useBlockedCommandList || std::find(blockedCommandList.begin(), blockedCommandList.end(),
                                               commandName) == blockedCommandList.end();
}

bool turnBasedCombatActionsSystem::checkIfCommandCategoryCanBeUsed(
    const std::string& commandCategoryName) const {
    // Looks at the category list alone. A command can pass its own check while its category is
    // blocked, so a caller that cares about both has to ask both.
    return !useBlockedCommandCategoryList ||
           std::find(blockedCommandCategoryList.begin(), blockedCommandCategoryList.end(),
                     commandCategoryName) == blockedCommandCategoryList.end();
}

// ---- combat state ----

void turnBasedCombatActionsSystem::setTurnBasedCombatActionActiveState(bool state) {
    turnBasedCombatActionActive = state;
    if (state) {
        // The manager is looked up before the event fires, so listeners can already send requests
        // through this component. Setting the same state again fires the event again. Leaving
        // combat keeps the manager reference, and combat() closes the way to it.
        initializeMainTurnBasedCombatSystem();
        if (useEventOnCombatActive) eventOnCombatActive.invoke();
    } else if (useEventOnCombatDeactivate) {
        eventOnCombatDeactivate.invoke();
    }
}

void turnBasedCombatActionsSystem::initializeMainTurnBasedCombatSystem() {
    // Tries the cheapest source first: an assigned reference, the existing instance, a newly
    // created manager, then a search of the scene. The flag is set only when one of them succeeds,
    // so a failed lookup is tried again at the next activation.
    if (mainTurnBasedCombatSystemAssigned) return;
    if (!mainTurnBasedCombatSystem) mainTurnBasedCombatSystem = turnBasedCombatSystem::Instance();
    if (!mainTurnBasedCombatSystem) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            turnBasedCombatSystem::getMainManagerName(),
            componentClass::of<turnBasedCombatSystem>(), true);
        mainTurnBasedCombatSystem = turnBasedCombatSystem::Instance();
    }
    if (!mainTurnBasedCombatSystem)
        mainTurnBasedCombatSystem = engine::findObjectOfType<turnBasedCombatSystem>();
    mainTurnBasedCombatSystemAssigned = mainTurnBasedCombatSystem.get() != nullptr;
}

turnBasedCombatSystem* turnBasedCombatActionsSystem::combat() const {
    // Returning null is how requests are dropped outside a combat: the forwarding methods test the
    // result and do nothing.
    if (!turnBasedCombatActionActive || !mainTurnBasedCombatSystemAssigned) return nullptr;
    return mainTurnBasedCombatSystem.get();
}

// ---- positions ----

void turnBasedCombatActionsSystem::setCharacterPositionAtonce(Vector3 targetPosition,
                                                              Vector3 targetRotation,
                                                              bool adjustPlayerCameraTransform) {
    // A walk still running would pull the character away from this pose on its next frame.
    stopMovement();
    // Both this and the walk read the slot's angles as degrees, so a slot faces the same way
    // whichever way the character gets there.
    const Quaternion rotation = Quaternion::euler(targetRotation);
    Transform* body = mainTransform ? mainTransform.get() : &transform();
    // The slot is in local space, so it is relative to the parent of the character. The camera rig
    // gets the same numbers, relative to its own parent.
    body->setLocalPositionAndRotation(targetPosition, rotation);
    if (adjustPlayerCameraTransform)
        if (Transform* cameraRig = playerCameraTrnsform.get())
            cameraRig->setLocalPositionAndRotation(targetPosition, rotation);
}

void turnBasedCombatActionsSystem::activateCharacterMovement(Vector3 targetPosition,
                                                             Vector3 targetRotation,
                                                             bool adjustPlayerCameraTransform) {
    // Ends the earlier walk, as two tasks with different targets would both move the body in each
    // frame.
    stopMovement();
    movementCoroutine = startTask(movementTask(targetPosition, Quaternion::euler(targetRotation),
                                               adjustPlayerCameraTransform));
}

// Walks by interpolating from the current pose, not from the starting one, so each frame covers a
// growing share of what is left. For 4 m at speed 2 the duration is 2 s. With frames of 0.1 s, the
// first covers 5% of 4 m (0.2 m) and the second 10% of the remaining 3.8 m (0.38 m). The body
// therefore closes in well before the 2 s are over.
engine::Task turnBasedCombatActionsSystem::movementTask(Vector3 targetPosition,
                                                        Quaternion targetRotation,
                                                        bool adjustPlayerCameraTransform) {
    adjustingCharacterPositionInProcess = true;
    Transform* body = mainTransform ? mainTransform.get() : &transform();
    const float distance = Vector3::distance(body->localPosition(), targetPosition);
    // A speed of 0 or less gives a duration of 0, and so does a body already on its spot. The
    // first frame then adds 1 to t and the pose is reached in one step, without a division by
    // zero.
    const float duration = movementSpeed > 0 ? distance / movementSpeed : 0;
    float t = 0;
    float timer = 0;
    for (;;) {
        // Fetched again in each frame, because mainTransform may change or become empty while the
        // task waits.
        body = mainTransform ? mainTransform.get() : &transform();
        // Position and rotation both have to fit, so a character already on its spot still turns
        // to face the right way.
        if (Quaternion::angle(body->localRotation(), targetRotation) < 0.2f &&
            Vector3::distance(body->localPosition(), targetPosition) < 0.01f)
            break;
        // Ends the walk if something else keeps moving the body off its target. For a duration of
        // 2 s it gives up once 2.4 s have passed.
        if (timer > duration + 0.4f) break;
        const float dt = Time::deltaTime();
        t += duration > 0 ? dt / duration : 1;
        timer += dt;
        // t can pass 1 on a long frame. Clamping it keeps the body from overshooting its target.
        const float f = std::clamp(t, 0.0f, 1.0f);
        body->setLocalPositionAndRotation(
            Vector3::lerp(body->localPosition(), targetPosition, f),
            Quaternion::lerp(body->localRotation(), targetRotation, f));
        // The rig starts from its own pose and uses the same fraction, so it converges along with
        // the body. The end test looks at the body only.
        if (adjustPlayerCameraTransform)
            if (Transform* cameraRig = playerCameraTrnsform.get())
                cameraRig->setLocalPositionAndRotation(
                    Vector3::lerp(cameraRig->localPosition(), targetPosition, f),
                    Quaternion::lerp(cameraRig->localRotation(), targetRotation, f));
        co_await engine::nextFrame();
    }
    // Reached only when the walk ends by itself. For a cancelled walk, stopMovement clears the
    // flag.
    adjustingCharacterPositionInProcess = false;
}

void turnBasedCombatActionsSystem::resetToCurrrentCombatPositionAndRotation(
    bool setPositionAtOnce) {
    // Both ways take the camera rig along. The immediate one is finished on return, while after
    // the other adjustingCharacterPositionInProcess tells whether the walk is still going.
    if (setPositionAtOnce)
        setCharacterPositionAtonce(currentCombatPosition, currentCombatRotation, true);
    else
        activateCharacterMovement(currentCombatPosition, currentCombatRotation, true);
}

void turnBasedCombatActionsSystem::stopMovement() {
    stopTask(movementCoroutine);
    // A stopped task never gets to its own last line, so the flag has to be cleared here or the
    // character would seem to be walking for good.
    adjustingCharacterPositionInProcess = false;
}

// ---- orders ----

void turnBasedCombatActionsSystem::activateOrder(const std::string& orderName) {
    if (characterToReceiveOrders* orders = mainCharacterToReceiveOrders.get())
        orders->activateOrder(orderName);
}

void turnBasedCombatActionsSystem::activateOrderToAIBrain(const std::string& orderName) {
    // Here the name selects an attack of the combat brain, while activateOrder hands it to the
    // order receiver. Without a brain the call does nothing.
    if (AITurnBasedCombatSystemBrain* brain = mainAITurnBasedCombatSystemBrain.get())
        brain->activateAttackByName(orderName);
}

// ---- events ----

void turnBasedCombatActionsSystem::checkEventsForAliveOrDeadAfterCombat(bool state) {
    // state is true for a character that is alive, so at most one of the two events fires, and
    // only if its own switch is on.
    if (state && useEventsIfCharacterAliveAfterCombat) eventsIfCharacterAliveAfterCombat.invoke();
    if (!state && useEventsIfCharacterDeadAfterCombat) eventsIfCharacterDeadAfterCombat.invoke();
}
// This and the following event methods keep no record of turns. They fire on each call, so the
// caller decides when a turn begins and must not call twice for one turn.
void turnBasedCombatActionsSystem::checkEventsOnCharacterCurrentTurnStart() {
    if (useEventsOnCharacterCurrentTurnStart) eventsOnCharacterCurrentTurnStart.invoke();
}
void turnBasedCombatActionsSystem::checkEventOnCurrentCharacterTurn() {
    if (useEventOnCurrentCharacterTurn) eventOnCurrentCharacterTurn.invoke();
}
void turnBasedCombatActionsSystem::checkEventOnCurrentTeamTurn() {
    if (useEventOnCurrentTeamTurn) eventOnCurrentTeamTurn.invoke();
}
void turnBasedCombatActionsSystem::checkEventOnEachTurn() {
    if (useEventOnEachTurn) eventOnEachTurn.invoke();
}

// ---- requests to the manager ----

void turnBasedCombatActionsSystem::updateAllCharacterStatsUIValue() {
    if (turnBasedCombatSystem* c = combat()) c->updateAllCharacterStatsUIValue();
}
void turnBasedCombatActionsSystem::activateEffect(const std::string& effectName) {
    if (turnBasedCombatSystem* c = combat()) c->activateEffect(effectName);
}
void turnBasedCombatActionsSystem::setNextTurn() {
    if (turnBasedCombatSystem* c = combat()) c->setNextTurn();
}
void turnBasedCombatActionsSystem::setCurrentCommandNameUsed(const std::string& commandName) {
    if (turnBasedCombatSystem* c = combat()) c->setCurrentCommandNameUsed(commandName);
}
void turnBasedCombatActionsSystem::checkTeamsDeadStateAfterCharacterDeath() {
    // The manager is told which character died through the same transform that the movement code
    // drives.
    if (turnBasedCombatSystem* c = combat())
        c->checkTeamsDeadStateAfterCharacterDeath(mainTransform.get());
}
void turnBasedCombatActionsSystem::checkCharacterStateAfterResurrect() {
    if (turnBasedCombatSystem* c = combat())
        c->checkCharacterStateAfterResurrect(mainTransform.get());
}
void turnBasedCombatActionsSystem::checkPlayerStateOnDeathDuringCombat() {
    if (turnBasedCombatSystem* c = combat()) c->checkPlayerStateOnDeathDuringCombat();
}
void turnBasedCombatActionsSystem::inputConfirmCommand() {
    if (turnBasedCombatSystem* c = combat()) c->inputConfirmCommand();
}
void turnBasedCombatActionsSystem::inputCancelCommand() {
    if (turnBasedCombatSystem* c = combat()) c->inputCancelCommand();
}
void turnBasedCombatActionsSystem::inputSelectNextTarget() {
    if (turnBasedCombatSystem* c = combat()) c->inputSelectNextTarget();
}
void turnBasedCombatActionsSystem::inputSelectPreviousTarget() {
    if (turnBasedCombatSystem* c = combat()) c->inputSelectPreviousTarget();
}
void turnBasedCombatActionsSystem::inputToggleCombatMode() {
    // Also passed on in free mode, where the character is out of turn mode.
    if (!mainTurnBasedCombatSystemAssigned) return;
    if (!turnBasedCombatActionActive && !freeCombatActive) return;
    if (turnBasedCombatSystem* c = mainTurnBasedCombatSystem.get()) c->inputToggleCombatMode();
}
void turnBasedCombatActionsSystem::checkTurnBasedCombatOnDamageReceived() {
    if (turnBasedCombatSystem* c = combat()) {
        // The displayed stats are refreshed before the effect is requested. Damage taken outside
        // turn mode does neither.
        c->updateAllCharacterStatsUIValue();
        c->activateEffect("");
    }
}
