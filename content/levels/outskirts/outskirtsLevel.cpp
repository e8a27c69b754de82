/*
 * Describes the outskirts level as data and builds it from that data. The plan is a table of
 * areas, each pairing a window of the level's clock with a build function and a play function that
 * hands steps or drivers to the pilot. buildOutskirtsLevel passes the table to buildLevel along
 * with the player's set-up, then makes the vehicle catalogue. Other code can read the same table
 * through outskirtsPlan, so the windows are written down in one place.
 */
#include "content/levels/outskirts/outskirtsLevel.h"

#include "content/levels/outskirts/demoCharacterBody.h"
#include "content/levels/outskirts/demoHookSwing.h"
#include "content/levels/outskirts/demoLockedCamera.h"
#include "content/levels/outskirts/demoPauseSave.h"
#include "content/levels/outskirts/demoPowers.h"
#include "content/levels/outskirts/demoTrainingTower.h"
#include "content/levels/outskirts/demoTraversal.h"
#include "content/levels/outskirts/demoTraversalCourse.h"
#include "content/levels/outskirts/demoTraversalMoves.h"
#include "content/levels/outskirts/demoTraversalPowers.h"
#include "content/levels/outskirts/demoVehicleCamera.h"
#include "content/levels/outskirts/demoVehicleWeapons.h"
#include "content/levels/outskirts/demoVehicles.h"
#include "content/levels/outskirts/demoWardrobe.h"
#include "content/player/playerSetup.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/vehicles/vehicleCatalog.h"

namespace content {
namespace {

using engine::Vector3;

}  // namespace

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& outskirtsPlan() {
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid and later calls return the same object. The lambdas capture nothing: what an
    // area needs to play reaches it through the LevelPlayer argument, which lets one constant plan
    // serve each build of the level.
    static const LevelPlan plan{
        kOutskirtsLevel,
        3,
        Vector3(14, 0.02f, -2.5f),
        {
            {"vehicles", kVehiclesStart, kVehiclesEnd, buildVehiclesArea,
             [](LevelPlayer& p) { p.pilot.addSteps(vehiclesAreaSteps()); }},
            {"traversal", kTraversalStart, kTraversalEnd, buildTraversalArea,
             [](LevelPlayer& p) { addTraversalAreaDriver(p.object, p.pilot, p.journal); }},
            {"training tower", kTrainingTowerStart, kTrainingTowerEnd, buildTrainingTowerArea,
             [](LevelPlayer& p) { addTrainingTowerDriver(p.object, p.pilot, p.journal); }},
            // The lift and the basin rise on the strip's west end when the show starts: the
            // player first walks east, out of their way, to where the show expects him.
            {"traversal moves", kTraversalMovesStart - 6, kTraversalMovesEnd, nullptr,
             [](LevelPlayer& p) {
                 // The step starts at the same moment as this entry's window, 6 s before the
                 // show's own start. The two expressions must change together, or the walk no
                 // longer begins with the window.
                 p.pilot.addSteps({DemoPilot::walkToStep(
                     kTraversalMovesStart - 6, "run east along the strip, clear of the lift",
                     Vector3(15.5f, 0, -3), true)});
                 // Added after the walk, so the pilot receives the approach before the show's own
                 // steps.
                 addTraversalMovesDriver(p.object, p.pilot, p.journal);
             }},
            {"powers", kPowersStart, kPowersEnd, buildPowersArea,
             [](LevelPlayer& p) { addPowersAreaDriver(p.object, p.pilot, p.journal); }},
            {"pause save", kPauseSaveStart, kPauseSaveEnd, nullptr,
             [](LevelPlayer& p) {
                 // This driver takes no pilot, so the area's pilot steps are added separately on
                 // the next line.
                 addPauseSaveDriver(p.object, p.journal);
                 p.pilot.addSteps(pauseSaveSteps());
             }},
            {"character body", kCharacterBodyStart, kCharacterBodyEnd, buildCharacterBodyArea,
             [](LevelPlayer& p) { addCharacterBodyDriver(p.object, p.pilot, p.journal); }},
            {"wardrobe", kWardrobeStart, kWardrobeEnd, buildWardrobeArea,
             [](LevelPlayer& p) { addWardrobeDriver(p.object, p.pilot, p.journal); }},
            {"locked camera", kLockedCameraStart, kLockedCameraEnd, buildLockedCameraArea,
             [](LevelPlayer& p) { addLockedCameraDriver(p.object, p.pilot, p.journal); }},
            {"traversal powers", kTraversalPowersStart, kTraversalPowersEnd,
             buildTraversalPowersArea,
             [](LevelPlayer& p) { addTraversalPowersDriver(p.object, p.pilot, p.journal); }},
            {"vehicle camera", kVehicleCameraStart, kVehicleCameraEnd, buildVehicleCameraArea,
             [](LevelPlayer& p) {
                 // The area splits its play in two: a ready list of steps, then a driver that
                 // works on the pilot alone and writes nothing to the journal.
                 p.pilot.addSteps(vehicleCameraAreaSteps());
                 addVehicleCameraDriver(p.pilot);
             }},
            {"hook swing", kHookSwingStart, kHookSwingEnd, buildHookSwingArea,
             [](LevelPlayer& p) { addHookSwingDriver(p.object, p.pilot, p.journal); }},
            // The walk to the course starts 6 s before its window: the rope is 55 m east.
            {"traversal course", kTraversalCourseStart - 6, kTraversalCourseEnd,
             buildTraversalCourseArea,
             [](LevelPlayer& p) {
                 // These steps belong to the 6 s by which the entry's window was moved forward. If
                 // that lead is changed, check that the approach still fits in it.
                 p.pilot.addSteps(traversalCourseApproachSteps());
                 addTraversalCourseDriver(p.object, p.pilot, p.journal);
             }},
            {"vehicle weapons", kVehicleWeaponsStart, kVehicleWeaponsEnd, buildVehicleWeaponsArea,
             [](LevelPlayer& p) { addVehicleWeaponsDriver(p.object, p.pilot, p.journal); }},
        },
        nullptr,
        kHarbourLevel,
        4,
    };
    return plan;
}

void buildOutskirtsLevel(std::vector<std::string>& journal) {
    // The player's set-up is fetched afresh for each build, while the plan is shared between them.
    buildLevel(outskirtsPlan(), playerSetup(), journal);
    // Lists the kinds of vehicle this level asks for; an area that needs another kind has to have
    // it added here.
    buildVehicleCatalog({VehicleKind::car, VehicleKind::motorbike, VehicleKind::flyer});
}

}  // namespace content
