// Screen markers: the scene's marker records and their IDs, each player's icons over objects on
// screen and as arrows at the screen's edge, hiding by distance and height, markers reached by
// the player, the distance text and the tint that fades back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/progression/map/objectiveIconInfo.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/progression/screenObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A manager with the "Target" icon type, an 800 x 600 screen and a camera at the origin
// looking north; players stand at the camera.
class ScreenMarkersScene : public testing_support::SceneFixture {
  protected:
    // The object that issues marker IDs and holds the scene-wide list of records. The tests add
    // and remove through it, then read the results back from each player's own list.
    screenObjectivesSystem* manager = nullptr;
    engine::Camera* camera = nullptr;

    // Builds by hand the icon template that each marker's icon is made from: a root with one child
    // for the on-screen look, one for the edge arrow and one for the distance text. The size set
    // first fixes the numbers the tests expect, with the screen centre at (400, 300).
    void SetUp() override {
        engine::Screen::setSize(800, 600);
        manager = &objectWith<screenObjectivesSystem>("Screen Objectives Manager");
        SceneObject& icon = SceneObject::createTemplate("Target Icon");
        icon.addComponent<engine::RectTransform>();
        auto& parts = icon.addComponent<objectiveIconInfo>();
        SceneObject& on = SceneObject::create("On Screen", &icon.transform());
        on.addComponent<engine::RectTransform>();
        SceneObject& off = SceneObject::create("Off Screen", &icon.transform());
        off.addComponent<engine::RectTransform>();
        // The arrow starts hidden, so a new icon doesn't show both looks before its first draw.
        off.setActive(false);
        SceneObject& text = SceneObject::create("Distance", &icon.transform());
        text.addComponent<engine::RectTransform>();
        parts.onScreenIcon = &on;
        parts.offScreenIcon = &off;
        parts.iconText = &text.addComponent<engine::Text>();
        screenObjectivesSystem::objectiveIconElement type;
        type.name = "Target";
        type.iconInfoElement = &icon;
        type.changeObjectiveColors = false;
        // The list keeps a copy of the type. A test that needs another setup must change
        // objectiveIconList[0], and must do so before it adds a marker.
        manager->objectiveIconList.push_back(type);
        camera = &objectWith<engine::Camera>("Camera");
    }

    // The component is added before its HUD parent is assigned, and this order matters: a player
    // created when markers already exist meets them while it has no panel. Players created before
    // any marker have their panel by the time one is added.
    playerScreenObjectivesSystem& player(const char* name) {
        SceneObject& body = object(name);
        auto& markers = body.addComponent<playerScreenObjectivesSystem>();
        markers.player = &body.transform();
        markers.mainCamera = camera;
        // Arrows sit at this share of the half screen: 0.9 of 400 puts them 360 pixels left or
        // right of the centre.
        markers.iconOffset = 0.9f;
        // With the interval off, one step is enough for the icons to follow a move.
        markers.useScreenUpdateInterval = false;
        SceneObject& hud = object(std::string(name) + " HUD");
        hud.addComponent<engine::RectTransform>();
        markers.objectiveIconParent = &hud.transform();
        return markers;
    }

    // Places the object first and then registers it under the "Target" type. Records keep the
    // order of these calls, so a test can find a marker by index. The radius becomes the record's
    // close distance, and a negative one takes the type's default.
    SceneObject& target(const char* name, Vector3 at, float radius = 1) {
        SceneObject& t = object(name);
        t.transform().setPosition(at);
        manager->addElementToScreenObjectiveList(&t, true, radius, true, true, true, "Target",
                                                 false, engine::Color(), false, 0);
        return t;
    }
};

// The two refused adds use up IDs 0 and 1, so A, B and C get 2, 3 and 4 and the counter ends at 5.
// Code that relates IDs to list positions must allow for such gaps.
TEST_F(ScreenMarkersScene, IDsAreConsumedByEveryAddAndALatePlayerGetsEveryMarker) {
    playerScreenObjectivesSystem& first = player("First");
    SceneObject& ghost = object("Ghost");
    // No icon type has this name, so the lookup gives -1 and no record is made, yet the ID is
    // spent.
    manager->addElementToScreenObjectiveList(&ghost, true, 1, true, true, true, "Unknown", false,
                                             engine::Color(), false, 0);
    manager->addElementToScreenObjectiveList(&ghost, true, 1, true, true, true, "Unknown", false,
                                             engine::Color(), false, 0);
    EXPECT_TRUE(manager->objectiveList.empty());
    EXPECT_TRUE(
        log.contains("[MarkerDiag] screenObjectivesSystem.addElementToScreenObjectiveList "
                     "obj=Ghost iconName='Unknown' iconIndex=-1 showObjectivesActive=True "
                     "players=1"));
    // The radius of -1 asks for the type's default of 10. A is then exactly 10 units from the
    // players and still survives the 40 steps below, so standing at the close distance itself
    // doesn't count as reaching the marker.
    target("A", Vector3(0, 0, 10), -1);
    target("B", Vector3(0, 0, 20));
    target("C", Vector3(0, 0, 30));
    EXPECT_FLOAT_EQ(manager->objectiveList[0].closeDistance, 10) << "the type's default";
    ASSERT_EQ(first.objectiveList.size(), 3u);

    // A player whose HUD panel is not there yet makes no icons; its draw pass looks for the
    // panel every half second and then takes every record.
    playerScreenObjectivesSystem& late = player("Late");
    EXPECT_TRUE(late.objectiveList.empty());
    EXPECT_TRUE(
        log.contains("[MarkerDiag] playerScreenObjectivesSystem.addElementToList "
                     "NO-PANEL id=2 obj=A — HUD панель 'Screen Objectives Info' не "
                     "найдена, пропуск"));
    // 40 steps are about 0.67 s, enough for one half-second search for the panel.
    step(40);
    ASSERT_EQ(late.objectiveList.size(), 3u);
    // The late player keeps the manager's IDs and order instead of numbering its icons itself.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(late.objectiveList[i].ID, static_cast<int>(i) + 2);
    EXPECT_EQ(manager->getCurrentID(), 5);
}

// One marker for each case of the placement: in view, outside the view to one side, and behind the
// camera. The expected positions are in pixels on the 800 x 600 screen.
TEST_F(ScreenMarkersScene, IconsSitOverTheObjectOrAsArrowsOnTheScreenEdge) {
    playerScreenObjectivesSystem& markers = player("Hero");
    target("Ahead", Vector3(0, 0, 10));
    target("Right", Vector3(100, 0, 10));
    target("Behind Left", Vector3(-5, 0, -10));
    step(1);
    ASSERT_EQ(markers.objectiveList.size(), 3u);

    const auto& ahead = markers.objectiveList[0];
    EXPECT_TRUE(ahead.onScreenIcon->activeSelf());
    EXPECT_FALSE(ahead.offScreenIcon->activeSelf());
    EXPECT_EQ(ahead.iconTransform->position(), Vector3(400, 300, 0));
    EXPECT_EQ(ahead.iconText->text, "10");

    // Straight to the right: at 0.9 of the half width, level with the centre, turned -90.
    const auto& right = markers.objectiveList[1];
    EXPECT_FALSE(right.onScreenIcon->activeSelf());
    EXPECT_TRUE(right.offScreenIcon->activeSelf());
    const Vector3 r = right.iconTransform->position();
    EXPECT_NEAR(r.x, 400 + 360, 1e-3);
    EXPECT_NEAR(r.y, 300, 1e-3);
    // Euler angles are read in the range from 0 to 360, so a turn of -90 comes back as 270.
    const Vector3 turn = right.iconTransform->rotation().eulerAngles();
    EXPECT_NEAR(turn.z, 270, 1e-3);

    // Behind the camera the arrow points the way the player must turn: to the left.
    const auto& behind = markers.objectiveList[2];
    EXPECT_TRUE(behind.offScreenIcon->activeSelf());
    // A plain perspective divide mirrors points behind the camera: -5 / -10 is +0.5, which would
    // put this arrow on the right. The expected 40 holds only if that flip is undone.
    EXPECT_NEAR(behind.iconTransform->position().x, 400 - 360, 1e-3);
}

// The distance reads upright wherever the marker is: on the edge, where the arrow turns, and back
// over the object once it comes into view.
TEST_F(ScreenMarkersScene, TheDistanceStaysUprightOffScreenAndBackOnIt) {
    playerScreenObjectivesSystem& markers = player("Hero");
    SceneObject& right = target("Right", Vector3(100, 0, 10));
    step(1);
    ASSERT_EQ(markers.objectiveList.size(), 1u);
    const auto& marker = markers.objectiveList[0];
    ASSERT_TRUE(marker.offScreenIcon->activeSelf());
    // A turn of almost zero may read as slightly above 0 or slightly below 360, so both ends of
    // the range count as upright.
    const auto upright = [&] {
        return std::fabs(marker.iconText->transform().rotation().eulerAngles().z) < 1e-3f ||
               std::fabs(marker.iconText->transform().rotation().eulerAngles().z - 360) < 1e-3f;
    };
    EXPECT_TRUE(upright()) << "off screen";
    // The same icon goes from arrow to on-screen look. Whatever turn the text was given to offset
    // the arrow's must be taken back too, or the number would now lean.
    right.transform().setPosition(Vector3(0, 0, 10));
    step(1);
    ASSERT_TRUE(marker.onScreenIcon->activeSelf());
    EXPECT_TRUE(upright()) << "back on the screen";
}

// The pairs bracket each limit: the distance limit lies between 1999 and 2001, the height limit
// between 15 and 16. The raised objects stand 30 units away to keep them in front of the camera at
// a shallow angle, about 27 degrees for 15 / 30.
TEST_F(ScreenMarkersScene, MarkersHideBeyondTheirDistanceOrOnAnotherFloor) {
    playerScreenObjectivesSystem& markers = player("Hero");
    markers.hideObjectivesIfMaxDistanceReached = true;
    markers.hideObjectivesIfDifferentFloor = true;
    struct Case {
        const char* name;
        Vector3 at;
        bool shown;
    } cases[] = {
        {"Near Enough", {0, 0, 1999}, true},
        {"Too Far", {0, 0, 2001}, false},
        {"Same Floor", {0, 15, 30}, true},
        {"Floor Above", {0, 16, 30}, false},
    };
    // Markers are added in the order of the table, since the check below pairs objectiveList[i]
    // with cases[i].
    for (const Case& c : cases) target(c.name, c.at);
    step(1);
    ASSERT_EQ(markers.objectiveList.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(markers.objectiveList[i].onScreenIcon->activeSelf(), cases[i].shown)
            << cases[i].name;
}

// Only A comes close: from z = 8 the flag is 2 away, inside its radius of 3, while B stays about
// 51 away. One player's arrival must clear the manager's record and both players' lists.
TEST_F(ScreenMarkersScene, AReachedMarkerGoesForEveryPlayer) {
    playerScreenObjectivesSystem& a = player("A");
    playerScreenObjectivesSystem& b = player("B");
    b.transform().setPosition(Vector3(50, 0, 0));
    target("Flag", Vector3(0, 0, 10), 3);
    step(1);
    ASSERT_EQ(a.objectiveList.size(), 1u);
    ASSERT_EQ(b.objectiveList.size(), 1u);
    // Taken while B still lists the marker, because the entry is gone after the next step. The
    // reference turns false once the icon object is destroyed.
    const engine::Ref<SceneObject> iconOfB(&b.objectiveList[0].iconTransform->sceneObject());
    a.transform().setPosition(Vector3(0, 0, 8));
    step(1);
    EXPECT_TRUE(a.objectiveList.empty());
    EXPECT_TRUE(b.objectiveList.empty());
    EXPECT_TRUE(manager->objectiveList.empty());
    // The lists empty at once, but the icon object is only expected to be gone after one more
    // step.
    step(1);
    EXPECT_FALSE(iconOfB);
}

// The text is rewritten when the distance has moved far enough from the last written one, not from
// the last frame's. From 10.3, a move to 10.6 is too small; 10.8 is 0.5 away and is written,
// though it is only 0.2 from 10.6.
TEST_F(ScreenMarkersScene, TheDistanceTextChangesOnlyPastItsThreshold) {
    playerScreenObjectivesSystem& markers = player("Hero");
    // Registered at the player's own position, but moved away before the first step, so its radius
    // of 1 is never entered.
    SceneObject& flag = target("Flag", Vector3(0, 0, 0));
    const std::pair<float, const char*> steps[] = {
        {10.3f, "10"}, {10.6f, "10"}, {10.8f, "10"}, {11.3f, "11"}};
    float written = 0;
    for (auto [distance, shown] : steps) {
        flag.transform().setPosition(Vector3(0, 0, distance));
        step(1);
        EXPECT_EQ(markers.objectiveList[0].iconText->text, shown) << distance;
        // 10.6 is the one step that writes nothing, so lastDistance must stay at 10.3 there.
        if (distance != 10.6f) written = distance;
        EXPECT_NEAR(markers.objectiveList[0].lastDistance, written, 1e-4) << distance;
    }
}

TEST_F(ScreenMarkersScene, ATintedObjectFadesBackForAboutASecondBeforeItsMarkerGoes) {
    playerScreenObjectivesSystem& markers = player("Hero");
    // The tint belongs to the icon type and must be set before the marker is added, as the object
    // is expected to be red straight after the add.
    manager->objectiveIconList[0].changeObjectiveColors = true;
    manager->objectiveIconList[0].objectiveColor = engine::Color(1, 0, 0, 1);
    SceneObject& crate = object("Crate");
    auto& renderer = crate.addComponent<engine::MeshRenderer>();
    auto* paint = engine::Material::create(engine::Shader::find("Unlit/Color"));
    paint->setColor(engine::Color(0, 0, 1, 1));
    renderer.setSharedMaterial(paint);
    crate.transform().setPosition(Vector3(0, 0, 10));
    manager->addElementToScreenObjectiveList(&crate, false, 1, true, true, true, "Target", false,
                                             engine::Color(), false, 0);
    ASSERT_EQ(manager->objectiveList.size(), 1u);
    // A plain pointer to the material held by the record. It is read only while the record is
    // known to exist, before the steps that remove it.
    engine::Material* tinted = manager->objectiveList[0].materials[0].get();
    EXPECT_EQ(tinted->color(), engine::Color(1, 0, 0, 1));

    // Removal only starts the fade. The record and the player's icon stay until it ends: both are
    // there after 30 steps (0.5 s) and gone after 65 (about 1.08 s).
    manager->removeGameObjectFromList(&crate);
    step(30);
    EXPECT_EQ(manager->objectiveList.size(), 1u) << "kept while the colour fades";
    // The tint has no blue, so any blue here comes from the return to the original colour.
    EXPECT_GT(tinted->color().b, 0);
    EXPECT_EQ(markers.objectiveList.size(), 1u);
    step(35);
    EXPECT_TRUE(manager->objectiveList.empty());
    EXPECT_TRUE(markers.objectiveList.empty());
}

}  // namespace
