// The plasma cutter: its rotor's turns, and its projectile's cut limit and fall-through to
// damage on surfaces that cannot be cut.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/meshFilter.h"
#include "engine/render/primitiveMesh.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/projectiles/plasmaCutterProjectile.h"
#include "src/combat/special/plasmaCutterSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

namespace {

// Builds rotors, targets and projectiles from small factories, then checks turn angles, damage,
// shards and the cut limit after a number of scene steps. The rotor tests call the cutter directly
// and read the angle back from the rotor's transform. The projectile tests place targets along z
// in front of a shot and let the steps carry it into them. Options set on a projectile after the
// factory returns still come before its first step.
class PlasmaScene : public testing_support::SceneFixture {
  protected:
    plasmaCutterSystem& cutter(float speed = 5) {
        engine::SceneObject& weapon = object("Plasma Cutter");
        engine::SceneObject& rotor = object("Rotor", &weapon.transform());
        auto& c = weapon.addComponent<plasmaCutterSystem>();
        c.mainRotor = &rotor.transform();
        c.rotationSpeed = speed;
        c.manualRotationAmount = 15;
        return c;
    }
    static float rotorAngle(plasmaCutterSystem& c) {
        // Euler angles are read here as 0 to 360, so a backward turn would show up as a large
        // positive number. For example 270 becomes -90 and 285 becomes -75, while 180 itself stays
        // as it is.
        float z = c.mainRotor->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    health& target(const std::string& name, Vector3 at) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        // The box is 2 wide and 0.2 deep, so a target at z = 3 is met at about z = 2.9.
        o.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.2f));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = 100;
        return h;
    }
    plasmaCutterProjectile& shot(Vector3 from) {
        engine::SceneObject& o = object("Plasma");
        o.setLayer(2);
        o.transform().setPosition(from);
        o.addComponent<engine::Rigidbody>().setUseGravity(false);
        o.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
        auto& p = o.addComponent<plasmaCutterProjectile>();
        p.abilityFunctionName = "checkObjectDetected";
        p.activateDamageOnSlice = true;
        // One damaging hit takes 10 of a target's 100 health, which leaves the 90 the damage test
        // expects.
        p.damageAmountToApplyOnSlice = 10;
        projectileInfo info;
        info.projectileWithAbility = true;
        info.projectileSpeed = 30;
        info.useRaycastCheckingOnRigidbody = true;
        // Leaves out layer 2, the projectile's own layer, so that its raycast and other shots in
        // the scene do not count as targets.
        info.targetToDamageLayer.value = ~(1 << 2);
        // The order matters: the reset comes first so that it cannot wipe the info, and
        // initialization comes last because it starts the flight from that info.
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.initializeProjectile();
        return p;
    }
};

TEST_F(PlasmaScene, TurnsAreRefusedWhileOneRunsAndAlternateBetween90And0) {
    plasmaCutterSystem& c = cutter();
    c.useFixedVerticalHorizontalRotations = true;
    int turns = 0;
    c.eventOnRotateWeapon.addListener([&] { turns++; });
    step();
    c.changeRotorRotation();
    c.changeRotorRotation();
    EXPECT_EQ(turns, 1) << "the second request comes while the first runs";
    // Enough steps for a turn at the default speed to finish; the next request would be refused if
    // it were still running.
    step(90);
    EXPECT_FALSE(c.rotating);
    EXPECT_NEAR(rotorAngle(c), 90, 0.5f);
    c.changeRotorRotation();
    step(90);
    EXPECT_NEAR(rotorAngle(c), 0, 0.5f);
}

TEST_F(PlasmaScene, AnAngleAbove360TurnsBackwardAndManualStepsAddUp) {
    plasmaCutterSystem& c = cutter();
    // 450 is one full circle more than 90, and the excess is turned the other way, so the rotor
    // ends at -90 rather than at 90.
    c.angleRotationAmount = 450;
    step();
    c.changeRotorRotation();
    step(90);
    EXPECT_NEAR(rotorAngle(c), -90, 0.5f);
    c.rotateRotorToRight();
    c.rotateRotorToRight();
    c.rotateRotorToLeft();
    // Each manual step is 15 degrees and starts from the angle reached so far: -90 + 15 + 15 - 15
    // = -75.
    EXPECT_NEAR(rotorAngle(c), -75, 0.5f);
}

TEST_F(PlasmaScene, ATurnBrokenOffDoesNotLockLaterTurns) {
    // A tenth of the default speed keeps the turn unfinished after the five steps below, so that
    // the stop really interrupts it.
    plasmaCutterSystem& c = cutter(0.5f);
    c.angleRotationAmount = 90;
    step();
    c.changeRotorRotation();
    step(5);
    c.stopChangeRotorRotation();
    EXPECT_FALSE(c.rotating);
    int turns = 0;
    // Added after the first turn began, so only the second request is counted. Had the stop left
    // the cutter marked as rotating, that request would be refused and the count would stay 0.
    c.eventOnRotateWeapon.addListener([&] { turns++; });
    c.changeRotorRotation();
    EXPECT_EQ(turns, 1);
}

TEST_F(PlasmaScene, SurfacesThatCannotBeCutTakeDamageUnlessTheyIgnoreIt) {
    health& plain = target("Plain", Vector3(0, 0, 3));
    health& shielded = target("Shielded", Vector3(5, 0, 3));
    auto& surface = shielded.sceneObject().addComponent<surfaceToSlice>();
    surface.cutSurfaceEnabled = false;
    // With cutting switched off, this flag decides whether the hit falls through to ordinary
    // damage. The plain target has no surface component at all and takes the damage.
    surface.ignoreRegularDamageIfCutSurfaceNotEnabled = true;
    shot(Vector3::zero());
    // The targets are 5 apart and 2 wide, covering x from -1 to 1 and from 4 to 6, so each shot
    // can meet only the one in front of it.
    shot(Vector3(5, 0, 0));
    step(20);
    EXPECT_EQ(plain.healthAmount, 90);
    EXPECT_EQ(shielded.healthAmount, 100);
}

// A shattering shot breaks a sliceable crate into shards that each fall with a hull of their
// own and a body; the crate is switched off.
TEST_F(PlasmaScene, AShatteringShotLeavesShardsWithHullsAndBodies) {
    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition(Vector3(0, 0, 3));
    // The box collider only gives the shot something to hit; the mesh is what supplies the
    // geometry for the shards.
    crate.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::PrimitiveMesh::get(engine::PrimitiveType::Cube));
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    crate.addComponent<surfaceToSlice>();
    plasmaCutterProjectile& p = shot(Vector3::zero());
    p.setShatterObjectActiveState(true);
    p.shatterAmount = 1;
    step(20);
    EXPECT_FALSE(crate.activeSelf());
    int shards = 0;
    for (int i = 1; i <= 8; ++i)
        if (engine::SceneObject* shard =
                engine::SceneObject::find("Crate shard " + std::to_string(i))) {
            ++shards;
            auto* hull = shard->getComponent<engine::MeshCollider>();
            // Ends the test before the hull is used through a null pointer below.
            ASSERT_NE(hull, nullptr);
            EXPECT_TRUE(hull->convex());
            EXPECT_NE(shard->getComponent<engine::Rigidbody>(), nullptr);
        }
    EXPECT_GE(shards, 2);
}

TEST_F(PlasmaScene, WithACutLimitTheProjectileFliesOnUntilTheLimit) {
    // Two sliceable panes: the cuts count, the first does not stop the flight, the second does.
    health& first = target("First", Vector3(0, 0, 3));
    health& second = target("Second", Vector3(0, 0, 6));
    health& third = target("Third", Vector3(0, 0, 9));
    for (health* h : {&first, &second, &third}) h->sceneObject().addComponent<surfaceToSlice>();
    plasmaCutterProjectile& p = shot(Vector3::zero());
    p.cutMultipleTimesActive = true;
    p.useCutLimit = true;
    p.cutLimit = 2;
    // The projectile may be destroyed during the steps, which would leave the plain reference
    // dangling. The Ref can be tested for null first, so both a destroyed and a deactivated
    // projectile pass.
    engine::Ref<plasmaCutterProjectile> ref = &p;
    step(40);
    EXPECT_TRUE(!ref || !ref->sceneObject().activeInHierarchy()) << "removed at the second cut";
    // The cutting primitives leave objects whole: no damage, no pieces.
    EXPECT_EQ(first.healthAmount, 100);
    EXPECT_EQ(third.healthAmount, 100);
}

}  // namespace
