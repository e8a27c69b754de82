/*
 * Describes one level as a table and builds it from that table. Each row pairs an area's time
 * window with a function that builds its scenery and, except for the travel station, one that
 * attaches its behaviour to the player, his pilot or both. The shared level builder receives the
 * table together with the player setup and the journal the areas write to. A level started on its
 * own also gets a component that hands the player the storehouse key once play begins.
 */
#include "content/levels/compound/compoundLevel.h"

#include "content/items/demoItemCatalog.h"
#include "content/levels/compound/demoAI.h"
#include "content/levels/compound/demoActions.h"
#include "content/levels/compound/demoBladeYard.h"
#include "content/levels/compound/demoBrawl.h"
#include "content/levels/compound/demoCompanion.h"
#include "content/levels/compound/demoDevices.h"
#include "content/levels/compound/demoGrabYard.h"
#include "content/levels/compound/demoHideout.h"
#include "content/levels/compound/demoLab.h"
#include "content/levels/compound/demoMelee.h"
#include "content/levels/compound/demoSaveRebuild.h"
#include "content/levels/compound/demoTurnCombat.h"
#include "content/levels/compound/demoVault.h"
#include "content/levels/compound/demoWatchPost.h"
#include "content/player/playerSetup.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/levelTravel.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/items/inventory/inventoryManager.h"

namespace content {
namespace {

using engine::Vector3;

// Puts an item in the player's inventory on its first frame, once the inventory has built its
// slots (an item added while the level is being built would be lost then).
class StartingItem : public engine::Behaviour {
  public:
    // Must be set before the first update, which is the only time it is read.
    std::string item;
    int amount = 1;
    void update() override {
        // The inventory is looked up on this component's own object, so the component belongs on
        // the player. If there is no inventory the item is skipped, with no second try.
        if (auto* inventory = sceneObject().getComponent<inventoryManager>())
            inventory->addObjectAmountToInventoryByName(item, amount);
        // Runs whether or not the item was added. Without it another key would be added every
        // frame.
        destroy(this);
    }
};

// Started on its own, the player has what the yard would have given him: the storehouse key.
void startAlone(LevelPlayer& player) {
    // The amount keeps its default, so the player gets one key.
    player.object.addComponent<StartingItem>().item = kDoorKey;
}

// The compound's travel station, east of the strip: back to the yard, or on to the outskirts
// once their station has been found.
void buildCompoundStation(std::vector<std::string>&) {
    // The 2 matches the Compound's number in the list below. The journal parameter is unused and
    // is there to fit the table's build signature.
    buildTravelStation("Compound Travel Station", Vector3(18, 0, -1.5f), kCompoundLevel, 2,
                       {{"The Yard", kCourseLevel, 1},
                        {"The Compound", kCompoundLevel, 2},
                        {"The Outskirts", kOutskirtsLevel, 3}},
                       false);
}

}  // namespace

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& compoundPlan() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Windows are in level time: the AI row runs from 232 to 265, its fight is cut off after 254,
    // and its pilot starts back at 254.5.
    static const LevelPlan plan{
        kCompoundLevel,
        2,
        Vector3(14, 0.02f, -2.5f),
        {
            {"devices", kDevicesStart, kDevicesEnd, buildDevicesArea,
             [](LevelPlayer& p) {
                 // The driver reacts to the player while the pilot's steps move him, so a row with
                 // both needs both to play out by itself.
                 addDevicesAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(devicesAreaSteps());
             }},
            {"melee", kMeleeAreaStart, kMeleeAreaEnd, buildMeleeArea,
             [](LevelPlayer& p) { addMeleeAreaDriver(p.object, p.journal); }},
            {"ai", kAIAreaStart, kAIAreaEnd, buildAIArea,
             [](LevelPlayer& p) { p.pilot.addSteps(aiAreaSteps()); }},
            {"actions", kActionsAreaStart, kActionsAreaEnd, buildActionsArea,
             [](LevelPlayer& p) {
                 // This also binds the area's keys, which has to happen before the player's input
                 // router starts, because the router reads its key groups then.
                 addActionsAreaDriver(p.object, p.journal);
                 // Driver and steps meet by position, not by a call: the pull key is pressed only
                 // within 0.5 m of the lever spot, where these steps bring the player.
                 p.pilot.addSteps(actionsAreaSteps());
             }},
            {"travel station", 0, 0, buildCompoundStation, nullptr},
            {"save rebuild", kRebuildStart, kRebuildEnd, buildSaveRebuildArea,
             addSaveRebuildDriver},
            {"vault", kVaultStart, kVaultEnd, buildVaultArea,
             [](LevelPlayer& p) {
                 addVaultAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(vaultAreaSteps());
             }},
            {"brawl", kBrawlStart, kBrawlEnd, buildBrawlArea,
             [](LevelPlayer& p) { addBrawlAreaDriver(p.object, p.pilot, p.journal); }},
            {"lab", kLabStart, kLabEnd, buildLabArea,
             [](LevelPlayer& p) {
                 addLabAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(labAreaSteps());
             }},
            {"watch post", kWatchPostStart, kWatchPostEnd, buildWatchPostArea,
             [](LevelPlayer& p) {
                 addWatchPostAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(watchPostAreaSteps());
             }},
            {"blade yard", kBladeYardStart, kBladeYardEnd, buildBladeYardArea,
             [](LevelPlayer& p) {
                 // Brawl, turn combat and companion pass the pilot to their driver instead of
                 // adding steps here.
                 addBladeYardDriver(p.object, p.journal);
                 p.pilot.addSteps(bladeYardSteps());
             }},
            {"hideout", kHideoutStart, kHideoutEnd, buildHideoutArea,
             [](LevelPlayer& p) {
                 addHideoutAreaDriver(p.object);
                 p.pilot.addSteps(hideoutAreaSteps());
             }},
            {"turn combat", kTurnCombatStart, kTurnCombatEnd, buildTurnCombatArea,
             [](LevelPlayer& p) { addTurnCombatAreaDriver(p.object, p.pilot, p.journal); }},
            {"companion", kCompanionStart, kCompanionEnd, buildCompanionArea,
             [](LevelPlayer& p) { addCompanionAreaDriver(p.object, p.pilot, p.journal); }},
            {"grab yard", kGrabYardStart, kGrabYardEnd, buildGrabYardArea,
             [](LevelPlayer& p) {
                 addGrabYardDriver(p.object, p.journal);
                 p.pilot.addSteps(grabYardSteps());
             }},
        },
        startAlone,
        kOutskirtsLevel,
        3,
    };
    return plan;
}

// The journal must outlive the level: areas keep its address and append to it during play, for
// example when a bandit falls.
void buildCompoundLevel(std::vector<std::string>& journal) {
    buildLevel(compoundPlan(), playerSetup(), journal);
}

}  // namespace content
