// Two players on one screen and the player fading near the camera: the split at the split
// distance with each camera's target pulled at most half of it toward the other, the top-down
// line's angle, the merge that gives the rigs back their shared following, and the see-through
// shader swapped in within reach, kept off in first person and given back on leaving.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/camera/dynamicSplitScreenSystem.h"
#include "src/camera/playerCamera.h"
#include "src/camera/playerCullingSystem.h"
#include "src/core/managers/playerCharactersManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class SplitScreen : public testing_support::SceneFixture {
  protected:
    dynamicSplitScreenSystem* split = nullptr;
    SceneObject* one = nullptr;
    SceneObject* two = nullptr;
    playerCamera* rig1 = nullptr;
    playerCamera* rig2 = nullptr;
    engine::Camera* lens2 = nullptr;
    SceneObject* line = nullptr;

    void SetUp() override {
        one = &object("Player 1");
        two = &object("Player 2");
        // The rigs only take orders here: kept inactive, they do not run.
        SceneObject& rigs = object("Rigs");
        rigs.setActive(false);
        rig1 = &object("Rig 1", &rigs.transform()).addComponent<playerCamera>();
        rig2 = &object("Rig 2", &rigs.transform()).addComponent<playerCamera>();
        line = &object("Splitter");
        line->setActive(false);
        auto& host = object("Split Screen");
        split = &host.addComponent<dynamicSplitScreenSystem>();
        split->player1 = &one->transform();
        split->player2 = &two->transform();
        split->mainPlayerCameraManager1 = rig1;
        split->mainPlayerCameraManager2 = rig2;
        split->camera1 = &object("Camera 1").addComponent<engine::Camera>();
        lens2 = &object("Camera 2").addComponent<engine::Camera>();
        lens2->setEnabled(false);
        split->camera2 = lens2;
        split->splitter = line;
        step(1);
    }
};

TEST_F(SplitScreen, FartherThanTheSplitDistanceTheScreenSplitsAndCloserItMergesBack) {
    EXPECT_FLOAT_EQ(split->camera1->depth, 1);
    two->transform().setPosition(Vector3(4.9f, 0, 0));
    step(3);
    EXPECT_FALSE(split->maxDistanceReached);
    EXPECT_FALSE(line->activeSelf());

    two->transform().setPosition(Vector3(8, 0, 0));
    step(3);
    EXPECT_TRUE(split->maxDistanceReached);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_TRUE(lens2->enabled());
    // The midpoint is 4 m from each: the pull is held to half the split distance, 2.5 m.
    EXPECT_EQ(rig1->transform().position() + rig1->extraPositionOffset, Vector3(2.5f, 0, 0));
    EXPECT_EQ(rig2->transform().position() + rig2->extraPositionOffset, Vector3(5.5f, 0, 0));

    two->transform().setPosition(Vector3(3, 0, 0));
    step(3);
    EXPECT_FALSE(split->maxDistanceReached);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_EQ(rig1->extraPositionOffset, Vector3::zero());
    EXPECT_EQ(rig2->extraPositionOffset, Vector3::zero());
}

TEST_F(SplitScreen, ASecondPlayerLeavingWhileSplitLeavesOneWholeUnpulledView) {
    two->transform().setPosition(Vector3(8, 0, 0));
    step(3);
    ASSERT_TRUE(split->maxDistanceReached);

    // He leaves the roster: with one entry left the roster switches the split screen off.
    auto& roster = object("Roster").addComponent<playerCharactersManager>();
    playerCharactersManager::playerInfo first;
    first.playerControllerGameObject = one;
    roster.playerList = {first};
    roster.mainDynamicSplitScreenSystem = split;
    roster.enableOrDisableDynamicSplitCameraState(false, false);
    step(2);

    EXPECT_FALSE(split->enabled());
    EXPECT_FALSE(split->maxDistanceReached);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_FALSE(lens2->enabled());
    EXPECT_EQ(rig1->extraPositionOffset, Vector3::zero());
    EXPECT_EQ(rig2->extraPositionOffset, Vector3::zero());
}

TEST_F(SplitScreen, TheTopDownLineStandsUprightForPlayersSideBySide) {
    split->usingTopDownView = true;
    two->transform().setPosition(Vector3(8, 0, 0));
    step(2);
    EXPECT_NEAR(split->currentScreenRotation, 90, 1e-3f);
}

TEST_F(SplitScreen, In2_5dTheOffsetsTakeOppositeSignsOnlyWithPlayer1Above) {
    split->using2_5dView = true;
    split->movingOnXAxis = true;
    split->horizontaAxisOffset2_5d = 2;
    split->minHorizontalAxisDistanceToOffset2_5d = 20;
    struct Case {
        float height1;
        float height2;
        float offset1;  // the vertical offset each rig gets on top of its player's height
        float offset2;
    };
    // Player 1 on the left; only when it stands more than 0.5 m above player 2 do the offsets
    // take opposite signs, its own sinking. Otherwise both shrink from the full offset.
    const float shrunk = 2 * (1 - 3 * engine::Time::fixedDeltaTime());
    for (const Case& c :
         {Case{3, 0, -2, 2}, Case{0, 0, shrunk, shrunk}, Case{0, 3, shrunk, shrunk}}) {
        SCOPED_TRACE(c.height1 - c.height2);
        one->transform().setPosition(Vector3(0, c.height1, 0));
        two->transform().setPosition(Vector3(8, c.height2, 0));
        step(2);
        ASSERT_TRUE(split->maxDistanceReached);
        EXPECT_NEAR(rig1->extraPositionOffset.y, c.height1 + c.offset1, 1e-4f);
        EXPECT_NEAR(rig2->extraPositionOffset.y, c.height2 + c.offset2, 1e-4f);
    }
}

class PlayerCulling : public testing_support::SceneFixture {
  protected:
    playerCullingSystem* culling = nullptr;
    engine::Material* skin = nullptr;
    engine::Shader* standard = nullptr;
    engine::Shader* seeThrough = nullptr;
    SceneObject* camera = nullptr;

    void SetUp() override {
        standard = engine::Shader::find("Standard");
        seeThrough = engine::Shader::find("Legacy Shaders/Transparent/Diffuse");
        SceneObject& body = object("Body");
        skin = engine::Material::create(standard);
        body.addComponent<engine::MeshRenderer>().setSharedMaterial(skin);
        camera = &object("Camera");
        camera->transform().setPosition(Vector3(0, 0, -3));
        culling = &camera->addComponent<playerCullingSystem>();
        culling->playerGameObjectList = {&body};
        culling->playerTransform = &body.transform();
        culling->cameraTransform = &camera->transform();
        culling->cullingShader = seeThrough;
        step(1);
    }
};

TEST_F(PlayerCulling, WithinReachTheSeeThroughShaderComesAndLeavingGivesTheOwnBack) {
    ASSERT_EQ(culling->rendererParts.size(), 1u);
    camera->transform().setPosition(Vector3(0, 0, -0.5f));
    step(2);
    EXPECT_TRUE(culling->cullingActive);
    EXPECT_FLOAT_EQ(culling->cullingAmountToApply, 0.5f);
    EXPECT_EQ(skin->shader(), seeThrough);
    camera->transform().setPosition(Vector3(0, 0, -3));
    step(2);
    EXPECT_FALSE(culling->cullingActive);
    EXPECT_EQ(skin->shader(), standard);
}

TEST_F(PlayerCulling, InFirstPersonTheMaterialsKeepTheirShaders) {
    SceneObject& rigs = object("Rigs");
    rigs.setActive(false);
    auto& rig = object("Rig", &rigs.transform()).addComponent<playerCamera>();
    rig.firstPersonActive = true;
    culling->mainPlayerCamera = &rig;
    camera->transform().setPosition(Vector3(0, 0, -0.2f));
    step(2);
    EXPECT_FALSE(culling->cullingActive);
    EXPECT_EQ(skin->shader(), standard);
}

}  // namespace
