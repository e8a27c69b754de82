/*
 * Builds the course's missions, map, mission board and experience rewards, and writes what happens
 * to them into the journal. buildProgressionArea makes the scene objects first, while
 * ProgressionReporter waits for its start to look up the player by tag and attach listeners.
 * addBoardDrivers then puts BoardDriver on the player, where it works the board with scripted key
 * presses and clicks. Trigger places and the dummy's death complete sub-objectives by name, so the
 * names given to the setters must match those in the missions' lists. The board and the east post
 * are shared through boardObjects(), because they are switched off for part of the level.
 */
#include "content/levels/course/demoProgression.h"

#include <cmath>
#include <memory>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/course/demoProgressionHud.h"
#include "content/missions/levelMission.h"
#include "content/missions/missionTexts.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelMap.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/progressionCanvases.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/progression/missions/setMissionSubObjectiveStateRemotelySystem.h"
#include "src/progression/objectExperienceSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/localization/missionLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector3;

// A place that completes a sub-objective when the player walks into it.
class ObjectivePlace : public engine::Behaviour {
  public:
    // Sits on the same object as this trigger and carries the mission number and sub-objective
    // name to complete.
    engine::Ref<setMissionSubObjectiveStateRemotelySystem> setter;

    // Other colliders are ignored by tag, so only the player completes the objective. Nothing here
    // remembers an earlier visit: each new entry calls the setter again.
    void onTriggerEnter(engine::Collider& other) override {
        if (!other.sceneObject().compareTag("Player")) return;
        if (auto* s = setter.get()) s->addSubObjectiveCompleteRemotely();
    }
};

// A zone that reveals a map part when the player walks into it.
class RevealZone : public engine::Behaviour {
  public:
    engine::Ref<mapTileBuilder> part;

    // Same tag filter as ObjectivePlace; walking in again asks for the part to be enabled again.
    void onTriggerEnter(engine::Collider& other) override {
        if (!other.sceneObject().compareTag("Player")) return;
        if (auto* p = part.get()) p->enableMapPart();
    }
};

// Makes the setter for a sub-objective of the level's own mission, number 0. The name has to equal
// the Name of an entry in that mission's list. The east post does not use this helper, since its
// objective belongs to the board's mission, number 1.
setMissionSubObjectiveStateRemotelySystem& remoteSetter(SceneObject& owner, const char* name) {
    auto& setter = owner.addComponent<setMissionSubObjectiveStateRemotelySystem>();
    setter.missionID = 0;
    setter.missionScene = -1;
    setter.subObjectiveName = name;
    return setter;
}

// The parts are added between startLevelMap and finishLevelMap and share the one floor. The
// numbers are the ground rectangle of each part, x and z of one corner and then of the opposite
// one; the last argument tells whether the part is revealed from the start.
void buildMap(std::vector<std::string>& journal) {
    SceneObject& floor = startLevelMap("Demo Yard");
    levelMapPart(floor, "Course", -8, -2, 8, 12, engine::Color(0.45f, 0.55f, 0.45f, 1), true);
    levelMapPart(floor, "Strip", -8, -3, 20, -2, engine::Color(0.6f, 0.6f, 0.6f, 1), true);
    levelMapPart(floor, "Damage Area", -3, -20, 9, -3, engine::Color(0.65f, 0.35f, 0.3f, 1), true);
    mapTileBuilder& items = levelMapPart(floor, "Items Area", 10, -20, 20, -3,
                                         engine::Color(0.35f, 0.45f, 0.7f, 1), false);
    // The one part that starts unrevealed gets its own dark colour for that state.
    items.useOtherColorIfMapPartDisabled = true;
    items.colorIfMapPartDisabled = engine::Color(0.2f, 0.2f, 0.25f, 1);
    finishLevelMap();

    // Walking into the items area reveals it on the map.
    SceneObject& zone = SceneObject::create("Items Area Reveal Trigger");
    // Centred at x 15 and 10 wide, the box covers x 10 to 20, the full width of the Items Area
    // part. In z it runs from -8 to -4, just inside the part's edge at -3, so a player coming from
    // the strip meets it soon after crossing that edge. Move it together with the part's
    // rectangle.
    zone.transform().setPosition(Vector3(15, 1, -6));
    zone.addComponent<engine::BoxCollider>(Vector3(10, 2, 4)).setIsTrigger(true);
    // Rays and the camera's casts pass through the level's triggers.
    zone.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    zone.addComponent<RevealZone>().part = &items;
    journal.push_back("Map built: Demo Yard, Ground Floor, 4 map parts (Items Area unrevealed)");
}

// Follows the mission, the experience and the map for the journal, and presses the map key
// at its times.
class ProgressionReporter : public engine::Behaviour {
  public:
    // Not owned: the list has to outlive this component. When it is null, note() writes nothing.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<objectiveEventSystem> mission;
    engine::Ref<mapSystem> map;
    engine::Ref<mapWindowPanel> panel;
    // Raised at the very end of start and lowered by the first update that gives the mission. If
    // start returns early it stays false and the mission is not given.
    bool giveMission = false;

    // Works in two stages. The map, its panel and the dummy's reward need just the tagged player;
    // everything after the registry check needs the registry and the mission as well. Without them
    // no listener is added, including the one for the map.
    void start() override {
        SceneObject* player = SceneObject::findWithTag("Player");
        // The player's map and its menu, and the target dummy's reward goes to the player.
        if (player) {
            map = player->getComponent<mapSystem>();
            panel = player->getComponent<mapWindowPanel>();
            // The reward was built with setPlayerManually before there was a player to name, so
            // the player is filled in here.
            if (SceneObject* dummy = SceneObject::find("Target Dummy"))
                if (auto* reward = dummy->getComponent<objectExperienceSystem>())
                    reward->playerToConfigure = player;
        }
        auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
        if (!registry || !mission) return;
        playerExperienceSystem* experience = registry->getPlayerExperienceSystem();
        // The mission gets its player here, ahead of startObjective, which update calls later.
        mission->setCurrentPlayer(player);
        mission->eventOnObjectiveStart.addListener([this] {
            note("mission \"" + mission->generalObjectiveName + "\" started: " +
                 mission->descriptionWithCount(mission->generalObjectiveDescription));
        });
        // Switched on together with its listener and before update starts the mission, so the
        // start reaches the journal.
        mission->useEventOnObjectiveStart = true;
        // The listener keeps a copy of the name, because the loop's entry reference is not there
        // any more when the event fires. The count is read from the mission at that moment and not
        // when the listener is added.
        for (auto& entry : mission->objectiveInfoList)
            entry.eventOnSubObjectiveComplete.addListener([this, name = entry.Name] {
                note("objective \"" + name + "\" complete (" +
                     std::to_string(mission->currentSubObjectiveIndex) + "/" +
                     std::to_string(mission->numberOfObjectives) + ")");
            });
        mission->eventWhenObjectiveComplete.addListener(
            [this] { note("mission \"" + mission->generalObjectiveName + "\" complete"); });
        if (experience) {
            experience->eventOnExperienceWithoutTextPosition.addListener(
                [this,
                 e = engine::Ref<playerExperienceSystem>(experience)](const std::string& text) {
                    // The listener holds a Ref and tests it, so an event that arrives after the
                    // experience system is gone writes nothing.
                    if (e)
                        note(text + ", total " + std::to_string(e->totalExperienceAmount) +
                             " XP, level " + std::to_string(e->currentLevel));
                });
            experience->eventOnLevelUp.addListener(
                [this](int level) { note("level up: level " + std::to_string(level)); });
        }
        if (auto* inventory = registry->getInventoryManager()) {
            // Picking up the key has no trigger of its own: every change of the inventory list is
            // checked for at least one door key. Later changes with the key still held report the
            // objective again.
            inventory->eventOnInventoryListChange.addListener(
                [this, inv = engine::Ref<inventoryManager>(inventory)] {
                    if (inv && inv->getInventoryObjectAmountByName(kDoorKey) > 0 && mission)
                        mission->addSubObjectiveComplete(kPickUpKey);
                });
        }
        // The objectives' places carry markers on the map until they are done.
        if (auto* p = panel.get()) {
            // Each marker is filed under its objective's name, and the listeners below hide it by
            // that same name. The defeat objective is marked at the dummy itself. A place that the
            // search does not find gets no marker.
            const std::pair<const char*, const char*> places[] = {{kReachLookout, "Lookout"},
                                                                  {kDefeatEnemies, "Target Dummy"}};
            for (const auto& [objective, place] : places)
                if (SceneObject* target = SceneObject::find(place))
                    p->addMarker(objective, &target->transform());
            for (auto& entry : mission->objectiveInfoList)
                entry.eventOnSubObjectiveComplete.addListener(
                    [p = engine::Ref<mapWindowPanel>(p), name = entry.Name] {
                        if (p) p->setMarkerShown(name, false);
                    });
        }
        if (map)
            map->eventOnMapOpenedOrClosed.addListener([this](bool opened) { reportMap(opened); });
        // The mission is given at the start of the level, on the first update: by then the
        // station menu has started too and shows the mission's accepted panel.
        giveMission = true;
    }

    // Giving the mission and releasing the key come before the test for play by hand, so a
    // hand-played level still gets its mission and a key the pilot pressed is still let go. Only
    // the timed map presses are skipped.
    void update() override {
        if (giveMission && mission) {
            giveMission = false;
            mission->startObjective();
        }
        // The flag stays up while there is no input system, so the release is made as soon as
        // there is one.
        if (releaseMapKey)
            if (engine::InputSystem::current()) {
                AreaDriver::hands().releaseKey(engine::KeyCode::M);
                releaseMapKey = false;
            }
        const float now = levelTime();
        // Played by hand the player opens the map with his own key.
        if (AreaDriver::playedByHand()) return;
        // The two flags are folded into one count for the saved progress and read back from it
        // afterwards. A count of 1, for example, gives opened true and closed false, so just the
        // closing press is left to make; 2 leaves none.
        int mapPresses = static_cast<int>(opened) + static_cast<int>(closed);
        mapProgress.keep(mapPresses);
        opened = mapPresses >= 1;
        closed = mapPresses >= 2;
        // At most one press is made per update. If the clock is already past both times, the
        // opening press goes first and the closing one waits for the next update.
        if (!opened && now >= kMapOpenTime) {
            opened = true;
            pressMapKey("open");
        } else if (opened && !closed && now >= kMapCloseTime) {
            closed = true;
            pressMapKey("close");
        }
    }

  private:
    // These record the presses made, not whether the map is showing at the moment.
    bool opened = false;
    bool closed = false;
    bool releaseMapKey = false;
    // The map key's presses made, kept through a load the pilot makes.
    PhaseProgress mapProgress{"map"};

    void note(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + "progression: " + text);
    }

    // The map key goes through the input layer as a player's finger would press it; the
    // press is released on the next frame.
    void pressMapKey(const char* what) {
        // Opening and closing are the same M key; the argument changes the journal's wording and
        // nothing else.
        note(std::string("press the map key to ") + what + " the map");
        if (engine::InputSystem::current()) {
            AreaDriver::hands().pressKey(engine::KeyCode::M);
            releaseMapKey = true;
        }
    }

    // Runs from the map's own event, so it reports openings and closings whoever pressed the key.
    // The map pointer is used unchecked because the listener is added only when there is a map.
    void reportMap(bool isOpen) {
        if (!isOpen) {
            note("map closed");
            return;
        }
        // The picture as it is drawn at the end of this frame.
        if (panel) panel->refresh();
        // Read after the refresh, so the icon and the part count belong to the present picture.
        // Without a panel the line shows position (0, 0) and 0 parts. The world position is given
        // as x and z, the ground plane.
        const Vector2 icon = panel ? panel->playerIconPosition() : Vector2();
        const Vector3 at = map->mapCentre();
        note("map opened: " + map->currentBuildingName + ", floor " +
             std::to_string(map->currentFloorNumber) + ", " +
             std::to_string(panel ? panel->shownPartCount() : 0) +
             " parts shown, player at world (" + format("%.1f", at.x) + ", " +
             format("%.1f", at.z) + "), map (" + format("%.0f", icon.x) + ", " +
             format("%.0f", icon.y) + ")");
    }
};

// The board and the east post, kept while they wait switched off (a search by name finds only
// active objects).
struct BoardObjects {
    engine::Ref<SceneObject> board, post;
};
// One set for the whole program, made on first use. buildMissionBoard fills it,
// buildProgressionArea switches both objects off through it, and BoardDriver finds them here
// again; building the board anew replaces both references.
BoardObjects& boardObjects() {
    static BoardObjects objects;
    return objects;
}

// The board's missions beside the level's own: "Scout The Strip", completed at the strip's
// east post, which rewards its experience with a gain text flying from the post to the bar.
objectiveEventSystem& buildScoutMission(SceneObject& board) {
    // The mission is a child of the board, so it is switched off and on with it.
    SceneObject& missionObject = SceneObject::create(kScoutMission, &board.transform());
    auto& mission = missionObject.addComponent<objectiveEventSystem>();
    mission.generalObjectiveName = kScoutMission;
    mission.generalObjectiveDescription = "Walk the strip to its east post";
    mission.objectiveFullDescription = "Check the strip from the board to the east post.";
    mission.objectiveLocaltion = "The Strip";
    mission.objectiveRewards = "60 XP";
    mission.showMissionAcceptedPanel = true;
    mission.giveRewardOnObjectiveComplete = true;
    mission.useEventObjectiveCompleteReward = true;
    objectiveEventSystem::objectiveInfo post;
    // Both names take the constant that the east post's setter uses; if they differ from it,
    // reaching the post does not find this objective.
    post.Name = post.objectiveName = kReachPost;
    post.objectiveDescription = "Reach the east post of the strip";
    // The list takes a copy of post, so its fields have to be filled in before this line.
    mission.objectiveInfoList = {post};
    showMissionTextsOnHud(mission);
    // buildMissionBoard has to add the station to the board before it calls this function,
    // otherwise the mission is not put on the board.
    if (auto* station = board.getComponent<objectiveStationSystem>()) station->addMission(mission);
    return mission;
}

// The mission board on the strip, a device the use key opens and closes, and the east post.
// Both are switched off until the board window, so runs along the strip before it pass them
// by.
void buildMissionBoard(objectiveManager& manager, objectiveEventSystem& levelMission) {
    SceneObject& board = SceneObject::create("Mission Board");
    board.setTag(kDeviceTag);
    board.setLayer(kTriggerVolumeLayer);
    board.transform().setPosition(Vector3(kBoardX, 1, kBoardZ));
    // Reaches 1 to each side in x and 0.75 in z. BoardDriver presses the use key within 0.7 of the
    // centre, which lies inside the box in every direction; keep that distance below the smaller
    // half if the box changes.
    board.addComponent<engine::BoxCollider>(Vector3(2, 2, 1.5f)).setIsTrigger(true);
    auto& prompt = board.addComponent<deviceStringAction>();
    prompt.deviceName = "Mission Board";
    prompt.deviceAction = "Missions";
    prompt.showIcon = true;
    auto& station = board.addComponent<objectiveStationSystem>();
    // The level's own mission is listed here as well as at its own station, and goes in ahead of
    // the scout mission that the next line adds.
    station.objectiveInfoList.push_back({levelMission.generalObjectiveName, &levelMission});
    objectiveEventSystem& scout = buildScoutMission(board);
    auto& use = board.addComponent<electronicDevice>();
    use.useMoveCameraToDevice = true;  // each press switches the use on or off
    use.sendCurrentPlayerOnEvent = true;
    // The device passes on whoever uses it, so the station deals with that player. Both device
    // listeners hold the station through a Ref and do nothing once it is gone.
    use.setCurrentPlayerEvent.addListener(
        [s = engine::Ref<objectiveStationSystem>(&station)](SceneObject* player) {
            if (s) s->setCurrentPlayer(player);
        });
    use.functionToUseDevice.addListener([s = engine::Ref<objectiveStationSystem>(&station)] {
        if (s) s->activateObjectiveStation();
    });
    // Has to be in the manager's list before buildProgressionArea lets the manager assign the
    // mission information.
    manager.objectiveStationSystemList.push_back(&station);
    boardObjects().board = &board;

    SceneObject& post = SceneObject::create("East Post");
    boardObjects().post = &post;
    post.transform().setPosition(Vector3(kPostX, 1, kPostZ));
    post.addComponent<engine::BoxCollider>(Vector3(1.5f, 2, 2)).setIsTrigger(true);
    post.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    auto& setter = post.addComponent<setMissionSubObjectiveStateRemotelySystem>();
    // Written by hand to mean the scout mission, where remoteSetter writes 0 for the level's
    // mission. Check both numbers when missions or stations are added or put in another order.
    setter.missionID = 1;
    setter.missionScene = -1;
    setter.subObjectiveName = kReachPost;
    post.addComponent<ObjectivePlace>().setter = &setter;
    auto& reward = post.addComponent<objectExperienceSystem>();
    reward.experienceAmount = 60;
    reward.giveRewardOnlyOnceEnabled = true;
    reward.useTransformAsExpTextPosition = true;
    // The reward component sits on the post and not on the mission, because its transform is where
    // the gain text starts. Completing the mission hands over the player, who then gets the 60
    // points, once.
    scout.eventObjectiveCompleteReward.addListener(
        [r = engine::Ref<objectExperienceSystem>(&reward)](SceneObject* player) {
            if (r) r->sendExperienceToPlayer(player);
        });
}

// Plays the board window through the input layer: the use key at the board, mouse clicks on
// the board's entry, its Accept button and its Close button; reports what the menu
// and the HUD show.
class BoardDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<objectiveStationUISystem> menu;
    engine::Ref<playerExperienceSystem> experience;

    // The pause hub and the camera rig are added after the progression.
    void start() override {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        if (!registry) return;
        if (objectiveStationUISystem* m = menu.get()) {
            // Only links that are still empty are filled in, so whatever was set earlier is kept.
            if (!m->pauseManager) m->pauseManager = registry->getPauseManager();
            if (!m->usingDevicesManager) m->usingDevicesManager = registry->getUsingDevicesSystem();
            if (!m->mainObjectiveLogSystem)
                m->mainObjectiveLogSystem = registry->getObjectiveLogSystem();
        }
        // The board knows its user before the first use (the device also hands it over).
        if (SceneObject* board = boardObjects().board.get())
            if (auto* station = board->getComponent<objectiveStationSystem>())
                station->setCurrentPlayer(&sceneObject());
        if (playerExperienceSystem* e = experience.get())
            if (!e->mainPlayerCamera) e->mainPlayerCamera = registry->getPlayerCamera();
    }

    // Runs at most one phase per update. Keys and buttons pressed in the last update are released
    // first, ahead of the window test, so a press made in the window's final frame does not stay
    // down.
    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (keyHeld) {
            keys.releaseKey(engine::KeyCode::E);
            keyHeld = false;
        }
        if (mouseHeld) {
            keys.releaseMouseButton(0);
            mouseHeld = false;
        }
        const float now = levelTime();
        if (now < kBoardStart || now > kBoardEnd) return;
        objectiveStationUISystem* m = menu.get();
        if (!m) return;
        // Indexed by the phase's number, so the table needs one entry per Phase value in the same
        // order. A new phase has to go into both at the same place.
        static constexpr PhaseStep steps[] = {
            &BoardDriver::settingOut, &BoardDriver::toBoard,      &BoardDriver::boardOpen,
            &BoardDriver::accepting,  &BoardDriver::closingBoard, &BoardDriver::boardClosed,
            &BoardDriver::gainShown,  &BoardDriver::gainLanded,   &BoardDriver::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({keys, now, m});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        // Built afresh for every call and holding a reference, so a phase should not store it.
        engine::ScriptedInput& keys;
        float now;
        objectiveStationUISystem* m;
    };
    using PhaseStep = void (BoardDriver::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void settingOut(const Frame&) {
        // Both are reached through the kept references, since a search by name does not find them
        // while they are off. This happens in the first update inside the window, before the pilot
        // needs the board.
        for (SceneObject* o : {boardObjects().board.get(), boardObjects().post.get()})
            if (o) o->setActive(true);
        note("the mission board and the east post are up");
        nextPhase();
    }

    // Waits for the pilot's walk to bring the player to the board. The walk and the key press are
    // tied by position, not by time, so a slow walk merely delays the press.
    void toBoard(const Frame& f) {
        if (flatDistance(transform().position(), Vector3(kBoardX, 0, kBoardZ)) < 0.7f) {
            note("press the use key at the mission board");
            f.keys.pressKey(engine::KeyCode::E);
            keyHeld = true;
            mark = f.now;
            nextPhase();
        }
    }

    // Needs both the open menu and half a second since the key press: pressed at 10.0, it goes on
    // after 10.5 at the earliest, and later if the menu is slower. The click restarts the clock
    // for the next phase.
    void boardOpen(const Frame& f) {
        if (f.m->menuOpened && f.now > mark + 0.5f) {
            std::string entries;
            // The separator is left out before the first entry, giving for example "A (complete),
            // B".
            for (const auto& slot : f.m->objectiveSlotInfoList)
                entries += (entries.empty() ? "" : ", ") + slot.objectiveName +
                           (slot.missionComplete ? " (complete)" : "");
            note("board open: " + entries + "; showing \"" +
                 (f.m->objectiveNameText ? f.m->objectiveNameText->text : "") + "\"");
            clickEntry(f.keys, kScoutMission);
            mark = f.now;
            nextPhase();
        }
    }

    // The wait lets the click on the entry take effect, so the name written here is the mission
    // that is about to be accepted.
    void accepting(const Frame& f) {
        if (f.now > mark + 0.5f) {
            note("click Accept on \"" +
                 (f.m->objectiveNameText ? f.m->objectiveNameText->text : "") + "\"");
            if (SceneObject* button = SceneObject::find("Accept Mission Button"))
                click(f.keys, *button);
            mark = f.now;
            nextPhase();
        }
    }

    // Looks at the accepted panel a full second after the Accept click. The panel's name text is
    // read only while the panel is open.
    void closingBoard(const Frame& f) {
        if (f.now > mark + 1.0f) {
            note(std::string("accepted panel ") +
                 (f.m->isMissionAcceptedPanelOpen()
                      ? "shows \"" + f.m->missionAcceptedNameText->text + "\""
                      : "is closed") +
                 "; click Close");
            if (SceneObject* button = SceneObject::find("Close Board Button"))
                click(f.keys, *button);
            // No mark is set: the next phase waits for the menu to report itself closed, not for a
            // time.
            nextPhase();
        }
    }

    void boardClosed(const Frame& f) {
        if (!f.m->menuOpened) {
            note("board closed");
            nextPhase();
        }
    }

    // Stays here until a gain is in flight. That wait covers the walk to the east post, where the
    // scout mission completes and sends its reward.
    void gainShown(const Frame&) {
        if (!experience || experience->experienceObtainedList.empty()) return;
        {
            const auto& gain = experience->experienceObtainedList.back();
            note("HUD: gain text \"" +
                 (gain.experienceAmountText ? gain.experienceAmountText->text : "") +
                 "\" flies to the bar; " +
                 (experience->currentLevelText ? experience->currentLevelText->text : "") +
                 ", bar " + std::to_string(experience->currentLevelExperienceAmount) + "/" +
                 std::to_string(experience->currentLevelExperienceToNextLevel));
        }
        nextPhase();
    }

    // An empty list means that no gain text is still flying.
    void gainLanded(const Frame&) {
        if (experience && experience->experienceObtainedList.empty()) {
            note("HUD: the gain text reached the bar");
            nextPhase();
        }
    }

    // The resting phase: it does not advance, which keeps the index inside the table of steps.
    void done(const Frame&) {}

    // The board set out, walked to and opened, the mission picked and accepted, the board
    // closed, and the experience's flight to the bar.
    enum class Phase {
        settingOut,
        toBoard,
        boardOpen,
        accepting,
        closingBoard,
        boardClosed,
        gainShown,
        gainLanded,
        done
    };
    Phase phase = Phase::settingOut;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"board"};
    // Level time of the last press or click that a later phase counts its wait from.
    float mark = 0;

    // Relies on the enum's order and has no upper limit, so done must not call it.
    void nextPhase() { phase = static_cast<Phase>(static_cast<int>(phase) + 1); }
    // Set by a press and cleared by the release at the start of the next update that has input.
    bool keyHeld = false;
    bool mouseHeld = false;

    void note(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + "progression: " + text);
    }
    // Height is left out, so the player's own height does not count against a target given at y 0:
    // (3, 1, 4) and (0, 0, 0) are 5 apart.
    static float flatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Corners 0 and 2 are opposite, so half their sum is the middle: (100, 50) and (300, 90) give
    // (200, 70). It is used directly as the mouse position, which needs a canvas whose world units
    // are screen pixels. A target without a rectangle is not clicked.
    void click(engine::ScriptedInput& keys, SceneObject& target) {
        auto* rect = target.getComponent<engine::RectTransform>();
        if (!rect) return;
        const auto corners = rect->worldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        keys.moveMouse(engine::Vector2(centre.x, centre.y));
        keys.pressMouseButton(0);
        mouseHeld = true;
    }
    // The menu is used unchecked because update returns before any phase when there is none. A
    // slot is clicked only if it has the given name and an object on the screen.
    void clickEntry(engine::ScriptedInput& keys, const std::string& name) {
        note("click the board entry \"" + name + "\"");
        for (const auto& slot : menu->objectiveSlotInfoList)
            if (slot.objectiveName == name && slot.objectiveSlotGameObject)
                click(keys, *slot.objectiveSlotGameObject);
    }
};

}  // namespace

std::vector<DemoPilot::Step> progressionBoardSteps() {
    using S = DemoPilot;
    // The two walks are set 4.3 seconds apart. The driver's waits after the use key take at least
    // 0.5 + 0.5 + 1.0 = 2 seconds of that, leaving about 2.3 for the first walk and the menu
    // itself. The mission should be accepted before the post is reached, so lengthen this gap if
    // those waits grow.
    constexpr float t = kBoardStart;
    return {
        S::walkToStep(t + 0.2f, "walk to the mission board", Vector3(kBoardX, 0, kBoardZ), false,
                      0.4f),
        S::walkToStep(t + 4.5f, "walk to the east post", Vector3(kPostX, 0, kPostZ), true),
    };
}

// Expects the target dummy to be in the scene already; without it, or without its health, the
// defeat objective and its reward are not wired up. The stations are built and listed before the
// manager runs over them, and only then are the board and the post switched off.
void buildProgressionArea(std::vector<std::string>& journal) {
    // The missions' texts in the player's language (content/localization/missions.csv), used
    // while language checking is on.
    SceneObject& texts = SceneObject::create("Mission Localization Manager");
    // Kept off while the component is added and its fields are set, so it first becomes active
    // with the file name in place.
    texts.setActive(false);
    auto& table = texts.addComponent<QRN::Localization::missionLocalizationManager>();
    table.fileName = "missions";
    table.useResourcesPath = true;
    texts.setActive(true);

    SceneObject& managerObject = SceneObject::create(objectiveManager::mainManagerName);
    SceneObject& stationObject = SceneObject::create("Level Missions");
    stationObject.addComponent<objectiveStationSystem>();
    objectiveEventSystem& mission = buildLevelMission(stationObject);
    auto& manager = managerObject.addComponent<objectiveManager>();
    // The level's station goes into the list first; buildMissionBoard appends the board's after
    // it.
    manager.objectiveStationSystemList.push_back(
        stationObject.getComponent<objectiveStationSystem>());
    buildMissionBoard(manager, mission);
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    // Numbered while active; they wait switched off until the board window.
    for (SceneObject* o : {boardObjects().board.get(), boardObjects().post.get()})
        if (o) o->setActive(false);

    // The lookout: a place on the strip the pilot passes.
    SceneObject& lookout = SceneObject::create("Lookout");
    lookout.transform().setPosition(Vector3(kLookoutX, 1, kLookoutZ));
    lookout.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    lookout.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    // The setter belongs to the lookout object too, so the place and its setter exist together.
    lookout.addComponent<ObjectivePlace>().setter = &remoteSetter(lookout, kReachLookout);

    // The target dummy's death reports the defeat by key and rewards the player once.
    if (SceneObject* dummy = SceneObject::find("Target Dummy")) {
        if (auto* h = dummy->getComponent<health>()) {
            // One death feeds two separate events: the one with the attacker pays the reward, the
            // plain one completes the objective.
            auto& setter = remoteSetter(*dummy, kDefeatEnemies);
            auto& reward = dummy->addComponent<objectExperienceSystem>();
            reward.experienceAmount = 60;
            reward.giveRewardOnlyOnceEnabled = true;
            // The vent under it is the player's trap: the kill counts for the player, who is
            // set when the player is made.
            reward.setPlayerManually = true;
            reward.useTransformAsExpTextPosition = false;
            reward.extraExperienceText = "Target Dummy defeated: ";
            h->useEventWithAttackerOnDeath = true;
            h->eventWithAttackerOnDeath.addPersistentListener(
                reward, &objectExperienceSystem::sendExperienceToPlayer);
            h->deadFuncionCall.addListener(
                [s = engine::Ref<setMissionSubObjectiveStateRemotelySystem>(&setter)] {
                    if (s) s->addSubObjectiveCompleteRemotely();
                });
        }
    }

    buildMap(journal);
    auto& reporter =
        SceneObject::create("Progression Reporter").addComponent<ProgressionReporter>();
    // Filled in after the component is made but needed by its start, which gives up when the
    // mission is missing.
    reporter.journal = &journal;
    reporter.mission = &mission;
    // The number of objectives is fixed text, not counted from the mission, so it has to be
    // changed by hand along with the mission's list.
    journal.push_back("Progression built: mission \"" + std::string(kLevelMissionName) +
                      "\" with 3 objectives, lookout, dummy reward, map");
}

// Does nothing at all, the experience menu's finger included, unless the player already has both
// the station menu and the experience system. Call it after those are on the player and after
// buildProgressionArea, which creates the board the driver works.
void addBoardDrivers(SceneObject& player, std::vector<std::string>& journal) {
    auto* stationMenu = player.getComponent<objectiveStationUISystem>();
    auto* experience = player.getComponent<playerExperienceSystem>();
    if (!stationMenu || !experience) return;
    auto& board = player.addComponent<BoardDriver>();
    board.journal = &journal;
    board.menu = stationMenu;
    board.experience = experience;
    addExperienceMenuFinger(player, *experience, journal);
}

}  // namespace content
