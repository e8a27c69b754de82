#include "content/scenes/levelBuilder.h"

#include <algorithm>
#include <cstdint>

#include "content/characters/characterWiring.h"
#include "content/items/demoItemCatalog.h"
#include "content/player/playerActionRunner.h"
#include "content/player/playerAppearance.h"
#include "content/player/playerBodyIK.h"
#include "content/player/playerCameraEffects.h"
#include "content/player/playerCameraRig.h"
#include "content/player/playerCompanions.h"
#include "content/player/playerConsole.h"
#include "content/player/playerCrafting.h"
#include "content/player/playerDevices.h"
#include "content/player/playerFaction.h"
#include "content/player/playerFootsteps.h"
#include "content/player/playerHints.h"
#include "content/player/playerHud.h"
#include "content/player/playerHudReporter.h"
#include "content/player/playerInventory.h"
#include "content/player/playerMelee.h"
#include "content/player/playerMeters.h"
#include "content/player/playerOptions.h"
#include "content/player/playerPauseSave.h"
#include "content/player/playerPhotos.h"
#include "content/player/playerPowers.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSave.h"
#include "content/player/playerSkillsMenu.h"
#include "content/player/playerSurvival.h"
#include "content/player/playerTraversal.h"
#include "content/player/playerTurnCombat.h"
#include "content/player/playerWeapons.h"
#include "content/scenes/demoMenus.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/levelMap.h"
#include "content/scenes/levelPhoneSettings.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "engine/math/random.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/navigation/physicsGeometrySource.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// At the end of the level's last window, opens the level's door to the next level: its level
// manager saves the player's sections in a checkpoint save that marks a scene change and loads
// it, which builds the next level with the saved state and puts the player at its arrival
// point.
class LevelExit : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player;
    engine::Ref<levelManagerIngame> door;
    std::string next;
    float at = 0;
    bool left = false;

    void update() override {
        if (left || levelTime() < at) return;
        left = true;
        levelManagerIngame* manager = door.get();
        if (!manager || manager->sceneNumberToLoad < 0) {
            journal->push_back(timeStamp() + "travel: cannot travel to " + next);
            return;
        }
        journal->push_back(timeStamp() + "travel: through the door to the " + next + " level");
        manager->setCurrentPlayerAndActivateChangeOfLevel(player.get());
    }
};

std::vector<std::string> areasOnly;

// Whether the level builds and plays `area` (see setLevelAreasOnly).
bool areaChosen(const LevelArea& area) {
    return areasOnly.empty() || area.end <= area.start ||
           std::find(areasOnly.begin(), areasOnly.end(), area.name) != areasOnly.end();
}

// The level's windows, in order, overlapping ones merged.
std::vector<LevelClock::Window> windowsOf(const LevelPlan& plan) {
    std::vector<LevelClock::Window> windows;
    for (const LevelArea& area : plan.areas)
        if (area.end > area.start && areaChosen(area)) windows.push_back({area.start, area.end});
    std::sort(
        windows.begin(), windows.end(),
        [](const LevelClock::Window& a, const LevelClock::Window& b) { return a.start < b.start; });
    std::vector<LevelClock::Window> merged;
    for (const LevelClock::Window& w : windows) {
        if (!merged.empty() && w.start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, w.end);
        else
            merged.push_back(w);
    }
    return merged;
}

// The level's last window ends here; the travel to the next level starts then.
float exitAt(const LevelClock& clock) {
    return clock.windows.empty() ? 0 : clock.windows.back().end;
}

// Bakes the navigation mesh from the static colliders built so far (triggers and moving bodies
// are left out) for agents of the player's radius.
void bakeNavigationMesh() {
    engine::NavMeshGeometry geometry;
    engine::PhysicsGeometrySource::collect(geometry);
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    engine::Engine::current()->system<engine::NavigationSystem>().setNavMeshData(
        engine::NavMeshBuilder::build(geometry, settings));
}

// Whether this level is reached by travel: the travel's load request is in the preferences
// until the level's first frame.
bool arrivingByTravel() {
    return engine::Preferences::getInt("loadingGame", 0) == 1 &&
           engine::Preferences::getInt("savingGameToChangeScene", 0) == 1;
}

// Whether this level is built from a save: a travel's, or a slot loaded; the load request is
// in the preferences until the level's first frame.
bool loadingSave() {
    return engine::Preferences::getInt("loadingGame", 0) == 1;
}

// Every mission station of the level joins the level's mission manager as the level is built,
// those of areas that wait switched off for their window among them, so the missions section
// applied as the player is made finds each of their missions by its key.
void enlistMissionStations() {
    objectiveManager* manager = objectiveManager::Instance();
    if (!manager) return;
    auto& listed = manager->objectiveStationSystemList;
    for (objectiveStationSystem* station : engine::findObjectsOfType<objectiveStationSystem>(true))
        if (std::none_of(listed.begin(), listed.end(),
                         [station](const auto& known) { return known.get() == station; }))
            listed.push_back(station);
}

// The player every level builds: the template with its camera rig and the scripted pilot, and
// every system of the player's (his footsteps and IK hub, the HUD, inventory, progression, the
// skills menu and crafting, weapons, devices, his faction, his look and armor, saves, the pause
// menu, his companions and his part in a fight in turns, melee, survival, traversal, powers, the
// action runner). The areas add their own drivers.
LevelPlayer buildPlayer(const LevelPlan& plan, std::vector<std::string>& journal) {
    SceneObject& player =
        engine::instantiate(createPlayerTemplate(), plan.arrival, engine::Quaternion::identity());
    player.setName("Player");
    // His steps, which his motor paces as he walks, runs and crouches.
    addPlayerFootsteps(player);
    // The IK hub his weapons, carried boxes, seats and climbing hands go through.
    addPlayerBodyIK(player);
    addPlayerCamera(player);
    // First among his parts: the vehicle HUD and the mission texts' directory, which the parts
    // made after find in his registry.
    addPlayerHud(player);
    auto& pilot = player.addComponent<DemoPilot>();
    pilot.journal = &journal;
    pilot.motor = player.getComponent<playerController>();
    pilot.router = player.getComponent<playerInputManager>();
    addPlayerInventory(player, journal);
    // The player dies into its ragdoll and gets up from it.
    // Hits on the player leave no impact entry's mark on him.
    if (auto* life = player.getComponent<health>()) {
        life->advancedSettings.haveRagdoll = true;
        life->impactDecalIndex = -1;
    }
    addPlayerProgression(player, journal);
    addPlayerSkillsMenu(player, journal);
    // What he crafts at a bench comes out of his inventory and goes back into it; before the
    // save hub, whose inventory section keeps his recipes and running jobs.
    addPlayerCrafting(player);
    dressDemoLevel();
    addPlayerWeapons(player);
    addPlayerDevices(player, journal);
    addPlayerMeleeWeapons(player);
    addPlayerFaction(player);
    // Before the save hub, which keeps the look with the slot.
    addPlayerAppearance(player, journal);
    addPlayerSave(player, journal);
    // Before the pause menu: its game manager loads the sections of a travel's save as it is
    // created, the travel stations' among them.
    addPlayerTravelMenu(player);
    addPauseMenu(player, journal);
    addPlayerOptions(player);
    // The friends list the characters who follow him join, with its menu.
    addPlayerCompanions(player);
    // His part in a fight in turns, in a level whose combat manager starts one.
    addPlayerTurnCombat(player);
    // The load's rays down (the player onto the ground, a vehicle he drove at the save onto it)
    // see the levels' ground, on the default layer.
    if (auto* game = engine::findObjectOfType<gameManager>()) game->layer = 1 << 0;
    // The action table hands a change of control scheme and the pause state to the routers it
    // knows: the player's is the main one.
    if (pilot.router)
        levelActionTable().setMainPlayerInfo(pilot.router.get(), player.getComponent<menuPause>());
    if (auto* travel = player.getComponent<travelStationUISystem>())
        travel->pauseManager = player.getComponent<menuPause>();
    if (auto* experience = player.getComponent<playerExperienceSystem>())
        experience->pauseManager = player.getComponent<menuPause>();
    if (auto* crafting = player.getComponent<craftingSystem>())
        crafting->pauseManager = player.getComponent<menuPause>();
    linkAppearanceToPauseMenu(player);
    addPauseSave(player, journal);
    addPlayerMelee(player, journal);
    addPlayerSurvival(player, journal);
    addPlayerHints(player);
    addPlayerTraversal(player, pilot, journal);
    addPlayerPowers(player, pilot, journal);
    addPlayerMeters(player);
    addPlayerPhotos(player);
    addPlayerConsole(player, addPlayerCameraEffects(player));
    // The keys every level gives the player's own moves and the map's zoom, then the touch
    // buttons of the player's actions.
    addLevelMovementKeys(player);
    addLevelMapZoomKeys(player);
    // The actions that levers, seats and his own gestures send him.
    addPlayerActionRunner(player);
    addLevelTouchButtons();
    // Last: the HUD parts made above make up the group the vehicles and the pause hub switch.
    linkPlayerHud(player);
    addPlayerHudReporter(player, journal);
    return LevelPlayer{player, pilot, journal};
}

bool levelTravelEnabled = true;

}  // namespace

namespace {
// A fixed seed per level name (FNV-1a of the name).
std::int32_t levelSeed(const char* name) {
    std::uint32_t h = 2166136261u;
    for (const char* c = name ? name : ""; *c; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    return static_cast<std::int32_t>(h);
}
}  // namespace

void setLevelTravelEnabled(bool enabled) {
    levelTravelEnabled = enabled;
}

void setLevelAreasOnly(std::vector<std::string> names) {
    areasOnly = std::move(names);
}

void buildLevel(const LevelPlan& plan, std::vector<std::string>& journal) {
    // The process's random numbers start afresh from the level's name, so a level plays the
    // same however the game came to it: started on its own, reached by travel, built again
    // from a save, or after other levels in one process.
    engine::Random::initState(levelSeed(plan.name));
    auto& clock = SceneObject::create("Level Clock").addComponent<LevelClock>();
    clock.windows = windowsOf(plan);
    // Built again from a load the pilot noted, the level goes on from the load's moment.
    const float resumeAt = LevelClock::takeResume(plan.name);
    if (resumeAt >= 0) clock.resumeFrom(resumeAt);
    SceneObject& ground = SceneObject::create("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(100, 1, 100));
    levelItemCatalog();

    std::string names;
    LevelMapSurvey mapSurvey;
    for (const LevelArea& area : plan.areas) {
        if (!areaChosen(area)) continue;
        mapSurvey.beforeArea();
        if (area.build) area.build(journal);
        mapSurvey.afterArea(area.name);
        names += std::string(names.empty() ? "" : ", ") + area.name;
    }
    // A level without a map of its own gets one of its ground and its areas.
    mapSurvey.buildMap(plan.name, journal);
    bakeNavigationMesh();
    enlistMissionStations();

    // The arrival point: where the player starts, and where travel from another level puts him.
    SceneObject& arrival = SceneObject::create("Level Arrival");
    arrival.transform().setPosition(plan.arrival);
    auto& manager = arrival.addComponent<levelManagerIngame>();
    manager.levelManagerID = plan.arrivalID;
    manager.spawPlayerPositionTransform = &arrival.transform();

    const bool travelled = arrivingByTravel();
    LevelPlayer player = buildPlayer(plan, journal);
    if (resumeAt >= 0) player.pilot.resumeFrom(resumeAt);
    for (const LevelArea& area : plan.areas)
        if (area.play && areaChosen(area)) area.play(player);
    // A level built from a save (reached by travel, or a slot loaded) has what the slot holds.
    if (!loadingSave() && plan.startAlone) plan.startAlone(player);
    // Every system the player now has is in his registry and known to his states manager.
    completeCharacterWiring(player.object);
    loadLevelKeyBindings();
    // What the player set on his phone applies from the level's first frames.
    startLevelPhoneSettings();

    if (!levelTravelEnabled) {
        // Stays in the level.
    } else if (plan.next && plan.exitStation) {
        addStationTravel(player.object, player.pilot, journal, exitAt(clock), plan.exitStation,
                         plan.exitDestination ? plan.exitDestination : plan.next);
    } else if (plan.next) {
        auto& exit = SceneObject::create("Level Exit").addComponent<LevelExit>();
        exit.journal = &journal;
        exit.player = &player.object;
        exit.door = &buildLevelDoor(plan.arrival, plan.next, plan.nextArrivalID);
        exit.next = plan.next;
        exit.at = exitAt(clock);
    }
    // Its doors, stations and mission places on the player's map, the door just made among them.
    markLevelMapPlaces(player.object);
    journal.push_back(std::string(plan.name) + " level built: " + names +
                      (travelled ? " (the player arrived by travel)" : ""));
}

}  // namespace content
