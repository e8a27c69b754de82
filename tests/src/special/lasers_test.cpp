// Laser beams: the weapon laser's reflection chain and its limit, the damage rate limit, laser
// devices damaging what they touch, and receivers powered only by a beam of their colour.
#include <gtest/gtest.h>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "src/combat/health/health.h"
#include "src/combat/special/weaponLaser.h"
#include "src/devices/props/laserConnector.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/laserReceiver.h"
#include "src/devices/props/refractionCube.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

namespace {

// Records what a receiver tells its target.
class Door : public engine::Behaviour {
  public:
    // Holds one entry for each call, in order, so a test can check how often the door was told
    // something as well as what it was told.
    std::vector<bool> calls;
    void setPowered(bool state) { calls.push_back(state); }
    const engine::MessageTable* messageTable() const override {
        // A receiver knows its target's method only by name, so setPowered has to be in this table
        // to be found. The table starts from Behaviour's own, which keeps the inherited messages,
        // and being static it is built once and outlives the returned pointer.
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("setPowered", &Door::setPowered);
        return &table;
    }
};

// Damage is read from the health that wall() gives its objects, and beam() aims a weapon laser
// through a camera of its own. Both return references to components that belong to scene objects,
// so they hold only as long as those objects do.
class LaserScene : public testing_support::SceneFixture {
  protected:
    health& wall(const std::string& name, Vector3 centre, Vector3 size) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(centre);
        o.addComponent<engine::BoxCollider>(size);
        health& h = o.addComponent<health>();
        // The largest loss measured here is about 60, so a target with 1000 does not run out and
        // 1000 minus its health is the whole damage.
        h.healthAmount = h.maxHealthAmount = 1000;
        return h;
    }
    // A weapon laser aimed by its own camera object.
    weaponLaser& beam(Vector3 from, Vector3 direction, int limit,
                      laserDevice::laserType type = laserDevice::laserType::refraction) {
        engine::SceneObject& view = object("Camera");
        view.transform().setPosition(from);
        view.transform().setRotation(engine::Quaternion::lookRotation(direction));
        engine::SceneObject& o = object("Weapon Laser");
        o.transform().setPosition(from);
        // The beam is drawn through this component, and the tests read its corner points from it.
        o.addComponent<engine::LineRenderer>();
        auto& laser = o.addComponent<weaponLaser>();
        laser.layer.value = ~0;
        laser.lasertype = type;
        laser.reflactionLimit = limit;
        laser.mainCameraTransform = &view.transform();
        return laser;
    }
};

TEST_F(LaserScene, ARefractionBeamBouncesUpToItsLimitAndDamagesEachSegmentsTarget) {
    // Two long walls facing each other: a beam at 45 degrees bounces between them.
    health& north = wall("North", Vector3(50, 0, 5.1f), Vector3(100, 2, 0.2f));
    // Walls 0.2 thick and centred at 5.1 and -5.1 have their inner faces at z = 5 and z = -5. From
    // the origin at 45 degrees the beam meets the north face at x = 5 and, 10 m across, the south
    // face at x = 15.
    health& south = wall("South", Vector3(50, 0, -5.1f), Vector3(100, 2, 0.2f));
    // With the limit one higher after the first frame, a limit of 3 gives four segments that end
    // north, south, north, south, so two hits on each wall. A limit of 1 gives two segments, and 0
    // gives one, which reaches the north wall alone.
    struct Case {
        int limit;
        int hitsNorth, hitsSouth;
    } cases[] = {{3, 2, 2}, {1, 1, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        // The walls serve all the cases, so their health is filled up again before each.
        north.healthAmount = south.healthAmount = 1000;
        weaponLaser& laser = beam(Vector3::zero(), Vector3(1, 0, 1).normalized(), c.limit);
        step();  // first frame: the limit grows by one
        laser.enableWeaponLaser();
        step();
        // The beam is on for a single step at 0.3 a hit, so two hits in the case of limit 3 cost a
        // wall 0.6.
        EXPECT_NEAR(1000 - north.healthAmount, 0.3f * c.hitsNorth, 1e-3f) << "limit " << c.limit;
        EXPECT_NEAR(1000 - south.healthAmount, 0.3f * c.hitsSouth, 1e-3f) << "limit " << c.limit;
        auto* line = laser.sceneObject().getComponent<engine::LineRenderer>();
        if (c.limit >= 1) {
            EXPECT_NEAR(line->getPosition(1).x, 5, 0.05f);
            EXPECT_NEAR(line->getPosition(2).x, 15, 0.1f);
        }
        laser.disableWeaponLaser();
        EXPECT_EQ(line->positionCount(), 0);
        engine::Object::destroy(laser.sceneObject());
        step();
    }
}

TEST_F(LaserScene, TheDamageRateLimitWaitsAndRestartsOnEachSwitch) {
    health& target = wall("Target", Vector3(0, 0, 5), Vector3(2, 2, 0.2f));
    weaponLaser& laser = beam(Vector3::zero(), Vector3(0, 0, 1), 1, laserDevice::laserType::simple);
    laser.useMinTimeToUseLaserDamageRate = true;
    laser.minTimeToUseLaserDamageRate = 0.5f;
    laser.laserDamageRate = 0.25f;
    step();
    laser.enableWeaponLaser();
    // 29 steps at 60 a second are about 0.48 s, just short of the minimum of 0.5 s.
    step(29);
    EXPECT_EQ(target.healthAmount, 1000) << "before the minimum time";
    step(31);  // 1 s on: damage at about 0.5 s, 0.75 s and 1 s
    // The margin lets through one hit of 0.3 more or less, since a hit due right at the end of a
    // wait may fall into the frame before or after.
    EXPECT_NEAR(1000 - target.healthAmount, 0.3f * 3, 0.31f);
    const float afterFirstRun = target.healthAmount;
    // Switched off and on with no step between, and the wait must still start again. The 20 steps
    // that follow are about 0.33 s, less than the minimum of 0.5 s but more than the damage
    // interval of 0.25 s, so a wait that had carried on would show as lost health.
    laser.disableWeaponLaser();
    laser.enableWeaponLaser();
    step(20);
    EXPECT_EQ(target.healthAmount, afterFirstRun) << "the minimum time starts again";
}

TEST_F(LaserScene, ALaserDeviceDamagesEveryFrameAndDrawsAThousandMetresIntoTheVoid) {
    health& target = wall("Target", Vector3(0, 0, 5), Vector3(2, 2, 0.2f));
    engine::SceneObject& emitter = object("Laser Device");
    emitter.addComponent<engine::LineRenderer>();
    auto& device = emitter.addComponent<laserDevice>();
    device.layer.value = ~0;
    device.canDamageEverything = true;
    device.damageAmount = 1;
    step(60);
    // One point a step for 60 steps, with room for one step in which the beam did not yet touch.
    EXPECT_NEAR(1000 - target.healthAmount, 60, 1) << "damage per frame of contact";
    auto* line = emitter.getComponent<engine::LineRenderer>();
    // The near face of a target centred at 5 and 0.2 thick is at 4.9, where the beam has to stop.
    EXPECT_NEAR(line->getPosition(1).z, 4.9f, 0.01f);
    // An inactive object no longer stops the beam, so it runs out to its full length.
    target.sceneObject().setActive(false);
    step();
    EXPECT_NEAR(line->getPosition(1).z, 1000, 0.01f);
    EXPECT_FALSE(device.hittingSurface);
}

TEST_F(LaserScene, AReceiverIsPoweredOnlyByABeamOfItsExactColour) {
    engine::SceneObject& doorObject = object("Door");
    Door& door = doorObject.addComponent<Door>();
    engine::SceneObject& receiverObject = object("Receiver");
    auto& receiver = receiverObject.addComponent<laserReceiver>();
    receiver.colorNeeded = engine::Color(1, 0, 0, 1);
    receiver.objectToConnect = &doorObject;
    receiver.activeFunctionName = "setPowered";
    // This colour differs from the needed one by 0.01 in alpha alone, which is enough to be
    // refused: alpha counts, and there is no tolerance of that size.
    receiver.laserConnected(engine::Color(1, 0, 0, 0.99f));
    EXPECT_FALSE(receiver.connected);
    EXPECT_TRUE(door.calls.empty());
    receiver.laserConnected(engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(receiver.connected);
    receiver.laserDisconnected();
    // The refused beam sent nothing, so the door hears just the connection and its end, both
    // through the one method name.
    EXPECT_EQ(door.calls, (std::vector<bool>{true, false}));
}

TEST_F(LaserScene, AWeaponBeamHoldingADeviceBeamConnectsItToAReceiver) {
    // The device shines on the player's weapon; its connector carries the beam to the receiver.
    engine::SceneObject& emitter = object("Laser Device");
    emitter.transform().setPosition(Vector3(-10, 0, 0));
    emitter.addComponent<engine::LineRenderer>();
    auto& device = emitter.addComponent<laserDevice>();
    device.layer.value = ~0;
    engine::SceneObject& connectorObject = object("Laser Connector");
    connectorObject.addComponent<engine::LineRenderer>();
    auto& connector = connectorObject.addComponent<laserConnector>();
    connector.layer.value = ~0;
    // The connector starts switched off. The hand-over has to switch it on, which is checked
    // further down.
    connectorObject.setActive(false);
    device.laserConnector = &connectorObject;

    engine::SceneObject& doorObject = object("Door");
    Door& door = doorObject.addComponent<Door>();
    engine::SceneObject& receiverObject = object("Receiver");
    receiverObject.transform().setPosition(Vector3(0, 0, 8));
    receiverObject.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    auto& receiver = receiverObject.addComponent<laserReceiver>();
    // No beam in this scene is given a colour, and the match must be exact, so the receiver asks
    // for zero in every channel, alpha included.
    receiver.colorNeeded = engine::Color(0, 0, 0, 0);
    receiver.objectToConnect = &doorObject;
    receiver.activeFunctionName = "setPowered";

    weaponLaser& laser = beam(Vector3::zero(), Vector3(0, 0, 1), 1, laserDevice::laserType::simple);
    step();
    // The weapon has to know which device shines on it, and at what point, before its beam is
    // switched on. The very next step then finds the receiver and can hand the device's beam over.
    laser.setLaserInfo(0, &emitter, Vector3(-0.5f, 0, 0));
    laser.enableWeaponLaser();
    step();
    EXPECT_TRUE(receiver.connected);
    // The door was told once. The change from weapon beam to connector must not power it a second
    // time or switch it off between.
    EXPECT_EQ(door.calls, (std::vector<bool>{true}));
    EXPECT_TRUE(device.assigned);
    EXPECT_TRUE(connectorObject.activeSelf());
    EXPECT_FALSE(laser.sceneObject().activeSelf()) << "the weapon beam hands over and goes off";
    EXPECT_EQ(connector.currentLaser.get(), &emitter);
    step();
    // The receiver's box is 1 m deep around z = 8, so its near face is 7.5 m from the connector at
    // the origin.
    EXPECT_NEAR(connector.laserDistance, 7.5f, 0.6f);
}

}  // namespace

namespace {

// A device beam caught by the player and handed on to its connector: the player stepping back a
// little toward the device stays out of the way of the connection (he stands at the catch
// point); the player walked well into the beam, or a crate pushed between, cuts it.
TEST_F(LaserScene, ACaughtBeamIsCutByWhatComesBetweenNotByTheCatchersStepBack) {
    struct Case {
        const char* what;
        float playerStep;  // metres toward the device
        bool crate;
        bool stillAssigned;
    };
    const Case cases[] = {
        {"a step back toward the device", 0.3f, false, true},
        {"walked into the beam", 2.0f, false, false},
        {"a crate between", 0.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& emitter = object("Laser Device");
        emitter.transform().setPosition(Vector3(-10, 1, 0));
        // Turned to face along x, so that the beam runs from -10 toward the catcher at 0.
        emitter.transform().setRotation(engine::Quaternion::lookRotation(Vector3(1, 0, 0)));
        emitter.addComponent<engine::LineRenderer>();
        auto& device = emitter.addComponent<laserDevice>();
        device.layer.value = ~0;
        engine::SceneObject& connectorObject = object("Laser Connector");
        connectorObject.addComponent<engine::LineRenderer>();
        auto& connector = connectorObject.addComponent<laserConnector>();
        connector.layer.value = ~0;
        connectorObject.setActive(false);
        device.laserConnector = &connectorObject;
        engine::SceneObject& catcher = object("Catcher");
        catcher.setTag("Player");
        catcher.transform().setPosition(Vector3(0, 1, 0));
        // A box 0.6 wide puts his near face at x = -0.3, where the beam lands. A step of 0.3 moves
        // that face to -0.6, still close to the catch point, while a step of 2 moves it to -2.3,
        // well inside the beam.
        catcher.addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f));
        step();
        ASSERT_TRUE(device.forceFieldEnabled) << "the beam does not rest on the catcher";
        // Handed on as the catching beam does once it reaches a receiver.
        emitter.sendMessage("assignLaser");
        connector.setCurrentLaser(&emitter);
        step();
        // The connection has to hold while nothing has moved. Otherwise the cases that expect a
        // cut would pass without anything having been cut.
        ASSERT_TRUE(device.assigned);

        catcher.transform().setPosition(Vector3(-c.playerStep, 1, 0));
        if (c.crate) {
            engine::SceneObject& crate = object("Crate");
            // Halfway along the beam and at its height of 1, clear of the device and of the
            // catcher.
            crate.transform().setPosition(Vector3(-5, 1, 0));
            crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        }
        step(3);
        EXPECT_EQ(device.assigned, c.stillAssigned);
        // The cases use the same names and places, so an object left behind could stop the next
        // case's beam. A name may have no object, as the crate has none in the first two cases, so
        // the result of find() is checked before it is used.
        for (const char* name : {"Laser Device", "Laser Connector", "Catcher", "Crate"})
            if (engine::SceneObject* o = engine::SceneObject::find(name))
                engine::SceneObject::destroy(*o);
        step();
    }
}

}  // namespace
