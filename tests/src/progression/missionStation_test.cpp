// The station menu: a board lists the station's missions with their state and level, accepts
// them, claims a reward only on a second press, a character station starts its mission at
// closing, and the accepted and complete panels with their timing and slow motion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/mobile/rewards/MissionRewardMultiplier.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveMenuIconElement.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/progression/objectiveManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/missionLocalizationManager.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// Sets up a player with a mission log, experience and a station menu, a board entry template and
// one station. The tests use the station to open and close the menu, press entries or accept
// missions, then read the panels, tints and counters. The same station call opens a closed menu
// and closes an open one, so calls come in pairs wherever something is changed between two
// openings. Slots follow the order in which missions were added to the station. Time is stepped in
// frames of 1/60 s, and one panel slows it down.
class MissionStation : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    objectiveLogSystem* missionLog = nullptr;
    objectiveStationUISystem* menu = nullptr;
    playerExperienceSystem* experience = nullptr;
    objectiveStationSystem* station = nullptr;
    engine::Image* accept = nullptr;
    // Counts how often a mission of the helper below pays its reward event, so a double claim
    // shows up as 2.
    int rewards = 0;

    void SetUp() override {
        // The time scale is global and one test here has the menu slow it down, so each test
        // starts from normal speed, whatever ran before.
        engine::Time::setTimeScale(1);
        player = &object("Player");
        player->setTag("Player");
        auto& registry = player->addComponent<playerComponentsManager>();
        missionLog = &player->addComponent<objectiveLogSystem>();
        registry.mainObjectiveLogSystem = missionLog;
        experience = &player->addComponent<playerExperienceSystem>();
        registry.mainPlayerExperienceSystem = experience;
        menu = &player->addComponent<objectiveStationUISystem>();
        registry.mainObjectiveStationUISystem = menu;
        // The menu's own references are filled by hand, next to the registry entries through which
        // other components can find the same objects.
        menu->mainObjectiveLogSystem = missionLog;
        menu->mainPlayerExperienceSystem = experience;
        menu->playerControllerGameObject = player;

        SceneObject& entry = SceneObject::createTemplate("Board Entry");
        auto& icons = entry.addComponent<objectiveMenuIconElement>();
        // Adds one part to the entry template and leaves it inactive. A part that is active in a
        // copied entry was therefore switched on by the menu.
        const auto part = [&](const char* name) {
            SceneObject& o = SceneObject::createTemplate(name, &entry.transform());
            o.setActive(false);
            return &o;
        };
        icons.objectiveNameText = &part("Name")->addComponent<engine::Text>();
        icons.objectiveMinLevelText = &part("Level")->addComponent<engine::Text>();
        icons.currentObjectiveIcon = part("Running");
        icons.selectedObjectiveIcon = part("Selected");
        icons.objectiveCompletePanel = part("Complete");
        icons.objectiveAcceptedText = part("Accepted");
        icons.getRewardsText = part("Get Rewards");
        menu->objectiveSlotPrefab = &entry;
        menu->objectiveListContent = &object("Board List").transform();
        menu->objectiveStationMenu = &object("Board");
        menu->objectiveStationMenu->setActive(false);
        menu->objectiveNameText = &objectWith<engine::Text>("Detail Name");
        accept = &objectWith<engine::Image>("Accept");
        menu->acceptObjectiveButtonImage = accept;
        menu->missionCompletePanel = &object("Complete Panel");
        menu->missionCompletePanel->setActive(false);
        menu->missionCompleteNameText = &objectWith<engine::Text>("Complete Name");
        menu->missionAcceptedPanel = &object("Accepted Panel");
        menu->missionAcceptedPanel->setActive(false);
        menu->missionAcceptedNameText = &objectWith<engine::Text>("Accepted Name");

        station = &objectWith<objectiveStationSystem>("Board Station");
        station->setCurrentPlayer(player);
        step();  // the menu's first frame initializes it
    }

    // Makes a mission with a single step, so completing "only" completes the mission. It is added
    // to the station at once, and the order of calls to this helper is the order of the board's
    // slots.
    objectiveEventSystem& mission(const std::string& name) {
        auto& m = objectWith<objectiveEventSystem>(name);
        m.generalObjectiveName = name;
        m.objectiveRewards = "50 XP";
        m.objectiveInfoList.resize(1);
        m.objectiveInfoList[0].Name = "only";
        m.useEventObjectiveCompleteReward = true;
        m.eventObjectiveCompleteReward.addListener([this](SceneObject*) { ++rewards; });
        m.setCurrentPlayer(player);
        station->addMission(m);
        return m;
    }

    // The checked access makes a missing slot throw and fail the test instead of reading past the
    // list.
    const objectiveMenuIconElement& icons(size_t slot) {
        return *menu->objectiveSlotInfoList.at(slot).objectiveMenuIconElementManager;
    }
};

TEST_F(MissionStation, ACompleteMissionsRewardIsClaimedOnlyByPressingItAgain) {
    objectiveEventSystem& done = mission("Done");
    mission("Next");
    // The mission is finished before the board is opened, and nothing has paid it yet. That is the
    // one state in which an entry offers its reward.
    done.startObjective();
    done.addSubObjectiveComplete("only");
    ASSERT_TRUE(done.isObjectiveComplete());
    ASSERT_FALSE(done.isRewardsObtained());

    station->activateObjectiveStation();
    ASSERT_TRUE(menu->menuOpened);
    EXPECT_TRUE(menu->objectiveStationMenu->activeSelf());
    ASSERT_EQ(menu->objectiveSlotInfoList.size(), 2u);
    EXPECT_EQ(icons(0).objectiveNameText->text, "Done");
    EXPECT_TRUE(icons(0).objectiveCompletePanel->activeSelf());
    EXPECT_TRUE(icons(0).getRewardsText->activeSelf());
    // Opening shows the first mission without claiming its reward.
    EXPECT_EQ(menu->objectiveNameText->text, "Done");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(menu->isMissionCompletePanelOpen());

    SceneObject* first = menu->objectiveSlotInfoList[0].objectiveSlotGameObject.get();
    // Opening already selected this entry, so this first press counts as pressing it again and
    // claims the reward. On an entry that is not selected, a press would just show it.
    menu->checkPressedMission(first);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(done.isRewardsObtained());
    EXPECT_TRUE(menu->isMissionCompletePanelOpen());
    EXPECT_EQ(menu->missionCompleteNameText->text, "Done");
    EXPECT_FALSE(icons(0).getRewardsText->activeSelf());
    menu->checkPressedMission(first);
    // Once paid, further presses leave the counter at 1. The mission's own reward state guards
    // this.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(accept->color, menu->buttonNotUsable);

    // The idle mission can be accepted.
    menu->checkPressedMission(menu->objectiveSlotInfoList[1].objectiveSlotGameObject.get());
    // Selecting the idle mission turns the accept button usable, where the finished one had it
    // unusable.
    EXPECT_EQ(accept->color, menu->buttonUsable);

    // The second call closes the menu, and the complete panel opened by the claim has to go with
    // it.
    station->activateObjectiveStation();
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(menu->objectiveStationMenu->activeSelf());
    EXPECT_FALSE(menu->isMissionCompletePanelOpen());
}

TEST_F(MissionStation, AMissionAboveThePlayersLevelIsListedWithItsLevelAndRefused) {
    // The level limit is checked when this switch of the log is on, so it is needed in addition to
    // the mission's own minimum.
    missionLog->checkMinLevelOnMissions = true;
    objectiveEventSystem& hard = mission("Hard");
    hard.useMinPlayerLevel = true;
    hard.minPlayerLevel = 5;
    int refused = 0;
    menu->eventOnMissionWithHigherLevel.addListener([&] { ++refused; });

    station->activateObjectiveStation();
    ASSERT_EQ(menu->objectiveSlotInfoList.size(), 1u);
    EXPECT_EQ(icons(0).objectiveMinLevelText->text, "Level: 5");
    // Opening selected the first mission, so accepting needs no press. The refusal raises its
    // event and leaves the mission idle, with no accepted panel.
    menu->acceptMissionFromObjectiveStationPanel();
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(hard.isObjectiveInProcess());
    EXPECT_FALSE(menu->isMissionAcceptedPanelOpen());
    station->activateObjectiveStation();

    // Changed while the menu is closed, because the list is filled at opening. The mission that
    // was listed with its level before is now left out.
    menu->showMissionsWithHigherLevel = false;
    station->activateObjectiveStation();
    EXPECT_TRUE(menu->objectiveSlotInfoList.empty());
}

TEST_F(MissionStation, AcceptingFromTheBoardStartsTheMissionAndShowsTheAcceptedPanelForItsDelay) {
    objectiveEventSystem& scout = mission("Scout");
    objectiveEventSystem& later = mission("Later");
    // Half a second is 30 frames. The checks fall at 24 frames (0.4 s) and 36 frames (0.6 s), one
    // on each side.
    menu->dissableObjectiveAcceptedPanelDelay = 0.5f;
    int accepted = 0;
    menu->eventOnMissionAccepted.addListener([&] { ++accepted; });

    station->activateObjectiveStation();
    menu->acceptMissionFromObjectiveStationPanel();
    EXPECT_TRUE(scout.isObjectiveInProcess());
    EXPECT_TRUE(icons(0).currentObjectiveIcon->activeSelf());
    EXPECT_TRUE(icons(0).objectiveAcceptedText->activeSelf());
    EXPECT_TRUE(menu->isMissionAcceptedPanelOpen());
    EXPECT_EQ(menu->missionAcceptedNameText->text, "Scout");
    EXPECT_EQ(accepted, 1);
    step(24);  // 0.4 s
    EXPECT_TRUE(menu->isMissionAcceptedPanelOpen());
    step(12);
    EXPECT_FALSE(menu->isMissionAcceptedPanelOpen());

    // With a mission running, the next one only joins the log.
    menu->onlyActiveNewMissionIfNoPreviousInProcess = true;
    menu->checkPressedMission(menu->objectiveSlotInfoList[1].objectiveSlotGameObject.get());
    menu->acceptMissionFromObjectiveStationPanel();
    EXPECT_FALSE(later.isObjectiveInProcess());
    EXPECT_TRUE(later.isMissionAccepted());
    EXPECT_TRUE(scout.isObjectiveInProcess());
}

TEST_F(MissionStation, ACharacterStationStartsTheAcceptedMissionAtClosingAfterItsDelay) {
    station->useCharacterObjectivePanel = true;
    // Accepting and starting are split here: accepting marks the mission, closing the station
    // begins the wait, and the mission starts when the wait is over.
    station->startMissionAfterPressingClosingStation = true;
    station->useDelayToStartMission = true;
    station->delayToStartMission = 0.5f;
    menu->characterObjectivePanelGameObject = &object("Character Panel");
    menu->characterObjectivePanelGameObject->setActive(false);
    menu->characterObjectiveNameText = &objectWith<engine::Text>("Character Name");
    objectiveEventSystem& errand = mission("Errand");

    station->activateObjectiveStation();
    EXPECT_TRUE(menu->characterObjectivePanelGameObject->activeSelf());
    EXPECT_EQ(menu->characterObjectiveNameText->text, "Errand");
    menu->acceptMissionFromCharacterObjectivePanel();
    EXPECT_FALSE(errand.isObjectiveInProcess());
    // This call closes the station and so begins the half second. The mission must still be idle
    // right after it and after 24 frames, and be running after 36.
    station->activateObjectiveStation();
    EXPECT_FALSE(errand.isObjectiveInProcess());
    step(24);
    EXPECT_FALSE(errand.isObjectiveInProcess());
    step(12);
    EXPECT_TRUE(errand.isObjectiveInProcess());

    // Done and rewarded, the character has nothing more to offer.
    errand.addSubObjectiveComplete("only");
    // Completing the step does not pay out by itself here, so the reward is given by hand. With it
    // outstanding, the character would still have something to offer.
    errand.giveRewardToPlayer();
    station->activateObjectiveStation();
    EXPECT_EQ(menu->characterObjectiveNameText->text, "NO MISSIONS AVAILABLE");

    // An index past the list is reported and shows nothing new.
    station->activateObjectiveStation();
    // The station has one mission, so the valid index is 0 and 4 lies past the end. It is set
    // while the station is closed, so the next opening is the one that meets it.
    station->currentCharacterObjectiveIndex = 4;
    station->activateObjectiveStation();
    // The log asked here collects the printed messages. The mission log of this fixture goes by
    // another name, missionLog.
    EXPECT_TRUE(log.contains(
        "WARNING: index of the mission station is not correct, make sure the index of the "
        "current mission index on the station system is managed properly"));
}

// The panel opens on completion, time slows a second later, and closing has to bring the speed
// back to 1. If it did not, the whole game would go on at a fifth of its speed.
TEST_F(MissionStation, TheCompletePanelSlowsTimeAfterARealSecondAndClosingRestoresIt) {
    auto& hub = player->addComponent<menuPause>();
    menu->pauseManager = &hub;
    objectiveEventSystem& quick = mission("Quick");
    quick.showMissionCompletePanel = true;
    quick.autoDisableMissionCompletePanel = true;
    quick.delayToDisableMissionPanel = 3;
    quick.startObjective();
    quick.addSubObjectiveComplete("only");

    EXPECT_TRUE(menu->isMissionCompletePanelOpen());
    EXPECT_EQ(menu->missionCompleteNameText->text, "Quick");
    // 30 frames are half a second, so time still runs at full speed. The 31 frames after that make
    // 61, just past the second.
    step(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    step(31);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    // The delay runs in game time: 3 s at a fifth of the speed takes far longer than 3 s.
    step(60 * 3);
    EXPECT_TRUE(menu->isMissionCompletePanelOpen());
    // At a fifth of the speed the 3 s waited before gave 0.6 s of game time, and these 12 s give
    // 2.4 s. With the second at full speed that is about 4 s, past the panel's delay of 3.
    step(60 * 12);
    EXPECT_FALSE(menu->isMissionCompletePanelOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Completing a mission opens the reward panel, which holds the player's view still; the view is
// given back when the panel closes.
TEST_F(MissionStation, TheCompletePanelHoldsTheViewUntilItCloses) {
    auto& motor = player->addComponent<playerController>();
    // The player controller is there for its link to the camera; switched off, it does no moving
    // of its own during the steps.
    motor.setEnabled(false);
    SceneObject& rig = object("Player Camera");
    // The rig stays inactive while the camera is added and set, so the camera becomes active with
    // its field already in place.
    rig.setActive(false);
    auto& camera = rig.addComponent<playerCamera>();
    camera.cameraCanBeUsed = true;
    rig.setActive(true);
    motor.playerCameraManager = &camera;
    menu->playerControllerManager = &motor;
    objectiveEventSystem& quick = mission("Quick");
    quick.showMissionCompletePanel = true;
    quick.autoDisableMissionCompletePanel = true;
    quick.delayToDisableMissionPanel = 1;
    step();
    // Makes sure the view is free to begin with; otherwise finding it held below would prove
    // nothing.
    ASSERT_TRUE(camera.cameraCanBeUsedActive());
    quick.startObjective();
    quick.addSubObjectiveComplete("only");
    ASSERT_TRUE(menu->isMissionCompletePanelOpen());
    step();
    EXPECT_FALSE(camera.cameraCanBeUsedActive());
    // Steps until the panel closes, for at most 1200 frames. The limit keeps a panel that never
    // closes from hanging the test; the check after the loop then reports it.
    for (int i = 0; i < 60 * 20 && menu->isMissionCompletePanelOpen(); ++i) step();
    ASSERT_FALSE(menu->isMissionCompletePanelOpen());
    step();
    EXPECT_TRUE(camera.cameraCanBeUsedActive());
}

// A complete panel that is a menu panel of its own opens and closes through it, and its reward
// doubler is pointed at each mission that completes, also while the panel stays open.
TEST_F(MissionStation, ACompletePanelOfItsOwnOpensThroughItAndAimsItsDoubler) {
    auto& hub = player->addComponent<menuPause>();
    menu->pauseManager = &hub;
    SceneObject& panelObject = *menu->missionCompletePanel;
    auto& panel = panelObject.addComponent<ingameMenuPanel>();
    // The panel component sits on the very object that the menu knows as its complete panel, so
    // the menu can find it there and open through it.
    panel.menuPanelObject = &panelObject;
    auto& doubler = panelObject.addComponent<MissionRewardMultiplier>();
    doubler.uiSystem = menu;
    objectiveEventSystem& first = mission("First");
    objectiveEventSystem& second = mission("Second");
    // The panel is not closed between the two rounds. The second one shows that a mission
    // completing under an open panel still moves the doubler on to itself.
    for (objectiveEventSystem* m : {&first, &second}) {
        m->showMissionCompletePanel = true;
        m->startObjective();
        m->addSubObjectiveComplete("only");
        EXPECT_TRUE(panel.menuPanelOpened);
        // The test does not set this link itself, so it must have been filled in by the time the
        // panel opened.
        EXPECT_EQ(panel.pauseManager.get(), &hub);
        EXPECT_EQ(doubler.currentMission.get(), m);
    }
    menu->disableMissionCompletePanel();
    EXPECT_FALSE(panel.menuPanelOpened);
    EXPECT_FALSE(menu->isMissionCompletePanelOpen());
}

}  // namespace

namespace {

// A plain scene without the player and board above: numbering needs just a manager, stations and
// missions.
class SharedMission : public testing_support::SceneFixture {};

TEST_F(SharedMission, AMissionOnTwoStationsKeepsOneNumber) {
    auto& manager = objectWith<objectiveManager>(objectiveManager::mainManagerName);
    auto& first = objectWith<objectiveStationSystem>("First Station");
    auto& second = objectWith<objectiveStationSystem>("Second Station");
    auto& shared = objectWith<objectiveEventSystem>("Shared");
    auto& own = objectWith<objectiveEventSystem>("Own");
    first.addMission(shared);
    // The same mission hangs on both stations, so the numbering comes across it twice.
    second.addMission(shared);
    second.addMission(own);
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    // The shared mission gets 0 at its first station and keeps it at the second. The repeat uses
    // up no number, so the next mission gets 1 and the lookup by number and scene finds it.
    EXPECT_EQ(shared.missionID, 0);
    EXPECT_EQ(own.missionID, 1);
    EXPECT_EQ(manager.getObjectiveEventSystem(1, manager.missionScene), &own);
}

}  // namespace

namespace {

// The board in another language: the entries, the details and the panels show the missions
// table's texts, while the missions and the slots keep the authored ones.
class TranslatedBoard : public MissionStation {
  protected:
    // The process number in the name keeps test processes that run at the same time from sharing,
    // or deleting, one another's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("board_language_" + std::to_string(getpid()));

    // The game's assets folder, put back for the tests that run after this one in the process.
    std::string assets = engine::Application::streamingAssetsPath();

    void SetUp() override {
        // Opening a file for writing does not create its folders, so they have to exist before the
        // table is written.
        std::filesystem::create_directories(folder / "localization");
        engine::Application::setStreamingAssetsPath(folder.string());
        // The stream is a temporary that closes at the end of this statement, so the table is
        // complete on disk before a component reads it. Its first column holds the authored texts
        // that serve as keys.
        std::ofstream(folder / "localization" / "missions.csv")
            << "\"Key\",\"English\",\"Spanish\"\n"
               "\"Scout The Strip\",\"Scout The Strip\",\"Explora la franja\"\n"
               "\"50 XP\",\"50 XP\",\"50 PX\"\n";
        MissionStation::SetUp();
        // Has to follow the base set-up, which creates the menu.
        menu->missionCompleteRewardsText = &objectWith<engine::Text>("Complete Rewards");
        SceneObject& languages = object(gameLanguageSelector::mainManagerName);
        languages.addComponent<gameLanguageSelector>().currentLanguage = "Spanish";
        SceneObject& table = object("Mission Localization Manager");
        // The table object stays inactive until the file name and its place are set, so the
        // manager comes up with both known and with the language already chosen.
        table.setActive(false);
        auto& manager = table.addComponent<QRN::Localization::missionLocalizationManager>();
        manager.fileName = "missions";
        manager.useResourcesPath = true;
        table.setActive(true);
    }
    void TearDown() override {
        // This flag is static and outlives the scene. Left set, it would carry the language state
        // into later tests, just as the assets path would.
        gameLanguageSelector::checkLanguageActiveValue = false;
        engine::Application::setStreamingAssetsPath(assets);
        std::filesystem::remove_all(folder);
    }
};

TEST_F(TranslatedBoard, ShowsTheMissionsInTheCurrentLanguage) {
    objectiveEventSystem& scout = mission("Scout The Strip");
    mission("Untranslated");
    station->activateObjectiveStation();
    ASSERT_EQ(menu->objectiveSlotInfoList.size(), 2u);
    EXPECT_EQ(icons(0).objectiveNameText->text, "Explora la franja");
    // A text without a row in the table is shown as it was authored, not as an empty name.
    EXPECT_EQ(icons(1).objectiveNameText->text, "Untranslated") << "a text without a row";
    EXPECT_EQ(menu->objectiveNameText->text, "Explora la franja");
    // The translation is made for display. The slot and the mission keep the authored text, which
    // is also the table's key and would find no row once translated.
    EXPECT_EQ(menu->objectiveSlotInfoList[0].objectiveName, "Scout The Strip");
    EXPECT_EQ(scout.generalObjectiveName, "Scout The Strip");

    scout.startObjective();
    // The log keeps the name in the player's language; the mission keeps its own text.
    ASSERT_EQ(missionLog->objectiveSlotInfoList.size(), 1u);
    EXPECT_EQ(missionLog->objectiveSlotInfoList[0].objectiveName, "Explora la franja");
    scout.addSubObjectiveComplete("only");
    // The mission helper does not ask for a complete panel, so the test opens it directly. Name
    // and reward are looked up separately, each by its own row.
    menu->enableAndSetMissionCompletePanelInfo();
    EXPECT_EQ(menu->missionCompleteNameText->text, "Explora la franja");
    EXPECT_EQ(menu->missionCompleteRewardsText->text, "50 PX");
}

}  // namespace
