// The filled shape of an image: how much of the rectangle it covers and on which side.
#include <gtest/gtest.h>

#include "engine/ui/imageFill.h"

using namespace engine;

namespace {

// Area and centroid of a fan (centre first) in unit coordinates.
struct Cover {
    float area = 0;
    Vector2 centroid;
};
Cover cover(const std::vector<Vector2>& fan) {
    Cover c;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], d = fan[i + 1];
        const float t = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        c.area += t;
        c.centroid = c.centroid + (a + b + d) * (t / 3);
    }
    if (c.area > 0) c.centroid = c.centroid / c.area;
    return c;
}

}  // namespace

TEST(ImageFill, CoversTheRightShareOnTheRightSide) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount, area;
        Vector2 centroid;  // (-1, -1): not checked
    } cases[] = {
        {M::Horizontal, 0, true, 0.25f, 0.25f, {0.125f, 0.5f}},
        {M::Horizontal, 1, true, 0.25f, 0.25f, {0.875f, 0.5f}},
        {M::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
        // From the bottom, clockwise on screen: the first quarter is the bottom left.
        {M::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
        {M::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}},
        {M::Radial360, 2, true, 0.5f, 0.5f, {0.75f, 0.5f}},
        {M::Radial360, 1, true, 0.75f, 0.75f, {-1, -1}},
        {M::Radial360, 3, false, 1.0f, 1.0f, {0.5f, 0.5f}},
        // About the bottom-left corner: half the sweep is the triangle under the diagonal when
        // counter-clockwise (from the bottom edge up), above it when clockwise.
        {M::Radial90, 0, false, 0.5f, 0.5f, {2 / 3.0f, 1 / 3.0f}},
        {M::Radial90, 0, true, 0.5f, 0.5f, {1 / 3.0f, 2 / 3.0f}},
        {M::Radial90, 2, true, 1.0f, 1.0f, {0.5f, 0.5f}},
        // About the middle of the bottom edge, clockwise from the left: half is the left half.
        {M::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
        {M::Radial180, 0, true, 0.25f, 0.125f, {-1, -1}},
    };
    for (const Case& c : cases) {
        const Cover got = cover(ImageFill::fan(c.method, c.origin, c.clockwise, c.amount));
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin
                                        << " clockwise " << c.clockwise << " amount " << c.amount);
        EXPECT_NEAR(got.area, c.area, 1e-4);
        if (c.centroid.x >= 0) {
            EXPECT_NEAR(got.centroid.x, c.centroid.x, 1e-3);
            EXPECT_NEAR(got.centroid.y, c.centroid.y, 1e-3);
        }
    }
}

TEST(ImageFill, NothingFilledGivesNoShape) {
    EXPECT_TRUE(ImageFill::fan(Image::FillMethod::Radial360, 0, true, 0).empty());
    EXPECT_TRUE(ImageFill::fan(Image::FillMethod::Horizontal, 0, true, -1).empty());
    EXPECT_TRUE(ImageFill::fan(Image::FillMethod::Radial90, 7, false, NAN).empty());
    // Out-of-range amounts are clamped; out-of-range origins wrap.
    EXPECT_NEAR(cover(ImageFill::fan(Image::FillMethod::Radial180, 5, true, 3)).area, 1, 1e-4);
}
