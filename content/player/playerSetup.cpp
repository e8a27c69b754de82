#include "content/player/playerSetup.h"

#include "content/characters/characterWiring.h"
#include "content/player/playerActionRunner.h"
#include "content/player/playerAppearance.h"
#include "content/player/playerBodyIK.h"
#include "content/player/playerCameraEffects.h"
#include "content/player/playerCameraKeys.h"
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
#include "content/player/playerPickupIcons.h"
#include "content/player/playerPowers.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSave.h"
#include "content/player/playerSkillsMenu.h"
#include "content/player/playerSurvival.h"
#include "content/player/playerTraversal.h"
#include "content/player/playerTurnCombat.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/player/playerWeapons.h"
#include "content/player/playerWeaponsWheel.h"
#include "content/scenes/demoMenus.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;

LevelPlayer makePlayer(const LevelPlan& plan, std::vector<std::string>& journal) {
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
    // Before the pause menu: its game manager asks the sections to load a travel's save as it
    // is created, the travel stations' among them (they wait for the level's set-up to end).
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
    addPlayerPickupIcons(player);
    addPlayerPhotos(player);
    addPlayerConsole(player, addPlayerCameraEffects(player));
    // The keys every level gives the player's own moves and the map's zoom, then the touch
    // buttons of the player's actions.
    addLevelMovementKeys(player);
    addPlayerCameraKeys(player);
    addPlayerTraversalJumps(player);
    // The mouse wheel on his weapons, powers and held object, once their groups are in place.
    addPlayerWheelKeys(player);
    addLevelMapZoomKeys(player);
    // The actions that levers, seats and his own gestures send him.
    addPlayerActionRunner(player);
    addLevelTouchButtons();
    // The buttons of what he uses for a while, shown while he uses it.
    addPlayerUseTouchButtons(player);
    // Last: the HUD parts made above make up the group the vehicles and the pause hub switch.
    linkPlayerHud(player);
    addPlayerHudReporter(player, journal);
    return LevelPlayer{player, pilot, journal};
}

void completePlayer(LevelPlayer& player) {
    completeCharacterWiring(player.object);
    // Every area has given him what it gives (weapons, items, devices) and set out its
    // elements: the save sections load the level's slot now, or set their parts up afresh.
    releasePlayerSaveSections(player.object);
}

}  // namespace

const LevelPlayerSetup& playerSetup() {
    static const LevelPlayerSetup setup{makePlayer, completePlayer};
    return setup;
}

}  // namespace content
