/*
 * Checks the engine-wide quality, screen, frame rate and fog settings, and the meshes a skinned
 * renderer bakes or draws. The settings are reached through static calls and keep their values
 * between calls, so the steps inside a test build on each other and their order matters. The
 * skinning tests work out vertex positions by hand and also confirm that the shared mesh is left
 * as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/render/frameRate.h"
#include "engine/render/mesh.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderSettings.h"
#include "engine/render/screen.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class SettingsTest : public testing_support::SceneFixture {};

TEST_F(SettingsTest, QualityLevelBringsItsOwnValues) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Very Low", "Low", "Medium",
                                                                  "High", "Very High", "Ultra"}));
    EXPECT_EQ(QualitySettings::getQualityLevel(), 3);
    QualitySettings::setShadows(ShadowQuality::HardOnly);
    QualitySettings::setShadowDistance(80);
    // Shadows and distance were set by hand just above, so reading level 0's values afterwards
    // proves that the level overwrote them.
    QualitySettings::setQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    // The level's own shadow values replace what was set before.
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 15.0f);
    EXPECT_EQ(shadowQualityName(QualitySettings::shadows()), "Disable");

    // Without expensive changes the anti-aliasing waits for a later change that allows them.
    QualitySettings::setQualityLevel(5, false);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    // The shadows already come from level 5, but anti-aliasing still has level 0's value because
    // the second argument was false. The next call passes true, and level 4's own value arrives.
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    QualitySettings::setQualityLevel(4, true);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);

    // Levels run from 0 to 5, so 9 is clamped to the last one. The log is compared whole, which
    // also shows that the earlier calls gave no warning.
    QualitySettings::setQualityLevel(9);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 5);
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"QualitySettings.setQualityLevel: quality level 9 is "
                                       "outside 0..5; using 5"});
    QualitySettings::setVSyncCount(0);
    // A sample count of 3 is not kept: it reads back as 2.
    QualitySettings::setAntiAliasing(3);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(QualitySettings::antiAliasing(), 2);
    FrameRate::setTargetFrameRate(60);
    EXPECT_EQ(FrameRate::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(FrameRate::targetFrameSeconds(60.0f), 1.0f / 60.0f);
}

TEST_F(SettingsTest, ScreenChangesAreAnnounced) {
    std::vector<std::string> seen;
    // Each notice is recorded as size and orientation number, so the list at the end shows how
    // many changes were announced, in what order and with what values.
    int id = Screen::addChangeListener([&](const ScreenChange& c) {
        seen.push_back(std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                       std::to_string(int(c.orientation)));
    });
    Screen::setResolution(1280, 720, true, 120);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution().width, 1280);
    EXPECT_EQ(Screen::currentResolution().refreshRate(), 120);
    Screen::setResolution(1280, 720, true);  // no change: no notice
    Screen::setResolution(800, 600, false);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution().width, 1280);   // the display keeps its mode
    Screen::setOrientation(ScreenOrientation::Portrait);  // turns the surface
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 800);
    // A zero width is refused with a log message and no notice, so the size stays at 600x800.
    Screen::setResolution(0, 600, false);
    // Removed before the next change of size, so 320x200 must not appear in the recorded list.
    Screen::removeChangeListener(id);
    Screen::setSize(320, 200);
    EXPECT_EQ(seen, (std::vector<std::string>{"1280x720 3", "800x600 3", "600x800 1"}));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Screen.setResolution: size 0x600 refused"});

    Screen::setOrientation(ScreenOrientation::AutoRotation);
    Screen::setAutorotateToPortrait(false);
    Screen::rotateDevice(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::rotateDevice(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    // Going from portrait to landscape swaps the sides, as the opposite turn did above, so the
    // 320x200 surface now measures 200x320. The safe area covers all of it.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 200, 320));
}

TEST_F(SettingsTest, ScreenDpiRefusesValuesThatAreNotPositive) {
    Screen::setDpi(326.0f);
    // NaN is in the list because every ordered comparison with it is false, so a plain test for
    // `<= 0` would let it through. Each bad value adds one log entry.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) Screen::setDpi(bad);
    EXPECT_EQ(Screen::dpi(), 326.0f);
    EXPECT_EQ(log.entries().size(), 3u);
}

TEST_F(SettingsTest, FreshEngineStartsFromTheDefaults) {
    // Other tests here change the screen size, so finding the defaults shows that such changes do
    // not carry over from one test's engine to the next.
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FALSE(RenderSettings::current().fog);
    RenderSettings::current().fog = true;
    RenderSettings::current().fogMode = FogMode::Linear;
    RenderSettings::current().fogEndDistance = 100;
    // Linear fog is (end - distance) / (end - start). With the start left at 0, that is (100 - 75)
    // / 100 = 0.25, the share of the object's own colour that remains.
    EXPECT_FLOAT_EQ(RenderSettings::current().fogFactor(75), 0.25f);
}

TEST_F(SettingsTest, BakeMeshFollowsTheBones) {
    Mesh& mesh = engine.createAsset<Mesh>("Arm");
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    mesh.setTriangles({0, 1, 2});
    BoneWeight lower, upper, half;
    lower.weight0 = 1;
    upper.boneIndex0 = 1;
    upper.weight0 = 1;
    half.boneIndex0 = 0;
    half.boneIndex1 = 1;
    half.weight0 = half.weight1 = 0.5f;
    // One entry per vertex, in vertex order: the bottom follows bone 0, the top bone 1, and the
    // middle takes half of each.
    mesh.setBoneWeights({lower, half, upper});
    // Bone 1 sits at y = 2 in the bind pose.
    mesh.setBindposes({Matrix4x4::identity(), Matrix4x4::translate({0, -2, 0})});

    SceneObject& body = object("Body");
    SceneObject& root = object("Root", &body.transform());
    SceneObject& tip = object("Tip", &root.transform());
    tip.transform().setLocalPosition({0, 2, 0});
    SkinnedMeshRenderer& skin = body.addComponent<SkinnedMeshRenderer>();
    skin.setSharedMesh(&mesh);
    // The order must match the bind poses, since a vertex's bone index picks from both lists.
    skin.bones = {&root.transform(), &tip.transform()};

    tip.transform().setLocalPosition({3, 2, 0});  // the tip bone moves 3 along x
    Mesh& baked = engine.createAsset<Mesh>("Baked");
    skin.bakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 3);
    EXPECT_EQ(baked.vertices()[0], Vector3(0, 0, 0));
    // Bone 1's matrix is its pose times its bind pose: a move by (3, 2, 0) after one by (0, -2,
    // 0), which leaves (3, 0, 0). Bone 0 has not moved, so the middle vertex at (0, 1, 0) gets
    // half of that and lands at x = 1.5, while the top one gets all of it.
    EXPECT_EQ(baked.vertices()[1], Vector3(1.5f, 1, 0));
    EXPECT_EQ(baked.vertices()[2], Vector3(3, 2, 0));
    // Baking fills in the target's geometry but keeps its name.
    EXPECT_EQ(baked.name(), "Baked");
    EXPECT_EQ(mesh.vertices()[2], Vector3(0, 2, 0));
}

TEST_F(SettingsTest, BlendShapeWeightsMorphTheDrawnMeshBeforeSkinning) {
    Mesh& mesh = engine.createAsset<Mesh>("Face");
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setTriangles({0, 1, 2});
    EXPECT_FALSE(mesh.addBlendShape({"Bad", {{1, 0, 0}}, {}})) << "one offset per vertex";
    // The refused shape takes no index, so Smile is 0 and Wide is 1.
    ASSERT_TRUE(mesh.addBlendShape({"Smile", {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}}, {}}));
    ASSERT_TRUE(mesh.addBlendShape({"Wide", {{-1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {}}));
    EXPECT_EQ(mesh.getBlendShapeIndex("Wide"), 1);
    EXPECT_EQ(mesh.getBlendShapeIndex("Frown"), -1);
    EXPECT_EQ(mesh.getBlendShapeName(0), "Smile");

    SceneObject& head = object("Head");
    SkinnedMeshRenderer& skin = head.addComponent<SkinnedMeshRenderer>();
    skin.setSharedMesh(&mesh);
    EXPECT_EQ(skin.drawnMesh(), &mesh) << "no weight set";
    // Weights are percentages. Half of Smile's (0, 2, 0) lifts vertex 2 from y = 1 to y = 2, and
    // Wide at 100 moves vertices 0 and 1 by their full offsets.
    skin.setBlendShapeWeight(0, 50);
    skin.setBlendShapeWeight(1, 100);
    skin.setBlendShapeWeight(7, 100);  // no such shape: ignored
    EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(0), 50);
    EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(7), 0);
    Mesh* drawn = skin.drawnMesh();
    ASSERT_NE(drawn, &mesh);
    EXPECT_EQ(drawn->vertices()[0], Vector3(-1, 0, 0));
    EXPECT_EQ(drawn->vertices()[1], Vector3(2, 0, 0));
    EXPECT_EQ(drawn->vertices()[2], Vector3(0, 2, 0));
    EXPECT_EQ(mesh.vertices()[2], Vector3(0, 1, 0)) << "the shared mesh is untouched";

    // Each change of weight is a new revision of the drawn copy, so it is uploaded again.
    const auto revision = drawn->revision();
    skin.setBlendShapeWeight(0, 0);
    // The same copy is refilled rather than replaced, so the pointer alone cannot reveal a change;
    // the higher revision does.
    ASSERT_EQ(skin.drawnMesh(), drawn);
    EXPECT_GT(drawn->revision(), revision);
    EXPECT_EQ(drawn->vertices()[2], Vector3(0, 1, 0));
    Mesh& baked = engine.createAsset<Mesh>("Baked");
    skin.bakeMesh(baked);
    // Baking includes the shapes: Wide is still at 100, so vertex 1 goes from x = 1 to x = 2.
    EXPECT_EQ(baked.vertices()[1], Vector3(2, 0, 0));
    // With every weight back at zero no copy is needed, and the renderer draws the shared mesh
    // itself again.
    skin.setBlendShapeWeight(1, 0);
    EXPECT_EQ(skin.drawnMesh(), &mesh);
}

}  // namespace
