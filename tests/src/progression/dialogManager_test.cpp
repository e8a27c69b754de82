// The scene's dialog registry, external triggers, and the dialog save section: conversation
// indexes saved half-way through a dialog and given back on load, in a file the real binary
// formatter reads.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/physics/boxCollider.h"
#include "src/devices/electronicDevice.h"
#include "src/progression/dialog/characterDialogContentSystem.h"
#include "src/progression/dialog/dialogManager.h"
#include "src/progression/dialog/externalDialogTriggerSystem.h"
#include "src/progression/dialog/saveDialogInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/progression/dialogScene.h"

namespace {

// The mono peer (tests/src/progression/mono), built on first use; none without mono.
std::optional<std::string> dialogPeer() {
    // The lambda runs once per process, on the first call, and its result is kept whether it
    // succeeded or not. A failed build is therefore not tried again, and later calls return the
    // same empty value.
    static const std::optional<std::string> peer = []() -> std::optional<std::string> {
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
            return std::nullopt;
        // The process id is part of the folder name, so test processes running side by side build
        // their own copy and none overwrites an executable that another is running.
        const std::string dir = std::string(DIALOG_MONO_BUILD_DIR) + "/" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        const std::string exe = dir + "/Assembly-CSharp.exe";
        const std::string command = "mcs -nologo -out:'" + exe + "' '" +
                                    std::string(DIALOG_MONO_DIR) +
                                    "/DialogPeer.cs' >/dev/null 2>&1";
        // A source that does not compile gives the same empty result as a machine without mono,
        // and the test that needs the peer is then skipped, not failed.
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return exe;
    }();
    return peer;
}

// Runs the peer and returns what it printed. It dereferences dialogPeer() without a check, so a
// caller must first make sure that the peer exists.
std::string runPeer(const std::string& arguments) {
    std::string out;
    // The error stream is joined to the output, so an exception in the peer ends up in the
    // returned text and breaks the caller's exact comparison with a readable message.
    FILE* pipe = popen(("mono '" + *dialogPeer() + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return "FAILED: no pipe";
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

// Adds the scene's manager and a device in front of the speaker's content. Using the device hands
// the player to the content and then toggles its dialog, so tests can drive a conversation through
// device->activateDevice() as well as directly.
class DialogManagerScene : public DialogScene {
  protected:
    dialogManager* manager = nullptr;
    electronicDevice* device = nullptr;
    // The contents belong to the running scene: the save section keeps and applies that scene's.
    const int scene = menuPause::getCurrentActiveSceneIndex();

    void SetUp() override {
        DialogScene::SetUp();
        // The object carries the name published by the class. The tests never pass the manager to
        // the save section or to the triggers.
        manager = &objectWith<dialogManager>(dialogManager::mainManagerName);
        manager->dialogScene = scene;
        // The speaker's device: its use switches the content on and off.
        player->setTag("Player");
        player->addComponent<engine::BoxCollider>();
        device = &content->sceneObject().addComponent<electronicDevice>();
        device->useMoveCameraToDevice = true;
        device->sendCurrentPlayerOnEvent = true;
        // The listeners hold an engine::Ref and test it before use, so an event raised when the
        // reference is empty does nothing.
        device->setCurrentPlayerEvent.addListener(
            [c = engine::Ref<dialogContentSystem>(content)](engine::SceneObject* p) {
                if (c) c->setCurrentPlayer(p);
            });
        device->functionToUseDevice.addListener([c = engine::Ref<dialogContentSystem>(content)] {
            if (c) c->activateDialog();
        });
        step(1);
    }
    // Creates the folder but not the file, and returns the path. The temporary folder can outlive
    // a run, which is why the tests remove the file before their first save.
    std::string saveFile() {
        // One folder per test: ctest runs the tests side by side.
        const auto dir = std::filesystem::path(::testing::TempDir()) / "dialogSave" /
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        return (dir / "Dialog Contents.txt").string();
    }
};

// The fixture's Villager already has a content, so the two added here make three, numbered 0, 1
// and 2. A lookup must match both number and scene: 2 in this scene is found, while 2 in scene 5
// and 3 in this scene give null.
TEST_F(DialogManagerScene, ContentsAreNumberedInListOrderAndFoundByIDAndScene) {
    object("Guard").addComponent<dialogContentSystem>();
    object("Smith").addComponent<dialogContentSystem>();
    manager->getAllDialogContentOnLevelAndAssignInfo();
    ASSERT_EQ(manager->dialogContentSystemList.size(), 3u);
    dialogContentSystem* third = manager->dialogContentSystemList[2].get();
    EXPECT_EQ(third->dialogContentID, 2);
    EXPECT_EQ(third->dialogContentScene, scene);
    EXPECT_EQ(manager->getDialogContentSystem(2, scene), third);
    EXPECT_EQ(manager->getDialogContentSystem(2, 5), nullptr);
    EXPECT_EQ(manager->getDialogContentSystem(3, scene), nullptr);
    manager->getAllDialogContentSystemOnLevel();  // again: no content twice
    EXPECT_EQ(manager->dialogContentSystemList.size(), 3u);

    // With no prefab set yet, the call creates nothing and the last instantiated object stays
    // null.
    manager->instantateObjectOnLevel(nullptr);
    EXPECT_EQ(manager->getLastObjectInstantiated(), nullptr);
    manager->dialogContentPrefab = &engine::SceneObject::createTemplate("Dialog Content");
    manager->dialogContentPrefab->addComponent<dialogContentSystem>();
    engine::SceneObject& owner = object("Miller");
    // The new object comes from the prefab and keeps its plain name, and its content gets the
    // given character as owner.
    manager->addDialogContentToCharacter(nullptr, &owner);
    ASSERT_NE(manager->getLastObjectInstantiated(), nullptr);
    EXPECT_EQ(manager->getLastObjectInstantiated()->name(), "Dialog Content");
    EXPECT_EQ(manager->getLastObjectInstantiated()
                  ->getComponent<dialogContentSystem>()
                  ->dialogOwner.get(),
              &owner);
}

TEST_F(DialogManagerScene, ExternalTriggersStartTheCharactersDialogOrPushTheOverlayOn) {
    completeDialogInfo& first = addConversation(1);
    completeDialogInfo& spoken = addConversation(3);
    first.dialogInfoList[0].dialogContent = "first";
    spoken.playDialogWithoutPausingPlayerActions = true;
    spoken.playDialogsAutomatically = false;
    manager->getAllDialogContentOnLevelAndAssignInfo();
    // The manager has just numbered this only content 0. Giving it 3 by hand sets up one mismatch,
    // when the trigger looks for 4, and one match, when it looks for 3.
    content->dialogContentID = 3;

    engine::SceneObject& character = object("Ana");
    auto& pointer = character.addComponent<characterDialogContentSystem>();
    pointer.mainDialogContentSystem = content;
    pointer.mainElectronicDevice = device;
    auto& trigger = objectWith<externalDialogTriggerSystem>("Trigger");
    trigger.assignObjectManually = true;
    trigger.setNewDialogIndex = true;
    // Index 1 selects the three-line overlay conversation instead of the panel one at index 0.
    trigger.newDialogIndex = 1;
    trigger.checkDialogContentSystemID = true;
    trigger.IDToCheck = 4;

    trigger.activateDialogByCharacter(&character);  // content 3 is not the one looked for
    EXPECT_FALSE(dialog->isDialogActive());
    trigger.IDToCheck = 3;
    // The number matches now, but manual assignment is on and no object was assigned, so the call
    // ends in a warning and no dialog starts.
    trigger.activateDialogByCharacter(&character);
    EXPECT_TRUE(log.contains(
        "WARNING: no object has been assigned manually on external dialog trigger system"));
    EXPECT_FALSE(dialog->isDialogActive());

    trigger.activateDialogToPlayer(player);
    EXPECT_TRUE(dialog->isDialogActive());
    EXPECT_TRUE(content->isPlayingExternalDialog());
    EXPECT_EQ(overlay(), "Ana: line 0");
    // Input is ignored for the first half second of a dialog, so without these frames the next
    // trigger call would not advance it.
    step(40);
    trigger.activateDialogToPlayer(player);  // the overlay plays: the trigger is the next input
    EXPECT_EQ(overlay(), "Ana: line 1");
    trigger.activateDialogToPlayer(player);
    trigger.activateDialogToPlayer(player);
    EXPECT_FALSE(dialog->isDialogActive());
    EXPECT_FALSE(content->isPlayingExternalDialog());

    // A trigger with a device but no content does nothing.
    auto& bare = objectWith<externalDialogTriggerSystem>("Bare Trigger");
    bare.mainElectronicDevice = device;
    content->setCompleteDialogIndex(0);
    bare.activateDialogToPlayer(player);
    EXPECT_FALSE(dialog->isDialogActive());
}

TEST_F(DialogManagerScene, ADialogSavedHalfWayComesBackAtItsConversation) {
    for (int i = 0; i < 3; ++i) {
        completeDialogInfo& c = addConversation(2);
        c.dialogInfoList[1].isEndOfDialog = true;
        // Ending on this node moves the content to the next conversation, so its index goes from 0
        // to 1 to 2 as conversations are played through.
        c.dialogInfoList[1].setNextCompleteDialogID = true;
    }
    manager->getAllDialogContentOnLevelAndAssignInfo();
    auto& section = player->addComponent<saveDialogInfo>();
    const std::string file = saveFile();
    std::filesystem::remove(file);

    // The first conversation played through, the second open on its second node.
    // In a level the player's devices user makes the device's second use as the panel closes.
    auto close = [&] {
        dialog->closeDialog();
        device->activateDevice();
    };
    // The device needs its player before its first use, because it passes that player on to the
    // content.
    device->setPlayerManually(player);
    device->activateDevice();
    dialog->setNextDialog();
    close();
    EXPECT_FALSE(content->isDialogActive());
    EXPECT_EQ(content->currentDialogIndex, 1);
    device->activateDevice();
    dialog->setNextDialog();
    EXPECT_EQ(line(), "line 1");
    // The arguments start with slot 2 and player 0. The second conversation is on its last node
    // but not closed, so the index written is still 1; the close that follows raises the live
    // index to 2.
    section.saveGame(2, 0, file, false, false);
    ASSERT_TRUE(section.lastWriteSucceeded);

    close();
    EXPECT_EQ(content->currentDialogIndex, 2);
    // The live index is 2 at this point, so finding 1 afterwards shows that the value came from
    // the file.
    section.loadGame(2, 0, file, false);
    EXPECT_EQ(content->currentDialogIndex, 1);
    device->activateDevice();
    EXPECT_EQ(line(), "line 0");  // the saved conversation, from its start

    // Another slot, another player: nothing of theirs is taken.
    section.loadGame(3, 0, file, false);
    section.loadGame(2, 1, file, false);
    EXPECT_EQ(content->currentDialogIndex, 1);

    // Switched off, the manager neither saves nor loads.
    manager->saveCurrentDialogContentToSaveFile = false;
    // The file from the earlier save has to go first, or its presence would hide whether this save
    // wrote anything.
    std::filesystem::remove(file);
    section.saveGame(2, 0, file, false, false);
    EXPECT_FALSE(std::filesystem::exists(file));

    // A damaged file is set aside and changes nothing.
    std::ofstream(file, std::ios::binary) << "not a save";
    content->setCompleteDialogIndex(0);
    section.loadGame(2, 0, file, false);
    EXPECT_EQ(content->currentDialogIndex, 0);
}

TEST_F(DialogManagerScene, ASaveReplacesOnlyThisScenesEntriesAndALoadAppliesOnlyThem) {
    for (int i = 0; i < 3; ++i) addConversation(1);
    manager->getAllDialogContentOnLevelAndAssignInfo();
    auto& section = player->addComponent<saveDialogInfo>();
    const std::string file = saveFile();
    std::filesystem::remove(file);
    // The slot already holds the player's progress in another scene, and a stale entry of this one.
    persistanceDialogContentListBySaveSlotInfo slot;
    slot.saveNumber = 2;
    // The outer 0 is the player. An entry holds content number, scene and conversation index, so
    // {7, scene + 1, 2} is content 7 of another scene at index 2, and {0, scene, 0} is this
    // scene's outdated entry.
    slot.playerDialogContentList.push_back({0, {{7, scene + 1, 2}, {0, scene, 0}}});
    ASSERT_TRUE(saveFileStore::writeList(file, std::vector{slot}));

    content->setCompleteDialogIndex(1);
    section.saveGame(2, 0, file, false, false);
    std::vector<persistanceDialogContentListBySaveSlotInfo> stored;
    ASSERT_EQ(saveFileStore::readList(file, stored), saveFileStore::readState::loaded);
    ASSERT_EQ(stored.size(), 1u);
    const auto& entries = stored[0].playerDialogContentList.at(0).dialogContentList;
    // Two entries, not three: the save dropped the stale entry for this scene, kept the foreign
    // one in first place and added the fresh one behind it.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].dialogContentScene, scene + 1);  // the other scene's progress stays
    EXPECT_EQ(entries[1].dialogContentScene, scene);
    EXPECT_EQ(entries[1].currentDialogIndex, 1);

    // Moves the live index away from the saved 1, so the load has something to change.
    content->setCompleteDialogIndex(0);
    section.loadGame(2, 0, file, false);
    EXPECT_EQ(content->currentDialogIndex, 1);
    // The section keeps the player's whole list, the other scene's entry included, although only
    // this scene's entry is applied to a content.
    EXPECT_EQ(section.temporalPersistancePlayerDialogContentInfo.dialogContentList.size(), 2u);
}

TEST_F(DialogManagerScene, MonoReadsTheDialogSaveFileAndWeReadMonos) {
    for (int i = 0; i < 3; ++i) addConversation(1);
    manager->getAllDialogContentOnLevelAndAssignInfo();
    content->setCompleteDialogIndex(1);
    auto& section = player->addComponent<saveDialogInfo>();
    const std::string file = saveFile();
    std::filesystem::remove(file);
    section.saveGame(5, 0, file, false, false);
    // This check must come before the first runPeer, which relies on the peer being there.
    if (!dialogPeer()) GTEST_SKIP() << "mono is not installed";
    EXPECT_EQ(runPeer("dump '" + file + "'"),
              "slot 5\n player 0\n  content 0 scene " + std::to_string(scene) + " index 1\n");

    // The peer replaces the file and prints nothing on success. The load below then reads slot 7
    // and gets index 2, neither of which our own save wrote (slot 5, index 1), so the values can
    // only be the peer's. Three conversations make 2 a valid index.
    ASSERT_EQ(runPeer("write '" + file + "' " + std::to_string(scene)), "");
    section.loadGame(7, 0, file, false);
    EXPECT_EQ(content->currentDialogIndex, 2);
}

}  // namespace
