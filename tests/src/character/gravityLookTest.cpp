// What the player sees of the gravity power: the arrow and the cursor, the tint of the model,
// the camera shakes of a fast fall and a flight, and the spin of the model pivot with its return
// to rest on landing and on death.
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/camera/playerCamera.h"
#include "tests/src/character/gravityScene.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

class GravityLook : public GravityScene {};

}  // namespace

TEST_F(GravityLook, TheArrowShowsWhileTheNormalIsCustomAndTheCursorWhileChoosing) {
    addFloor();
    playerController& m = characterWithGravity({3, 0.02f, 4});
    engine::SceneObject& arrow = object("Arrow");
    engine::SceneObject& cursor = object("Cursor");
    gravity->arrow = &arrow;
    gravity->cursor = &cursor;
    // With the lift enabled, switching the power on first leaves the character choosing a
    // direction, which is the state the cursor check below needs. The death test at the end of the
    // file does not set this and is already searching for a surface 20 frames after the switch.
    gravity->liftToSearchEnabled = true;
    step(30);
    EXPECT_FALSE(arrow.activeSelf()) << "hidden on regular gravity from the first frame";
    // Holds if either half is false, so a cursor object that is still active passes as long as the
    // component does not count it as active.
    EXPECT_FALSE(cursor.activeSelf() && gravity->cursorActive);
    ASSERT_TRUE(m.playerOnGround);

    gravity->setGravityPowerState(true);
    step(1);
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_TRUE(cursor.activeSelf()) << "the direction is being chosen";
    step(1);
    // The arrow lies flat, looking from the world's axis toward the character.
    EXPECT_LT(Vector3::angle(arrow.transform().forward(), Vector3(3, 0, 4)), 0.5f);

    gravity->setGravityPowerState(false);
    step(1);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(cursor.activeSelf());

    // A custom normal keeps the arrow up; first person hides it.
    gravity->setNormal(Vector3(0, 0, -1));
    step(1);
    EXPECT_TRUE(arrow.activeSelf());
    // Checked with no frame in between, so the view change itself has to hide the arrow.
    gravity->changeCameraView(true);
    EXPECT_FALSE(arrow.activeSelf());
}

TEST_F(GravityLook, ThePowerTintsTheChosenSlotsAndFadesBackToWhite) {
    addFloor();
    characterWithGravity({0, 0.02f, 0});
    engine::Shader* standard = engine::Shader::find("Standard");
    auto& renderer = object("Model").addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterials(
        {engine::Material::create(standard), engine::Material::create(standard)});
    gravity->playerRenderer = &renderer;
    gravity->changeModelColor = true;
    // Entry i decides for material slot i: slot 0 takes the colour, slot 1 must keep its own.
    gravity->materialToChange = {true, false};
    gravity->powerColor = Color(0, 0.5f, 1, 1);
    step(2);
    auto slot = [&](int i) { return renderer.materials()[i]->color(); };
    const Color untouched = slot(1);

    gravity->setNormal(Vector3(0, 0, -1));
    step(70);
    // An exact comparison, so the blend has to end on the target colour and not merely come close
    // to it.
    EXPECT_EQ(slot(0), Color(0, 0.5f, 1, 1)) << "the blend reaches the colour within a second";
    EXPECT_EQ(slot(1), untouched);

    gravity->setNormal(Vector3::up());
    step(70);
    EXPECT_EQ(slot(0), Color::white());

    // A list longer than the renderer's slots tints nothing rather than reading past them.
    gravity->materialToChange = {true, false, true};
    gravity->setNormal(Vector3(0, 0, -1));
    step(70);
    // Three entries stand against two slots. Slot 0 is marked true and still stays white, so the
    // whole list is refused, not only its surplus entry.
    EXPECT_EQ(slot(0), Color::white());
}

TEST_F(GravityLook, AFastFallShakesTheCameraAndSpinsTheModelUntilTheLanding) {
    addFloor();
    characterWithGravity({0, 40, 0});
    // Needs the character and its gravity component to exist already, since it parents the pivot
    // to the one and registers it with the other.
    engine::Transform& pivot = addModelPivot();
    playerCamera& rig = objectWith<playerCamera>("Rig");
    gravity->playerCameraManager = &rig;
    gravity->randomRotationOnAirEnabled = true;
    // stepUntil gives up silently after 300 frames, so the assertion after it tells a met
    // condition from a timeout.
    stepUntil([&] { return gravity->cameraShakeActive; }, 300);
    ASSERT_TRUE(gravity->cameraShakeActive) << "a fall past 15 m/s shakes the camera";
    EXPECT_TRUE(rig.isCameraShaking());
    EXPECT_TRUE(gravity->turning);
    step(30);
    EXPECT_GT(Quaternion::angle(pivot.localRotation(), Quaternion::identity()), 1.0f)
        << "the model tumbles in the air";
    EXPECT_FALSE(gravity->searchingSurface) << "on regular gravity no surface search starts";

    stepUntil([&] { return motor->playerOnGround; }, 300);
    ASSERT_TRUE(motor->playerOnGround);
    // The shake and the spin flag must be off in the very frame that reports the ground. Only the
    // pivot's return to rest takes further frames.
    EXPECT_FALSE(gravity->cameraShakeActive);
    EXPECT_FALSE(rig.isCameraShaking());
    EXPECT_FALSE(gravity->turning);
    step(30);
    EXPECT_LT(Quaternion::angle(pivot.localRotation(), Quaternion::identity()), 0.01f)
        << "the model is back at rest about a third of a second after the landing";

    // With shakes switched off a running one stops at once.
    gravity->enableCameraShake();
    gravity->setCameraShakeCanBeUsedState(false);
    EXPECT_FALSE(rig.isCameraShaking());
    // The switch also blocks new shakes: this request must be refused.
    gravity->enableCameraShake();
    EXPECT_FALSE(rig.isCameraShaking());
}

TEST_F(GravityLook, TheSpinAxisIsDrawnFromMinusOneAndZeroAndNeverZero) {
    addFloor();
    characterWithGravity({0, 0.02f, 0});
    // A fixed seed makes the 64 draws the same on each run.
    engine::Random::initState(7);
    for (int i = 0; i < 64; ++i) {
        // A new axis is drawn only while no spin is running, so the flag is cleared before each
        // call.
        gravity->turning = false;
        gravity->rotateMeshPlayer();
        const Vector3 d = gravity->turnDirection;
        for (float c : {d.x, d.y, d.z})
            EXPECT_TRUE(c == -1 || c == 0 || (c == 1 && d == Vector3(1, 0, 0)));
        // A zero vector gives no axis to turn about. Of the eight combinations of -1 and 0 one is
        // all zero, so the check above admits (1, 0, 0) as the one vector with a positive
        // component.
        EXPECT_NE(d, Vector3::zero());
    }
    // A spin already running keeps its axis.
    const Vector3 axis = gravity->turnDirection;
    // The flag is left set from the last draw, unlike in the loop above, so these calls must not
    // draw again.
    for (int i = 0; i < 8; ++i) gravity->rotateMeshPlayer();
    EXPECT_EQ(gravity->turnDirection, axis);
}

TEST_F(GravityLook, DeathDuringAFlightEndsThePowerAndBringsTheModelToRest) {
    addFloor();
    playerController& m = characterWithGravity({0, 0.02f, 0});
    engine::Transform& pivot = addModelPivot();
    // Pitches the view 30 degrees upward, a direction of about (0, 0.5, 0.87), so the flight leads
    // away from the floor. No wall is built for it to reach, and the search is still running when
    // death comes.
    view->transform().setRotation(Quaternion::euler(-30, 0, 0));
    step(30);
    gravity->setGravityPowerState(true);
    step(20);
    ASSERT_TRUE(gravity->searchingSurface);
    EXPECT_TRUE(gravity->turning);
    EXPECT_GT(Quaternion::angle(pivot.localRotation(), Quaternion::identity()), 1.0f)
        << "the model turns feet first toward the flight";

    // The flags are read without stepping, so death has to end the search and the spin within the
    // call. The pivot then gets 30 frames to turn back.
    gravity->death(true);
    EXPECT_FALSE(gravity->searchingSurface);
    EXPECT_FALSE(gravity->isPlayerSearchingGravitySurface());
    EXPECT_FALSE(gravity->turning);
    step(30);
    EXPECT_LT(Quaternion::angle(pivot.localRotation(), Quaternion::identity()), 0.01f);
    gravity->setGravityPowerState(true);
    EXPECT_FALSE(gravity->searchingSurface) << "the power is refused while dead";
    (void)m;
}
