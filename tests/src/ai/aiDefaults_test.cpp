// The starting values of the faction records and of the navigation driver, as scene data that
// sets nothing else leaves them.
#include <gtest/gtest.h>

#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using relation = factionSystem::relationInfo::relationType;

// Adds nothing to the shared fixture. The tests create their objects through it and read the
// fields before any frame has run.
class AIDefaults : public testing_support::SceneFixture {};

TEST_F(AIDefaults, FactionRecordsAndMembership) {
    // A const object without an initializer compiles only if its type has a user-provided default
    // constructor or gives its plain members initial values, so a new bool left without one can
    // stop the build here.
    const factionSystem::factionInfo faction;
    EXPECT_TRUE(faction.Name.empty());
    EXPECT_FALSE(faction.turnToEnemyIfAttack);
    EXPECT_FALSE(faction.turnFactionToEnemy);
    EXPECT_FALSE(faction.friendlyFireTurnIntoEnemies);
    EXPECT_TRUE(faction.relationWithFactions.empty());
    const factionSystem::relationInfo r;
    EXPECT_EQ(r.relation, relation::friend_);
    // The numbers are pinned as well as the names. If the enumerators are numbered implicitly, a
    // new one placed ahead of enemy would move it from 1 to 2 and fail here.
    EXPECT_EQ(static_cast<int>(relation::enemy), 1);
    EXPECT_EQ(static_cast<int>(relation::neutral), 2);
    // The same text is expected from the member's mainManagerName below, so the two have to change
    // together.
    EXPECT_EQ(factionSystem::getMainManagerName(), "Faction System");

    auto& member = object("Member").addComponent<characterFactionManager>();
    EXPECT_TRUE(member.factionName.empty());
    // Index 0 appears here together with an empty name and no manager assigned, so 0 alone does
    // not mean that a faction has been found.
    EXPECT_EQ(member.factionIndex, 0);
    EXPECT_TRUE(member.checkForFriendlyFactionAttackers);
    EXPECT_TRUE(member.changeFactionRelationWithFriendlyAttackers);
    EXPECT_TRUE(member.currentDetectedEnemyList.empty());
    EXPECT_FALSE(member.factionManagerAssigned);
    EXPECT_EQ(member.mainManagerName, "Faction System");
    // Until its first frame the component has no transform to give, so code that asks right after
    // adding it must cope with null.
    EXPECT_EQ(member.getCharacterTransform(), nullptr);
    step();  // the first frame registers it and takes its own transform
    EXPECT_EQ(member.getCharacterTransform(), &member.transform());
}

TEST_F(AIDefaults, NavigationDriverSettings) {
    // No step() follows in this test, so the values are read before the driver has run a frame.
    auto& nav = object("Walker").addComponent<AINavMesh>();
    struct Case {
        const char* name;
        float value, expected;
    };
    // Each row copies the field's value when the table is built, next to the name that identifies
    // it in a failure. A new numeric setting needs its own row to be covered.
    const Case numbers[] = {
        {"walkSpeed", nav.walkSpeed, 1},
        {"patrolSpeed", nav.patrolSpeed, 0},
        {"maxDistanceToRecalculatePath", nav.maxDistanceToRecalculatePath, 1},
        {"updateNavMeshPositionRate", nav.updateNavMeshPositionRate, 0.5f},
        {"updateNavMeshPositionRate2_5d", nav.updateNavMeshPositionRate2_5d, 0.6f},
        {"calculatePathRate", nav.calculatePathRate, 0.5f},
        {"minDistanceToTargetNotVisibleMultiplier", nav.minDistanceToTargetNotVisibleMultiplier,
         0.5f},
        {"minDistanceToTargetNotVisibleClamp", nav.minDistanceToTargetNotVisibleClamp, 1.5f},
        {"regularJumpPower", nav.regularJumpPower, 6},
        {"maxJumpPower", nav.maxJumpPower, 15},
        {"jumpMultiplierPercentage", nav.jumpMultiplierPercentage, 0.5f},
        {"minDistanceToRunFromTarget", nav.minDistanceToRunFromTarget, 10},
        {"maxDistanceToPartnerWhenGuidingHim", nav.maxDistanceToPartnerWhenGuidingHim, 10},
        {"targetToGuideOutOfRangeLerpSpeed", nav.targetToGuideOutOfRangeLerpSpeed, 10},
        {"distanceOffsetToSetGuideBackToRange", nav.distanceOffsetToSetGuideBackToRange, 1},
        {"dynamicAvoidSpeed", nav.dynamicAvoidSpeed, 4},
        {"dynamicRaycastDistanceForward", nav.dynamicRaycastDistanceForward, 3},
        {"dynamicRaycastDistanceDiagonal", nav.dynamicRaycastDistanceDiagonal, 0.5f},
        {"dynamicRaycastDistanceSides", nav.dynamicRaycastDistanceSides, 1},
        {"dynamicRaycastDistanceAround", nav.dynamicRaycastDistanceAround, 4},
        {"minObstacleRotation", nav.minObstacleRotation, 45},
        {"mediumObstacleRotation", nav.mediumObstacleRotation, 65},
        {"maximumObstacleRotation", nav.maximumObstacleRotation, 85},
        {"navSpeed", nav.navSpeed, 1},
        {"positionOffset", nav.positionOffset, 0.1f},
    };
    // All rows share this one check, so the streamed name is what tells which setting failed.
    // EXPECT rather than ASSERT lets the remaining rows run. The comparison allows a few units of
    // float rounding, which suits values such as 0.1f.
    for (const Case& c : numbers) EXPECT_FLOAT_EQ(c.value, c.expected) << c.name;
    EXPECT_TRUE(nav.smoothSpeedWhenCloseToTarget);
    EXPECT_TRUE(nav.getClosestPositionIfTargetCantBeReached);
    EXPECT_TRUE(nav.checkOffMeshLinkJumpsEnabled);
    EXPECT_TRUE(nav.adjustJumpPowerToDistance);
    EXPECT_TRUE(nav.addAIAsPlayerPartner);
    EXPECT_TRUE(nav.useDynamicObstacleWhenTargetIsEnemyEnabled);
    EXPECT_TRUE(nav.moveToRight);
    EXPECT_FALSE(nav.showPathRenderer);
    EXPECT_EQ(nav.addAIToFriendListManagerEventName, "Add AI To Friend List Manager");
    EXPECT_EQ(nav.removeAIToFriendListManagerEventName, "Remove AI From Friend List Manager");
    const AINavMeshMoveInfo& move = nav.moveInfo();
    EXPECT_EQ(move.moveInput, engine::Vector3::zero());
    // The five flags are joined into one check, so a failure says that at least one is set but not
    // which.
    EXPECT_FALSE(move.crouchInput || move.jumpInput || move.lookAtTarget ||
                 move.strafeModeActive || move.AIEnableInputMovementOnStrafe);
}

}  // namespace
