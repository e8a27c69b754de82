// Overlay conversations: lines on their own timing, lines revealed piece by piece or letter by
// letter, the next input that shows a line whole or moves on, and texts from the template of
// the game's language.
#include "src/progression/dialog/dialogContentTemplate.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "tests/src/progression/dialogScene.h"

namespace {

// Runs conversations in the overlay with a fixed frame of 0.01 s, so the tests can check the text
// shortly before and shortly after a change is due.
class DialogOverlay : public DialogScene {
  protected:
    static constexpr float dt = 0.01f;
    // The flag sends the conversation to the overlay text instead of the panel. The returned
    // reference points into the content's list, so a test can go on adjusting the conversation
    // before start().
    completeDialogInfo& overlayConversation(int nodes) {
        completeDialogInfo& c = addConversation(nodes);
        c.playDialogWithoutPausingPlayerActions = true;
        return c;
    }
    // Adding 0.5 rounds to the nearest frame count. A quotient such as 4.9 / 0.01 may come out
    // just below 490 in float, and plain truncation would then run one frame too few.
    void wait(float seconds) { step(int(seconds / dt + 0.5f), dt); }
};

// A line stays for 5 s. The waits add up to 4.9, 5.1, 9.9, 10.1, 14.9 and 15.1 s, so each change
// is bracketed by 0.1 s on both sides.
TEST_F(DialogOverlay, AutomaticLinesFollowOneAnotherOnTheirOwnTiming) {
    overlayConversation(3);
    start();
    EXPECT_TRUE(dialog->simpleDialogContent->activeSelf());
    EXPECT_FALSE(dialog->dialogPanel->activeSelf());
    EXPECT_EQ(overlay(), "Ana: line 0");
    EXPECT_TRUE(content->isDialogInProcess());
    wait(4.9f);
    EXPECT_EQ(overlay(), "Ana: line 0");
    wait(0.2f);
    EXPECT_EQ(overlay(), "Ana: line 1");
    wait(4.8f);
    EXPECT_EQ(overlay(), "Ana: line 1");
    wait(0.2f);
    EXPECT_EQ(overlay(), "Ana: line 2");
    wait(4.8f);
    // The last line also gets its full time: the dialog is still active at 14.9 s and closes by
    // itself before 15.1 s.
    EXPECT_TRUE(dialog->isDialogActive());
    wait(0.2f);
    EXPECT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(dialog->isDialogInProcess());
    EXPECT_FALSE(content->isDialogActive());
    EXPECT_FALSE(content->isDialogInProcess());
    EXPECT_FALSE(dialog->simpleDialogContent->activeSelf());
}

TEST_F(DialogOverlay, WordRevealAppendsEachPieceAndStaysForTheRestOfTheLinesTime) {
    completeDialogInfo& c = overlayConversation(2);
    c.showDialogLineWordByWord = true;
    // Pieces end at commas, not at spaces, so this line has two: "Hello there," and "friend". The
    // first appears at once and the second half a second later.
    c.dialogInfoList[0].dialogContent = "Hello there, friend";
    start();
    EXPECT_EQ(overlay(), "Ana: Hello there,");
    wait(0.6f);
    EXPECT_EQ(overlay(), "Ana: Hello there, friend");
    // Two pieces: 1 s of reveal, then the rest of the line's 5 s.
    wait(4.3f);
    EXPECT_EQ(overlay(), "Ana: Hello there, friend");
    wait(0.2f);
    EXPECT_EQ(overlay(), "Ana: line 1");
}

TEST_F(DialogOverlay, LetterRevealShowsTheLineGrowingAndEndsWhole) {
    completeDialogInfo& c = overlayConversation(2);
    c.showDialogLineLetterByLetter = true;
    c.dialogInfoList[0].dialogContent = "abcdefghijklmnopqrst";  // 20 letters
    start();
    EXPECT_EQ(overlay(), "Ana: ");
    // At 0.03 s a letter, about 10 of the 20 letters are out after 0.3 s. The test asks only for
    // something between none and all of them, so one frame more or less does not matter.
    wait(0.3f);
    const std::string partial = overlay();
    EXPECT_GT(partial.size(), std::string("Ana: ").size());
    EXPECT_LT(partial.size(), std::string("Ana: abcdefghijklmnopqrst").size());
    wait(0.4f);  // 20 steps of 0.03 s
    EXPECT_EQ(overlay(), "Ana: abcdefghijklmnopqrst");
    wait(4.2f);
    EXPECT_EQ(overlay(), "Ana: abcdefghijklmnopqrst");
    wait(0.3f);
    // The second line is revealed by letters too and has only begun at 5.2 s, so just the name
    // prefix and the change of text can be checked.
    EXPECT_EQ(overlay().rfind("Ana: ", 0), 0u);
    EXPECT_NE(overlay(), "Ana: abcdefghijklmnopqrst");
}

TEST_F(DialogOverlay, TheFirstInputDuringARevealShowsTheLineWholeAndTheNextMovesOn) {
    completeDialogInfo& c = overlayConversation(2);
    c.showDialogLineWordByWord = true;
    c.dialogInfoList[0].dialogContent = "One, two, three";
    start();
    // At 0.6 s two of the three pieces are out, and the half second of ignored input after the
    // start is over, so the next input counts.
    wait(0.6f);
    EXPECT_EQ(overlay(), "Ana: One, two,");
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(overlay(), "Ana: One, two, three");
    // Twice a line's usual 5 s, so a sequence still running would have moved on by now.
    wait(10);  // the automatic sequence is stopped
    EXPECT_EQ(overlay(), "Ana: One, two, three");
    EXPECT_TRUE(dialog->isDialogActive());
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(overlay(), "Ana: line 1");
    wait(6);
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(content->isDialogInProcess());
}

TEST_F(DialogOverlay, InputDrivenLinesMoveOnlyOnTheNextInputAndNotTooEarly) {
    completeDialogInfo& c = overlayConversation(2);
    c.playDialogsAutomatically = false;
    start();
    EXPECT_EQ(overlay(), "Ana: line 0");
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(overlay(), "Ana: line 0");
    wait(20);
    EXPECT_EQ(overlay(), "Ana: line 0");
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_EQ(overlay(), "Ana: line 1");
    // Follows the previous input without a wait and is still accepted: the ignored half second
    // belongs to the dialog's start, not to a new line.
    dialog->inputPlayNextDialogWioutPausingPlayer();
    EXPECT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(content->isDialogActive());
}

TEST_F(DialogOverlay, AnotherSpeakerCutsARunningOverlayOff) {
    overlayConversation(3);
    int stopped = 0;
    content->completeDialogInfoList[0].eventOnDialogStopped.addListener([&] { ++stopped; });
    start();
    engine::SceneObject& other = object("Guard");
    auto& second = other.addComponent<dialogContentSystem>();
    // No device hands over the player here, so the second speaker gets it directly.
    second.currentPlayer = player;
    second.addNewDialog();
    second.addNewLine(0);
    second.completeDialogInfoList[0].dialogInfoList[0].dialogContent = "Halt";
    step(1);
    second.activateDialog();
    // The interrupted conversation raises its stopped event exactly once, and the new speaker's
    // line goes to the panel because its conversation lacks the overlay flag.
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(content->isDialogActive());
    EXPECT_FALSE(content->isDialogInProcess());
    EXPECT_EQ(line(), "Halt");
    wait(20);  // the first speaker's lines do not come back
    EXPECT_EQ(overlay(), "Ana: line 0");
}

TEST_F(DialogOverlay, TextsComeFromTheTemplateOfTheCurrentLanguage) {
    auto& selector = objectWith<gameLanguageSelector>(gameLanguageSelector::mainManagerName);
    selector.currentLanguage = "Spanish";
    completeDialogInfo& c = addConversation(2);
    addAnswer(c.dialogInfoList[0], "Yes", 1);
    auto table = std::make_shared<dialogContentTemplate>();
    content->mainDialogContentTemplate = table;
    content->useDialogContentTemplate = true;
    // This has to follow the building of the conversation and its answer, since the entry copies
    // what the content holds at this moment.
    content->addDialogContentToTemplate();  // the English entry, copied from the content
    ASSERT_EQ(table->completeDialogInfoTemplateList.size(), 1u);
    // A copy by value, so the changes below leave the English entry in the table as it was.
    completeDialogInfoTemplate spanish = table->completeDialogInfoTemplateList[0];
    spanish.language = "Spanish";
    spanish.completeDialogInfoList[0].dialogInfoList[0].dialogOwnerName = "Ana la aldeana";
    spanish.completeDialogInfoList[0].dialogInfoList[0].dialogContent = "¿Nos ayudarás?";
    spanish.completeDialogInfoList[0].dialogInfoList[0].dialogLineInfoList[0].dialogLineContent =
        "Sí";
    table->completeDialogInfoTemplateList.push_back(spanish);
    step(1);

    start();
    EXPECT_EQ(line(), "¿Nos ayudarás?");
    EXPECT_EQ(dialog->currentDialogOwnerNameText->text, "Ana la aldeana");
    EXPECT_EQ(answerText(0)->text, "Sí");
    dialog->closeDialog();
    // closeDialog() ends the player's side, and no device is here to make the second use that
    // switches the content off. With the flag left set, the next start() would not open the dialog
    // anew.
    content->dialogActive = false;

    selector.currentLanguage = "French";  // no entry: the content's own texts
    start();
    EXPECT_EQ(line(), "line 0");
    EXPECT_EQ(answerText(0)->text, "Yes");
    // The English entry holds the same texts as the content, so the lines alone could not tell the
    // two apart; the warning shows that no entry was found.
    EXPECT_TRUE(log.contains(
        "WARNING: the dialog template of Villager has no entry for the language French"));
}

}  // namespace
