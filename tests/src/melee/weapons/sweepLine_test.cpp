// With `showDebugDraw` the blade's capsule sweep draws its span for the developer: a red line
// from the far end back to the check point, kept for 2 s; nothing without the switch.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/debugLines.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"

namespace {

using engine::Color;
using engine::DebugLines;
using engine::Vector3;

TEST(SweepLine, TheSweepDrawsARedLineFromItsFarEndBackToTheCheckPoint) {
    for (bool draw : {true, false}) {
        SCOPED_TRACE(draw ? "drawn" : "switched off");
        engine::Engine engine;
        DebugLines::setEnabled(true);
        auto& runner =
            engine::SceneObject::create("Fighter").addComponent<grabbedObjectMeleeAttackSystem>();
        auto& weapon = engine::SceneObject::create("Sword")
                           .addComponent<grabPhysicalObjectMeleeAttackSystem>();
        auto& trigger = engine::SceneObject::create("Blade").addComponent<hitCombat>();
        // The check point 1 m up, facing the world's right; the sweep reaches 3 m along it.
        auto& check = engine::SceneObject::create("Check Point");
        check.transform().setPosition(Vector3(0, 1, 0));
        check.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
        weapon.raycastCheckTransfrom = &check.transform();
        weapon.capsuleCastDistance = 3;
        runner.currentMeleeWeapon = &weapon;
        runner.currentHitCombat = &trigger;
        runner.showDebugDraw = draw;
        runner.checkSurfacesDetectedRaycast(0.3f, true);
        if (!draw) {
            EXPECT_TRUE(DebugLines::lines().empty());
            continue;
        }
        ASSERT_EQ(DebugLines::lines().size(), 1u);
        const engine::DebugLine& line = DebugLines::lines().front();
        EXPECT_EQ(line.start, Vector3(3, 1, 0));
        EXPECT_EQ(line.end, Vector3(0, 1, 0));
        EXPECT_EQ(line.color, Color::red());
        EXPECT_FLOAT_EQ(line.duration, 2);
    }
}

}  // namespace
