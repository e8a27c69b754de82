/*
 * Describes the harbour level as data and builds it. harbourPlan lists the areas with their
 * windows on the level clock, a function that builds each and one that sets up its play;
 * buildHarbourLevel gives that plan to buildLevel and then adds the vehicle catalogue. What an
 * area's play function does depends on where its driver is made: some add a driver and the pilot's
 * steps, while the water area needs only steps, because its build function has already made its
 * driver.
 */
#include "content/levels/harbour/harbourLevel.h"

#include "content/levels/harbour/demoArrowLimb.h"
#include "content/levels/harbour/demoCarDoors.h"
#include "content/levels/harbour/demoClimbWall.h"
#include "content/levels/harbour/demoDoorYard.h"
#include "content/levels/harbour/demoHarbourGate.h"
#include "content/levels/harbour/demoInventoryBench.h"
#include "content/levels/harbour/demoLookout.h"
#include "content/levels/harbour/demoPaddock.h"
#include "content/levels/harbour/demoPlatforms.h"
#include "content/levels/harbour/demoScanner.h"
#include "content/levels/harbour/demoShield.h"
#include "content/levels/harbour/demoSplitScreen.h"
#include "content/levels/harbour/demoStore.h"
#include "content/levels/harbour/demoWater.h"
#include "content/player/playerSetup.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/vehicles/vehicleCatalog.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The harbour's sign post, off the arrival strip's south-west corner, clear of the strip (x
// -6..16, z -4..-1) where every area starts and ends, and of the walks south from it.
void buildSignPost(std::vector<std::string>& journal) {
    // The post is 2 m high with its centre at y 1, so it stands on the ground. At x -7.5 and z -6
    // it is 1.5 m west and 2 m south of the strip's corner.
    SceneObject& post = SceneObject::create("Harbour Sign Post");
    post.transform().setPosition(Vector3(-7.5f, 1, -6));
    post.addComponent<engine::BoxCollider>(Vector3(0.3f, 2, 0.3f));
    journal.push_back("harbour: the sign post stands at the strip's south-west corner");
}

}  // namespace

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& harbourPlan() {
    // Made once, on the first call, and shared from then on. An area may leave out either
    // function: the sign post has nothing to play, the lookout nothing to build.
    static const LevelPlan plan{
        kHarbourLevel,
        4,
        Vector3(14, 0.02f, -2.5f),
        {
            {"sign post", 0, 0, buildSignPost, nullptr},
            {"gate", kHarbourGateStart, kHarbourGateEnd, buildHarbourGateArea,
             [](LevelPlayer& p) { addHarbourGateDriver(p.object, p.pilot, p.journal); }},
            {"paddock", kPaddockStart, kPaddockEnd, buildPaddockArea,
             [](LevelPlayer& p) {
                 // The pilot gets its walks first and is then handed to the driver, which works
                 // with the same pilot.
                 p.pilot.addSteps(paddockAreaSteps());
                 addPaddockDriver(p.object, p.pilot);
             }},
            {"store", kStoreStart, kStoreEnd, buildStoreArea,
             [](LevelPlayer& p) {
                 addStoreDriver(p.object, p.journal);
                 p.pilot.addSteps(storeAreaSteps());
             }},
            {"lookout", kLookoutStart, kLookoutEnd, nullptr,
             [](LevelPlayer& p) { addLookoutDriver(p.object, p.journal); }},
            {"scanner grounds", kScannerStart, kScannerEnd, buildScannerArea, playScannerArea},
            {"shield", kShieldStart, kShieldEnd, buildShieldArea, playShieldArea},
            {"door yard", kDoorYardStart, kDoorYardEnd, buildDoorYardArea, playDoorYardArea},
            {"platforms", kPlatformsStart, kPlatformsEnd, buildPlatformsArea,
             [](LevelPlayer& p) {
                 addPlatformsAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(platformsAreaSteps());
             }},
            {"water", kWaterStart, kWaterEnd, buildWaterArea,
             [](LevelPlayer& p) { p.pilot.addSteps(waterAreaSteps()); }},
            {"climbing wall", kClimbWallStart, kClimbWallEnd, buildClimbWallArea,
             playClimbWallArea},
            {"car doors", kCarDoorsStart, kCarDoorsEnd, buildCarDoorsArea,
             [](LevelPlayer& p) { p.pilot.addSteps(carDoorsAreaSteps()); }},
            {"arrow in a limb", kArrowLimbStart, kArrowLimbEnd, buildArrowLimbArea,
             [](LevelPlayer& p) {
                 addArrowLimbDriver(p.object, p.journal);
                 p.pilot.addSteps(arrowLimbAreaSteps());
             }},
            {"inventory bench", kInventoryBenchStart, kInventoryBenchEnd, buildInventoryBenchArea,
             [](LevelPlayer& p) {
                 addInventoryBenchDriver(p.object, p.journal);
                 p.pilot.addSteps(inventoryBenchSteps());
             }},
            {"split screen", kSplitScreenStart, kSplitScreenEnd, buildSplitScreenArea,
             playSplitScreenArea},
        },
        nullptr,
        kDepotLevel,
        5,
    };
    // The reference stays valid after the call because the plan is static.
    return plan;
}

void buildHarbourLevel(std::vector<std::string>& journal) {
    // The journal is passed on to the areas' build functions, and the water area's driver keeps
    // its address, so it must live as long as the level's objects.
    buildLevel(harbourPlan(), playerSetup(), journal);
    // These vehicles are built in addition to those the areas make for themselves, such as the
    // boat, the craft and the board in the water area.
    buildVehicleCatalog({VehicleKind::car, VehicleKind::flyer, VehicleKind::hoverboard,
                         VehicleKind::boat, VehicleKind::wolf});
}

}  // namespace content
