// Bullet time (its scales and physics step, the timed forms, the pause menu's suspension) and
// slowing objects (the speed messages, the tint and its return, the end of the slow-down).
#include <gtest/gtest.h>

#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/powers/timeControl/slowObject.h"
#include "src/powers/timeControl/slowObjectsColor.h"
#include "src/powers/timeControl/timeBullet.h"
#include "tests/support/sceneFixture.h"

namespace {

class BulletTime : public testing_support::SceneFixture {
  protected:
    timeBullet* clock = nullptr;
    void SetUp() override {
        clock = &objectWith<timeBullet>("Bullet Time");
        clock->timeBulletEnabled = true;
        step();
    }
};

TEST_F(BulletTime, ToggleScalesTimeAndThePhysicsStep) {
    // The physics step shrinks by the same factor as time, 0.02 * 0.1 = 0.002, so physics still
    // runs 50 steps per real second.
    clock->inputActivateBulletTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.002f);
    clock->inputActivateBulletTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    // With input disabled the toggle is ignored, so the scale stays at the 1 left by the second
    // toggle.
    clock->setTimeBulletByInputEnabledState(false);
    clock->inputActivateBulletTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(BulletTime, TimedFormHoldsTheScaleForItsRealDuration) {
    clock->activateTimeBulletXSeconds(2, 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    // At a scale of 0.25 these frames are only 0.45 s of game time. A timer on scaled time would
    // need 8 real seconds, so the next checks prove that it counts real ones.
    step(108);  // 1.8 real seconds
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    // This makes 126 frames, 2.1 s, just past the duration.
    step(18);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(clock->timeBulletActivated);
}

TEST_F(BulletTime, SwitchedOffTheSetFormsChangeNothing) {
    clock->timeBulletEnabled = false;
    // All three ways in are tried with the feature off: the two that take a scale of 0.3 and the
    // plain activation.
    clock->setBulletTimeState(true, 0.3f);
    clock->setTimeValues(true, 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    clock->activateTime();
    EXPECT_FALSE(clock->timeBulletActivated);
}

TEST_F(BulletTime, PauseSuspendsOnceAndResumesOnce) {
    clock->activateTime();
    clock->disableTimeBullet();
    // The second call finds bullet time already off. It must not overwrite the memory that it was
    // running, or closing the menu would not bring it back.
    clock->disableTimeBullet();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(clock->previouslyActivated);
    clock->reActivateTime();
    clock->reActivateTime();  // the memory was used by the first
    step(2);
    EXPECT_TRUE(clock->timeBulletActivated);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // Unlike the pause form, this one leaves nothing to resume, so the call after it has no
    // effect.
    clock->disableTimeBulletTotally();
    clock->reActivateTime();
    step(2);
    EXPECT_FALSE(clock->timeBulletActivated);
}

TEST_F(BulletTime, PausedGameIgnoresTheToggle) {
    // A scale of 0 stands for the paused game. Activation has to be refused, since setting 0.1
    // would make time run again behind the pause.
    engine::Time::setTimeScale(0);
    step();
    clock->activateTime();
    EXPECT_FALSE(clock->timeBulletActivated);
}

// A receiver of the speed messages that writes them down.
class speedReceiver : public engine::Behaviour {
  public:
    std::vector<std::string> lines;
    // std::to_string writes six decimals, hence the expected "reduced 0.200000".
    void setReducedVelocity(float value) { lines.push_back("reduced " + std::to_string(value)); }
    void setNormalVelocity() { lines.push_back("normal"); }
    void setCanMoveAIState(bool state) { lines.push_back(state ? "move" : "stop"); }
    void setOverrideAnimationSpeedActiveState(bool state) {
        lines.push_back(state ? "anim override" : "anim regular");
    }
    // Messages arrive by name, so each string here must match the name the sender uses. The table
    // is built on the first call and then shared by all receivers, which works because it holds
    // member functions and no object.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable()
                .add("setReducedVelocity", &speedReceiver::setReducedVelocity)
                .add("setNormalVelocity", &speedReceiver::setNormalVelocity)
                .add("setCanMoveAIState", &speedReceiver::setCanMoveAIState)
                .add("setOverrideAnimationSpeedActiveState",
                     &speedReceiver::setOverrideAnimationSpeedActiveState);
        return &table;
    }
};

class Slowing : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* target = nullptr;
    slowObject* slow = nullptr;
    speedReceiver* receiver = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    void SetUp() override {
        target = &object("Bandit");
        slow = &target->addComponent<slowObject>();
        receiver = &target->addComponent<speedReceiver>();
        mesh = &target->addComponent<engine::MeshRenderer>();
        auto* red = engine::Material::create(engine::Shader::find("Unlit/Color"));
        red->setColor(Color(1, 0, 0, 1));
        auto* green = engine::Material::create(engine::Shader::find("Unlit/Color"));
        green->setColor(Color(0, 1, 0, 1));
        // Two slots with different colours show that each one gets its own colour back, not one
        // colour for the whole mesh.
        mesh->setSharedMaterials({red, green});
        step();
    }
    // Reads the renderer's current materials, where the tint appears. The slot is not checked and
    // must be 0 or 1 here.
    Color colorOf(int slot) { return mesh->materials()[static_cast<size_t>(slot)]->color(); }
};

TEST_F(Slowing, SlowDownTintsHoldsFadesAndEnds) {
    slow->customSlowObjectsColor = Color(0, 0, 1, 1);
    slow->activateStateAffected(6, 0.2f);
    // The message goes out within the call itself, before any frame has run.
    EXPECT_EQ(receiver->lines, (std::vector<std::string>{"reduced 0.200000"}));
    step(61);  // a little over a second: fully blue
    EXPECT_EQ(colorOf(0), Color(0, 0, 1, 1));
    EXPECT_EQ(colorOf(1), Color(0, 0, 1, 1));
    step(240);  // 5 s: fading back
    // After 301 frames the 6 s are not over, so the tinting component must still be on the object.
    ASSERT_NE(target->getComponent<slowObjectsColor>(), nullptr);
    // Now 361 frames have passed. The end restores the colours, sends a single "normal" and
    // removes the tinting component, so a later slow-down can start from the true colours.
    step(60);  // past 6 s: both back to their own colours, normal speed
    EXPECT_EQ(colorOf(0), Color(1, 0, 0, 1));
    EXPECT_EQ(colorOf(1), Color(0, 1, 0, 1));
    EXPECT_EQ(receiver->lines, (std::vector<std::string>{"reduced 0.200000", "normal"}));
    EXPECT_EQ(target->getComponent<slowObjectsColor>(), nullptr);
}

TEST_F(Slowing, AVerySlowValueAlsoStopsTheCharacter) {
    int reduced = 0, regular = 0;
    slow->eventOnReducedSpeed.addListener([&] { ++reduced; });
    slow->eventOnRegularSpeed.addListener([&] { ++regular; });
    slow->useSlowObjectColor = false;
    // At 0.05 the character is also told to stop and to override its animation speed; the 0.2 of
    // the test above sent only the speed.
    slow->activateStateAffected(1, 0.05f);
    step(70);
    // The end undoes all three messages in the order they were sent: speed, movement, animation.
    EXPECT_EQ(receiver->lines,
              (std::vector<std::string>{"reduced 0.050000", "stop", "anim override", "normal",
                                        "move", "anim regular"}));
    EXPECT_EQ(colorOf(0), Color(1, 0, 0, 1));  // no tint
    EXPECT_EQ(reduced, 1);
    EXPECT_EQ(regular, 1);
}

TEST_F(Slowing, CustomSpeedReplacesTheSourcesValue) {
    slow->useCustomSlowSpeed = true;
    slow->customSlowSpeed = 0.5f;
    slow->activateStateAffected(1, 0.2f);
    // The 0.2 passed by the source never reaches the receiver; the object's own 0.5 does.
    EXPECT_EQ(receiver->lines.front(), "reduced 0.500000");
}

}  // namespace
