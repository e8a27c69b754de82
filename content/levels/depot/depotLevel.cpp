/*
 * Describes the depot as one table of areas and builds the level from it. buildDepotLevel passes
 * the table and the player's setup to buildLevel, then has the vehicles built. Windows and
 * functions come from the area headers, so an area's timing is changed there. A build function
 * receives just the journal; whatever needs the player or the pilot belongs in the play function.
 */
#include "content/levels/depot/depotLevel.h"

#include "content/levels/depot/depotArmoury.h"
#include "content/levels/depot/depotBarrelYard.h"
#include "content/levels/depot/depotBoxingRing.h"
#include "content/levels/depot/depotFittingShop.h"
#include "content/levels/depot/depotLoadingBay.h"
#include "content/levels/depot/depotPatrolYard.h"
#include "content/levels/depot/depotSlipway.h"
#include "content/levels/depot/depotTestTrack.h"
#include "content/scenes/demoPilot.h"

#include "content/player/playerSetup.h"
#include "content/scenes/levelBuilder.h"
#include "content/vehicles/vehicleCatalog.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The depot's yard reaches past the level's shared ground (100 m square) to its outer strips.
void buildYardGround(std::vector<std::string>& journal) {
    SceneObject& yard = SceneObject::create("Depot Yard Ground");
    yard.transform().setPosition(Vector3(0, -0.5f, 0));
    // One metre high and centred at y -0.5, the box has its top face at y 0; 200 m a side spans
    // -100..100 on x and z, beyond the strips' outer edge at 95.
    yard.addComponent<engine::BoxCollider>(Vector3(200, 1, 200));
    journal.push_back("depot: the yard's ground reaches 100 m out from the strip");
}

}  // namespace

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& depotPlan() {
    // Made on the first call and kept, so the returned reference stays valid. The yard ground has
    // a null play function: it has nothing to drive.
    static const LevelPlan plan{
        kDepotLevel,
        5,
        Vector3(0, 0.02f, 0),
        {
            {"yard ground", 0, 0, buildYardGround, nullptr},
            {"armoury", kDepotArmouryStart, kDepotArmouryEnd, buildDepotArmouryArea,
             playDepotArmouryArea},
            {"boxing ring", kBoxingRingStart, kBoxingRingEnd, buildBoxingRingArea,
             playBoxingRingArea},
            {"patrol yard", kPatrolYardStart, kPatrolYardEnd, buildPatrolYardArea,
             playPatrolYardArea},
            {"loading bay", kLoadingBayStart, kLoadingBayEnd, buildLoadingBayArea,
             [](LevelPlayer& p) { addLoadingBayDriver(p.object, p.pilot, p.journal); }},
            {"slipway", kSlipwayStart, kSlipwayEnd, buildSlipwayArea,
             [](LevelPlayer& p) {
                 addSlipwayDriver(p.object, p.pilot, p.journal);
                 // The slipway's pilot steps are queued here, apart from its driver, whereas the
                 // loading bay's driver adds its walks as it runs.
                 p.pilot.addSteps(slipwayAreaSteps());
             }},
            {"barrel yard", kBarrelYardStart, kBarrelYardEnd, buildBarrelYardArea,
             playBarrelYardArea},
            {"fitting shop", kFittingShopStart, kFittingShopEnd, buildFittingShopArea,
             playFittingShopArea},
            {"test track", kTestTrackStart, kTestTrackEnd, buildTestTrackArea, playTestTrackArea},
        },
    };
    return plan;
}

void buildDepotLevel(std::vector<std::string>& journal) {
    buildLevel(depotPlan(), playerSetup(), journal);
    // Vehicles have no row in the plan, so they need this call of their own.
    buildVehicleCatalog({VehicleKind::motorbike, VehicleKind::car, VehicleKind::hoverboard});
}

}  // namespace content
