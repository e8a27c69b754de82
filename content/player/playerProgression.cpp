#include "content/player/playerProgression.h"

#include "content/player/playerLampSkills.h"
#include "content/player/playerStatLinks.h"
#include "content/scenes/levelActions.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/progressionCanvases.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The level's "Map" group holds the map key, M; the router's entry calls the map's toggle.
void bindMapAction(playerInputManager& router, mapSystem& map) {
    addLevelKeyGroup(router, "Map", {{"Open Map", engine::KeyCode::M}},
                     {{"Open Map", 0, inputManager::buttonType::getKeyDown}});
    router.bindInputHandler("Map", "Open Map", map, "inputOpenOrCloseMap");
    tieKeysToTheirMenu(router, "Map", [map = engine::Ref<mapSystem>(&map)] {
        return map && map->mainMapUISystem && map->mainMapUISystem->menuOpened;
    });
}

void bindExperienceMenuAction(playerInputManager& router, playerExperienceSystem& experience) {
    addLevelKeyGroup(router, "Experience", {{"Open Experience Menu", kExperienceMenuKey}},
                     {{"Open Experience Menu", 0, inputManager::buttonType::getKeyDown}});
    router.bindInputHandler("Experience", "Open Experience Menu", experience,
                            "inputOpenOrCloseObjectiveMenu");
    tieKeysToTheirMenu(router, "Experience",
                       [e = engine::Ref<playerExperienceSystem>(&experience)] {
                           return e && e->experienceMenuOpened;
                       });
}

// The compass strip on the HUD: the eight direction points 10 m out along the world axes,
// under a parent that the map keeps on the player; 3 strip units per degree.
void addCompass(mapSystem& map) {
    SceneObject& directions = SceneObject::create("Compass Directions");
    map.compassDirections = &directions.transform();
    const auto point = [&](const char* name, float x, float z) {
        SceneObject& o = SceneObject::create(name, &directions.transform());
        o.transform().setLocalPosition(Vector3(x, 0, z) * 10.0f);
        return engine::Ref<SceneObject>(&o);
    };
    constexpr float d = 0.70710678f;
    map.northGameObject = point("Compass North", 0, 1);
    map.southGameObject = point("Compass South", 0, -1);
    map.eastGameObject = point("Compass East", 1, 0);
    map.westGameObject = point("Compass West", -1, 0);
    map.northEastGameObject = point("Compass North East", d, d);
    map.southWestGameObject = point("Compass South West", -d, -d);
    map.southEastGameObject = point("Compass South East", d, -d);
    map.northwestGameObject = point("Compass North West", -d, d);
    map.showIntermediateDirections = true;
    // East and west stay at the ends of the 500-unit strip; clamped icons stop inside them.
    map.compassScale = 2.5f;
    map.maximumLeftDistance = -235;
    map.maximumRightDistance = 235;
    map.compassEnabled = true;
}

playerSkillsSystem::skillInfo skill(const char* name, const char* description, int cost) {
    playerSkillsSystem::skillInfo info;
    info.Name = name;
    info.skillDescription = description;
    info.neededSkillPoints = cost;
    return info;
}

// The skill tree and what each skill changes. Buying a skill calls its increase or activate
// list; the skills' set-up after a level door or a load calls its initialize lists with the
// values the save gave back. Tough Skin's extra health needs no set-up: health and its maximum
// come back through their own stats.
void addSkillTree(SceneObject& player, playerSkillsSystem& skills) {
    playerSkillsSystem::skillCategoryInfo survival;
    survival.Name = kSurvivalSkills;
    playerSkillsSystem::skillInfo tough = skill(kToughSkin, "25 more health", 1);
    tough.useFloatValue = true;
    tough.valueToConfigure = kToughSkinHealth;
    survival.skillInfoList.push_back(std::move(tough));

    playerSkillsSystem::skillCategoryInfo woodcraft;
    woodcraft.Name = kWoodcraftSkills;
    playerSkillsSystem::skillInfo light =
        skill(kLanternLight, "Your flashlight reaches 8 m further", 1);
    light.skillUnlocked = true;
    light.useFloatValue = true;
    light.valueToConfigure = kLanternLightReach;
    playerSkillsSystem::skillInfo eyes =
        skill(kNightEyes, "Your flashlight shines twice as bright", 4);
    eyes.useBoolValue = true;
    eyes.boolStateToConfigure = true;
    woodcraft.skillInfoList = {std::move(light), std::move(eyes)};
    skills.skillCategoryInfoList = {std::move(survival), std::move(woodcraft)};

    // Each skill's lists, bound where the tree keeps them.
    auto& lamps = player.addComponent<PlayerLampSkills>();
    if (auto* life = player.getComponent<health>())
        skills.skillCategoryInfoList[0].skillInfoList[0].eventToIncreaseSkill.addPersistentListener(
            *life, &health::increaseMaxHealthAmount);
    playerSkillsSystem::skillInfo& reach = skills.skillCategoryInfoList[1].skillInfoList[0];
    reach.eventToIncreaseSkill.addPersistentListener(lamps, &PlayerLampSkills::addExtraReach);
    reach.eventToInitializeSkill.addPersistentListener(lamps, &PlayerLampSkills::setExtraReach);
    playerSkillsSystem::skillInfo& beam = skills.skillCategoryInfoList[1].skillInfoList[1];
    beam.eventToActivateBoolSkill.addPersistentListener(lamps, &PlayerLampSkills::setHighBeam);
    beam.eventToInitializeBoolSkill.addPersistentListener(lamps, &PlayerLampSkills::setHighBeam);
}

}  // namespace

void addPlayerProgression(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;

    auto& stats = player.addComponent<playerStatsSystem>();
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
    addSkillTree(player, skills);
    registry->mainPlayerSkillsSystem = &skills;

    auto& experience = player.addComponent<playerExperienceSystem>();
    experience.playerStatsManager = &stats;
    experience.playerSkillManager = &skills;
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
    unlock.skillNameToUnlock = kToughSkin;
    experience.levelInfoList[1].statInfoList.push_back(unlock);
    registry->mainPlayerExperienceSystem = &experience;

    // The money is mirrored into the stat "Money", the last of the list so that slots saved
    // before it read the other stats at their places; a loaded stat gives the money back.
    if (!registry->mainCurrencySystem)
        registry->mainCurrencySystem = &player.addComponent<currencySystem>();
    currencySystem& money = *registry->mainCurrencySystem;
    money.playerStatsManager = &stats;
    if (stats.getStatValueIndex(money.statName) < 0) {
        playerStatsSystem::statInfo stat;
        stat.Name = money.statName;
        stat.currentValue = static_cast<float>(money.currentMoneyAmount);
        stat.eventToInitializeStat.addPersistentListener(money,
                                                         &currencySystem::initializeMoneyAmount);
        stats.statInfoList.push_back(std::move(stat));
    }
    // Health, the energy pool and the bag's limit persist through stats that follow "Money".
    addOwnerStats(player, stats);

    // The menu first: within a canvas, widgets draw in the order they were made, and the bar
    // moved into the menu must draw over the menu's panel.
    buildExperienceMenu(experience);
    buildExperienceHud(experience);
    experience.mainPlayerCamera = registry->getPlayerCamera();
    experience.playerControllerManager = player.getComponent<playerController>();
    if (auto* router = player.getComponent<playerInputManager>())
        bindExperienceMenuAction(*router, experience);

    // The station menu of the mission board.
    auto& stationMenu = player.addComponent<objectiveStationUISystem>();
    stationMenu.playerControllerGameObject = &player;
    stationMenu.mainPlayerExperienceSystem = &experience;
    stationMenu.playerControllerManager = player.getComponent<playerController>();
    // The accepted panel stays up 4 s: the level's mission is given under the level's fade-in,
    // and its panel still shows once the fade has cleared.
    stationMenu.dissableObjectiveAcceptedPanelDelay = 4;
    buildMissionBoardMenu(stationMenu);
    registry->mainObjectiveStationUISystem = &stationMenu;

    auto& map = player.addComponent<mapSystem>();
    map.mapEnabled = true;
    map.searchBuildingListIfNotAssigned = true;
    map.player = &player;
    // The map menu's widgets; without a mini-map the map window shows only with the full map.
    auto& view = player.addComponent<mapWindowPanel>();
    // Opened, the map shows the floor the player is on filling its window.
    view.fitFloorToWindow = true;
    map.mainMapUISystem = view.getMenuPanel();
    // The compass strip along the top edge is the HUD's.
    if (mapUISystem* ui = view.getMenuPanel())
        if (engine::RectTransform* strip = ui->compassWindow.get())
            if (auto* canvas = strip->sceneObject().getComponentInParent<engine::Canvas>(true))
                markHudCanvas(canvas->rootCanvas()->sceneObject());
    map.miniMapWindowEnabledInGame = false;
    registry->mainMapSystem = &map;
    addCompass(map);

    // The map key: the "Map" group of the level's action table, bound on the player's router.
    auto* router = player.getComponent<playerInputManager>();
    if (router) bindMapAction(*router, map);
    journal.push_back("Player progression: stats, experience (4 levels), 3 skills, map");
}

}  // namespace content
