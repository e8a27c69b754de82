// The damage overlay: the opacity follows the health lost up to its cap, waits after the last
// hit, fades and switches off; with attacker entries, one per attacker, each a marker over an
// attacker in view or an arrow toward one out of view.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "src/combat/health/damageScreenSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Drives a damageScreenSystem by hand and reads its state back after a measured stretch of game
// time. A test reports a hit through one of the two setDamageDirection methods, with the health
// lowered beforehand where opacity matters, and the frames stepped afterwards do the fading and
// the placing of icons. The expected times and opacities are worked out from the speeds and the
// wait set in the fixture, so a change there moves them.
class DamageScreen : public CombatScene {
  protected:
    // The component goes on the health's own object, which is also its player. The image's object
    // starts switched off, so finding it active later means the overlay switched it on. The
    // camera, the icons and the direction switches are left for a test to set.
    damageScreenSystem& overlay(health& h) {
        SceneObject& screen = object("Damage Screen");
        auto& image = screen.addComponent<engine::Image>();
        screen.setActive(false);
        auto& d = h.sceneObject().addComponent<damageScreenSystem>();
        d.damageScreenEnabled = true;
        d.damageColor = engine::Color(1, 0, 0, 0);
        d.fadeToDamageColorSpeed = 2;
        d.fadeToTransparentSpeed = 0.5f;
        d.timeToStartToHeal = 3;
        d.damageScreen = &screen;
        d.damageImage = &image;
        d.healtManager = &h;
        d.player = &h.sceneObject();
        return d;
    }
    // The clock is read again after each frame, so a call can overrun by part of a frame, and zero
    // seconds steps nothing.
    void stepSeconds(float s) {
        const float end = engine::Time::time() + s;
        while (engine::Time::time() < end) step();
    }
};

TEST_F(DamageScreen, OpacityFollowsTheHealthLostUpToTheCap) {
    struct Case {
        // Out of 100, health 40 means 60% lost and opacity 0.6; health 80 means 20% lost and 0.2.
        float health;
        float settles;
    } cases[] = {{40, 0.6f}, {80, 0.2f}};
    for (const Case& c : cases) {
        health& h = target(100, {0, 0, 0}, "Player");
        damageScreenSystem& d = overlay(h);
        step();
        h.healthAmount = c.health;
        d.setDamageDirectionWithDamageScreen(nullptr);
        // At 2 a second, reaching 0.6 takes 0.3 s, and 2.5 s is still inside the 3 s wait, so the
        // settled value is read before any fading out.
        stepSeconds(2.5f);
        EXPECT_NEAR(d.damageImage->color.a, c.settles, 0.02f) << c.health;
        EXPECT_TRUE(d.damageScreen->activeSelf());
    }
}

TEST_F(DamageScreen, FadesAfterTheWaitAndSwitchesOff) {
    health& h = target(100, {0, 0, 0}, "Player");
    damageScreenSystem& d = overlay(h);
    step();
    // 70% is lost here, yet 0.6 is expected below: this is the hit that goes past the cap.
    h.healthAmount = 30;
    d.setDamageDirectionWithDamageScreen(nullptr);
    stepSeconds(2.9f);
    EXPECT_TRUE(d.wounding);
    EXPECT_NEAR(d.damageImage->color.a, 0.6f, 0.02f);
    // Three seconds after the hit the fade starts: 0.6 at 0.5 a second lasts 1.2 s.
    stepSeconds(0.3f);
    EXPECT_TRUE(d.healWounds);
    // About 3.9 s after the hit the fade has run for 0.9 s: 0.6 - 0.45 leaves 0.15. The last 0.4 s
    // then passes its end at 4.2 s.
    stepSeconds(0.7f);
    EXPECT_TRUE(d.damageScreen->activeSelf());
    EXPECT_LT(d.damageImage->color.a, 0.3f);
    stepSeconds(0.4f);
    EXPECT_FALSE(d.damageScreen->activeSelf());
    EXPECT_FALSE(d.healWounds);
}

TEST_F(DamageScreen, OneEntryPerAttackerAndGoneAttackersAreDropped) {
    health& h = target(100, {0, 0, 0}, "Player");
    damageScreenSystem& d = overlay(h);
    d.showAllDamageDirections = true;
    d.showDamageDirection = true;
    SceneObject& bandit = object("Bandit");
    SceneObject& other = object("Other");
    step();
    d.setDamageDirectionWithoutDamageScreen(&bandit);
    // A second hit from the same attacker reuses its entry, so three calls make two entries.
    d.setDamageDirectionWithoutDamageScreen(&bandit);
    d.setDamageDirectionWithoutDamageScreen(&other);
    EXPECT_EQ(d.enemiesDamageList.size(), 2u);
    SceneObject::destroy(other);
    step(3);
    // Without a camera no entry can be placed; a gone attacker is dropped at the next step.
    EXPECT_EQ(d.enemiesDamageList.size(), 0u);
}

TEST_F(DamageScreen, AnAttackerInViewGetsAMarkerAndOutOfViewAnArrowTowardIt) {
    health& h = target(100, {0, 0, 0}, "Player");
    damageScreenSystem& d = overlay(h);
    d.showAllDamageDirections = true;
    d.showDamageDirection = true;
    d.showDamagePositionWhenEnemyVisible = true;
    // Far longer than the few frames stepped below, so the fade cannot start while the cases run.
    d.timeToStartToHeal = 100;
    // The camera at the origin looks along +Z; the overlay works in screen pixels.
    d.mainCamera = &object("Camera").addComponent<engine::Camera>();
    d.damageDirectionIcon = &object("Arrow");
    d.damagePositionIcon = &object("Marker");
    SceneObject& bandit = object("Bandit");
    bandit.transform().setPosition({0, 0, 10});
    step();
    d.setDamageDirectionWithoutDamageScreen(&bandit);
    // Stops the test on a wrong count, since the next lines index the first entry.
    ASSERT_EQ(d.enemiesDamageList.size(), 1u);
    SceneObject& arrow = *d.enemiesDamageList[0].damageDirection;
    SceneObject& marker = *d.enemiesDamageList[0].damagePosition;
    EXPECT_EQ(arrow.transform().parent(), &d.damageScreen->transform());
    const float w = static_cast<float>(engine::Screen::width());
    const float hgt = static_cast<float>(engine::Screen::height());

    struct Case {
        const char* where;
        // An arrow at 0 degrees points up and positive angles turn it to the left, hence -90 for
        // an attacker on the right. At 10 across and 1 ahead the attacker is about 84 degrees off
        // the view axis, out of view though not behind the camera.
        Vector3 position;
        bool inView;
        float arrowDegrees;  // about the screen's z axis, while out of view
    } cases[] = {
        {"ahead", {0, 0, 10}, true, 0},       {"right", {10, 0, 1}, false, -90},
        {"above", {0, 10, 1}, false, 0},      {"left", {-10, 0, 1}, false, 90},
        {"ahead again", {0, 0, 10}, true, 0},
    };
    for (const Case& c : cases) {
        bandit.transform().setPosition(c.position);
        step();
        EXPECT_EQ(arrow.activeSelf(), !c.inView) << c.where;
        EXPECT_EQ(marker.activeSelf(), c.inView) << c.where;
        if (c.inView) {
            EXPECT_NEAR(marker.transform().position().x, w / 2, 1) << c.where;
            EXPECT_NEAR(marker.transform().position().y, hgt / 2, 1) << c.where;
        } else {
            // Comparing rotations by the angle between them avoids a false mismatch between equal
            // turns such as -90 and 270.
            EXPECT_LT(engine::Quaternion::angle(arrow.transform().rotation(),
                                                engine::Quaternion::euler(0, 0, c.arrowDegrees)),
                      0.5f)
                << c.where;
        }
    }
    EXPECT_EQ(d.enemiesDamageList.size(), 1u);
}

}  // namespace
