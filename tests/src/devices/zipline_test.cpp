// The zipline: the use hangs the player on the handle, which runs to the far end at the ride's
// speed whatever the frame rate; arriving lets go without a throw, a second use lets go with one
// whose strength follows the stick; the empty handle returns; a disconnected cable is unusable
// until it is connected and grown.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/task.h"

#include "src/devices/zipline.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// The fastest the body went along x, read right after each physics step (before the character
// controller's own step steers the body again).
class velocityProbe : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> body;
    float fastestX = 0;
    void start() override { startTask(watch()); }

  private:
    engine::Task watch() {
        while (true) {
            co_await engine::waitForFixedUpdate();
            if (body) fastestX = std::max(fastestX, body->velocity().x);
        }
    }
};

class Ziplines : public DevicesScene {
  protected:
    zipline* line = nullptr;
    electronicDevice* adapter = nullptr;
    Transform* handle = nullptr;
    Transform* pivot = nullptr;

    // A 12 m line along x from (0, 2, 1), ridden at 6 m/s; the use trigger at the near end.
    void build(bool connected = true) {
        SceneObject& o = device("Zipline", Vector3(0, 0, 1), 3);
        handle = &object("Handle").transform();
        handle->setPosition(Vector3(0, 2, 1));
        Transform& nearEnd = object("Near End").transform();
        nearEnd.setPosition(Vector3(0, 2, 1));
        Transform& farEnd = object("Far End").transform();
        farEnd.setPosition(Vector3(12, 2, 1));
        Transform& start = object("Cable Start").transform();
        start.setPosition(Vector3(0, 2.5f, 1));
        pivot = &object("Cable Pivot").transform();

        o.setActive(false);
        line = &o.addComponent<zipline>();
        line->speed = 6;
        line->minSpeed = 3;
        line->maxSpeed = 12;
        line->ziplineConnected = connected;
        line->initialPosition = &nearEnd;
        line->finalPosition = &farEnd;
        line->movingTransform = handle;
        line->middleLine = &start;
        line->middleLinePivot = pivot;
        adapter = &o.addComponent<electronicDevice>();
        adapter->useMoveCameraToDevice = true;  // each use switches the ride on or off
        adapter->sendCurrentPlayerOnEvent = true;
        adapter->setCurrentPlayerEvent.addPersistentListener(*line, &zipline::setCurrentPlayer);
        adapter->functionToUseDevice.addPersistentListener(*line, &zipline::activateZipLine);
        o.setActive(true);
        // The throw goes through the controller's body.
        motor->mainRigidbody = player->getComponent<engine::Rigidbody>();
        settle();
    }
    bool hanging() const { return player->transform().parent() == handle; }
};

TEST_F(Ziplines, TheRideRunsAtItsSpeedAndArrivalLetsGoWithoutAThrow) {
    build();
    ASSERT_EQ(selectedName(), "Zipline");
    pressUse();
    ASSERT_TRUE(line->usingZipline);
    EXPECT_TRUE(hanging());
    EXPECT_TRUE(motor->usingDevice);
    EXPECT_FALSE(motor->enabled());
    EXPECT_TRUE(player->getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(player->getComponent<engine::CapsuleCollider>()->isTrigger());
    EXPECT_FALSE(line->trigger->enabled());
    // The handle faces the far end.
    EXPECT_NEAR(handle->forward().x, 1, 1e-4f);

    step(60);  // 1 s of a 2 s ride
    EXPECT_NEAR(handle->position().x, 6, 0.25f);
    EXPECT_TRUE(hanging());
    step(62);
    EXPECT_FALSE(line->usingZipline);
    EXPECT_FALSE(hanging());
    EXPECT_FALSE(adapter->usingDevice);
    EXPECT_FALSE(motor->usingDevice);
    EXPECT_FALSE(player->getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(player->getComponent<engine::CapsuleCollider>()->isTrigger());
    EXPECT_TRUE(line->trigger->enabled());
    EXPECT_NEAR(player->transform().position().x, 12, 0.3f);
    EXPECT_FALSE(motor->lastJumpActivatedExternally);  // arriving throws nothing

    // The empty handle goes back to the near end at the same speed.
    step(130);
    EXPECT_NEAR(handle->position().x, 0, 1e-3f);
    EXPECT_FALSE(line->isHandleMoving());
}

TEST_F(Ziplines, TheRideTakesTheSameTimeAtHalfTheFrameRate) {
    build();
    pressUse();
    step(30, 1.0f / 30);
    EXPECT_NEAR(handle->position().x, 6, 0.3f);
    step(32, 1.0f / 30);
    EXPECT_FALSE(line->usingZipline);
}

TEST_F(Ziplines, ASecondUseLetsGoWithAThrowTheStickMakesStronger) {
    build();
    pressUse();
    router->manualControlActive = true;
    router->manualMovementVerticalInput = 1;
    step(30);  // forward doubles the speed in a second at most: clamped at 12
    EXPECT_GT(line->speed, 6);
    const float heldSpeed = line->speed;
    const float atX = handle->position().x;
    EXPECT_NEAR(atX, 3.2f, 0.4f);  // the ride itself keeps its speed
    router->manualControlActive = false;
    auto& probe = object("Probe").addComponent<velocityProbe>();
    probe.body = player->getComponent<engine::Rigidbody>();
    pressUse();
    EXPECT_FALSE(line->usingZipline);
    EXPECT_FALSE(hanging());
    EXPECT_TRUE(motor->lastJumpActivatedExternally);
    EXPECT_FLOAT_EQ(line->speed, 6);  // back to its own speed for the next ride
    // Thrown along the handle at twice the speed the stick had raised (the press took a frame
    // more of input, so a little more than measured).
    step(3);
    EXPECT_GE(probe.fastestX, 2 * heldSpeed - 0.5f);
    EXPECT_LE(probe.fastestX, 2 * 12 + 0.5f);
    step(120);
    EXPECT_NEAR(handle->position().x, 0, 1e-3f);
}

TEST_F(Ziplines, ADisconnectedCableIsUnusableUntilItGrowsToItsLength) {
    build(false);
    EXPECT_FALSE(line->trigger->enabled());
    EXPECT_NEAR(pivot->localScale().z, 0.5f, 1e-4f);  // from the cable's start to the near end
    line->setZiplineConnectedState(true);
    EXPECT_TRUE(line->trigger->enabled());
    EXPECT_TRUE(line->isConnecting());
    // Grows from 1 toward 12.01 * 1 + 0.5 at 5 per second.
    step(60);
    EXPECT_NEAR(pivot->localScale().z, 6, 0.2f);
    step(120);
    EXPECT_FALSE(line->isConnecting());
    EXPECT_NEAR(pivot->localScale().z,
                Vector3::distance(Vector3(0, 2.5f, 1), Vector3(12, 2, 1)) + 0.5f, 1e-3f);
}

}  // namespace
