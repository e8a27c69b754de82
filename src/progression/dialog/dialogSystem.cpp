/*
 * Plays one conversation of a dialog content at a time, in a panel or as an overlay text.
 * setNewDialogContent has to come first: it stores the content, fixes the conversation's index and
 * copies its settings into members that the other methods read. From there setNextDialog,
 * setDialogContentAnswer and the two condition results choose a node, and updateDialogContent
 * draws it with its events, sound and animation. closeDialog undoes what the start set up and can
 * tell the content which conversation comes next. Node indices are positions in the conversation's
 * dialogInfoList, not the nodes' ID fields.
 */
#include "src/progression/dialog/dialogSystem.h"

#include <cmath>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogContentTemplate.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Accepts null, so panel parts left unassigned are simply skipped, and leaves an object alone that
// already has the wanted state.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// A stat value as the answer's note shows it: a plain decimal number.
std::string plainNumber(float value) {
    // A stream drops trailing zeros: 50 gives "50" where std::to_string would give "50.000000".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void dialogSystem::start() {
    setShown(dialogPanel.get(), false);
    checkCurrentGameLanguage();
}

// The language is cached here and read again at each dialog start, so a change made during a
// conversation shows from the next start on.
void dialogSystem::checkCurrentGameLanguage() {
    currentLanguage = QRN_Utils::getCurrentLanguage();
}

void dialogSystem::debugPrint(const std::string& text) const {
    if (showDebugPrint) engine::Debug::log(text);
}

// Reads playingConversationIndex, not the content's currentDialogIndex. closeDialog may already
// have moved the latter to the next conversation while it still needs the nodes of the one just
// played. The pointer leads into the content's own list and is invalid once that list grows.
completeDialogInfo* dialogSystem::currentCompleteDialogInfo() {
    dialogContentSystem* content = currentDialogContentSystem.get();
    if (!content || playingConversationIndex < 0 ||
        playingConversationIndex >= int(content->completeDialogInfoList.size()))
        return nullptr;
    return &content->completeDialogInfoList[playingConversationIndex];
}

std::vector<dialogInfo>* dialogSystem::currentDialogInfoList() {
    completeDialogInfo* conversation = currentCompleteDialogInfo();
    return conversation ? &conversation->dialogInfoList : nullptr;
}

// This is not necessarily the node on screen: currentDialogInfoIndex holds the node that
// setNextDialog last left, or the one an answer led to. The node on screen is at
// currentDialogContentIndex. disableDialogComponents takes its delay from here.
dialogInfo* dialogSystem::currentDialogInfo() {
    auto* nodes = currentDialogInfoList();
    if (!nodes || currentDialogInfoIndex < 0 || currentDialogInfoIndex >= int(nodes->size()))
        return nullptr;
    return &(*nodes)[currentDialogInfoIndex];
}

// Null means that the content's own texts apply: templates are off, the language has no entry, or
// the entry has no conversation at the playing position.
std::vector<simpleDialogInfo>* dialogSystem::templateNodes() {
    dialogContentSystem* content = currentDialogContentSystem.get();
    if (!useDialogContentTemplate || !content || !content->mainDialogContentTemplate ||
        templateEntryIndex < 0)
        return nullptr;
    auto& entries = content->mainDialogContentTemplate->completeDialogInfoTemplateList;
    if (templateEntryIndex >= int(entries.size())) return nullptr;
    auto& conversations = entries[templateEntryIndex].completeDialogInfoList;
    if (playingConversationIndex < 0 || playingConversationIndex >= int(conversations.size()))
        return nullptr;
    return &conversations[playingConversationIndex].dialogInfoList;
}

simpleDialogInfo* dialogSystem::templateNode(int index) {
    auto* nodes = templateNodes();
    if (!nodes || index < 0 || index >= int(nodes->size())) return nullptr;
    return &(*nodes)[index];
}

// A template of another shape than the content falls back to the content's own text for the
// records it lacks, so that nothing is read past its end.
std::string dialogSystem::nodeOwnerName(int index) {
    // The fallback goes by record, not by text: a template node that exists but has an empty name
    // gives an empty name.
    if (simpleDialogInfo* t = templateNode(index)) return t->dialogOwnerName;
    auto* nodes = currentDialogInfoList();
    return nodes && index >= 0 && index < int(nodes->size()) ? (*nodes)[index].dialogOwnerName
                                                             : std::string();
}

std::string dialogSystem::nodeContent(int index) {
    if (simpleDialogInfo* t = templateNode(index)) return t->dialogContent;
    auto* nodes = currentDialogInfoList();
    return nodes && index >= 0 && index < int(nodes->size()) ? (*nodes)[index].dialogContent
                                                             : std::string();
}

std::string dialogSystem::answerText(int nodeIndex, int answerIndex) {
    // A template node with too few answers falls through to the content's own: with two translated
    // answers out of three, the third (index 2) shows the content's text.
    if (simpleDialogInfo* t = templateNode(nodeIndex))
        if (answerIndex < int(t->dialogLineInfoList.size()))
            return t->dialogLineInfoList[answerIndex].dialogLineContent;
    auto* nodes = currentDialogInfoList();
    if (!nodes || nodeIndex < 0 || nodeIndex >= int(nodes->size())) return {};
    const auto& answers = (*nodes)[nodeIndex].dialogLineInfoList;
    return answerIndex < int(answers.size()) ? answers[answerIndex].dialogLineContent
                                             : std::string();
}

void dialogSystem::setSimpleText(const std::string& text) {
    if (engine::Text* box = simpleDialogText.get()) box->text = text;
}

// Ends an overlay run before its last line. The tasks are stopped first so that a waiting one
// cannot write another line afterwards. It leaves dialogActive and the player's input locks alone;
// those are the business of closeDialog or of the dialog that takes over.
void dialogSystem::cutOffOverlay(dialogContentSystem& content) {
    stopPlayDialogWithoutPausingPlayerCoroutine();
    stopPlayNextDialogWithoutPausingPlayerShowingDialogLinePartByPartCoroutine();
    dialogInProcess = false;
    content.setDialogInProcessState(false);
    setShown(simpleDialogContent.get(), false);
    content.activateEventOnDialogStopped();
}

// Starts the content's current conversation at node 0. The steps build on each other: settle the
// earlier run, check the indices, copy the settings, and only then draw.
void dialogSystem::setNewDialogContent(dialogContentSystem* content) {
    if (!content) return;
    checkCurrentGameLanguage();
    dialogActive = true;
    if (menuPause* hub = pauseManager.get()) hub->setSelectedUIGameObject(nullptr);

    dialogContentSystem* previous = previousDialogContentSystem.get();
    // Another content cuts off an overlay still running. The same content, started again while it
    // runs, is left to go on, unless it is playing an external dialog, which may restart.
    if (content != previous) {
        if (dialogInProcess && previous) cutOffOverlay(*previous);
        previousDialogContentSystem = content;
    } else if (dialogInProcess && !content->playingExternalDialog) {
        return;
    }

    // Node 0 of the chosen conversation must exist for all that follows. With two conversations,
    // index 2 fails here, and so does a conversation without nodes; the current content then stays
    // as it was.
    if (content->currentDialogIndex < 0 ||
        content->currentDialogIndex >= int(content->completeDialogInfoList.size()) ||
        content->completeDialogInfoList[content->currentDialogIndex].dialogInfoList.empty()) {
        engine::Debug::logWarning("WARNING: the dialog content " + content->name() +
                                  " has no conversation at index " +
                                  std::to_string(content->currentDialogIndex));
        // Takes back the flag set at the top, so that update and the input do not treat the
        // refused dialog as running.
        dialogActive = false;
        content->setDialogInProcessState(false);
        return;
    }
    currentDialogContentSystem = content;
    currentDialogContentIndex = 0;
    // Kept apart from the content's index for the whole run, so that choosing the next
    // conversation does not change the nodes being read.
    playingConversationIndex = content->currentDialogIndex;
    currentDialogInfoIndex = 0;
    completeDialogInfo& conversation = *currentCompleteDialogInfo();

    useDialogContentTemplate = content->useDialogContentTemplate;
    // -1 stands for no entry in the current language, and templateNodes then returns null.
    templateEntryIndex = -1;
    if (useDialogContentTemplate && content->mainDialogContentTemplate) {
        auto& entries = content->mainDialogContentTemplate->completeDialogInfoTemplateList;
        for (int i = 0; i < int(entries.size()); ++i)
            if (entries[i].language == currentLanguage) {
                templateEntryIndex = i;
                break;
            }
        // Without the language the content's own texts are shown.
        if (templateEntryIndex < 0)
            engine::Debug::logWarning("WARNING: the dialog template of " + content->name() +
                                      " has no entry for the language " + currentLanguage);
        // Has to follow the search, as templateNodes depends on templateEntryIndex. It puts the
        // translated line sounds into their audio elements before updateDialogContent plays one.
        if (auto* nodes = templateNodes())
            for (auto& node : *nodes) node.InitializeAudioElements();
    }

    // Cleared first, so that a content without an owner does not trigger the remote events of the
    // previous speaker.
    currentRemoteEventSystem = nullptr;
    if (SceneObject* owner = content->dialogOwner.get())
        currentRemoteEventSystem = owner->getComponent<remoteEventSystem>();
    // Copied rather than read through the conversation each time; closeDialog resets this first
    // flag itself once the overlay is gone.
    playDialogWithoutPausingPlayerActions = conversation.playDialogWithoutPausingPlayerActions;
    showDialogLineWordByWord = conversation.showDialogLineWordByWord;
    showDialogLineLetterByLetter = conversation.showDialogLineLetterByLetter;
    playDialogsAutomatically = conversation.playDialogsAutomatically;
    canUseInputToSetNextDialog = conversation.canUseInputToSetNextDialog;
    showFullDialogLineOnInputIfTextPartByPart =
        conversation.showFullDialogLineOnInputIfTextPartByPart;
    useCustomTextAnchorAndAligment = conversation.useCustomTextAnchorAndAligment;
    stopDialogIfPlayerDistanceTooFar = conversation.stopDialogIfPlayerDistanceTooFar;
    maxDistanceToStopDialog = conversation.maxDistanceToStopDialog;
    rewindLastDialogIfStopped = conversation.rewindLastDialogIfStopped;
    pausePlayerMovementInput = conversation.pausePlayerMovementInput;
    pausePlayerActionsInput = conversation.pausePlayerActionsInput;
    useAnimations = content->useAnimations;
    if (useAnimations) currentCharacterAnimator = content->mainAnimator;

    if (playDialogWithoutPausingPlayerActions) {
        playDialogWithoutPausingPlayer();
        // closeDialog returns movement and actions by the same two flags, so they must keep their
        // values until then.
        if (pausePlayerMovementInput)
            if (playerController* controller = mainPlayerController.get()) {
                controller->setCanMoveState(false);
                controller->resetPlayerControllerInput();
                controller->resetOtherInputFields();
            }
        if (pausePlayerActionsInput) eventOnPausePlayerActionsInput.invoke();
    } else {
        // The use button stays off while the panel is open; closeDialog turns it on again before
        // it uses the device a second time.
        if (usingDevicesSystem* devices = usingDevicesManager.get())
            devices->setUseDeviceButtonEnabledState(false);
        setShown(dialogPanel.get(), true);
        updateDialogContent();
    }

    // Starts the half second in which inputPlayNextDialogWioutPausingPlayer ignores input.
    lastTimeDialogStarted = engine::Time::time();
    // In panel mode these start events come after the first node's own events, which
    // updateDialogContent has already fired.
    content->checkEventsOnDialog(true);
    content->checkIfPauseOrResumeAI(true);
}

void dialogSystem::placeRect(engine::RectTransform* target, engine::RectTransform* source) {
    if (!target || !source) return;
    target->anchoredPosition = source->anchoredPosition;
    target->sizeDelta = source->sizeDelta;
}

// Draws the node at currentDialogContentIndex and sets off its events, sound and animation. It can
// run again for the same node, for instance when an answer leads back to it, so it sets both the
// shown and the hidden state of the parts it handles.
void dialogSystem::updateDialogContent() {
    dialogContentSystem* content = currentDialogContentSystem.get();
    auto* nodes = currentDialogInfoList();
    if (!content || !nodes) return;
    const int index = currentDialogContentIndex;
    // Jumps are not checked by most callers, so a bad target such as the -1 of an empty random
    // list ends here. Index 0 exists in a conversation that passed the check at the start, which
    // keeps later reads in range.
    if (index < 0 || index >= int(nodes->size())) {
        engine::Debug::logWarning(
            "WARNING: Dialog index not configured properly for an ID configured as " +
            std::to_string(index) +
            " \nMake sure to adjust this dialog content with the proper values");
        currentDialogContentIndex = 0;
        return;
    }
    // A reference into the content's list: listeners called further down must not add or remove
    // nodes of this conversation.
    dialogInfo& node = (*nodes)[index];
    const std::string ownerName = nodeOwnerName(index);
    const std::string line = nodeContent(index);
    const int answerCount = int(node.dialogLineInfoList.size());
    const bool withAnswers = answerCount > 0;

    if (engine::Text* text = mainLineText.get()) {
        text->text = line;
        // One text object serves both layouts and is moved to the place that belongs to the
        // current one.
        if (Transform* place =
                withAnswers ? mainLineTextWithOptions.get() : mainLineTextWithoutOptions.get())
            text->transform().setPosition(place->position());
    }
    setShown(dialogContentWithoutOptions.get(), !withAnswers);
    setShown(dialogContentWithOptions.get(), withAnswers);

    setShown(simpleDialogContent.get(), playDialogWithoutPausingPlayerActions);
    // For an owner "Guard" and a line "Halt", the overlay reads "Guard: Halt".
    if (playDialogWithoutPausingPlayerActions) setSimpleText(ownerName + ": " + line);

    if (useCustomTextAnchorAndAligment)
        if (completeDialogInfo* conversation = currentCompleteDialogInfo()) {
            engine::Text* target =
                playDialogWithoutPausingPlayerActions ? simpleDialogText.get() : mainLineText.get();
            if (target) target->alignment = conversation->textAnchor;
        }

    if (withAnswers) {
        // The content's own text decides about the layout, even where a template supplies the line
        // that is shown.
        bool withLine = !node.dialogContent.empty();
        if (node.showPreviousDialogLineOnOptions) {
            // previousDialogLine still holds the line of the node drawn before, because it is
            // replaced further down, after this use.
            if (engine::Text* text = mainLineText.get()) text->text = previousDialogLine;
            withLine = true;
        }
        placeRect(dialogOptionsPanelRectTransform.get(),
                  withLine ? dialogOptionsWithDialogLinePosition.get()
                           : dialogOptionsWithoutDialogLinePosition.get());
        placeRect(dialogOptionsScrollRectRectTransform.get(),
                  withLine ? dialogOptionsListSizeWithDialog.get()
                           : dialogOptionsListSizeWithoutDialog.get());
    }

    if (content->showDialogOnwerName)
        if (engine::Text* name = currentDialogOwnerNameText.get()) name->text = ownerName;

    // What gets the focus, in order of preference: the close button, the next button, then the
    // first answer that is not disabled.
    SceneObject* selection = nullptr;
    if (node.isEndOfDialog) {
        setShown(closeDialogButton.get(), true);
        setShown(nextLineButton.get(), false);
        selection = closeDialogButton.get();
    } else {
        setShown(closeDialogButton.get(), false);
        setShown(nextLineButton.get(), node.useNexLineButton);
        if (node.useNexLineButton) selection = nextLineButton.get();
    }

    if (withAnswers) {
        setShown(dialogOptionsPanel.get(), true);
        // Option widgets are kept and reused, and copies are made just for the shortfall: with
        // three widgets, a node of five answers adds two, and a later node of two hides the last
        // three. Without a prefab the loop ends at once.
        while (int(dialogPanelInfoList.size()) < answerCount && dialogOptionPrefab) {
            SceneObject& copy = engine::instantiate(*dialogOptionPrefab, dialogOptionsParent.get());
            copy.setActive(true);
            // Gives the copy scale 1 and no offset within its parent, whatever the prefab itself
            // holds.
            copy.transform().setLocalScale(Vector3(1, 1, 1));
            copy.transform().setLocalPosition(Vector3());
            dialogPanelInfo widget;
            widget.Name = copy.name();
            widget.dialogOptionGameObject = &copy;
            widget.dialogOptionButton = copy.getComponentInChildren<engine::Button>(true);
            widget.dialogOptionText = copy.getComponentInChildren<engine::Text>(true);
            dialogPanelInfoList.push_back(widget);
        }
        playerStatsSystem* stats = mainPlayerStatsSystem.get();
        // Tests are repeated on each drawing, so an answer follows the stat as it is now. Answers
        // without a test keep the default of being available.
        for (auto& answer : node.dialogLineInfoList) {
            if (!answer.useStatToShowLine) continue;
            std::string value;
            bool passed = false;
            if (answer.statIsAmount) {
                // Without a stats component the amount counts as -1, which fails any minimum of
                // zero or more.
                const float amount = stats ? stats->getStatValue(answer.statName) : -1;
                passed = amount >= answer.minStateValue;
                value = plainNumber(amount);
            } else {
                // Without a stats component the state counts as false, so an answer that asks for
                // false passes.
                const bool state = stats && stats->getBoolStatValue(answer.statName);
                passed = state == answer.boolStateValue;
                value = state ? "True" : "False";
            }
            // Built anew rather than extended, so repeated drawings do not pile up notes. A
            // "Strength" of 12 against a minimum of 15 gives " (Strength -> 12 )" and makes the
            // answer unavailable: it stays visible in its own color, but setDialogContentAnswer
            // refuses it.
            answer.extraDialogLineContent = " (" + answer.statName + " -> " + value + " )";
            answer.answerNotAvailable = !passed;
        }
        // There can be fewer widgets than answers when the prefab is missing; the smaller count
        // keeps the loop within both lists.
        const int shown = std::min(answerCount, int(dialogPanelInfoList.size()));
        for (int k = 0; k < shown; ++k) {
            dialogLineInfo& answer = node.dialogLineInfoList[k];
            dialogPanelInfo& widget = dialogPanelInfoList[k];
            // This link is how setDialogContentAnswer gets from the pressed button to the answer.
            // As widgets are reused, answers of other nodes may hold the same button, so the link
            // has meaning just for the node on screen.
            answer.dialogLineButton = widget.dialogOptionButton;
            setShown(widget.dialogOptionGameObject.get(), true);
            if (engine::Text* text = widget.dialogOptionText.get()) {
                text->text = answerText(index, k);
                if (answer.useStatToShowLine) {
                    text->color =
                        answer.answerNotAvailable ? notAvailableAnswerColor : availableAnswerColor;
                    text->text += answer.extraDialogLineContent;
                } else {
                    text->color = regularAnswerColor;
                }
            }
        }
        // Hides widgets left over from a node with more answers.
        for (int k = answerCount; k < int(dialogPanelInfoList.size()); ++k)
            setShown(dialogPanelInfoList[k].dialogOptionGameObject.get(), false);
        resetDialogOptionsPanelRectTransform();
    } else {
        setShown(dialogOptionsPanel.get(), false);
    }

    for (int k = 0; k < answerCount && k < int(dialogPanelInfoList.size()); ++k) {
        const dialogLineInfo& answer = node.dialogLineInfoList[k];
        // Used-up answers are hidden in this later pass because the loop above has shown their
        // widgets again. The others keep their position, so answer k still belongs to widget k.
        if (answer.lineDisabled)
            setShown(dialogPanelInfoList[k].dialogOptionGameObject.get(), false);
        else if (!selection && answer.dialogLineButton)
            selection = &answer.dialogLineButton->sceneObject();
    }

    // With answers, this vertical position is temporary: layoutTask sets it to 1 once the list has
    // been laid out.
    if (engine::ScrollRect* scroll = dialogOptionsScrollRect.get()) {
        scroll->setVerticalNormalizedPosition(0);
        scroll->setHorizontalNormalizedPosition(0.5f);
    }

    // A node marked for closing keeps its events for closeDialog, which fires them if it is the
    // node on screen at that moment.
    if (!node.activateWhenDialogClosed) checkDialogEvents();
    // Stores this node's own line, even when the panel repeats an earlier one in its place.
    previousDialogLine = line;

    // Done for nodes without a sound too, so that the previous line does not go on talking over
    // the new text.
    stopLineSound();
    if (node.useDialogLineSound) {
        // A translated node brings its own audio element; the content's element is used when there
        // is no such record.
        simpleDialogInfo* t = templateNode(index);
        Trelvik::Audio::AudioElement* element =
            t ? &t->dialogLineAudioElement : &node.dialogLineAudioElement;
        if (dialogAudioSource) element->audioSource = dialogAudioSource;
        Trelvik::Audio::AudioPlayer::PlayOneShot(element, &sceneObject(), 1);
        currentPlayingDialogAudioElement = element;
        // The element lives in data held by the content, so stopLineSound checks this owner before
        // it touches the element.
        soundOwner = content;
    }

    if (useAnimations && !node.animationName.empty()) {
        // Replaces an animation still waiting for its delay, which would otherwise start during
        // this node.
        stopTask(animationCoroutine);
        animationCoroutine = startTask(
            playAnimation(node.animationName, node.delayToPlayAnimation, node.animationUsedOnPlayer,
                          node.enableAnimatorLayer, node.animatorLayerToEnableName));
    }

    // Comes last, when the buttons and answers have their final shown or hidden state.
    if (menuPause* hub = pauseManager.get()) hub->setSelectedUIGameObject(selection);
}

// Both members are cleared even if the owner is gone, so a second call does nothing.
void dialogSystem::stopLineSound() {
    if (currentPlayingDialogAudioElement && soundOwner)
        Trelvik::Audio::AudioPlayer::Stop(currentPlayingDialogAudioElement, &sceneObject());
    currentPlayingDialogAudioElement = nullptr;
    soundOwner = nullptr;
}

// Acts on the node on screen, in a fixed order: the event that carries the player, the plain
// event, then the remote trigger of the speaker. The player is handed on as it is, even when null.
void dialogSystem::checkDialogEvents() {
    dialogInfo* node = nullptr;
    if (auto* nodes = currentDialogInfoList())
        if (currentDialogContentIndex >= 0 && currentDialogContentIndex < int(nodes->size()))
            node = &(*nodes)[currentDialogContentIndex];
    if (!node) return;
    SceneObject* player = playerGameObject.get();
    if (node->useEventToSendPlayer) node->eventToSendPlayer.invoke(player);
    node->eventOnDialog.invoke();
    if (node->activateRemoteTriggerSystem)
        if (remoteEventSystem* remote = currentRemoteEventSystem.get())
            remote->callRemoteEventWithGameObject(node->remoteTriggerName, player);
}

// Returns a node index, or -1 when the list is empty. A range is drawn as a float and cut to a
// whole number, so a draw of 3.7 gives node 3.
int dialogSystem::drawRandomTarget(bool useRange, Vector2 range, const std::vector<int>& list) {
    if (useRange) return int(engine::Random::range(range.x, range.y));
    if (list.empty()) {
        engine::Debug::logWarning("WARNING: the random dialog list is empty");
        return -1;
    }
    // The bounds come from the ends of the list, so it should be in ascending order; an entry
    // outside them cannot come up. For {2, 4, 7} draws run from 2 to 8: 4.6 becomes 4 and is
    // returned, 3.2 becomes 3 and is drawn again.
    const int first = list.front(), last = list.back();
    // Draws until a listed value comes up; the first and last entries always can, but a bound
    // on the draws keeps a pathological list from holding the frame.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The added 1 gives the last entry a full share, as cutting off the fraction would
        // otherwise leave it almost no chance.
        int value = int(engine::Random::range(float(first), float(last + 1)));
        // Catches a draw that lands exactly on the upper bound.
        if (value > last) value = last;
        for (int entry : list)
            if (entry == value) return value;
    }
    return first;
}

void dialogSystem::showNode(int index) {
    currentDialogContentIndex = index;
    updateDialogContent();
}

// Leaves the node on screen by the first rule that applies: a jump, a condition, the following
// node, or the end of the conversation.
void dialogSystem::setNextDialog() {
    auto* nodes = currentDialogInfoList();
    if (!nodes || currentDialogContentIndex < 0 || currentDialogContentIndex >= int(nodes->size()))
        return;
    dialogInfo& node = (*nodes)[currentDialogContentIndex];
    // Marked before the move, so a jump back to this same node is already redirected.
    if (node.disableDialogAfterSelect) node.dialogInfoDisabled = true;
    // Remembers the node being left; if the conversation ends here, its animation delay is the one
    // used.
    currentDialogInfoIndex = currentDialogContentIndex;

    if (node.changeToDialogInfoID) {
        int target = node.useRandomDialogInfoID
                         ? drawRandomTarget(node.useRandomDialogRange, node.randomDialogRange,
                                            node.randomDialogIDList)
                         : node.dialogInfoIDToActivate;
        // With node 3 used up and its dialogInfoIDToJump at 6, a jump to 3 shows 6. The redirect
        // is followed once: node 6 is shown even if it is disabled as well.
        if (target >= 0 && target < int(nodes->size()) && (*nodes)[target].dialogInfoDisabled)
            target = (*nodes)[target].dialogInfoIDToJump;
        showNode(target);
    } else if (node.checkConditionForNextLine) {
        // No node is chosen here. The current one stays in place until a listener reports back
        // through setNextDialogWithConditionCheckResult, which may happen within the invoke below
        // or later.
        debugPrint("checking dialog condition");
        if (node.useEventToSendPlayerToCondition)
            node.eventToSendPlayerToCondition.invoke(playerGameObject.get());
        node.eventToCheckConditionForNextLine.invoke();
    } else if (currentDialogContentIndex + 1 < int(nodes->size())) {
        // Of three nodes, index 1 moves on to 2, while index 2 has no successor and closes the
        // dialog.
        showNode(currentDialogContentIndex + 1);
    } else {
        closeDialog();
    }
}

// Searches the answers of the node on screen for the one linked to the pressed button; a button
// without a match changes nothing.
void dialogSystem::setDialogContentAnswer(engine::Button* button) {
    auto* nodes = currentDialogInfoList();
    if (!button || !nodes || currentDialogContentIndex < 0 ||
        currentDialogContentIndex >= int(nodes->size()))
        return;
    dialogInfo& node = (*nodes)[currentDialogContentIndex];
    for (int k = 0; k < int(node.dialogLineInfoList.size()); ++k) {
        dialogLineInfo& answer = node.dialogLineInfoList[k];
        if (answer.dialogLineButton.get() != button) continue;
        // Tested before anything is marked as used, so the player can still pick another answer of
        // this node.
        if (answer.answerNotAvailable) {
            debugPrint("answer not available");
            return;
        }
        if (node.disableDialogAfterSelect) node.dialogInfoDisabled = true;
        int target = answer.dialogInfoIDToActivate;
        // A random target goes before a condition, and a condition before the fixed target.
        if (answer.useRandomDialogInfoID) {
            target = drawRandomTarget(answer.useRandomDialogRange, answer.randomDialogRange,
                                      answer.randomDialogIDList);
        } else if (answer.checkConditionForNextLine) {
            // The mark and the index must be in place before the events: a listener may report its
            // result inside the invoke, which needs currentDialogAnswerIndex and may draw this
            // node again.
            if (answer.disableLineAfterSelect) answer.lineDisabled = true;
            currentDialogAnswerIndex = k;
            if (answer.useEventToSendPlayerToCondition)
                answer.eventToSendPlayerToCondition.invoke(playerGameObject.get());
            answer.eventToCheckConditionForNextLine.invoke();
            return;
        }
        currentDialogInfoIndex = target;
        // Marked before drawing, so that an answer leading back to its own node is hidden there at
        // once.
        if (answer.disableLineAfterSelect) answer.lineDisabled = true;
        showNode(target);
        return;
    }
}

// Finishes an answer that waited for a condition. -1 means that none is waiting, so a result
// without a question is ignored.
void dialogSystem::setDialogAnswerConditionCheckResult(bool state) {
    if (currentDialogAnswerIndex == -1) return;
    auto* nodes = currentDialogInfoList();
    if (!nodes || currentDialogContentIndex < 0 || currentDialogContentIndex >= int(nodes->size()))
        return;
    auto& answers = (*nodes)[currentDialogContentIndex].dialogLineInfoList;
    if (currentDialogAnswerIndex >= int(answers.size())) {
        currentDialogAnswerIndex = -1;
        return;
    }
    const dialogLineInfo& answer = answers[currentDialogAnswerIndex];
    const int target = state ? answer.dialogInfoIDToActivateOnConditionTrue
                             : answer.dialogInfoIDToActivateOnConditionFalse;
    // Cleared before the node is drawn, so a second result for the same answer has no effect.
    currentDialogAnswerIndex = -1;
    currentDialogInfoIndex = target;
    showNode(target);
}

void dialogSystem::setNextDialogWithConditionCheckResult(bool state) {
    debugPrint(std::string("dialog condition result is ") + (state ? "True" : "False"));
    auto* nodes = currentDialogInfoList();
    if (!nodes || currentDialogContentIndex < 0 || currentDialogContentIndex >= int(nodes->size()))
        return;
    // The node does not change until the result arrives, so this is still the one that asked.
    currentDialogInfoIndex = currentDialogContentIndex;
    const dialogInfo& node = (*nodes)[currentDialogContentIndex];
    const int target = state ? node.dialogInfoIDToActivateOnConditionTrue
                             : node.dialogInfoIDToActivateOnConditionFalse;
    // Here a target outside the list is a way to end the conversation, whereas an answer's bad
    // target just brings a warning.
    if (target >= 0 && target < int(nodes->size()))
        showNode(target);
    else {
        // closeDialog reads this index. With four nodes, target 4 equals the count and closes as
        // node 3, with that node's closing events and choice of conversation; target -1 closes
        // with no node's settings.
        currentDialogContentIndex = target;
        closeDialog();
    }
}

// Undoes the start according to the mode, applies the closing settings of the node on screen, then
// resets sound, animation and flags. The current content and the playing conversation are kept,
// since the later steps still read them.
void dialogSystem::closeDialog() {
    dialogContentSystem* content = currentDialogContentSystem.get();
    if (playDialogWithoutPausingPlayerActions) {
        setShown(simpleDialogContent.get(), false);
        stopPlayDialogWithoutPausingPlayerCoroutine();
        stopPlayNextDialogWithoutPausingPlayerShowingDialogLinePartByPartCoroutine();
        if (pausePlayerMovementInput)
            if (playerController* controller = mainPlayerController.get())
                controller->setCanMoveState(true);
        if (pausePlayerActionsInput) eventOnResumePlayerActionsInput.invoke();
    } else {
        setShown(dialogPanel.get(), false);
        if (usingDevicesSystem* devices = usingDevicesManager.get()) {
            // The button was turned off at the start and is given back before the device is used
            // again.
            devices->setUseDeviceButtonEnabledState(true);
            // The content's device switches the content off on this second use.
            if (content) devices->useCurrentDevice(&content->sceneObject());
        }
    }

    dialogActive = false;
    if (auto* nodes = currentDialogInfoList()) {
        const int count = int(nodes->size());
        // An index one past the end stands for the last node, so its closing settings still apply.
        if (currentDialogContentIndex == count) currentDialogContentIndex = count - 1;
        if (currentDialogContentIndex >= 0 && currentDialogContentIndex < count) {
            dialogInfo& node = (*nodes)[currentDialogContentIndex];
            if (node.activateWhenDialogClosed) checkDialogEvents();
            if (content) {
                // Moving to the following conversation wins when both options are set. This
                // changes the content's index alone, so disableDialogComponents below still finds
                // the conversation just played.
                if (node.setNextCompleteDialogID)
                    content->setNextCompleteDialogIndex();
                else if (node.setNewCompleteDialogID)
                    content->setCompleteDialogIndex(node.newCompleteDialogID);
            }
        }
    }

    stopLineSound();
    if (content) content->setPlayingExternalDialogState(false);
    // Reset after the steps above that needed to know the mode; the input then no longer treats an
    // overlay as running.
    playDialogWithoutPausingPlayerActions = false;
    disableDialogComponents();
    if (content) {
        // Mirrors the two calls at the start. They come last, so whatever they set off finds this
        // dialog already closed.
        content->checkEventsOnDialog(false);
        content->checkIfPauseOrResumeAI(false);
    }
}

// Handles the one input that moves a dialog on, for the overlay and the panel alike, if the
// conversation allows it.
void dialogSystem::inputPlayNextDialogWioutPausingPlayer() {
    if (!canUseInputToSetNextDialog) return;
    if (playDialogWithoutPausingPlayerActions && !dialogInProcess) return;
    debugPrint("next dialog");
    // Keeps the press that opened the dialog from skipping its first line: after a start at 10.0,
    // presses before 10.5 are dropped. The time counts from the start of the dialog, not from each
    // line.
    if (engine::Time::time() < lastTimeDialogStarted + 0.5f) return;

    if (playDialogWithoutPausingPlayerActions) {
        if (!showDialogLineWordByWord && !showDialogLineLetterByLetter) {
            playNextDialogWithoutPausingPlayer();
            return;
        }
        stopPlayDialogWithoutPausingPlayerCoroutine();
        // A press while the text is still being written out completes the line, in the same
        // "owner: line" form that updateDialogContent uses; otherwise the press moves on.
        if (textingShowingPartByPart && showFullDialogLineOnInputIfTextPartByPart) {
            stopPlayNextDialogWithoutPausingPlayerShowingDialogLinePartByPartCoroutine();
            setSimpleText(nodeOwnerName(currentDialogContentIndex) + ": " +
                          nodeContent(currentDialogContentIndex));
        } else {
            playNextDialogWithoutPausingPlayerShowingDialogLinePartByPart();
        }
        return;
    }

    if (!dialogActive) return;
    auto* nodes = currentDialogInfoList();
    if (!nodes || currentDialogContentIndex < 0 || currentDialogContentIndex >= int(nodes->size()))
        return;
    const dialogInfo& node = (*nodes)[currentDialogContentIndex];
    // In the panel the input does what the button on display would do. A node that offers neither
    // button ignores it, so a node with just answers waits for a choice.
    if (node.isEndOfDialog)
        closeDialog();
    else if (node.useNexLineButton)
        setNextDialog();
}

// Ends a running conversation once the player is too far away; it does nothing for conversations
// without that option.
void dialogSystem::update() {
    if (!dialogActive || !stopDialogIfPlayerDistanceTooFar) return;
    dialogContentSystem* content = currentDialogContentSystem.get();
    SceneObject* player = playerGameObject.get();
    if (!content || !player) return;
    const float distance =
        (content->transform().position() - player->transform().position()).magnitude();
    // The exact limit still counts as near: with a maximum of 5, a distance of 5 goes on and 5.1
    // stops. Height counts too, as this is the full distance.
    if (distance <= maxDistanceToStopDialog) return;
    if (playDialogWithoutPausingPlayerActions) {
        cutOffOverlay(*content);
    } else {
        // A panel conversation keeps the content on until the close's second use of its
        // device switches it off; cleared first, that use would start the dialog again.
        dialogInProcess = false;
        setShown(simpleDialogContent.get(), false);
        content->activateEventOnDialogStopped();
    }
    closeDialog();
    // For the panel this has to wait until closeDialog has used the device; for the overlay it has
    // been done already.
    content->setDialogInProcessState(false);
    // With rewinding, the content's index stays where closeDialog left it; without it, the content
    // moves on instead of repeating the interrupted conversation.
    if (!rewindLastDialogIfStopped) content->setNextCompleteDialogIndex();
}

// Switches the player's side; the content has a method of the same name for the speaker. Root
// motion goes on and off together with the animator flag, so both must be reset by the same call.
void dialogSystem::setDialogAnimatorState(bool state) {
    if (Animator* animator = mainAnimator.get())
        animator->setBool(dialogueActiveAnimatorName, state);
    if (playerController* controller = mainPlayerController.get())
        controller->setApplyRootMotionAlwaysActiveState(state);
}

void dialogSystem::disableDialogCharacterAnimatorState(float delayToDisable) {
    if (!useAnimations) return;
    // At most one delayed reset is pending, and the latest delay counts.
    stopTask(playerAnimatorCoroutine);
    playerAnimatorCoroutine = startTask(disablePlayerAnimatorStateAfter(delayToDisable));
}

engine::Task dialogSystem::disablePlayerAnimatorStateAfter(float delay) {
    co_await engine::waitForSeconds(delay);
    setDialogAnimatorState(false);
}

// playAnimation calls this before it turns the state on, because a reset left over from an earlier
// dialog would switch it off in the middle of the new one.
void dialogSystem::stopDisableDialogCharacterAnimatorStateCoroutine() {
    stopTask(playerAnimatorCoroutine);
}

// The names are taken by value, so the task keeps its own copies while it waits, whatever happens
// to the node. The dialog state is turned on at once and the animation itself follows after the
// delay.
engine::Task dialogSystem::playAnimation(std::string name, float delay, bool onPlayer,
                                         bool enableLayer, std::string layerName) {
    dialogContentSystem* content = currentDialogContentSystem.get();
    if (!content) co_return;
    // The two flags let the state be turned on once per conversation and tell
    // disableDialogComponents what it has to turn off.
    if (!playingCharacterAnimation) {
        content->stopDisableDialogCharacterAnimatorStateCoroutine();
        content->setDialogAnimatorState(true);
        playingCharacterAnimation = true;
    }
    const bool playerAllowed = content->playerAnimationsOnDialogEnabled;
    if (onPlayer && playerAllowed && !playingPlayerAnimation) {
        stopDisableDialogCharacterAnimatorStateCoroutine();
        setDialogAnimatorState(true);
        playingPlayerAnimation = true;
    }
    if (delay > 0) co_await engine::waitForSeconds(delay);
    // Read again, since the content can have changed or gone during the wait.
    content = currentDialogContentSystem.get();
    if (!content) co_return;
    if (onPlayer) {
        if (enableLayer)
            if (playerController* controller = mainPlayerController.get())
                controller->enableAnimatorLayerWeight(layerName);
        if (content->playerAnimationsOnDialogEnabled)
            if (Animator* animator = mainAnimator.get()) animator->crossFade(name, 0.1f);
    } else {
        if (enableLayer) content->enableAnimatorLayerWeight(layerName);
        if (Animator* animator = currentCharacterAnimator.get()) animator->crossFade(name, 0.1f);
    }
}

// Turns off the animator states that playAnimation turned on, for the speaker and the player
// separately. With a delay of 2 they last two seconds beyond the close; without one they end
// immediately.
void dialogSystem::disableDialogComponents() {
    dialogInfo* node = currentDialogInfo();
    const float delay =
        node && node->useDelayToDisableAnimation ? node->delayToDisableAnimation : 0.0f;
    dialogContentSystem* content = currentDialogContentSystem.get();
    if (playingCharacterAnimation) {
        if (content) {
            if (delay > 0)
                content->disableDialogCharacterAnimatorState(delay);
            else
                content->setDialogAnimatorState(false);
        }
        // Cleared even while a delayed reset is pending, so the next dialog's first animation
        // enters the branch that cancels it.
        playingCharacterAnimation = false;
    }
    if (playingPlayerAnimation) {
        if (delay > 0)
            disableDialogCharacterAnimatorState(delay);
        else
            setDialogAnimatorState(false);
        playingPlayerAnimation = false;
    }
}

void dialogSystem::resetDialogOptionsPanelRectTransform() {
    // Drawing another node with answers restarts the wait, so an older pass cannot scroll the new
    // list.
    stopTask(layoutCoroutine);
    layoutCoroutine = startTask(layoutTask());
}

// Lays the options out at once and again four frame ends later, when newly made or shown widgets
// have had time to settle. The scroll position is set after the second pass because it depends on
// the list's final size.
engine::Task dialogSystem::layoutTask() {
    if (engine::RectTransform* rect = dialogOptionsScrollRectRectTransform.get())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    for (int i = 0; i < 4; ++i) co_await engine::waitForEndOfFrame();
    // Fetched again, as the panel may be gone after the wait.
    if (engine::RectTransform* rect = dialogOptionsScrollRectRectTransform.get())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    if (engine::ScrollRect* scroll = dialogOptionsScrollRect.get())
        scroll->setVerticalNormalizedPosition(1);
}

const engine::MessageTable* dialogSystem::messageTable() const {
    // Starts from the base class's table, so its messages stay reachable. The names are matched as
    // text, so renaming a method here does not rename the message that callers send.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setNextDialog", &dialogSystem::setNextDialog)
            .add("closeDialog", &dialogSystem::closeDialog)
            .add("inputPlayNextDialogWioutPausingPlayer",
                 &dialogSystem::inputPlayNextDialogWioutPausingPlayer)
            .add("checkCurrentGameLanguage", &dialogSystem::checkCurrentGameLanguage);
    return &table;
}
