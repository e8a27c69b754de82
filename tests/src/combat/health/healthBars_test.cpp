// Floating health bars: the owner's registration with its name and colours, the bar following
// the owner on screen, shown only once noticed and while near enough and in clear view, its value
// following hits, and its removal at death.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ai/AIHealtSliderInfo.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/combat/health/shieldSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using Bar = healthBarManagementSystem::healthSliderInfo;

class HealthBars : public CombatScene {
  protected:
    healthBarManagementSystem* manager = nullptr;
    engine::Camera* eye = nullptr;
    SceneObject* barTemplate = nullptr;

    void SetUp() override {
        manager = &objectWith<healthBarManagementSystem>("Health Bar Manager");
        eye = &object("Camera").addComponent<engine::Camera>();
        SceneObject& t = SceneObject::createTemplate("Bar");
        t.addComponent<engine::RectTransform>();
        auto& parts = t.addComponent<AIHealtSliderInfo>();
        SceneObject& slider = SceneObject::createTemplate("Slider", &t.transform());
        parts.healthSlider = &slider.addComponent<engine::Slider>();
        SceneObject& name = SceneObject::createTemplate("Name", &t.transform());
        parts.nameText = &name.addComponent<engine::Text>();
        SceneObject& background = SceneObject::createTemplate("Background", &t.transform());
        parts.sliderBackground = &background.addComponent<engine::Image>();
        barTemplate = &t;
    }
    playerHealthBarManagementSystem& drawer() {
        SceneObject& panel = object("Health Bar Info");
        panel.addComponent<engine::RectTransform>();
        SceneObject& holder = object("Player HUD");
        holder.setActive(false);
        auto& d = holder.addComponent<playerHealthBarManagementSystem>();
        d.healtSlidersParent = &panel.transform();
        d.mainCamera = eye;
        d.layer = ~0;
        d.showSliderFirstTimeMode = 2;  // noticed once on screen
        holder.setActive(true);
        return d;
    }
    health& owner(const std::string& name, engine::Vector3 at, const std::string& tag = "enemy") {
        SceneObject& o = object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(engine::Vector3(1, 1, 1));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = 100;
        h.settings.enemyHealthSlider = barTemplate;
        h.settings.enemyName = "Bandit";
        h.settings.allyName = "Guard";
        return h;
    }
    static const Bar& barOf(const playerHealthBarManagementSystem& d, const health& h) {
        for (const Bar& b : d.healthSliderInfoList)
            if (b.ID == h.getHealthID()) return b;
        static Bar none;
        return none;
    }
    static bool shown(const Bar& b) {
        return b.sliderGameObject && b.sliderGameObject->activeSelf();
    }
};

TEST_F(HealthBars, TheOwnersTagChoosesNameAndColourAndIdsStartAtOne) {
    playerHealthBarManagementSystem& d = drawer();
    health& bandit = owner("Bandit", {0, 0, 10});
    health& guard = owner("Guard", {2, 0, 10}, "friend");
    step();
    EXPECT_EQ(bandit.getHealthID(), 1);
    EXPECT_EQ(guard.getHealthID(), 2);
    const Bar& b = barOf(d, bandit);
    ASSERT_TRUE(b.sliderInfo);
    EXPECT_EQ(b.sliderGameObject->name(), "Health Bar Bandit");
    EXPECT_EQ(b.sliderInfo->nameText->text, "Bandit");
    EXPECT_EQ(b.sliderInfo->sliderBackground->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(barOf(d, guard).sliderInfo->nameText->text, "Guard");
    EXPECT_EQ(barOf(d, guard).sliderInfo->sliderBackground->color, engine::Color(0, 1, 0, 1));
    bandit.hacked();
    EXPECT_EQ(b.sliderInfo->nameText->text, "Guard");
    EXPECT_EQ(b.sliderInfo->sliderBackground->color, engine::Color(0, 1, 0, 1));

    // Hits move the bar; death removes it everywhere, and its id is not given again.
    hit(guard.sceneObject(), 30);
    EXPECT_FLOAT_EQ(barOf(d, guard).healthSlider->value(), 70);
    hit(guard.sceneObject(), 100);
    EXPECT_EQ(d.healthSliderInfoList.size(), 1u);
    EXPECT_EQ(manager->healthSliderInfoList.size(), 1u);
    owner("Another", {0, 0, 20});
    step();
    EXPECT_EQ(manager->healthSliderInfoList.back().ID, 3);
}

TEST_F(HealthBars, ABarShowsOverItsOwnerOnlyWhenNearEnoughAndInClearView) {
    playerHealthBarManagementSystem& d = drawer();
    health& near = owner("Near", {0, 0, 10});
    health& far = owner("Far", {0, 0, 250});
    step(3);
    const Bar& b = barOf(d, near);
    EXPECT_TRUE(shown(b));
    const engine::Vector3 screen =
        eye->worldToScreenPoint(near.transform().position() + engine::Vector3(0, 1, 0));
    EXPECT_NEAR(b.sliderGameObject->transform().position().x, screen.x, 1e-3f);
    EXPECT_NEAR(b.sliderGameObject->transform().position().y, screen.y, 1e-3f);
    EXPECT_FALSE(shown(barOf(d, far)));  // beyond the 200 m default

    // A wall between the camera and the owner hides it with the clear-view rule only.
    SceneObject& wall = object("Wall");
    wall.addComponent<engine::BoxCollider>(engine::Vector3(10, 10, 0.2f));
    wall.transform().setPosition({0, 0, 5});
    step(2);
    EXPECT_FALSE(shown(b));
    d.checkBarType = 1;
    step(2);
    EXPECT_TRUE(shown(b));

    // An owner that forbids its bar hides it; the owner being looked at is the default rule.
    near.setSliderVisibleState(false);
    step(2);
    EXPECT_FALSE(shown(b));
}

// Two bars that would cover each other on the screen: the nearer owner's stays over him, the
// farther one's is lifted clear above it; apart on the screen, each stays at its owner.
TEST_F(HealthBars, TheFartherOfTwoCoveringBarsIsLiftedAboveTheNearerOne) {
    playerHealthBarManagementSystem& d = drawer();
    d.checkBarType = 1;  // the nearer owner stands in the farther one's line of sight
    // The farther one registers first: nearness, not order, keeps a bar in its place.
    health& far = owner("Far", {0.3f, 0, 20});
    health& near = owner("Near", {0, 0, 10});
    step(3);
    const Bar &farBar = barOf(d, far), &nearBar = barOf(d, near);
    ASSERT_TRUE(shown(farBar) && shown(nearBar));
    const auto projected = [&](const health& h) {
        return eye->worldToScreenPoint(h.transform().position() + engine::Vector3(0, 1, 0));
    };
    const auto at = [](const Bar& b) { return b.sliderGameObject->transform().position(); };
    EXPECT_NEAR(at(nearBar).y, projected(near).y, 1e-3f);
    EXPECT_NEAR(at(farBar).x, projected(far).x, 1e-3f);
    // The template's bar and name are 100 pixels square about the bar's place.
    EXPECT_GE(at(farBar).y - 50, at(nearBar).y + 50) << "the farther bar still covers the nearer";
    EXPECT_LT(at(farBar).y - 50, at(nearBar).y + 55) << "lifted higher than clear of it";

    // Once apart, the farther bar goes back over its owner.
    far.transform().setPosition({12, 0, 20});
    step(2);
    EXPECT_NEAR(at(farBar).y, projected(far).y, 1e-3f);
}

TEST_F(HealthBars, ByDefaultAnOwnerMustFirstBeLookedAt) {
    playerHealthBarManagementSystem& d = drawer();
    d.showSliderFirstTimeMode = 0;
    health& aside = owner("Aside", {3, 0, 10});
    step(3);
    const Bar& b = barOf(d, aside);
    EXPECT_FALSE(b.sliderOwnerLocated);
    EXPECT_FALSE(shown(b));
    eye->transform().setRotation(engine::Quaternion::lookRotation(engine::Vector3(3, 0, 10)));
    step(2);
    EXPECT_TRUE(b.sliderOwnerLocated);
    EXPECT_TRUE(shown(b));
}

TEST_F(HealthBars, ALaterDrawerGetsTheBarsRegisteredBefore) {
    owner("A", {0, 0, 10});
    owner("B", {2, 0, 10});
    step();
    playerHealthBarManagementSystem& d = drawer();
    ASSERT_EQ(d.healthSliderInfoList.size(), 2u);
    EXPECT_EQ(d.healthSliderInfoList[0].Name, "Bandit");
    EXPECT_EQ(d.healthSliderInfoList[0].ID, 1);
    EXPECT_EQ(d.healthSliderInfoList[1].ID, 2);
}

// The manager's records follow the owners, so a drawer registered after some hits shows the
// bars as they are now, not as they were at registration.
TEST_F(HealthBars, ALateDrawerShowsTheAmountsAndNamesOfNow) {
    playerHealthBarManagementSystem& first = drawer();
    health& bandit = owner("A", {0, 0, 10});
    step();
    hit(bandit.sceneObject(), 35);
    bandit.increaseMaxHealthAmount(20);  // the bars take the new maximum too
    hit(bandit.sceneObject(), 5);
    bandit.hacked();
    SceneObject& panel = object("Second Panel");
    panel.addComponent<engine::RectTransform>();
    SceneObject& holder = object("Second HUD");
    holder.setActive(false);
    auto& late = holder.addComponent<playerHealthBarManagementSystem>();
    late.healtSlidersParent = &panel.transform();
    late.mainCamera = eye;
    holder.setActive(true);
    for (const playerHealthBarManagementSystem* d : {&first, &late}) {
        const Bar& b = barOf(*d, bandit);
        ASSERT_TRUE(b.healthSlider);
        EXPECT_FLOAT_EQ(b.healthSlider->maxValue(), 120);
        EXPECT_FLOAT_EQ(b.healthSlider->value(), bandit.healthAmount);
        EXPECT_EQ(b.sliderInfo->nameText->text, "Guard");
    }
}

// The owner's shield shows in its floating bar: the maximum at registration, then every hit the
// shield takes and every change of its maximum.
TEST_F(HealthBars, TheShieldIsMirroredInTheOwnersBar) {
    SceneObject& shieldBar = SceneObject::createTemplate("Shield", &barTemplate->transform());
    barTemplate->getComponent<AIHealtSliderInfo>()->shieldSlider =
        &shieldBar.addComponent<engine::Slider>();
    playerHealthBarManagementSystem& d = drawer();
    health& h = owner("Shielded", {0, 0, 10});
    auto& s = h.sceneObject().addComponent<shieldSystem>();
    s.shieldAmount = 50;
    h.mainShieldSystem = &s;
    h.useShield = true;
    step();
    const Bar& b = barOf(d, h);
    ASSERT_TRUE(b.shieldSlider);
    EXPECT_FLOAT_EQ(b.shieldSlider->maxValue(), 50);
    hit(h.sceneObject(), 20);
    EXPECT_FLOAT_EQ(b.shieldSlider->value(), 30);
    EXPECT_EQ(h.healthAmount, 100);
    s.increaseMaxShieldAmount(30);
    EXPECT_FLOAT_EQ(b.shieldSlider->maxValue(), 80);
}

// An owner destroyed while the game runs takes its bar with it, from the manager as well.
TEST_F(HealthBars, ADestroyedOwnerTakesItsBarAlong) {
    playerHealthBarManagementSystem& d = drawer();
    health& gone = owner("Gone", {0, 0, 10});
    owner("Stays", {2, 0, 10});
    step();
    ASSERT_EQ(manager->healthSliderInfoList.size(), 2u);
    engine::Object::destroy(&gone.sceneObject());
    step();
    EXPECT_EQ(manager->healthSliderInfoList.size(), 1u);
    EXPECT_EQ(d.healthSliderInfoList.size(), 1u);
}

}  // namespace

// The on-screen panel shows the owner nearest the screen centre and follows its later changes
// of amount and maximum; changes of another owner leave it alone.
TEST_F(HealthBars, TheOnScreenPanelFollowsItsTargetsAmountsAndMaxima) {
    playerHealthBarManagementSystem& d = drawer();
    SceneObject& panel = object("Big Bar");
    auto& big = panel.addComponent<AIHealtSliderInfo>();
    SceneObject& bigSlider = object("Big Slider", &panel.transform());
    big.healthSlider = &bigSlider.addComponent<engine::Slider>();
    d.useHealthSlideInfoOnScreen = true;
    d.healthSlideInfoOnScreenObject = &panel;
    d.mainHealtSliderInfoOnScreen = &big;
    health& centre = owner("Centre", {0, 0, 10});
    health& aside = owner("Aside", {3, 0, 10});
    centre.useHealthSlideInfoOnScreen = true;
    aside.useHealthSlideInfoOnScreen = true;
    step(3);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(big.healthSlider->value(), 100);
    hit(centre.sceneObject(), 30);
    EXPECT_FLOAT_EQ(big.healthSlider->value(), 70);
    centre.increaseMaxHealthAmount(20);
    EXPECT_FLOAT_EQ(big.healthSlider->maxValue(), 120);
    EXPECT_FLOAT_EQ(big.healthSlider->value(), 120);
    hit(aside.sceneObject(), 50);
    EXPECT_FLOAT_EQ(big.healthSlider->value(), 120);
}
