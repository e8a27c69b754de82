// A player with its dialog player (a panel of a line, a name, next and close buttons, an answer
// widget template and an overlay text box) and stats, and a speaker with a dialog content.
#pragma once

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

// Base scene of the dialog tests. The content starts conversations and the player's dialogSystem
// shows them, so tests act on both and read the result from the text widgets. The pointers do not
// own their objects, and a derived SetUp must call this one first.
class DialogScene : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    dialogSystem* dialog = nullptr;
    playerStatsSystem* stats = nullptr;
    dialogContentSystem* content = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        player = &object("Player");
        auto& registry = player->addComponent<playerComponentsManager>();
        dialog = &player->addComponent<dialogSystem>();
        stats = &player->addComponent<playerStatsSystem>();
        // The links between the player's components are set by hand here and on the dialog below.
        registry.mainDialogSystem = dialog;
        registry.mainPlayerStatsSystem = stats;
        dialog->playerGameObject = player;
        dialog->mainPlayerStatsSystem = stats;
        dialog->dialogPanel = &object("Dialog Panel");
        dialog->mainLineText = &objectWith<engine::Text>("Line");
        dialog->currentDialogOwnerNameText = &objectWith<engine::Text>("Owner");
        dialog->nextLineButton = &object("Next");
        dialog->closeDialogButton = &object("Close");
        dialog->dialogOptionsPanel = &object("Options");
        dialog->dialogOptionsParent = &dialog->dialogOptionsPanel->transform();
        // Answers are built from this template and placed under the options panel. It carries both
        // a Button and a Text, which answerButton and answerText later reach through the dialog's
        // list.
        engine::SceneObject& option = engine::SceneObject::createTemplate("Option");
        option.addComponent<engine::Button>();
        option.addComponent<engine::Text>();
        dialog->dialogOptionPrefab = &option;
        dialog->simpleDialogContent = &object("Overlay");
        dialog->simpleDialogText = &objectWith<engine::Text>("Overlay Text");

        engine::SceneObject& speaker = object("Villager");
        content = &speaker.addComponent<dialogContentSystem>();
        content->showDialogOnwerName = true;
        // Lets start() work without a device to deliver the player.
        content->currentPlayer = player;
        // The tests hold references to conversations while they add more.
        content->completeDialogInfoList.reserve(8);
        step(1);
    }

    // A conversation of plain nodes "line 0", "line 1", ... said by "Ana".
    completeDialogInfo& addConversation(int nodes) {
        content->addNewDialog();
        // This reference, like the one returned, stays valid only while the list keeps within its
        // reserved eight conversations; a ninth would move them.
        completeDialogInfo& c = content->completeDialogInfoList.back();
        for (int i = 0; i < nodes; ++i) {
            content->addNewLine(c.ID);
            // Used only within this pass, because the next addNewLine may move the nodes.
            dialogInfo& n = c.dialogInfoList.back();
            n.dialogOwnerName = "Ana";
            n.dialogContent = "line " + std::to_string(i);
            // The index is captured by value, so showing the second node records "node 1" whatever
            // the loop has done since.
            n.eventOnDialog.addListener(
                [this, i] { events.push_back("node " + std::to_string(i)); });
        }
        return c;
    }
    dialogLineInfo& addAnswer(dialogInfo& node, const std::string& text, int target) {
        dialogLineInfo a;
        // The ID is the answer's position: 0 for a node's first answer, 1 for its second. The
        // target is the ID of the node to go to, and the returned reference holds until another
        // answer is added to the same node.
        a.ID = int(node.dialogLineInfoList.size());
        a.dialogLineContent = text;
        a.dialogInfoIDToActivate = target;
        node.dialogLineInfoList.push_back(a);
        return node.dialogLineInfoList.back();
    }
    void start() { content->activateDialog(); }
    // Past the start's half second of ignored input.
    void passInputWait() { step(40); }
    std::string line() const { return dialog->mainLineText->text; }
    std::string overlay() const { return dialog->simpleDialogText->text; }
    engine::Button* answerButton(int k) {
        // at() throws when the dialog has no widget k, so a missing answer fails the test instead
        // of reading past the list.
        return dialog->dialogPanelInfoList.at(k).dialogOptionButton.get();
    }
    engine::Text* answerText(int k) {
        return dialog->dialogPanelInfoList.at(k).dialogOptionText.get();
    }
    bool answerShown(int k) {
        // A widget can be in the list and yet be hidden, so its presence alone does not mean that
        // the answer is on screen.
        return dialog->dialogPanelInfoList.at(k).dialogOptionGameObject->activeSelf();
    }
};
