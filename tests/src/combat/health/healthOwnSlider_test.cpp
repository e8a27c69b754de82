// A health's own slider (the player's HUD): its start from the amounts, the value and text after
// each change, the ring drawn by fill, and the hide option that shows it only for a while after
// a change. Also a health without a floating bar, and the aim point it makes for itself.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class HealthOwnSlider : public CombatScene {
  protected:
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;

    health& withSlider(float amount, float max) {
        health& h = target(max);
        h.healthAmount = amount;
        slider = &object("Health Slider").addComponent<engine::Slider>();
        text = &object("Health Text").addComponent<engine::Text>();
        h.healthSlider = slider;
        h.healthSliderText = text;
        return h;
    }
};

TEST_F(HealthOwnSlider, TheSliderStartsFromTheAmountsAndFollowsEveryChange) {
    health& h = withSlider(80, 120);
    step();
    EXPECT_TRUE(h.hasHealthSlider);
    EXPECT_FLOAT_EQ(slider->maxValue(), 120);
    EXPECT_FLOAT_EQ(slider->value(), 80);
    EXPECT_EQ(text->text, "80");  // the first frame's own update writes the amount
    hit(h.sceneObject(), 12.6f);
    EXPECT_FLOAT_EQ(slider->value(), 67.4f);
    EXPECT_EQ(text->text, "67");  // no decimals
    h.updateSliderMaxValue(150);
    EXPECT_FLOAT_EQ(slider->maxValue(), 150);
}

TEST_F(HealthOwnSlider, ARingIsDrawnByFillAndAMissingRingFallsBackToTheSlider) {
    health& ringed = withSlider(100, 100);
    auto& ring = object("Ring").addComponent<engine::Image>();
    ringed.useCircleHealthSlider = true;
    ringed.circleHealthSlider = &ring;
    health& plain = target(100, {3, 0, 0}, "Plain");
    auto& plainSlider = object("Plain Slider").addComponent<engine::Slider>();
    plain.healthSlider = &plainSlider;
    plain.useCircleHealthSlider = true;  // chosen, but no ring
    step();
    EXPECT_FLOAT_EQ(ring.fillAmount(), 1);
    hit(ringed.sceneObject(), 25);
    EXPECT_FLOAT_EQ(ring.fillAmount(), 0.75f);
    EXPECT_FALSE(plain.useCircleHealthSlider);
    hit(plain.sceneObject(), 40);
    EXPECT_FLOAT_EQ(plainSlider.maxValue(), 100);
    EXPECT_FLOAT_EQ(plainSlider.value(), 60);
}

// With a hide time of 3 s the slider hangs under the shown parent after each change and moves
// to the hidden one 3 s after the last; the player's menu hides it at once.
TEST_F(HealthOwnSlider, WithTheHideOptionTheSliderShowsOnlyForAWhileAfterEachChange) {
    health& h = withSlider(100, 100);
    auto& shown = object("Shown").addComponent<engine::RectTransform>();
    auto& hidden = object("Hidden").addComponent<engine::RectTransform>();
    auto& sliderTransform = slider->sceneObject().addComponent<engine::RectTransform>();
    h.mainHealthSliderParent = &shown;
    h.hiddenHealthSliderParent = &hidden;
    h.mainHealthSliderTransform = &sliderTransform;
    h.hideHealthSliderWhenNotDamageReceived = true;
    h.timeToHideHealthSliderAfterDamage = 3;
    step(4 * 60);  // the first frame's update shows it; 3 s later it is gone
    EXPECT_EQ(sliderTransform.parent(), &hidden);

    hit(h.sceneObject(), 10);
    EXPECT_EQ(sliderTransform.parent(), &shown);
    step(2 * 60);
    hit(h.sceneObject(), 10);  // a later change restarts the 3 s
    step(2 * 60);
    EXPECT_EQ(sliderTransform.parent(), &shown);
    step(60 + 5);
    EXPECT_EQ(sliderTransform.parent(), &hidden);
    EXPECT_EQ(sliderTransform.localPosition(), Vector3::zero());

    hit(h.sceneObject(), 10);
    h.setPlayerMenuActiveState(true);
    step(3);
    EXPECT_EQ(sliderTransform.parent(), &hidden);
}

// Floating bars switched off: no bar at the manager, and the bar operations do nothing.
TEST_F(HealthOwnSlider, WithoutTheFloatingBarTheBarOperationsDoNothing) {
    auto& manager = objectWith<healthBarManagementSystem>("Health Bar Manager");
    health& h = target(100);
    h.settings.useHealthSlider = false;
    h.settings.enemyHealthSlider = &SceneObject::createTemplate("Bar");
    step();
    EXPECT_TRUE(manager.healthSliderInfoList.empty());
    EXPECT_FALSE(h.useHealthbarManager);
    h.setSliderVisibleState(false);
    h.setSliderLocatedState(true);
    h.updateNameWithEnemy();
    h.updateOriginalSliderOffset();
    hit(h.sceneObject(), 100);
    EXPECT_TRUE(manager.healthSliderInfoList.empty());
    EXPECT_EQ(manager.currentID, 0);
}

// The aim point made at the first frame sits at the origin; lowering moves it one metre along
// its own up direction, and the offset form by any amount.
TEST_F(HealthOwnSlider, TheAimPointIsLoweredAlongItsOwnUp) {
    health& h = target(100);
    h.transform().setRotation(engine::Quaternion::euler(0, 0, 90));  // lying on its side
    step();
    engine::Transform* aim = h.getPlaceToShoot();
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->parent(), &h.transform());
    EXPECT_EQ(aim->localPosition(), Vector3::zero());
    const Vector3 up = aim->up();
    h.changePlaceToShootPosition(true);
    EXPECT_NEAR(Vector3::distance(aim->localPosition(), -up), 0, 1e-5f);
    h.setPlaceToShootPositionOffset(0.5f);
    EXPECT_NEAR(Vector3::distance(aim->localPosition(), up * -0.5f), 0, 1e-5f);
    h.changePlaceToShootPosition(false);
    EXPECT_EQ(aim->localPosition(), Vector3::zero());

    // A health told not to use an aim point makes none.
    health& flat = target(50, {4, 0, 0}, "Flat");
    flat.placeToShootActive = false;
    step();
    EXPECT_EQ(flat.getPlaceToShoot(), nullptr);
}

}  // namespace
