// A noise sent with its gizmo flag draws its reach for the developer: four yellow lines of the
// radius from 1 m above the noise along the world's right, left, forward and back, for 2 s;
// both forms draw them, and neither without the flag.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/debugLines.h"
#include "src/combat/damage/applyDamage.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Color;
using engine::DebugLines;
using engine::Vector3;

class NoiseLines : public testing_support::SceneFixture {
  protected:
    void SetUp() override { DebugLines::setEnabled(true); }
};

TEST_F(NoiseLines, FourYellowLinesOfTheRadiusForTwoSeconds) {
    const Vector3 at(2, 0, 3);
    const Vector3 from(2, 1, 3);
    const std::vector<Vector3> ends = {Vector3(6, 1, 3), Vector3(-2, 1, 3), Vector3(2, 1, 7),
                                       Vector3(2, 1, -1)};
    for (bool closestOnly : {false, true}) {
        SCOPED_TRACE(closestOnly ? "closest only" : "every hearer");
        DebugLines::clear();
        if (closestOnly)
            applyDamage::sendNoiseSignalToClosestAI(4, at, LayerMask{~0}, 60, false, true, 0);
        else
            applyDamage::sendNoiseSignal(4, at, LayerMask{~0}, 60, false, true, 0);
        const auto& lines = DebugLines::lines();
        ASSERT_EQ(lines.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i].start, from);
            EXPECT_EQ(lines[i].end, ends[i]);
            EXPECT_EQ(lines[i].color, Color(1, 0.92156863f, 0.015686275f, 1));
            EXPECT_FLOAT_EQ(lines[i].duration, 2);
        }
    }
    DebugLines::clear();
    applyDamage::sendNoiseSignal(4, at, LayerMask{~0}, 60, false, false, 0);
    applyDamage::sendNoiseSignalToClosestAI(4, at, LayerMask{~0}, 60, false, false, 0);
    EXPECT_TRUE(DebugLines::lines().empty());
}

}  // namespace
