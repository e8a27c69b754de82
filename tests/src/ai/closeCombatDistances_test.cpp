// The decision core's close-combat distances and its sight-ray origin, as a custom body with
// values of its own sets them: a new distance is also the original that a wide target's extra
// distance is added to and that switching the extra off returns to; the sight-ray origin moves
// to the body's height and back to where it was on start.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class CloseCombatDistances : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* core = nullptr;
    engine::Transform* eyes = nullptr;

    void SetUp() override {
        auto& character = object("Bandit");
        auto& pivot = engine::SceneObject::create("Eyes", &character.transform());
        pivot.transform().setLocalPosition(Vector3(0, 1.6f, 0.1f));
        eyes = &pivot.transform();
        core = &character.addComponent<findObjectivesSystem>();
        core->rayCastPosition = eyes;
        core->minDistanceToCloseCombat = 1.5f;
        core->minDistanceToMelee = 2;
        step(1);
    }
};

TEST_F(CloseCombatDistances, ANewDistanceIsTheOriginalForTheExtraDistance) {
    core->setNewMinDistanceToCloseCombat(0.9f);
    core->setNewMinDistanceToMelee(2.4f);
    EXPECT_FLOAT_EQ(core->minDistanceToCloseCombat, 0.9f);
    EXPECT_FLOAT_EQ(core->minDistanceToMelee, 2.4f);

    core->setExtraMinDistanceState(true, 0.5f);
    EXPECT_FLOAT_EQ(core->minDistanceToCloseCombat, 1.4f);
    EXPECT_FLOAT_EQ(core->minDistanceToMelee, 2.9f);
    core->setExtraMinDistanceState(false, 0.5f);
    EXPECT_FLOAT_EQ(core->minDistanceToCloseCombat, 0.9f);
    EXPECT_FLOAT_EQ(core->minDistanceToMelee, 2.4f);

    core->setNewMinDistanceToEnemyUsingCloseCombat(0.7f);
    EXPECT_FLOAT_EQ(core->minDistanceToEnemyUsingCloseCombat, 0.7f);
}

TEST_F(CloseCombatDistances, TheSightRayOriginMovesToTheBodysHeightAndBack) {
    core->setRayCastPositionOffsetValue(0.8f);
    EXPECT_EQ(eyes->localPosition(), Vector3(0, 0.8f, 0));
    core->setRayCastPositionOffsetValue(2.25f);
    EXPECT_EQ(eyes->localPosition(), Vector3(0, 2.25f, 0));
    core->setOriginalRayCastPositionOffsetValue();
    EXPECT_EQ(eyes->localPosition(), Vector3(0, 1.6f, 0.1f));

    // Without a sight-ray origin both do nothing.
    core->rayCastPosition = nullptr;
    core->setRayCastPositionOffsetValue(3);
    core->setOriginalRayCastPositionOffsetValue();
    EXPECT_EQ(eyes->localPosition(), Vector3(0, 1.6f, 0.1f));
}

}  // namespace
