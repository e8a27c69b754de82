// The experience bar and level number, the level-up panel and the gain texts: where an
// off-screen gain is shown on the border, and how a gain text flies to the bar and goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

TEST(ExperienceBorderPoint, AnOffScreenGainGoesToTheBorderAlongItsRay) {
    const Vector2 half(576, 324);  // 0.9 of a 1280 x 720 canvas's half size
    struct Case {
        Vector2 q, expected;
    } cases[] = {
        {{0, 2000}, {0, 324}},            // straight above: top middle
        {{0, -50}, {0, -324}},            // straight below: bottom middle
        {{100, 100}, {324, 324}},         // the top edge is met first
        {{2000, 100}, {576, 28.8f}},      // beyond the half width: the right edge
        {{-2000, -100}, {-576, -28.8f}},  // the left edge
    };
    for (const Case& c : cases) {
        const Vector2 p = playerExperienceSystem::borderPoint(c.q, half);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.q.x << "," << c.q.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.q.x << "," << c.q.y;
    }
}

class ExperienceDisplay : public testing_support::SceneFixture {
  protected:
    playerExperienceSystem* experience = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* levelNumber = nullptr;
    engine::RectTransform* target = nullptr;

    void SetUp() override {
        experience = &objectWith<playerExperienceSystem>("Player");
        for (int requirement : {100, 150, 250, 400}) {
            playerExperienceSystem::levelInfo level;
            level.experienceRequiredToNextLevel = requirement;
            experience->levelInfoList.push_back(level);
        }
        slider = &objectWith<engine::Slider>("Experience Bar");
        experience->experienceSlider = slider;
        levelNumber = &objectWith<engine::Text>("Level Number");
        levelNumber->text = "old text";
        experience->currentLevelText = levelNumber;
        experience->levelUpPanel = &object("Level Up Panel");
        experience->levelUpPanel->setActive(false);
        experience->levelUpText = &objectWith<engine::Text>("Level Up Text");
        experience->timeToShowLevelUpPanel = 1;

        SceneObject& canvas = object("Canvas");
        experience->experienceObtainedTextParent = &canvas.transform();
        SceneObject& gain = SceneObject::createTemplate("Gain Text");
        gain.addComponent<engine::RectTransform>();
        gain.addComponent<engine::Text>();
        experience->experienceObtaniedTextPrefab = &gain;
        SceneObject& targetObject = object("Gain Target", &canvas.transform());
        target = &targetObject.addComponent<engine::RectTransform>();
        experience->experienceTextTargetPosition = target;
        experience->experienceSliderTransform = target;
        SceneObject& eye = object("Camera");
        experience->mainCamera = &eye.addComponent<engine::Camera>();
        experience->experienceTextMovementDelay = 0.1f;
        experience->experienceTextMovementSpeed = 1000;
        step(30);  // past the 0.3 s start-up, when gains start to show
    }
};

TEST_F(ExperienceDisplay, TheBarAndLevelNumberFollowTheLevelAndTheLevelUpPanelShowsForItsTime) {
    EXPECT_EQ(levelNumber->text, "LV 1");
    experience->getExperienceAmount(80);
    EXPECT_FLOAT_EQ(slider->maxValue(), 100);
    EXPECT_FLOAT_EQ(slider->value(), 80);
    EXPECT_FALSE(experience->levelUpPanel->activeSelf());

    experience->getExperienceAmount(190);  // 270: level 3 with 20 over
    EXPECT_EQ(experience->currentLevel, 3);
    EXPECT_EQ(levelNumber->text, "LV 3");
    EXPECT_FLOAT_EQ(slider->maxValue(), 250);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_TRUE(experience->levelUpPanel->activeSelf());
    EXPECT_EQ(experience->levelUpText->text, "LV 3");
    step(54);
    EXPECT_TRUE(experience->levelUpPanel->activeSelf());
    step(12);
    EXPECT_FALSE(experience->levelUpPanel->activeSelf());
}

TEST_F(ExperienceDisplay, AGainTextShowsItsAmountWaitsThenFliesToTheBarAndGoes) {
    SceneObject& place = object("Crate");
    place.transform().setPosition(Vector3(0, 0, 10));  // straight ahead: the canvas centre
    experience->getExperienceAmount(25, &place.transform(), true, "");
    ASSERT_EQ(experience->experienceObtainedList.size(), 1u);
    const auto& info = experience->experienceObtainedList[0];
    EXPECT_EQ(info.experienceAmountText->text, "25 XP");
    EXPECT_NEAR(info.experienceObtainedRectTransform->anchoredPosition.x, 0, 1e-3f);
    EXPECT_NEAR(info.experienceObtainedRectTransform->anchoredPosition.y, 0, 1e-3f);
    engine::RectTransform* text = info.experienceObtainedRectTransform.get();
    const Vector3 start = text->position();

    step(3);  // still waiting
    EXPECT_EQ(text->position(), start);
    // The target at the text's own height: the flight ends on its first moving frame.
    target->setPosition(Vector3(start.x + 50, start.y, 0));
    step(4);
    ASSERT_EQ(experience->experienceObtainedList.size(), 1u);
    EXPECT_TRUE(experience->experienceObtainedList[0].arrived);
    step();
    EXPECT_TRUE(experience->experienceObtainedList.empty());
}

TEST_F(ExperienceDisplay, AGainBehindTheCameraIsShownOnTheOppositeBorder) {
    experience->mainCanvasSizeDelta = Vector2(1280, 720);
    experience->experienceAmountTextOffset = 0.9f;
    SceneObject& behind = object("Behind");
    behind.transform().setPosition(Vector3(0, 3, -10));  // behind and above
    experience->getExperienceAmount(5, &behind.transform(), true, "");
    ASSERT_EQ(experience->experienceObtainedList.size(), 1u);
    const Vector2 at =
        experience->experienceObtainedList[0].experienceObtainedRectTransform->anchoredPosition;
    // On the border, on the side opposite to where the point projects.
    const Vector3 projected =
        experience->mainCamera->worldToViewportPoint(behind.transform().position());
    ASSERT_LT(projected.z, 0);
    ASSERT_NE(projected.y, 0.5f);
    EXPECT_NEAR(std::abs(at.y), 324, 1e-2f);
    EXPECT_EQ(at.y > 0, projected.y < 0.5f);
    EXPECT_NEAR(at.x, 0, 1e-2f);
}

}  // namespace
