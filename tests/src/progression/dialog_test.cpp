// Branching dialogs in the panel: answers, node links, random draws, conditions, stat-tested
// answers, the next input, closing and the conversation that comes next, the distance stop and
// the content's own switches.
#include <set>

#include "engine/core/time.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/src/progression/dialogScene.h"

namespace {

// Builds small conversations on a shared scene and drives them the way a player would, then checks
// the panel, the current line and the recorded events. Each test first fills the content's
// conversation list, then calls start(), which shows node 0, and moves on by an answer button, the
// next input or setNextDialog. The dialog system holds the running talk, while the content holds
// the conversation index and its own active flag. Closing through the dialog leaves that flag set,
// so tests that start again clear it first.
TEST_F(DialogScene, AnAnswerLeadsToItsNodeAndTheClosingNodeChoosesTheNextConversation) {
    completeDialogInfo& c = addConversation(3);
    addConversation(1);
    addConversation(1);
    addAnswer(c.dialogInfoList[0], "Yes", 1);
    addAnswer(c.dialogInfoList[0], "No", 2);
    for (int i : {1, 2}) c.dialogInfoList[i].isEndOfDialog = true;
    // Node 1 names the next conversation outright, index 2, while node 2 only asks for the one
    // after the current, so the two answers end in different places from the same start.
    c.dialogInfoList[1].setNewCompleteDialogID = true;
    c.dialogInfoList[1].newCompleteDialogID = 2;
    c.dialogInfoList[2].setNextCompleteDialogID = true;

    start();
    EXPECT_TRUE(dialog->isDialogActive());
    EXPECT_TRUE(dialog->dialogPanel->activeSelf());
    EXPECT_EQ(line(), "line 0");
    EXPECT_EQ(dialog->currentDialogOwnerNameText->text, "Ana");
    ASSERT_EQ(dialog->dialogPanelInfoList.size(), 2u);
    EXPECT_EQ(answerText(0)->text, "Yes");
    EXPECT_EQ(answerText(1)->text, "No");
    EXPECT_TRUE(dialog->dialogOptionsPanel->activeSelf());
    EXPECT_FALSE(dialog->closeDialogButton->activeSelf());

    dialog->setDialogContentAnswer(answerButton(0));
    EXPECT_EQ(line(), "line 1");
    EXPECT_FALSE(dialog->dialogOptionsPanel->activeSelf());
    EXPECT_TRUE(dialog->closeDialogButton->activeSelf());
    EXPECT_FALSE(dialog->nextLineButton->activeSelf());
    // Each node fires its event once as it is shown, in the order visited; choosing an answer adds
    // no entry of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"node 0", "node 1"}));

    // Input is refused for a short time after the start, so the wait must pass before an input can
    // close the talk.
    passInputWait();
    dialog->inputPlayNextDialogWioutPausingPlayer();  // on an end node the input closes
    EXPECT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(dialog->dialogPanel->activeSelf());
    EXPECT_EQ(content->currentDialogIndex, 2);

    // The other answer moves the content on by one, and never past its last conversation.
    content->setCompleteDialogIndex(0);
    content->dialogActive = false;  // the device's second use switches it off in a level
    start();
    dialog->setDialogContentAnswer(answerButton(1));
    dialog->closeDialog();
    EXPECT_EQ(content->currentDialogIndex, 1);
    // With three conversations the valid indices are 0 to 2, so a request for 7 is clamped to 2,
    // and asking for the next one from there stays at 2.
    content->setCompleteDialogIndex(7);
    EXPECT_EQ(content->currentDialogIndex, 2);
    content->setNextCompleteDialogIndex();
    EXPECT_EQ(content->currentDialogIndex, 2);
    // Three steps back from 2 give 1, 0 and 0 again: the index stops at the first conversation and
    // does not wrap.
    content->setPrevioustCompleteDialogIndex();
    content->setPrevioustCompleteDialogIndex();
    content->setPrevioustCompleteDialogIndex();
    EXPECT_EQ(content->currentDialogIndex, 0);
}

TEST_F(DialogScene, NextFollowsLinksJumpsOverDisabledNodesAndClosesAfterTheLast) {
    completeDialogInfo& c = addConversation(7);
    c.dialogInfoList[0].changeToDialogInfoID = true;
    c.dialogInfoList[0].dialogInfoIDToActivate = 4;
    c.dialogInfoList[4].dialogInfoDisabled = true;
    c.dialogInfoList[4].dialogInfoIDToJump = 6;
    c.dialogInfoList[6].disableDialogAfterSelect = true;

    start();
    step(10);
    dialog->inputPlayNextDialogWioutPausingPlayer();  // within half a second: ignored
    EXPECT_EQ(line(), "line 0");
    passInputWait();
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(line(), "line 6");
    // No second wait is needed here: the half second runs from the start of the talk, not from
    // each line.
    dialog->inputPlayNextDialogWioutPausingPlayer();  // past the last node
    EXPECT_FALSE(dialog->isDialogActive());
    // A node set to disable itself is marked in the content's own data, so the mark outlives the
    // closed dialog.
    EXPECT_TRUE(c.dialogInfoList[6].dialogInfoDisabled);

    // A node without the next button ignores the input.
    content->dialogActive = false;
    c.dialogInfoList[0].useNexLineButton = false;
    start();
    passInputWait();
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(line(), "line 0");
    EXPECT_FALSE(dialog->nextLineButton->activeSelf());
}

TEST_F(DialogScene, RandomTargetsComeOnlyFromTheListOrTheRange) {
    completeDialogInfo& c = addConversation(7);
    dialogInfo& n = c.dialogInfoList[0];
    n.changeToDialogInfoID = true;
    n.useRandomDialogInfoID = true;
    // Every listed target exists among the seven nodes, and 1 and 4 are left out so that a draw
    // outside the list would show up in the set.
    n.randomDialogIDList = {2, 3, 5};
    std::set<int> listed, ranged;
    for (int i = 0; i < 200; ++i) {
        start();
        dialog->setNextDialog();
        listed.insert(dialog->currentDialogContentIndex);
        dialog->closeDialog();
        // Without this the next start() would count as the second use and switch the content off
        // instead of opening the talk.
        content->dialogActive = false;
    }
    // The comparison also needs each of the three targets to turn up; with 200 even draws, missing
    // one is practically impossible.
    EXPECT_EQ(listed, (std::set<int>{2, 3, 5}));
    // The list stays filled while the range is switched on, so this also shows that the range
    // wins: a draw from the list would sooner or later give 5.
    n.useRandomDialogRange = true;
    n.randomDialogRange = Vector2(1, 3);
    for (int i = 0; i < 200; ++i) {
        start();
        dialog->setNextDialog();
        ranged.insert(dialog->currentDialogContentIndex);
        dialog->closeDialog();
        content->dialogActive = false;
    }
    // Only the bounds are checked, not that each of 1, 2 and 3 was drawn.
    for (int v : ranged) EXPECT_TRUE(v >= 1 && v <= 3) << v;
}

TEST_F(DialogScene, ConditionsAnswerThroughTheContentWhileItIsActive) {
    completeDialogInfo& c = addConversation(6);
    dialogInfo& ask = c.dialogInfoList[0];
    ask.checkConditionForNextLine = true;
    // Four different targets, 3 and 4 for the node and 1 and 5 for the answer, let the line text
    // alone tell which result was taken and from which question.
    ask.dialogInfoIDToActivateOnConditionTrue = 3;
    ask.dialogInfoIDToActivateOnConditionFalse = 4;
    int asked = 0;
    engine::SceneObject* handed = nullptr;
    ask.eventToCheckConditionForNextLine.addListener([&] { ++asked; });
    ask.useEventToSendPlayerToCondition = true;
    ask.eventToSendPlayerToCondition.addListener([&](engine::SceneObject* p) { handed = p; });
    // The target 0 given here is not followed, because a conditional answer goes to one of its two
    // condition targets instead.
    dialogLineInfo& a = addAnswer(c.dialogInfoList[3], "Is the gate open?", 0);
    a.checkConditionForNextLine = true;
    a.disableLineAfterSelect = true;
    a.dialogInfoIDToActivateOnConditionTrue = 1;
    a.dialogInfoIDToActivateOnConditionFalse = 5;
    a.eventToCheckConditionForNextLine.addListener([&] { ++asked; });

    start();
    // Moving on only raises the question: the listener counts it and is handed the player, and the
    // node stays until a result comes back.
    dialog->setNextDialog();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(handed, player);
    EXPECT_EQ(line(), "line 0");  // waits for the answer
    content->setNextDialogWithConditionCheckResult(true);
    EXPECT_EQ(line(), "line 3");

    dialog->setDialogContentAnswer(answerButton(0));
    EXPECT_EQ(asked, 2);
    // The answer is disabled as soon as it is chosen, before its condition has a result.
    EXPECT_TRUE(a.lineDisabled);
    EXPECT_EQ(line(), "line 3");
    dialog->setDialogAnswerConditionCheckResult(true);
    dialog->setDialogAnswerConditionCheckResult(false);  // nothing waits for a second result
    EXPECT_EQ(line(), "line 1");
    // An index of -1 means no answer is waiting for a result.
    EXPECT_EQ(dialog->currentDialogAnswerIndex, -1);

    // Closed, the content ignores a late answer.
    dialog->closeDialog();
    content->dialogActive = false;
    content->setNextDialogWithConditionCheckResult(false);
    EXPECT_EQ(line(), "line 1");
}

TEST_F(DialogScene, StatTestedAnswersShowTheStatAndRefuseWhenItFallsShort) {
    playerStatsSystem::statInfo gold;
    gold.Name = "Gold";
    stats->statInfoList.push_back(gold);
    playerStatsSystem::statInfo brave;
    brave.Name = "Brave";
    brave.statIsAmount = false;
    stats->statInfoList.push_back(brave);
    stats->updateStatValue("Gold", 7);

    completeDialogInfo& c = addConversation(3);
    dialogLineInfo& pay = addAnswer(c.dialogInfoList[0], "Pay", 1);
    pay.useStatToShowLine = true;
    pay.statName = "Gold";
    // Gold is 7 at first, below the 10 asked for, so the answer is still listed but in the refused
    // colour.
    pay.minStateValue = 10;
    dialogLineInfo& dare = addAnswer(c.dialogInfoList[0], "Dare", 2);
    dare.useStatToShowLine = true;
    dare.statName = "Brave";
    dare.statIsAmount = false;
    // A yes-or-no stat passes when it equals the wanted value, so a stat that is false satisfies
    // an answer asking for false.
    dare.boolStateValue = false;
    addAnswer(c.dialogInfoList[0], "Leave", 2);

    start();
    EXPECT_EQ(answerText(0)->text, "Pay (Gold -> 7 )");
    EXPECT_EQ(answerText(0)->color, dialog->notAvailableAnswerColor);
    EXPECT_EQ(answerText(1)->text, "Dare (Brave -> False )");
    EXPECT_EQ(answerText(1)->color, dialog->availableAnswerColor);
    // An answer without a stat test has a third colour, apart from available and not available.
    EXPECT_EQ(answerText(2)->color, dialog->regularAnswerColor);
    dialog->setDialogContentAnswer(answerButton(0));
    // Choosing a refused answer leaves the talk on the same node.
    EXPECT_EQ(line(), "line 0");

    dialog->closeDialog();
    content->dialogActive = false;
    // Exactly the minimum is enough: 10 against 10 passes. The talk is started again so that the
    // text and colour are built from the new value.
    stats->updateStatValue("Gold", 10);
    start();
    EXPECT_EQ(answerText(0)->text, "Pay (Gold -> 10 )");
    EXPECT_EQ(answerText(0)->color, dialog->availableAnswerColor);
    dialog->setDialogContentAnswer(answerButton(0));
    EXPECT_EQ(line(), "line 1");
}

TEST_F(DialogScene, TheAnswerWidgetsArePooledAndHiddenNotDestroyed) {
    completeDialogInfo& c = addConversation(2);
    for (int k = 0; k < 5; ++k) addAnswer(c.dialogInfoList[0], "five " + std::to_string(k), 1);
    for (int k = 0; k < 3; ++k) addAnswer(c.dialogInfoList[1], "three " + std::to_string(k), 0);
    c.dialogInfoList[1].dialogLineInfoList[1].lineDisabled = true;
    start();
    ASSERT_EQ(dialog->dialogPanelInfoList.size(), 5u);
    dialog->setDialogContentAnswer(answerButton(2));
    // Node 1 has three answers, so the five widgets made for node 0 are reused and none is added
    // or removed.
    EXPECT_EQ(dialog->dialogPanelInfoList.size(), 5u);
    // Widgets keep the index of their answer even when one before them is disabled, so the third
    // widget still carries the third answer.
    EXPECT_EQ(answerText(2)->text, "three 2");
    EXPECT_TRUE(answerShown(0));
    EXPECT_FALSE(answerShown(1));  // a disabled answer
    EXPECT_TRUE(answerShown(2));
    EXPECT_FALSE(answerShown(3));
    EXPECT_FALSE(answerShown(4));
    EXPECT_TRUE(dialog->dialogPanelInfoList[4].dialogOptionGameObject);
}

TEST_F(DialogScene, WalkingAwayStopsTheDialogAndMovesOnUnlessItRewinds) {
    for (int i = 0; i < 3; ++i) {
        completeDialogInfo& c = addConversation(2);
        c.stopDialogIfPlayerDistanceTooFar = true;
        // The player is later put 5 units out along x, past this limit of 3, and back to the
        // origin between the two talks.
        c.maxDistanceToStopDialog = 3;
    }
    content->completeDialogInfoList[1].rewindLastDialogIfStopped = true;
    start();
    step(2);
    EXPECT_TRUE(dialog->isDialogActive());
    player->transform().setPosition(Vector3(5, 0, 0));
    step(1);
    EXPECT_FALSE(dialog->isDialogActive());
    // The distance stop switches the content off as well, which is why the next start() needs no
    // reset of the active flag.
    EXPECT_FALSE(content->isDialogActive());
    EXPECT_EQ(content->currentDialogIndex, 1);

    player->transform().setPosition(Vector3());
    start();
    step(1);
    player->transform().setPosition(Vector3(5, 0, 0));
    step(1);
    EXPECT_FALSE(dialog->isDialogActive());
    // Conversation 1 rewinds, so the index stays at 1 where conversation 0 had moved on from 0 to
    // 1.
    EXPECT_EQ(content->currentDialogIndex, 1);
}

TEST_F(DialogScene, TheContentNeedsAPlayerAndASecondUseOnlySwitchesItOff) {
    addConversation(1);
    content->currentPlayer = nullptr;
    content->activateDialog();
    EXPECT_TRUE(
        log.contains("WARNING: current player hasn't been assigned, make sure to assign "
                     "the function to set current player into the electronic device "
                     "component"));
    EXPECT_FALSE(content->isDialogActive());
    content->setCurrentPlayer(player);
    content->activateDialog();
    EXPECT_TRUE(dialog->isDialogActive());
    dialog->closeDialog();
    // Closing the dialog alone leaves the content active, so the next use switches it off and
    // opens nothing.
    EXPECT_TRUE(content->isDialogActive());  // no device in this scene to switch it off
    content->activateDialog();
    EXPECT_FALSE(content->isDialogActive());
    EXPECT_FALSE(dialog->isDialogActive());

    // A conversation index that names nothing warns and starts nothing.
    content->currentDialogIndex = 4;
    content->activateDialog();
    EXPECT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(content->isDialogActive());
}

TEST_F(DialogScene, StartAndEndEventsAndNodeEventsOnClose) {
    completeDialogInfo& c = addConversation(2);
    c.dialogInfoList[1].activateWhenDialogClosed = true;
    content->useEventsOnStartEndDialog = true;
    content->eventOnStartDialog.addListener([this] { events.push_back("start"); });
    content->eventOnEndDialog.addListener([this] { events.push_back("end"); });
    start();
    dialog->setNextDialog();
    // Node 0's event comes before the start event. Node 1 is already showing, but its event is
    // held back until the dialog closes.
    EXPECT_EQ(events, (std::vector<std::string>{"node 0", "start"}));
    dialog->closeDialog();
    // On closing, the held node event fires first and the end event last.
    EXPECT_EQ(events, (std::vector<std::string>{"node 0", "start", "node 1", "end"}));
}

// A wandering speaker stops its wander when the talk starts and, when asked, stops wandering for
// good when the talk is over.
TEST_F(DialogScene, AWanderingSpeakerStopsForTheTalkAndStaysPutAfterIt) {
    engine::SceneObject& speaker = content->sceneObject();
    speaker.addComponent<playerComponentsManager>();
    speaker.addComponent<AINavMesh>();
    auto& wander = speaker.addComponent<findObjectivesSystem>();
    wander.wanderEnabled = true;
    wander.useEventsOnInterruptWanderState = true;
    int interrupted = 0;
    wander.eventsOnInterruptWanderState.addListener([&] { ++interrupted; });
    content->setDialogOwnerGameObject(&speaker);
    content->interruptWanderAroundStateIfActiveOnDialogStart = true;
    content->disableWanderAroundStateOnDialogEnd = true;
    completeDialogInfo& c = addConversation(1);
    c.dialogInfoList[0].isEndOfDialog = true;
    step(1);

    start();
    ASSERT_TRUE(dialog->isDialogActive());
    EXPECT_EQ(interrupted, 1);
    // The interruption only stops the current wander; the enabled flag stays set during the talk
    // and is cleared when it ends.
    EXPECT_TRUE(wander.wanderEnabled);
    passInputWait();
    dialog->inputPlayNextDialogWioutPausingPlayer();
    ASSERT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(wander.wanderEnabled);
}

}  // namespace
