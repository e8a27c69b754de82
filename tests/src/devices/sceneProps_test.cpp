// Small scene devices: the vending machine's limit, the clock's pace, the sign's lines, the
// solar system's distance rule and the recharger station's button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/devices/props/clock.h"
#include "src/devices/props/rechargerStation.h"
#include "src/devices/props/setText.h"
#include "src/devices/props/solarSystem.h"
#include "src/devices/props/vendingMachine.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class ScenePropsScene : public testing_support::SceneFixture {};

TEST_F(ScenePropsScene, AVendingMachineHandsOutExactlyItsLimitAtItsSpawnPoint) {
    SceneObject& can = object("Soda Can");
    // The model is inactive, while the copies are expected to be active: spawning has to switch
    // them on.
    can.setActive(false);
    SceneObject& spot = object("Tray");
    spot.transform().setPosition(Vector3(2, 1, 3));
    auto& machine = object("Vending Machine").addComponent<vendingMachine>();
    machine.objectToSpawn = &can;
    machine.spawnPosition = &spot.transform();
    machine.useSpawnLimitAmount = true;
    machine.spawnLimitAmount = 3;
    std::vector<SceneObject*> copies;
    // Five tries against a limit of three: the last two return null and are not collected.
    for (int i = 0; i < 5; ++i)
        if (SceneObject* copy = machine.spawnObject(&can)) copies.push_back(copy);
    ASSERT_EQ(copies.size(), 3u);
    for (SceneObject* copy : copies) {
        EXPECT_EQ(copy->name(), "Soda Can");
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->transform().position(), Vector3(2, 1, 3));
    }
    machine.setVendingMachineEnabledState(false);
    // The limit is raised above the three already spawned, so a null can only come from the
    // machine being switched off.
    machine.spawnLimitAmount = 10;
    EXPECT_EQ(machine.spawnObject(&can), nullptr) << "switched off";
}

TEST_F(ScenePropsScene, AFastClockAdvancesOneSecondPerFrameAtMostAndWrapsAtMidnight) {
    SceneObject& face = object("Wall Clock");
    // No field hands this object to the clock. The link is the child's name under the face, so
    // renaming it would leave the hand still.
    SceneObject& hand = object("seconds", &face.transform());
    // The word class is needed because the C library's function clock() hides a type of the same
    // name.
    auto& c = face.addComponent<class clock>();
    // At 60 times real speed each frame of 1/60 s is one clock second. Three frames take 23:59:58
    // to 00:00:01, which carries through minutes and hours.
    c.speed = 60;
    c.hours = 23;
    c.minutes = 59;
    c.seconds = 58;
    step(3);
    EXPECT_EQ(c.seconds, 1);
    EXPECT_EQ(c.minutes, 0);
    EXPECT_EQ(c.hours, 0);
    // One second is 6 degrees, a sixtieth of the circle.
    EXPECT_NEAR(hand.transform().localEulerAngles().y, 6, 1e-3f);
}

// Hung on a wall (its up out of its face), the clock turns its hands about its own up: they
// stay in its face.
TEST_F(ScenePropsScene, AClockOnAWallTurnsItsHandsInItsFace) {
    SceneObject& face = object("Wall Clock");
    face.transform().setRotation(engine::Quaternion::euler(-90, 0, 0));
    SceneObject& hand = object("seconds", &face.transform());
    face.addComponent<class clock>().speed = 60;
    // Fifteen clock seconds at 6 degrees each make 90.
    step(15);
    EXPECT_NEAR(hand.transform().localEulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(engine::Vector3::dot(hand.transform().up(), face.transform().up()), 1, 1e-4f)
        << "the hand turned out of the clock's face";
}

TEST_F(ScenePropsScene, ASignShowsEachBarAsALineBreak) {
    EXPECT_EQ(setText::signText("Harbour|Office"), "Harbour\nOffice");
    SceneObject& sign = object("Sign");
    auto& source = sign.addComponent<engine::Text>();
    source.text = "Dock|Closed";
    SceneObject& mesh = object("Sign Text");
    auto& shown = mesh.addComponent<engine::Text>();
    auto& s = sign.addComponent<setText>();
    s.text = &source;
    s.textMesh = &shown;
    // The source keeps its bar; the line break appears in the text component that shows the sign,
    // after a frame.
    step();
    EXPECT_EQ(shown.text, "Dock\nClosed");
}

TEST_F(ScenePropsScene, APlanetTwiceAsCloseTurnsTwiceAsFast) {
    SceneObject& system = object("Solar System");
    SceneObject& sun = object("Sun", &system.transform());
    SceneObject& nearPlanet = object("Near", &system.transform());
    // Both planets carry this tag; the sun has none and is given through its own field.
    nearPlanet.setTag("moving");
    nearPlanet.transform().setPosition(Vector3(10, 0, 0));
    SceneObject& farPlanet = object("Far", &system.transform());
    farPlanet.setTag("moving");
    farPlanet.transform().setPosition(Vector3(40, 0, 0));
    auto& s = system.addComponent<solarSystem>();
    s.sun = &sun;
    s.speed = 30;
    s.useDistance = true;
    // One second, so degrees turned equal degrees per second. The far planet has 30 / (40 / 20) =
    // 15: four times the distance, a quarter of the turn.
    step(60);
    auto angleOf = [](SceneObject& p) {
        const Vector3 at = p.transform().position();
        // The angle around the sun in the ground plane. Its sign depends on the turning direction,
        // which the checks drop with fabs.
        return std::atan2(-at.z, at.x) * 180 / 3.14159265f;
    };
    EXPECT_NEAR(std::fabs(angleOf(nearPlanet)), 60, 1.5f) << "30 / (10 / 20) degrees a second";
    EXPECT_NEAR(std::fabs(angleOf(farPlanet)), 15, 0.5f);
}

TEST_F(ScenePropsScene, ARechargerButtonWakesOnlyWhenThePlayerIsMissingHealth) {
    SceneObject& station = object("Recharger");
    station.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    SceneObject& button = object("Recharger Button");
    auto& buttonTrigger = button.addComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    auto& recharger = station.addComponent<rechargerStation>();
    recharger.button = &button;
    recharger.healSpeed = 30;
    SceneObject& player = object("Player");
    player.setTag("Player");
    // Starts 20 m above the station, outside its trigger. The body is kinematic, so it stays there
    // until the test moves it.
    player.transform().setPosition(Vector3(0, 20, 0));
    player.addComponent<engine::BoxCollider>(Vector3(0.5f, 1.8f, 0.5f));
    player.addComponent<engine::Rigidbody>().setIsKinematic(true);
    health& h = player.addComponent<health>();
    h.healthAmount = h.maxHealthAmount = 100;
    step();
    EXPECT_FALSE(buttonTrigger.enabled());
    player.transform().setPosition(Vector3::zero());
    // Trigger contacts are found in physics steps, so the move needs a few frames to be noticed.
    step(3);
    ASSERT_TRUE(recharger.inside);
    EXPECT_FALSE(buttonTrigger.enabled()) << "nothing to refill";
    h.healthAmount = 70;
    // The player has not moved: health is checked again while they stand inside, so damage taken
    // there wakes the button too.
    step();
    EXPECT_TRUE(buttonTrigger.enabled());
    recharger.healPlayer();
    EXPECT_TRUE(recharger.healing);
    step(30);  // half a second at 30 a second
    // 70 + 30 x 0.5 = 85. One frame heals 0.5, so the tolerance allows for two frames more or
    // less.
    EXPECT_NEAR(h.healthAmount, 85, 1.0f);
    player.transform().setPosition(Vector3(0, 20, 0));
    step(3);
    EXPECT_FALSE(recharger.healing) << "leaving stops the healing";
    // True although health is still well below 100: the flag tells that healing has ended, not
    // that the player is at full health.
    EXPECT_TRUE(recharger.fullyHealed);
}

}  // namespace
