// Floating objects in water: voxel buoyancy through the physics layer, density rules and their
// guards, external requests, the wind state and the underwater passenger.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/core/physics/FloatingObject.h"
#include "src/core/physics/simpleWaterSurfaceSystem.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/core/physics/windOnObjectState.h"
#include "tests/support/sceneFixture.h"

namespace {

// Counts the hooks that water vehicles fill.
class countingFloatingObject : public FloatingObject {
  public:
    int stateChecks = 0;
    std::vector<bool> enterOrExit;
    void checkObjectStateOnWater() override { ++stateChecks; }
    void checkObjectStateOnWaterEnterOrExit(bool state) override { enterOrExit.push_back(state); }
};

// gtest builds a new fixture for each TEST_F, so no test sees the water, boxes or log of another
// one.
class BuoyancyTest : public testing_support::SceneFixture {
  protected:
    // Filled by SetUp before the test body runs. The component belongs to the Water object, so the
    // fixture only borrows it.
    simpleWaterSurfaceSystem* water = nullptr;

    void SetUp() override {
        SceneObject& waterObject = object("Water");
        water = &waterObject.addComponent<simpleWaterSurfaceSystem>();
    }

    // A unit box with its body, floating in nothing yet.
    countingFloatingObject& box(Vector3 position, float density = 0.75f, float mass = 1) {
        // The collider and the body are linked by hand before the box is returned, since entering
        // a water measures the one and pushes the other. No test may call setWaterVolumeState
        // before these links are set.
        SceneObject& o = object("Box");
        o.transform().setPosition(position);
        auto& collider = o.addComponent<engine::BoxCollider>(Vector3::one());
        auto& body = o.addComponent<Rigidbody>();
        body.setMass(mass);
        auto& floating = o.addComponent<countingFloatingObject>();
        floating.mainCollider = &collider;
        floating.mainRigidbody = &body;
        floating.density = density;
        return floating;
    }
};

TEST_F(BuoyancyTest, AFloatingBoxSettlesAtTheWaterlineOfItsDensity) {
    // A box of density d floats with the fraction d of its height under water: its centre
    // rests 0.5 - d above the surface.
    for (float density : {0.25f, 0.5f, 0.75f}) {
        // At density 0.25 a quarter of the unit height is under water: the bottom lies at -0.25
        // and the centre at 0.25. At 0.75 the centre ends at -0.25.
        auto& floating = box({0, 0, 0}, density);
        // Without damping the box would keep bobbing around its waterline. 2000 steps of 0.02 are
        // 40 seconds, long enough for both the height and the speed to settle.
        floating.dragInWater = 2;
        floating.setWaterVolumeState(water, true);
        step(2000, 0.02f);
        const Vector3 p = floating.transform().position();
        EXPECT_NEAR(p.y, 0.5f - density, 0.03f) << "density " << density;
        EXPECT_NEAR(floating.mainRigidbody->velocity().magnitude(), 0, 0.05f);
        // Each density starts at the origin, so the old box is destroyed and a step is run before
        // the next one is placed there.
        engine::Object::destroy(&floating.sceneObject());
        step();
    }
}

TEST_F(BuoyancyTest, ABoxDroppedIntoAWaterVolumeEntersItAndFloats) {
    // Height 4 around a centre at -2 puts the top of the volume at y = 0, level with the surface
    // the box is expected to float on.
    auto& volume = water->sceneObject().addComponent<engine::BoxCollider>(Vector3(10, 4, 10),
                                                                          Vector3(0, -2, 0));
    volume.setIsTrigger(true);
    // A unit box at 0.6 has its bottom at 0.1, just clear of the volume, so the entry has to come
    // from the fall and not from an overlap at the start.
    auto& floating = box({0, 0.6f, 0}, 0.5f);
    floating.useEventsOnEnterExitWater = true;
    int entered = 0;
    floating.eventonEnterWater.addListener([&] { ++entered; });

    // The box bobs at the surface before it rests, yet the entry event may come only once.
    step(900);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(floating.objectOnWaterActive);
    EXPECT_NEAR(floating.transform().position().y, 0, 0.03f);
    // The damping has blended half way toward the water damping.
    EXPECT_NEAR(floating.mainRigidbody->drag(), 0.5f, 0.05f);
}

TEST_F(BuoyancyTest, TheGridHasRoundedPointsPerAxisAndKeepsThoseInsideTheCollider) {
    struct Case {
        float size;
        int voxels;
    };
    // The points per axis are 1 / size, rounded: 0.5 gives 2, so 8 voxels; 0.4 gives 2.5, which
    // ends at 2 as well; 0.3 gives 3.33, so 3 and 27 voxels; 0.25 gives 4, so 64.
    for (Case c : {Case{0.5f, 8}, Case{0.4f, 8}, Case{0.3f, 27}, Case{0.25f, 64}}) {
        auto& floating = box({0, 5, 0});
        // The size has to be set before the water is entered, because that call builds the grid
        // and later entries reuse it.
        floating.normalizedVoxelSize = c.size;
        floating.setWaterVolumeState(water, true);
        EXPECT_EQ(floating.voxelsLength, c.voxels) << "size " << c.size;
        engine::Object::destroy(&floating.sceneObject());
        step();
    }
}

TEST_F(BuoyancyTest, AVoxelSizeOutsideItsRangeIsReplacedWithAWarning) {
    auto& zero = box({0, 5, 0});
    zero.normalizedVoxelSize = 0;
    zero.setWaterVolumeState(water, true);
    EXPECT_EQ(zero.voxelsLength, 8);
    EXPECT_TRUE(log.contains(
        "WARNING: the voxel size 0.000000 of Box is outside (0.031250, 1]; 0.500000 is used"));

    // A size that is positive but too small comes out at 32 points per axis, the count that
    // belongs to 1 / 32 = 0.03125. Taken as given, 0.001 would ask for 1000 points per axis and a
    // thousand million voxels.
    auto& fine = box({5, 5, 0});
    fine.normalizedVoxelSize = 0.001f;
    fine.setWaterVolumeState(water, true);
    EXPECT_EQ(fine.voxelsLength, 32 * 32 * 32);
}

TEST_F(BuoyancyTest, ThePushOfAVoxelFollowsItsDepthUnderTheSurface) {
    // Voxels of a unit box at 0.5 are 0.5 high: fully pushed half a voxel height below the
    // level, not at all half a voxel height above it.
    auto& floating = box({0, 0, 0}, 0.5f);
    floating.mainRigidbody->setUseGravity(false);
    floating.mainRigidbody->setIsKinematic(false);
    // Buoyancy is on only around the single update of each case below, so the drag that is read
    // belongs to that position alone.
    floating.applyBuoyancyActive = false;
    floating.setWaterVolumeState(water, true);
    // Two points per axis put the voxel centres 0.25 above and below the centre of the box, four
    // in each layer.
    ASSERT_EQ(floating.voxelsLength, 8);
    // Gravity is taken from the water: 2 m g in total when fully under.
    EXPECT_NEAR(floating.maxBuoyancyForce.y, 2 * 9.81f, 1e-3);

    struct Case {
        float centreY;
        float drag;  // the submerged fraction, read through the blended damping
    };
    // With a water drag of 1 and a dry drag of 0, the blended drag is the submerged fraction
    // itself.
    floating.dragInWater = 1;
    // For a centre at -0.125 the upper layer lies at 0.125, halfway between no push (0.25) and the
    // level, and counts 0.25; the lower one lies at -0.375 and counts 1. The mean is 0.625. At 0
    // the layers count 0 and 1, which gives 0.5.
    for (Case c : {Case{0, 0.5f}, Case{-0.5f, 1}, Case{0.5f, 0}, Case{-0.125f, 0.625f}}) {
        floating.transform().setPosition({0, c.centreY, 0});
        floating.applyBuoyancyActive = true;
        // The update is called directly and no physics step runs, so the box stays exactly where
        // the case put it.
        floating.updateBuoyancy();
        floating.applyBuoyancyActive = false;
        EXPECT_NEAR(floating.mainRigidbody->drag(), c.drag, 1e-4) << "centre " << c.centreY;
    }
}

TEST_F(BuoyancyTest, DensityChangesAreClampedOnlyWithAMaximum) {
    auto& floating = box({0, 5, 0});
    // Without a maximum neither bound applies, and even a negative density is taken as it is.
    floating.setNewDensity(-5);
    EXPECT_EQ(floating.getDensity(), -5);
    floating.maxDensity = 2;
    floating.minDensity = 0.5f;
    floating.setNewDensity(-5);
    EXPECT_EQ(floating.getDensity(), 0.5f);
    // 0.5 + 10 is 10.5, which the maximum brings down to 2.
    floating.addOrRemoveDensity(10);
    EXPECT_EQ(floating.getDensity(), 2);
    // Before any entry the original density is 0.
    floating.maxDensity = 0;
    // The minimum of 0.5 is still set, but with the maximum back at 0 it does not lift the result.
    floating.setOriginalDensity();
    EXPECT_EQ(floating.getDensity(), 0);
}

// The full push is m g / density: at 0 that would be infinite, and at -1 it would point downward.
// Both densities have to end in a zero push instead.
TEST_F(BuoyancyTest, ADensityOfZeroOrBelowGivesNoPushInsteadOfAnEndlessOne) {
    for (float density : {0.0f, -1.0f}) {
        auto& floating = box({0, 0, 0}, density);
        floating.setWaterVolumeState(water, true);
        EXPECT_EQ(floating.maxBuoyancyForce, Vector3::zero());
        step(30);
        // It sinks as a stone would, with finite values throughout.
        EXPECT_LT(floating.transform().position().y, -0.3f);
        EXPECT_TRUE(std::isfinite(floating.mainRigidbody->velocity().y));
        engine::Object::destroy(&floating.sceneObject());
        step();
    }
    EXPECT_TRUE(log.contains(
        "WARNING: the density 0.000000 of Box is not positive, so the water does not push it"));
}

// The box gets a collider but no mesh, so there is no volume to divide its mass by. The set value
// of 0.6 also becomes the original density, the one setOriginalDensity goes back to.
TEST_F(BuoyancyTest, ADensityFromAMeshWithoutVolumeKeepsTheSetDensity) {
    auto& floating = box({0, 5, 0}, 0.6f);
    floating.calculateDensity = true;
    floating.setWaterVolumeState(water, true);
    EXPECT_EQ(floating.density, 0.6f);
    EXPECT_EQ(floating.originalDensity, 0.6f);
    EXPECT_TRUE(log.contains(
        "WARNING: the mesh volume of Box is not positive, so its density is kept at 0.600000"));
}

// The base class reports no gravity, so there is nothing to float on. The task still runs and
// calls the hook, which lets a subclass react to such a water.
TEST_F(BuoyancyTest, TheBaseWaterGivesNoVoxelsAndOnlyTheHookRuns) {
    waterSurfaceSystem& plain = object("Plain Water").addComponent<waterSurfaceSystem>();
    auto& floating = box({0, 0, 0});
    floating.setWaterVolumeState(&plain, true);
    EXPECT_EQ(floating.voxelsLength, 0);
    EXPECT_EQ(floating.gravityForce, Vector3::zero());
    step(5);
    EXPECT_GT(floating.stateChecks, 0);
    EXPECT_EQ(floating.enterOrExit, std::vector<bool>{true});
}

TEST_F(BuoyancyTest, ASecondWaterKeepsTheVoxelsAndTheDryDampingAndRunsOneTask) {
    auto& floating = box({0, 0, 0});
    // The drag is set before the first entry because that entry records it as the dry value. By
    // the second entry the body may already carry a blended drag, and recording that one would
    // lose the 0.2.
    floating.mainRigidbody->setDrag(0.2f);
    floating.setWaterVolumeState(water, true);
    // A copy is kept, since a reference would follow the member and compare it with itself.
    const std::vector<Vector3> voxels = floating.voxels;
    simpleWaterSurfaceSystem& other = object("Other").addComponent<simpleWaterSurfaceSystem>();
    floating.setWaterVolumeState(&other, true);
    EXPECT_EQ(floating.mainWaterSurfaceSystem.get(), &other);
    EXPECT_EQ(floating.voxels, voxels);
    EXPECT_EQ(floating.initialDrag, 0.2f);

    // One task: one hook call per physics step (plus the two first steps at entry).
    floating.stateChecks = 0;
    step(1, 0.02f);
    EXPECT_EQ(floating.stateChecks, 1);

    // Leaving clears the water and ends the task, so the steps that follow make no hook call.
    floating.setWaterVolumeState(&other, false);
    EXPECT_FALSE(floating.mainWaterSurfaceSystem);
    floating.stateChecks = 0;
    step(3, 0.02f);
    EXPECT_EQ(floating.stateChecks, 0);
}

TEST_F(BuoyancyTest, ExternalRequestsWaitForBuoyancyAndAZeroAxisRotationIsDropped) {
    auto& floating = box({0, 0, 0}, 0.5f);
    floating.mainRigidbody->setUseGravity(false);
    floating.setWaterVolumeState(water, true);
    floating.applyBuoyancyActive = false;
    // A rotation about a zero axis has no direction. It is still held as a request, then used up
    // without turning the box once buoyancy is on.
    floating.updateExternalRotationForces(30, Vector3::zero(), Vector3::zero());
    floating.updateBuoyancy();
    EXPECT_TRUE(floating.externalRotationForceActive);  // waits while buoyancy is off

    floating.applyBuoyancyActive = true;
    floating.updateBuoyancy();
    EXPECT_FALSE(floating.externalRotationForceActive);
    EXPECT_EQ(floating.transform().rotation(), Quaternion::identity());

    // The box sits at the origin, 1 to the left of the pivot (1, 0, 0). A quarter turn about up
    // carries the offset (-1, 0, 0) to (0, 0, 1), so the box ends at (1, 0, 1).
    floating.updateExternalRotationForces(90, Vector3::up(), Vector3(1, 0, 0));
    floating.updateBuoyancy();
    EXPECT_NEAR(floating.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(floating.transform().position().z, 1, 1e-4);
}

TEST(WindOnObjectStateTest, NoWindIsReportedWhileNoneIsDetected) {
    // This test does without the fixture, so it needs an engine of its own, built before the first
    // object is created.
    engine::Engine engine;
    auto& wind = SceneObject::create("Boat").addComponent<windOnObjectState>();
    wind.windDirection = Vector3::forward();
    wind.windForce = 4;
    EXPECT_EQ(wind.getwindDirection(), Vector3::zero());
    EXPECT_EQ(wind.getWindForce(), 0);
    wind.setWindDetectedState(true);
    EXPECT_EQ(wind.getwindDirection(), Vector3::forward());
    EXPECT_EQ(wind.getWindForce(), 4);
    // With detection disabled the state is frozen: the request to clear it is ignored and the wind
    // stays detected.
    wind.windDetectEnabled = false;
    wind.setWindDetectedState(false);
    EXPECT_TRUE(wind.isWindDetected());
}

TEST_F(BuoyancyTest, APassengerHearsWhenItsCameraGoesUnderAndComesOut) {
    // The volume spans y = -2 to 2, so the camera is under water at 1 and 0 and out of it at 5 and
    // 3.
    auto& swimBox = object("Swim Volume").addComponent<engine::BoxCollider>(Vector3(4, 4, 4));
    swimBox.setIsTrigger(true);
    Transform& camera = object("Camera").transform();
    camera.setPosition({0, 5, 0});
    auto& passenger = objectWith<vehiclePassengerUnderwater>("Passenger");
    passenger.mainCameraTransform = &camera;
    passenger.useEventsOnUnderwaterStateChange = true;
    std::vector<std::string> calls;
    passenger.eventOnCameraUnderWaterStart.addListener([&] { calls.push_back("under"); });
    passenger.eventOnCameraUnderWaterEnd.addListener([&] { calls.push_back("out"); });
    passenger.eventOnStartUnderWater.addListener([&] { calls.push_back("start"); });
    passenger.eventOnEndUnderwater.addListener([&] { calls.push_back("end"); });

    passenger.setCurrentSwimTrigger(&swimBox);
    passenger.setVehiclePassengerUnderwaterState(true);
    step(2, 0.02f);
    camera.setPosition({0, 1, 0});
    step(2, 0.02f);
    camera.setPosition({0, 3, 0});
    step(2, 0.02f);
    camera.setPosition({0, 0, 0});
    step(2, 0.02f);
    // The camera is still under at this point, so its "out" has to be told before the closing
    // "end".
    passenger.setVehiclePassengerUnderwaterState(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "under", "out", "under", "out", "end"}));

    // Switched off silently, nothing is told.
    calls.clear();
    passenger.setVehiclePassengerUnderwaterState(true);
    step(2, 0.02f);
    passenger.disableVehiclePassengerUnderwaterStateWithoutCallingEvents();
    // The first check runs as the state switches on, before its callback list.
    EXPECT_EQ(calls, (std::vector<std::string>{"under", "start"}));
    EXPECT_FALSE(passenger.cameraBelowWater);
}

}  // namespace
