/*
 * Sets up the demo level's mission, map and player growth, and records their progress in the
 * journal. Trigger zones and the target dummy's death complete objectives through remote setters,
 * and the door key completes its own through an inventory listener. The level half builds the
 * mission, the places, the map and a reporter object; the player half adds stats, skills,
 * experience and the map window, then finds the dummy and the reporter by name to link them to the
 * player. So the level half has to run first, and both have to be done before the reporter starts,
 * because it hooks up its listeners once, in its start.
 */
#include "content/scenes/demoProgression.h"

#include <memory>

#include "content/items/demoItemCatalog.h"
#include "content/missions/levelMission.h"
#include "content/scenes/levelKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health.h"
#include "src/input/playerInputManager.h"
#include "src/items/currencySystem.h"
#include "src/items/inventoryManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/mapCreator.h"
#include "src/progression/mapSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/setMissionSubObjectiveStateRemotelySystem.h"
#include "src/progression/objectExperienceSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector3;

// A place that completes a sub-objective when the player walks into it.
class ObjectivePlace : public engine::Behaviour {
  public:
    // Set right after the component is added; while it is empty, walking in does nothing.
    engine::Ref<setMissionSubObjectiveStateRemotelySystem> setter;

    // Nothing here remembers an earlier visit, so walking out and in again reports the objective
    // again. The tag is read from the object that owns the collider, so a collider on an untagged
    // child of the player does not count.
    void onTriggerEnter(engine::Collider& other) override {
        if (!other.sceneObject().compareTag("Player")) return;
        if (auto* s = setter.get()) s->addSubObjectiveCompleteRemotely();
    }
};

// A zone that reveals a map part when the player walks into it.
class RevealZone : public engine::Behaviour {
  public:
    // The map part to reveal, owned by the map's floor and not by this zone; the reference is
    // checked at each entry.
    engine::Ref<mapTileBuilder> part;

    void onTriggerEnter(engine::Collider& other) override {
        if (!other.sceneObject().compareTag("Player")) return;
        if (auto* p = part.get()) p->enableMapPart();
    }
};

// Adds a setter to the owner that addresses the mission by ID 0 and the objective by name. The
// setters made here differ only in that name, so it has to be the objective's own name constant,
// as with kReachLookout for the lookout.
setMissionSubObjectiveStateRemotelySystem& remoteSetter(SceneObject& owner, const char* name) {
    auto& setter = owner.addComponent<setMissionSubObjectiveStateRemotelySystem>();
    setter.missionID = 0;
    setter.missionScene = -1;
    setter.subObjectiveName = name;
    return setter;
}

// A rectangular map part of the floor, its corners at the world corners of the box
// x0..x1, z0..z1, counter-clockwise seen from above.
mapTileBuilder& mapPart(SceneObject& floor, const char* name, float x0, float z0, float x1,
                        float z1, engine::Color color, bool revealed) {
    // The part hangs under the floor object, and its corners hang under the part in turn.
    SceneObject& partObject = SceneObject::create(name, &floor.transform());
    auto& part = partObject.addComponent<mapTileBuilder>();
    part.mapPartName = name;
    part.mapPartMaterialColor = color;
    part.mapPartEnabled = revealed;
    // The part's own XY plane, turned to lie flat, holds the tile.
    partObject.transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    // The corners go round the rectangle in order, so neighbours in the list share an edge. For
    // the items area (10, -20, 20, -3) they are (10, -20), (20, -20), (20, -3) and (10, -3) in x
    // and z.
    const Vector3 corners[] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    int n = 0;
    for (const Vector3& c : corners) {
        SceneObject& corner =
            SceneObject::create(("Corner " + std::to_string(++n)).c_str(), &partObject.transform());
        // A world position, set after the part was turned: turning the part afterwards would swing
        // its child corners out of the floor plane.
        corner.transform().setPosition(c);
        part.verticesPosition.push_back(&corner.transform());
    }
    // Handed back so that the caller can go on setting it up, as the items area does with its
    // colours.
    return part;
}

// Builds the tree creator, building, content, floor, parts, corners, and then describes the same
// tree to the creator in its building and floor records. The records point into the tree, so a
// change to one needs the matching change to the other.
void buildMap(std::vector<std::string>& journal) {
    SceneObject& creatorObject = SceneObject::create(mapCreator::mainManagerName);
    auto& creator = creatorObject.addComponent<mapCreator>();
    creator.mapIconTypes->push_back({"Objective"});
    creator.mapIconTypes->push_back({"Mark"});

    SceneObject& buildingObject = SceneObject::create("Demo Yard Map", &creatorObject.transform());
    SceneObject& content = SceneObject::create("Building Content", &buildingObject.transform());
    SceneObject& floor = SceneObject::create("Floor-000", &content.transform());
    // The rectangles meet at their edges without overlapping: the course ends at z -2 where the
    // strip begins, and the strip ends at z -3 where the damage and items areas begin. Between x 9
    // and 10 a gap separates those two areas.
    mapPart(floor, "Course", -8, -2, 8, 12, engine::Color(0.45f, 0.55f, 0.45f, 1), true);
    mapPart(floor, "Strip", -8, -3, 20, -2, engine::Color(0.6f, 0.6f, 0.6f, 1), true);
    mapPart(floor, "Damage Area", -3, -20, 9, -3, engine::Color(0.65f, 0.35f, 0.3f, 1), true);
    mapTileBuilder& items =
        mapPart(floor, "Items Area", 10, -20, 20, -3, engine::Color(0.35f, 0.45f, 0.7f, 1), false);
    // Only this part starts unrevealed, so only it needs a colour for that state.
    items.useOtherColorIfMapPartDisabled = true;
    items.colorIfMapPartDisabled = engine::Color(0.2f, 0.2f, 0.25f, 1);

    mapCreator::buildingInfo building;
    building.Name = "Demo Yard";
    building.buildingMapParent = &buildingObject.transform();
    building.buildingFloorsParent = &content.transform();
    building.isCurrentMap = true;
    mapCreator::floorInfo ground;
    ground.Name = "Ground Floor";
    ground.floorNumber = 0;
    ground.floor = &floor;
    // The list takes a copy, so the floor's fields have to be filled in before this line; the same
    // goes for the building below.
    building.buildingFloorsList.push_back(ground);
    creator.buildingList.push_back(building);
    // Building 0, floor 0: the indices of the only entries just added, so the call has to follow
    // both insertions.
    creator.updateFloorPartsList(0, 0);

    // Walking into the items area reveals it on the map.
    SceneObject& zone = SceneObject::create("Items Area Reveal Trigger");
    // With a 10 by 2 by 4 box centred here, the zone covers x 10 to 20, the full width of the
    // items area, and z -8 to -4. The player is thus a metre past the area's edge at z -3 before
    // it is revealed.
    zone.transform().setPosition(Vector3(15, 1, -6));
    zone.addComponent<engine::BoxCollider>(Vector3(10, 2, 4)).setIsTrigger(true);
    // Rays and the camera's casts pass through the level's triggers.
    zone.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    zone.addComponent<RevealZone>().part = &items;
    // The count and the names are fixed text, to be kept in step with the parts built above.
    journal.push_back("Map built: Demo Yard, Ground Floor, 4 map parts (Items Area unrevealed)");
}

// Follows the mission, the experience and the map for the journal, and presses the map
// button at its times as a player's finger would.
class ProgressionReporter : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<objectiveEventSystem> mission;
    engine::Ref<mapSystem> map;
    engine::Ref<mapWindowPanel> panel;
    engine::Ref<playerInputManager> router;
    // Index of the map's group in the router's action table; it stays -1 when the player has no
    // router, and then no signal is sent either.
    int mapGroup = -1;

    // Hooks the journal and the map markers to the events of the mission, the experience and the
    // inventory, then starts the mission. Without a tagged player, its component registry or a
    // mission it returns at once, and the mission is never started from here.
    void start() override {
        SceneObject* player = SceneObject::findWithTag("Player");
        auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
        if (!registry || !mission) return;
        playerExperienceSystem* experience = registry->getPlayerExperienceSystem();
        mission->setCurrentPlayer(player);
        // The listeners are added before the mission starts at the end of this method; added
        // later, they would miss the start event. They hold a plain pointer to this reporter, so
        // it has to live as long as those events can fire.
        mission->eventOnObjectiveStart.addListener([this] {
            note("mission \"" + mission->generalObjectiveName + "\" started: " +
                 mission->descriptionWithCount(mission->generalObjectiveDescription));
        });
        mission->useEventOnObjectiveStart = true;
        // Each listener keeps its own copy of the objective's name, so it does not depend on the
        // loop's entry later.
        for (auto& entry : mission->objectiveInfoList)
            entry.eventOnSubObjectiveComplete.addListener([this, name = entry.Name] {
                note("objective \"" + name + "\" complete (" +
                     std::to_string(mission->currentSubObjectiveIndex) + "/" +
                     std::to_string(mission->numberOfObjectives) + ")");
            });
        mission->eventWhenObjectiveComplete.addListener(
            [this] { note("mission \"" + mission->generalObjectiveName + "\" complete"); });
        if (experience) {
            // The total and the level are read when the event fires, so the line shows the values
            // of that moment, not those at the start.
            experience->eventOnExperienceWithoutTextPosition.addListener(
                [this,
                 e = engine::Ref<playerExperienceSystem>(experience)](const std::string& text) {
                    if (e)
                        note(text + ", total " + std::to_string(e->totalExperienceAmount) +
                             " XP, level " + std::to_string(e->currentLevel));
                });
            experience->eventOnLevelUp.addListener(
                [this](int level) { note("level up: level " + std::to_string(level)); });
        }
        if (auto* inventory = registry->getInventoryManager()) {
            // The key objective has no trigger of its own: every inventory change looks for the
            // door key. While the player holds it, each further change reports the objective
            // again.
            inventory->eventOnInventoryListChange.addListener(
                [this, inv = engine::Ref<inventoryManager>(inventory)] {
                    if (inv && inv->getInventoryObjectAmountByName(kDoorKey) > 0 && mission)
                        mission->addSubObjectiveComplete(kPickUpKey);
                });
        }
        // The objectives' places carry markers on the map until they are done.
        if (auto* p = panel.get()) {
            // Pairs an objective with the scene object that marks it. The key objective has no
            // entry and so gets no marker, and a place that is not in the scene is skipped.
            const std::pair<const char*, const char*> places[] = {{kReachLookout, "Lookout"},
                                                                  {kDefeatEnemies, "Target Dummy"}};
            for (const auto& [objective, place] : places)
                if (SceneObject* target = SceneObject::find(place))
                    p->addMarker(objective, &target->transform());
            // The objective's name is also the marker's key, so the marker can be hidden by the
            // name alone. This is a second listener beside the journal's, added only when there is
            // a panel.
            for (auto& entry : mission->objectiveInfoList)
                entry.eventOnSubObjectiveComplete.addListener(
                    [p = engine::Ref<mapWindowPanel>(p), name = entry.Name] {
                        if (p) p->setMarkerShown(name, false);
                    });
        }
        if (map)
            map->eventOnMapOpenedOrClosed.addListener([this](bool opened) { reportMap(opened); });
        // The mission is given at the start of the level.
        mission->startObjective();
    }

    void update() override {
        // Two flags let each press happen once. If a long frame passes both times at once, this
        // frame opens the map and the next one closes it, since the close is in the else branch.
        const float now = engine::Time::time();
        if (!opened && now >= kMapOpenTime) {
            opened = true;
            pressMapButton("open");
        } else if (opened && !closed && now >= kMapCloseTime) {
            closed = true;
            pressMapButton("close");
        }
    }

  private:
    bool opened = false;
    bool closed = false;

    void note(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + "progression: " + text);
    }

    // The map button is an entry of the router's action table; a tap sends its signal.
    void pressMapButton(const char* what) {
        // Opening and closing send the same signal, as one button does both; the word only changes
        // the journal's text.
        note(std::string("press the map button to ") + what + " the map");
        // Action 0 is the map group's single entry, "Open Map".
        if (auto* r = router.get()) r->getInputSignalExternally(mapGroup, 0);
    }

    // Runs as the map's listener, which is added only when the map is set, so the map is read here
    // without a check. The panel may be missing; the line then shows a zero icon position and 0
    // parts.
    void reportMap(bool isOpen) {
        if (!isOpen) {
            note("map closed");
            return;
        }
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

}  // namespace

// Builds the part of the progression that does not need the player: the missions, the lookout, the
// dummy's reward, the map and the reporter. What belongs to the player, such as who receives the
// reward, is left open for addPlayerProgression.
void buildProgressionArea(std::vector<std::string>& journal) {
    SceneObject& managerObject = SceneObject::create(objectiveManager::mainManagerName);
    SceneObject& stationObject = SceneObject::create("Level Missions");
    // The station goes onto the object before the mission is built on it, and it is fetched again
    // from there for the manager's list.
    stationObject.addComponent<objectiveStationSystem>();
    objectiveEventSystem& mission = buildLevelMission(stationObject);
    auto& manager = managerObject.addComponent<objectiveManager>();
    manager.objectiveStationSystemList.push_back(
        stationObject.getComponent<objectiveStationSystem>());
    // Called once the mission exists and its station is listed, so that the manager has both to
    // work with.
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();

    // The lookout: a place on the strip the pilot passes.
    SceneObject& lookout = SceneObject::create("Lookout");
    lookout.transform().setPosition(Vector3(kLookoutX, 1, kLookoutZ));
    lookout.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    lookout.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    // The setter sits on the lookout itself, so the trigger and its reference share one object.
    lookout.addComponent<ObjectivePlace>().setter = &remoteSetter(lookout, kReachLookout);

    // The target dummy's death reports the defeat by key and rewards the player once.
    if (SceneObject* dummy = SceneObject::find("Target Dummy")) {
        if (auto* h = dummy->getComponent<health>()) {
            // One death, two separate results: the event that carries the attacker pays the
            // experience, and the plain death event completes the objective. Without a dummy or
            // its health neither is wired, and nothing else here reports the defeat.
            auto& setter = remoteSetter(*dummy, kDefeatEnemies);
            auto& reward = dummy->addComponent<objectExperienceSystem>();
            // On its own this is less than the 100 that the player's table asks for at level 1, so
            // the dummy alone does not cover the first level.
            reward.experienceAmount = 60;
            reward.giveRewardOnlyOnceEnabled = true;
            // The vent under it is the player's trap: the kill counts for the player, who is
            // set when the player is made.
            reward.setPlayerManually = true;
            reward.useTransformAsExpTextPosition = false;
            reward.extraExperienceText = "Target Dummy defeated: ";
            // The event is switched on along with its listener; the two lines belong together.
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
    // Only the address is kept, so the journal has to outlive the reporter.
    reporter.journal = &journal;
    reporter.mission = &mission;
    journal.push_back("Progression built: mission \"" + std::string(kLevelMissionName) +
                      "\" with 3 objectives, lookout, dummy reward, map");
}

// Adds the player's components and enters each in the registry, where other code, the reporter
// among it, looks them up. A player without a registry is left untouched, with no journal line.
void addPlayerProgression(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;

    auto& stats = player.addComponent<playerStatsSystem>();
    // The entries are made first because values are set by name afterwards, as "Level" is just
    // below; the spelling is the only link.
    for (const char* name :
         {"Experience", "Level", "Skill Points", "Current Level Experience Amount",
          "Current Level Experience To Next Level Amount"}) {
        playerStatsSystem::statInfo stat;
        stat.Name = name;
        stats.statInfoList.push_back(std::move(stat));
    }
    stats.updateStatValue("Level", 1);
    registry->mainPlayerStatsSystem = &stats;

    auto& skills = player.addComponent<playerSkillsSystem>();
    playerSkillsSystem::skillCategoryInfo survival;
    survival.Name = "Survival";
    playerSkillsSystem::skillInfo tough;
    tough.Name = "Tough Skin";
    tough.skillDescription = "More health";
    tough.neededSkillPoints = 1;
    survival.skillInfoList.push_back(std::move(tough));
    skills.skillCategoryInfoList.push_back(std::move(survival));
    registry->mainPlayerSkillsSystem = &skills;

    auto& experience = player.addComponent<playerExperienceSystem>();
    experience.playerStatsManager = &stats;
    // The experience system gets both the stats and the skills, so they are made before it.
    experience.playerSkillManager = &skills;
    // Both tables are read by the same index: k = 1 gives "Level 2", number 2, with 150 experience
    // to the next level and 1 point. A new level needs a value in each table, a higher loop limit
    // and a new count in the journal text below.
    const int requirements[] = {100, 150, 250, 400};
    const int points[] = {0, 1, 1, 2};
    for (int k = 0; k < 4; ++k) {
        playerExperienceSystem::levelInfo level;
        level.Name = "Level " + std::to_string(k + 1);
        level.levelNumber = k + 1;
        level.experienceRequiredToNextLevel = requirements[k];
        level.experiencePointsAmount = points[k];
        experience.levelInfoList.push_back(std::move(level));
    }
    // Reaching level 2 opens the first skill.
    playerExperienceSystem::statInfo unlock;
    unlock.Name = "Skill Points";
    unlock.statExtraValue = 0;
    unlock.unlockSkill = true;
    // Has to match the skill's name given above exactly.
    unlock.skillNameToUnlock = "Tough Skin";
    // Index 1 is level 2, since the loop puts level k + 1 at index k; the list has to be filled
    // before this line.
    experience.levelInfoList[1].statInfoList.push_back(unlock);
    registry->mainPlayerExperienceSystem = &experience;

    // A currency system the player already has is kept, so its contents are not replaced by an
    // empty one.
    if (!registry->mainCurrencySystem)
        registry->mainCurrencySystem = &player.addComponent<currencySystem>();

    auto& map = player.addComponent<mapSystem>();
    map.mapEnabled = true;
    map.searchBuildingListIfNotAssigned = true;
    map.player = &player;
    // The panel lives on the player too; the reporter is given this same panel for its markers and
    // its part count.
    map.mainMapWindowPanel = &player.addComponent<mapWindowPanel>();
    registry->mainMapSystem = &map;

    // The map button: an entry of the router's action table bound to the map.
    auto* router = player.getComponent<playerInputManager>();
    int group = -1;
    if (router) {
        playerInputManager::multiAxes maps;
        maps.axesName = "Map";
        playerInputManager::Axes openMap;
        openMap.actionName = "Open Map";
        openMap.Name = "Open Map";
        openMap.buttonPressType = inputManager::buttonType::getKeyDown;
        // The listener is bound before the entry is moved into the group, and the group into the
        // router's table.
        openMap.buttonEvent.addPersistentListener(map, &mapSystem::inputOpenOrCloseMap);
        maps.axes.push_back(std::move(openMap));
        router->multiAxesList.push_back(std::move(maps));
        // The new group is the last one: with three groups there before, its index is 3. Later
        // groups have to be appended after it, or the reporter's stored index would point at
        // another group.
        group = static_cast<int>(router->multiAxesList.size()) - 1;
    }
    // Completes the reward that was set to take its player by hand. If the level half has not run,
    // the lookup finds nothing and this is skipped without a message.
    if (SceneObject* dummy = SceneObject::find("Target Dummy"))
        if (auto* reward = dummy->getComponent<objectExperienceSystem>())
            reward->playerToConfigure = &player;
    if (SceneObject* reporterObject = SceneObject::find("Progression Reporter"))
        if (auto* reporter = reporterObject->getComponent<ProgressionReporter>()) {
            // The map and the panel are used in the reporter's start, so they have to be set
            // before it runs; the router and the group are first needed when the map button is
            // pressed.
            reporter->map = &map;
            reporter->panel = map.mainMapWindowPanel;
            reporter->router = router;
            reporter->mapGroup = group;
        }
    journal.push_back("Player progression: stats, experience (4 levels), skills, map");
}

}  // namespace content
