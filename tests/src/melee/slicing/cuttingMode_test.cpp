// Cutting mode: switching it shows the panel and sets the reference point at +1.3; each cut
// sweeps the point to the other side in 2.6 / cuttingSpeed seconds, flips the particles and fires
// the cut callbacks, and cuts asked for during a sweep or outside the mode are ignored.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/sceneObject.h"
#include "src/combat/melee/slicing/cuttingModeSystem.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Vector3;

// The tests drive a cutting mode component on a hero whose panel, reference points and particles
// are plain scene objects built by hand. Calls go into the component, frames pass through step,
// and the results are read back from the scene objects, the animator's parameters and the event
// listeners. SetUp wires every reference and then runs one frame, so each test begins with the
// panel hidden and the mode off.
class CuttingMode : public testing_support::SceneFixture {
  protected:
    cuttingModeSystem* mode = nullptr;
    SceneObject* panel = nullptr;
    engine::Transform* point = nullptr;
    engine::Transform* particles = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimatorController controller;
    int cuts = 0;
    std::vector<const char*> states;

    void SetUp() override {
        SceneObject& hero = object("Hero");
        animator = &hero.addComponent<engine::Animator>();
        // The parameters are declared under the same names the tests read back, before the
        // controller is handed to the animator.
        controller.addLayer("Base");
        controller.addInt("Action ID");
        controller.addBool("Action Active Upper Body");
        controller.addFloat("Horizontal Action");
        controller.addFloat("Vertical Action");
        animator->setController(&controller);
        mode = &hero.addComponent<cuttingModeSystem>();
        mode->mainAnimator = animator;
        panel = &object("Cutting Panel", &hero.transform());
        mode->cuttingPanelGameObject = panel;
        mode->cuttingPanelTransform = &panel->transform();
        point = &object("First Reference", &panel->transform()).transform();
        mode->cuttingPanelFirstReferenceTransform = point;
        mode->cuttingPanelSecondReferenceTransform =
            &object("Second Reference", &panel->transform()).transform();
        particles = &object("Cut Particles", &hero.transform()).transform();
        mode->cutParticlesParent = particles;
        mode->eventOnCutting.addListener([this] { ++cuts; });
        mode->eventOnCuttingModeStart.addListener([this] { states.push_back("start"); });
        mode->eventOnCuttingModeEnd.addListener([this] { states.push_back("end"); });
        panel->setActive(false);
        step(1);
    }
};

TEST_F(CuttingMode, EachCutSweepsTheReferencePointToTheOtherSideOfThePanel) {
    // The mode is still off here, so this request must leave the counter at 0.
    mode->inputActivateCut();
    EXPECT_EQ(cuts, 0);

    mode->setCuttingModeActiveState(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(animator->getInteger("Action ID"), 50000);
    EXPECT_TRUE(animator->getBool("Action Active Upper Body"));
    EXPECT_NEAR(point->localPosition().x, 1.3f, 1e-5f);

    mode->inputActivateCut();
    // No frame has passed since the request, so the event and the particles' turn belong to the
    // start of the sweep, not its end.
    EXPECT_EQ(cuts, 1);
    EXPECT_TRUE(mode->cuttingInProcess);
    EXPECT_NEAR(particles->localEulerAngles().z, 180, 1e-3f);
    // A cut asked for during the sweep is ignored.
    mode->inputActivateCut();
    EXPECT_EQ(cuts, 1);
    // 2.6 m at 10 per second: done after 0.26 s.
    step(17);
    EXPECT_FALSE(mode->cuttingInProcess);
    EXPECT_NEAR(point->localPosition().x, -1.3f, 0.011f);

    // The second cut starts from the side the first one ended on, so the same call now moves the
    // point from -1.3 back to 1.3.
    mode->inputActivateCut();
    step(17);
    EXPECT_EQ(cuts, 2);
    EXPECT_NEAR(point->localPosition().x, 1.3f, 0.011f);

    mode->setCuttingModeActiveState(false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(animator->getInteger("Action ID"), 0);
    EXPECT_EQ(states, (std::vector<const char*>{"start", "end"}));
}

TEST_F(CuttingMode, ThePointAtThePanelCentreGivesTheOffsetsToTheAnimator) {
    mode->setCuttingModeActiveState(true);
    // No cut is running, so the point stays where the test puts it. At (0, 0) the animator
    // receives the offsets alone, 0.3 and 0.18.
    point->setLocalPosition(Vector3());
    step(1);
    EXPECT_NEAR(animator->getFloat("Horizontal Action"), 0.3f, 1e-5f);
    EXPECT_NEAR(animator->getFloat("Vertical Action"), 0.18f, 1e-5f);
    point->setLocalPosition(Vector3(1, 1, 0));
    step(1);
    const float h = animator->getFloat("Horizontal Action");
    const float v = animator->getFloat("Vertical Action");
    // The point (1, 1) is already about 1.41 long before any offset, yet the pair reaches the
    // animator with length 1.
    EXPECT_NEAR(h * h + v * v, 1, 1e-4f);
}
