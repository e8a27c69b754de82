// The outskirts' training tower played by its pilot through the stick, the jump and the keys:
// the ladder climbed in first person, the chute slid down, a double jump onto a block too high
// for one jump, an air dash over a gap one jump does not clear, a crouch slide under a bar in
// first person, a fall from the deck that hurts (free fall, then the hard landing's message), and
// the same fall rolled out of with the dive key, which takes nothing. Hint zones show their
// panels on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/outskirts/demoTrainingTower.h"
#include "content/player/playerTraversalAir.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "src/locomotion/groundModes/slideSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTrainingTowerArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTrainingTowerArea() : DemoLevelFixture(content::kOutskirtsLevel) {}

    std::string shown() const {
        std::string all;
        for (const std::string& line : lines)
            if (line.find("training tower: ") != std::string::npos) all += line + "\n";
        return all;
    }
    static std::string textOf(const char* object) {
        engine::SceneObject* o = engine::SceneObject::find(object);
        auto* text = o ? o->getComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }
};

TEST_F(DemoTrainingTowerArea, ClimbsSlidesJumpsDashesSlidesUnderTheBarAndFallsTwice) {
    EXPECT_EQ(engine::SceneObject::find("Tower Column"), nullptr);  // only in its window
    runUntil(content::kTrainingTowerStart + 0.1f);
    ASSERT_NE(engine::SceneObject::find("Tower Column"), nullptr);
    auto& motor = *player->getComponent<playerController>();
    auto& life = *player->getComponent<health>();
    auto& ladder = *player->getComponent<playerLadderSystem>();
    auto& slider = *player->getComponent<slideSystem>();
    auto& freeFall = *player->getComponent<freeFallCharacterActivator>();
    auto& landings = *player->getComponent<content::LandingRecord>();
    const float healthAtStart = life.getCurrentHealthAmount();
    const int rollsBefore = landings.rolls;

    // What a player sees and what the motor reports on the way.
    float highestOnLadder = 0, lowestFarOnChute = 100, highestSlideX = 0;
    int freeFallStarts = 0, crouchSlideFrames = 0;
    bool wasFreeFalling = false, doubleJumped = false, dashed = false;
    std::vector<float> healthAfterLandings;
    std::string ladderHint, rollHint, hardLanding, rollMessage;
    const float doubleJumpBefore = motor.getLastDoubleJumpTime();
    const float dashBefore = motor.lastTimeDash;
    while (lineOf("back on the strip", "training tower") < 0 &&
           content::levelTime() < content::kTrainingTowerEnd) {
        step(1);
        const engine::Vector3 at = player->transform().position();
        const bool firstPerson = motor.playerCameraManager->isFirstPersonActive();
        if (ladder.ladderFoundFirstPerson && firstPerson)
            highestOnLadder = std::max(highestOnLadder, at.y);
        if (slider.slideActive) {
            highestSlideX = std::max(highestSlideX, at.x);
            if (at.x > 30) lowestFarOnChute = std::min(lowestFarOnChute, at.y);
        }
        if (freeFall.freeFallActive && !wasFreeFalling) ++freeFallStarts;
        wasFreeFalling = freeFall.freeFallActive;
        if (motor.crouchSlidingActive && firstPerson) ++crouchSlideFrames;
        doubleJumped |= motor.getLastDoubleJumpTime() != doubleJumpBefore;
        dashed |= motor.lastTimeDash != dashBefore;
        const std::string hint = textOf("Hint Panel Text");
        if (hint.find("ladder") != std::string::npos) ladderHint = hint;
        if (hint.find("roll") != std::string::npos) rollHint = hint;
        const std::string message = textOf("Message Panel Text");
        if (message.find("Hard landing") != std::string::npos) hardLanding = message;
        if (message.find("roll") != std::string::npos) rollMessage = message;
        if (lines.back().find("training tower: landed after the fall") != std::string::npos ||
            lines.back().find("training tower: rolled on landing") != std::string::npos)
            healthAfterLandings.push_back(life.getCurrentHealthAmount());
    }
    const std::string journal = shown();
    const std::vector<std::string> order = {
        "on the ladder",
        "climbed the ladder onto the deck at height 22",
        "sliding down the chute",
        "off the chute",
        "landed at height 7.0, on the jump block",
        "press Right Shift: the air dash",
        "over the gap onto the dash block",
        "first person, a crouch slide under the bar",
        "past the bar, standing",
        "off the deck's west edge",
        "free fall at height",
        "landed after the fall: ",
        "press C just before landing: the landing roll",
        "rolled on landing: 0 health lost",
        "back on the strip",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "training tower", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << journal;
        at = found;
    }
    EXPECT_EQ(lineOf("did not take", "training tower"), -1) << journal;
    EXPECT_EQ(lineOf("out of time", "training tower"), -1) << journal;

    // Three climbs to the deck in first person; the chute carries him down to its foot.
    EXPECT_GT(highestOnLadder, content::kTrainingTowerDeckTop - 1) << journal;
    EXPECT_GT(highestSlideX, 40) << journal;
    EXPECT_LT(lowestFarOnChute, 8) << journal;
    EXPECT_TRUE(doubleJumped);
    EXPECT_TRUE(dashed);
    EXPECT_GT(crouchSlideFrames, 5);
    // Both falls go into free fall; the first hurts and says so, the rolled one does not.
    EXPECT_EQ(freeFallStarts, 2);
    ASSERT_EQ(healthAfterLandings.size(), 2u);
    const float lost = healthAtStart - healthAfterLandings[0];
    EXPECT_NEAR(lost, 44, 3);
    EXPECT_FLOAT_EQ(healthAfterLandings[1], healthAfterLandings[0]);
    EXPECT_EQ(landings.rolls, rollsBefore + 1);
    EXPECT_EQ(hardLanding, content::format("Hard landing: %.0f health lost", lost));
    EXPECT_FALSE(rollMessage.empty());
    // The hints: the ladder's, and the deck's with the dive key's name in it.
    EXPECT_EQ(ladderHint, "Walk into the ladder to climb it");
    EXPECT_EQ(rollHint, "Jump off: press C just before landing to roll");

    EXPECT_FALSE(motor.playerCameraManager->isFirstPersonActive());
    expectOnStrip(player->transform().position());
    EXPECT_EQ(engine::SceneObject::find("Tower Column"), nullptr);
}

}  // namespace
