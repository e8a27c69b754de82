/*
 * Holds a speaker's conversations and links whatever starts them to the player's `dialogSystem`. A
 * player has to be set before `activateDialog`, which hands this component to that player's dialog
 * system; condition results later take the same route. `currentDialogIndex` selects the
 * conversation whose events are raised, while `dialogInProcess` and `dialogActive` control whether
 * a talk may start. Other methods switch the speaker's AI and animation for the talk, and extend
 * the conversation list or copy it into a language template.
 */
#include "src/progression/dialog/dialogContentSystem.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/behaviours/motion/followObjectPositionSystem.h"
#include "src/progression/dialog/dialogContentTemplate.h"
#include "src/progression/dialog/dialogSystem.h"

void dialogContentSystem::start() {
    InitializeAudioElements();
}

// Covers the nodes present at the time of the call; a line added afterwards is not included until
// this runs again.
void dialogContentSystem::InitializeAudioElements() {
    for (auto& conversation : completeDialogInfoList)
        for (auto& node : conversation.dialogInfoList) node.InitializeAudioElements();
}

// Returns null for an index outside the list, which covers an empty list and an index of -1, so
// callers have to test the result. The pointer leads into the vector and must not be kept across
// `addNewDialog`, which may move the elements.
completeDialogInfo* dialogContentSystem::currentCompleteDialog() {
    if (currentDialogIndex < 0 || currentDialogIndex >= int(completeDialogInfoList.size()))
        return nullptr;
    return &completeDialogInfoList[currentDialogIndex];
}

void dialogContentSystem::activateDialog() {
    if (dialogInProcess) {
        // An overlay conversation plays: only an external trigger may start it over.
        if (!playingExternalDialog) return;
        completeDialogInfo* conversation = currentCompleteDialog();
        if (!conversation || !conversation->playDialogWithoutPausingPlayerActions) return;
        // Cleared so that the toggle further down turns it on again; left true, the restart would
        // be taken as a request to close.
        dialogActive = false;
    }
    SceneObject* player = currentPlayer.get();
    if (!player) {
        engine::Debug::logWarning(
            "WARNING: current player hasn't been assigned, make sure to assign the function to "
            "set current player into the electronic device component");
        return;
    }
    // This is a toggle: a second call before the talk is reported as in process only clears the
    // flag and opens nothing.
    dialogActive = !dialogActive;
    if (!dialogActive) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    if (dialogSystem* dialog = registry ? registry->getMainDialogSystem() : nullptr)
        dialog->setNewDialogContent(this);
}

void dialogContentSystem::setDialogInProcessState(bool state) {
    dialogInProcess = state;
    // The end of a talk has to clear the flag too, or the next `activateDialog` would toggle it
    // off instead of starting the dialog.
    if (!state) dialogActive = false;
}

void dialogContentSystem::setNextCompleteDialogIndex() {
    const int count = int(completeDialogInfoList.size());
    // Stops at the last conversation instead of wrapping round. With an empty list `count - 1` is
    // -1, so an index of 0 stays as it is.
    if (currentDialogIndex < count - 1) ++currentDialogIndex;
}

void dialogContentSystem::setPrevioustCompleteDialogIndex() {
    if (currentDialogIndex > 0) --currentDialogIndex;
}

void dialogContentSystem::setCompleteDialogIndex(int value) {
    const int count = int(completeDialogInfoList.size());
    // With three conversations a value of 5 becomes 2. An empty list gives -1, and negative values
    // pass through; `currentCompleteDialog` answers null for both.
    currentDialogIndex = value >= count ? count - 1 : value;
}

void dialogContentSystem::activateEventOnDialogStopped() {
    completeDialogInfo* conversation = currentCompleteDialog();
    // The stop event belongs to overlay conversations; one that plays in the dialog panel raises
    // nothing here.
    if (conversation && conversation->playDialogWithoutPausingPlayerActions)
        conversation->eventOnDialogStopped.invoke();
}

void dialogContentSystem::checkIfPlayDialogOnTriggerEnter() {
    // Replacing the pending task means that several calls within one frame raise the event once.
    stopTask(triggerCoroutine);
    triggerCoroutine = startTask(playOnTriggerEnterAtEndOfFrame());
}

engine::Task dialogContentSystem::playOnTriggerEnterAtEndOfFrame() {
    co_await engine::waitForEndOfFrame();
    // The conversation is looked up after the wait, so an index changed earlier in the same frame
    // decides which event is raised.
    completeDialogInfo* conversation = currentCompleteDialog();
    if (conversation && conversation->playDialogOnTriggerEnter)
        conversation->eventToPlayDialogOnTriggerEnter.invoke();
}

void dialogContentSystem::checkEventsOnDialog(bool state) {
    if (!useEventsOnStartEndDialog) return;
    if (state)
        eventOnStartDialog.invoke();
    else
        eventOnEndDialog.invoke();
}

void dialogContentSystem::checkIfPauseOrResumeAI(bool state) {
    SceneObject* owner = dialogOwner.get();
    // These components are looked up on the owner object itself, not on its children, which is why
    // `setDialogOwnerGameObject` narrows the owner to the controller's object. If one is missing,
    // the AI is left untouched.
    if (!owner || !owner->getComponent<playerComponentsManager>()) return;
    auto* navigation = owner->getComponent<AINavMesh>();
    auto* objectives = owner->getComponent<findObjectivesSystem>();
    if (!navigation || !objectives) return;
    // A wandering speaker stops to talk; it may be told to stay put once the talk is over.
    if (state) {
        if (interruptWanderAroundStateIfActiveOnDialogStart)
            objectives->checkIfInterruptWanderState();
        if (pauseAIOnDialogStart) navigation->pauseAI(true);
    } else {
        // Resuming and ending the wander state are separate options, so a speaker can get its AI
        // back and still not walk off.
        if (resumeAIOnDialogEnd) navigation->pauseAI(false);
        if (disableWanderAroundStateOnDialogEnd) objectives->disableWanderState();
    }
}

// The animator flag and root motion are switched together. Either reference may be unset, and the
// other is still handled.
void dialogContentSystem::setDialogAnimatorState(bool state) {
    if (Animator* animator = mainAnimator.get())
        animator->setBool(dialogueActiveAnimatorName, state);
    if (playerController* controller = mainPlayerController.get())
        controller->setApplyRootMotionAlwaysActiveState(state);
}

void dialogContentSystem::disableDialogCharacterAnimatorState(float delayToDisable) {
    if (!useAnimations) return;
    // A new request replaces the pending one, so the delay counts from the latest call. The wait
    // uses game time and therefore stretches in slow motion.
    stopTask(animatorCoroutine);
    animatorCoroutine = startTask(disableAnimatorStateAfter(delayToDisable));
}

engine::Task dialogContentSystem::disableAnimatorStateAfter(float delay) {
    co_await engine::waitForSeconds(delay);
    setDialogAnimatorState(false);
}

// For a talk that starts again within the delay: without this, the pending task would end the
// talking animation in the middle of it.
void dialogContentSystem::stopDisableDialogCharacterAnimatorStateCoroutine() {
    stopTask(animatorCoroutine);
}

void dialogContentSystem::enableAnimatorLayerWeight(const std::string& layerName) {
    if (playerController* controller = mainPlayerController.get())
        controller->enableAnimatorLayerWeight(layerName);
}

namespace {

// Gives null when the player, its component registry or the dialog system is missing, so callers
// need a single test.
dialogSystem* playerDialog(SceneObject* player) {
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getMainDialogSystem() : nullptr;
}

}  // namespace

void dialogContentSystem::setDialogAnswerConditionCheckResult(bool state) {
    // A result that arrives while no dialog of this component is active is dropped, so it cannot
    // answer a talk held with another speaker.
    if (!dialogActive) return;
    if (dialogSystem* dialog = playerDialog(currentPlayer.get()))
        dialog->setDialogAnswerConditionCheckResult(state);
}

void dialogContentSystem::setNextDialogWithConditionCheckResult(bool state) {
    if (!dialogActive) return;
    if (dialogSystem* dialog = playerDialog(currentPlayer.get()))
        dialog->setNextDialogWithConditionCheckResult(state);
}

completeDialogInfoTemplate* dialogContentSystem::getCompleteDialogInfoTemplateByLanguageName(
    const std::string& languageName) {
    if (!mainDialogContentTemplate) return nullptr;
    // The first entry with exactly this name wins; case matters. The returned pointer leads into
    // the template's own list, so changes reach the template, and adding an entry there can
    // invalidate it.
    for (auto& entry : mainDialogContentTemplate->completeDialogInfoTemplateList)
        if (entry.language == languageName) return &entry;
    return nullptr;
}

void dialogContentSystem::addNewDialog() {
    completeDialogInfo conversation;
    // The ID is taken before the append and so equals the new element's index: the third
    // conversation gets ID 2. Lines and answers are numbered the same way within their parent.
    conversation.ID = int(completeDialogInfoList.size());
    completeDialogInfoList.push_back(std::move(conversation));
}

void dialogContentSystem::addNewLine(int dialogIndex) {
    // An index outside the list is ignored without a message, so the caller cannot tell that
    // nothing was added.
    if (dialogIndex < 0 || dialogIndex >= int(completeDialogInfoList.size())) return;
    auto& nodes = completeDialogInfoList[dialogIndex].dialogInfoList;
    dialogInfo node;
    node.ID = int(nodes.size());
    nodes.push_back(std::move(node));
}

void dialogContentSystem::addNewAnswer(int dialogIndex, int lineIndex) {
    if (dialogIndex < 0 || dialogIndex >= int(completeDialogInfoList.size())) return;
    auto& nodes = completeDialogInfoList[dialogIndex].dialogInfoList;
    // The line index can be checked only after the dialog index has been accepted, since it refers
    // to that conversation's own list.
    if (lineIndex < 0 || lineIndex >= int(nodes.size())) return;
    auto& answers = nodes[lineIndex].dialogLineInfoList;
    dialogLineInfo answer;
    answer.ID = int(answers.size());
    answers.push_back(std::move(answer));
}

void dialogContentSystem::addDialogToCharacterManually() {
    if (SceneObject* character = newCharacterToAddDialog.get()) setDialogOwnerGameObject(character);
    // The field is emptied even when it held nothing, so each assignment is applied once.
    newCharacterToAddDialog = nullptr;
}

// Copies names, IDs, texts and sounds into a new entry and leaves the playback options and events
// behind. The copy is independent: later edits to the conversations do not reach the template.
void dialogContentSystem::addDialogContentToTemplate() {
    if (!mainDialogContentTemplate) return;
    completeDialogInfoTemplate entry;
    entry.language = "English";
    for (const auto& conversation : completeDialogInfoList) {
        simpleCompleteDialogInfo simple;
        simple.Name = conversation.Name;
        simple.ID = conversation.ID;
        for (const auto& node : conversation.dialogInfoList) {
            simpleDialogInfo line;
            line.Name = node.Name;
            line.ID = node.ID;
            line.dialogOwnerName = node.dialogOwnerName;
            line.dialogContent = node.dialogContent;
            line.dialogLineSound = node.dialogLineSound;
            line.dialogLineAudioElement = node.dialogLineAudioElement;
            // An answer keeps just its name, ID and text.
            for (const auto& answer : node.dialogLineInfoList)
                line.dialogLineInfoList.push_back(
                    {answer.Name, answer.ID, answer.dialogLineContent});
            simple.dialogInfoList.push_back(std::move(line));
        }
        entry.completeDialogInfoList.push_back(std::move(simple));
    }
    // The entry is appended and existing ones are not replaced. It is moved in, so it must not be
    // read after this line.
    mainDialogContentTemplate->completeDialogInfoTemplateList.push_back(std::move(entry));
}

void dialogContentSystem::setDialogOwnerGameObject(SceneObject* newOwner) {
    dialogOwner = newOwner;
    // Passing null clears the owner but keeps the controller, the animator and the current pose.
    if (!newOwner) return;
    auto* controller = newOwner->getComponentInChildren<playerController>(true);
    // With no controller below it, the object passed in stays the owner and this object does not
    // move.
    if (!controller) return;
    mainPlayerController = controller;
    dialogOwner = &controller->sceneObject();
    mainAnimator = controller->getCharacterAnimator();
    // Stand at the speaker: take the pose of the controller's parent, staying under our own
    // parent.
    const Transform* anchor = controller->transform().parent();
    // A controller without a parent serves as its own anchor.
    if (!anchor) anchor = &controller->transform();
    transform().setPosition(anchor->position());
    transform().setRotation(anchor->rotation());
    // The pose above is set once; an optional follow component keeps this object with the speaker
    // as it moves.
    if (auto* follow = getComponent<followObjectPositionSystem>())
        follow->setObjectToFollow(&dialogOwner->transform());
}

const engine::MessageTable* dialogContentSystem::messageTable() const {
    // Built on the first call and shared by all instances. It starts from the base class's table,
    // so the inherited messages stay reachable; the names are matched as text and have to be kept
    // in step with whoever sends them.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDialog", &dialogContentSystem::activateDialog)
            .add("setCurrentPlayer", &dialogContentSystem::setCurrentPlayer)
            .add("setNextCompleteDialogIndex", &dialogContentSystem::setNextCompleteDialogIndex)
            .add("setPrevioustCompleteDialogIndex",
                 &dialogContentSystem::setPrevioustCompleteDialogIndex)
            .add("setCompleteDialogIndex", &dialogContentSystem::setCompleteDialogIndex)
            .add("checkIfPlayDialogOnTriggerEnter",
                 &dialogContentSystem::checkIfPlayDialogOnTriggerEnter)
            .add("setDialogAnswerConditionCheckResult",
                 &dialogContentSystem::setDialogAnswerConditionCheckResult)
            .add("setNextDialogWithConditionCheckResult",
                 &dialogContentSystem::setNextDialogWithConditionCheckResult);
    return &table;
}
