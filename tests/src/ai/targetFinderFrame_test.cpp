// The end of the target finder's frame: the character set under its parent again once, and the
// view pivot turned back to level after a target is lost; the walk back after no enemies.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

class TargetFinderFrame : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* intruder = nullptr;

    void SetUp() override {
        auto& factions = objectWith<factionSystem>("Faction System");
        factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                                {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
        intruder = &object("Intruder");
        intruder->addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        auto& theirs = intruder->addComponent<characterFactionManager>();
        theirs.factionName = "Player";
        theirs.factionIndex = 0;
        intruder->transform().setPosition(Vector3(0, 0, 50));
    }

    // A guard of the "Bandits" looking along +z, its eyes 1.5 m up, under `parent` if given.
    findObjectivesSystem& guard(engine::Transform* parent = nullptr) {
        auto& body = object("Guard", parent);
        auto& own = body.addComponent<characterFactionManager>();
        own.factionName = "Bandits";
        own.factionIndex = 1;
        auto& eyes = object("Eyes", &body.transform());
        eyes.transform().setLocalPosition(Vector3(0, 1.5f, 0));
        auto& core = body.addComponent<findObjectivesSystem>();
        core.factionManager = &own;
        core.rayCastPosition = &eyes.transform();
        core.fovRadius = 10;
        return core;
    }
};

TEST_F(TargetFinderFrame, TheCharacterIsSetUnderItsParentAgainWithTheParentsRotationReset) {
    auto& post = object("Post");
    post.transform().setPosition(Vector3(3, 0, 0));
    post.transform().setRotation(Quaternion::euler(0, 90, 0));
    findObjectivesSystem& core = guard(&post.transform());
    core.transform().setPosition(Vector3(4, 0, 2));
    core.transform().setRotation(Quaternion::euler(0, 30, 0));
    step();
    EXPECT_LT(Quaternion::angle(post.transform().rotation(), Quaternion::identity()), 0.01f);
    EXPECT_EQ(core.transform().parent(), &post.transform());
    // The character keeps where it stands and how it faces.
    EXPECT_LT((core.transform().position() - Vector3(4, 0, 2)).magnitude(), 1e-4f);
    EXPECT_LT(Quaternion::angle(core.transform().rotation(), Quaternion::euler(0, 30, 0)), 0.01f);
    // The movable navigation target exists from the first frame, under the parent, turned like
    // the character.
    engine::Transform* spot = core.emptyTargetPositionTransform.get();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->parent(), &post.transform());
    EXPECT_LT(Quaternion::angle(spot->rotation(), core.transform().rotation()), 0.01f);
    // Once only: a later turn of the parent stays.
    post.transform().setRotation(Quaternion::euler(0, 45, 0));
    step(3);
    EXPECT_GT(Quaternion::angle(post.transform().rotation(), Quaternion::identity()), 44.0f);
}

TEST_F(TargetFinderFrame, LosingATargetTurnsTheViewPivotBackToLevel) {
    findObjectivesSystem& core = guard();
    step();
    engine::Transform& eyes = *core.rayCastPosition;
    intruder->transform().setPosition(Vector3(0, 0, 6));
    step(30);
    ASSERT_TRUE(core.onSpotted);
    EXPECT_FALSE(core.resetVerticalCameraRotationActive);
    eyes.setLocalRotation(Quaternion::euler(25, 0, 0));
    intruder->transform().setPosition(Vector3(0, 0, 60));
    int frames = 0;
    while (core.onSpotted && frames < 60) {
        step();
        ++frames;
    }
    ASSERT_FALSE(core.onSpotted);
    EXPECT_TRUE(core.checkIfReturnCompleteActive);
    step(120);
    EXPECT_FALSE(core.resetVerticalCameraRotationActive);
    EXPECT_LT(Quaternion::angle(eyes.localRotation(), Quaternion::identity()), 0.2f);
    // A pivot that turns later stays turned: the reset is over.
    eyes.setLocalRotation(Quaternion::euler(10, 0, 0));
    step(30);
    EXPECT_GT(Quaternion::angle(eyes.localRotation(), Quaternion::identity()), 9.0f);
}

TEST_F(TargetFinderFrame, WithNoEnemyLeftTheCharacterWalksBackToItsPlaceAfterASecond) {
    findObjectivesSystem& core = guard();
    auto& nav = core.sceneObject().addComponent<AINavMesh>();
    core.AINavMeshManager = &nav;
    core.attackType = findObjectivesSystem::AIAttackType::weapons;
    auto& home = object("Home");
    core.returnToPositionAfterNoEnemiesFound = true;
    core.positionToReturnAfterNoEnemiesFound = &home.transform();
    step();
    intruder->transform().setPosition(Vector3(0, 0, 6));
    step(30);
    ASSERT_TRUE(core.onSpotted);
    intruder->transform().setPosition(Vector3(0, 0, 60));
    step(30);
    ASSERT_FALSE(core.onSpotted);
    EXPECT_FALSE(core.returningToPositionActive) << "not before a second has passed";
    step(60);
    EXPECT_TRUE(core.returningToPositionActive);
    EXPECT_FALSE(core.checkIfReturnCompleteActive);
    EXPECT_EQ(core.currentPositionToReturn.get(), &home.transform());
}

}  // namespace
