// The large on-screen health panel: among the owners that use it, the one nearest the screen
// centre is shown there (their floating bars stay hidden), it follows that owner's changes, and
// it switches or hides as the view moves.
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
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Bar = healthBarManagementSystem::healthSliderInfo;

// A bar template or the panel: a straight bar, a name, a background and a shield bar.
AIHealtSliderInfo& barParts(SceneObject& root, bool withShield) {
    auto& parts = root.addComponent<AIHealtSliderInfo>();
    auto child = [&](const char* name) -> SceneObject& {
        return SceneObject::create(name, &root.transform());
    };
    parts.healthSlider = &child("Slider").addComponent<engine::Slider>();
    parts.nameText = &child("Name").addComponent<engine::Text>();
    parts.sliderBackground = &child("Background").addComponent<engine::Image>();
    if (withShield) parts.shieldSlider = &child("Shield").addComponent<engine::Slider>();
    return parts;
}

class HealthBarPanel : public CombatScene {
  protected:
    engine::Camera* eye = nullptr;
    SceneObject* barTemplate = nullptr;
    SceneObject* panel = nullptr;
    AIHealtSliderInfo* panelParts = nullptr;
    playerHealthBarManagementSystem* drawer = nullptr;

    void SetUp() override {
        objectWith<healthBarManagementSystem>("Health Bar Manager");
        eye = &object("Camera").addComponent<engine::Camera>();
        barTemplate = &SceneObject::createTemplate("Bar");
        barTemplate->addComponent<engine::RectTransform>();
        barParts(*barTemplate, false);
        panel = &object("Panel");
        panelParts = &barParts(*panel, true);
        panel->setActive(false);

        SceneObject& bars = object("Health Bar Info");
        bars.addComponent<engine::RectTransform>();
        SceneObject& holder = object("Player HUD");
        holder.setActive(false);
        drawer = &holder.addComponent<playerHealthBarManagementSystem>();
        drawer->healtSlidersParent = &bars.transform();
        drawer->mainCamera = eye;
        drawer->layer = ~0;
        drawer->showSliderFirstTimeMode = 2;
        drawer->useHealthSlideInfoOnScreen = true;
        drawer->healthSlideInfoOnScreenObject = panel;
        drawer->mainHealtSliderInfoOnScreen = panelParts;
        holder.setActive(true);
    }
    health& owner(const std::string& name, Vector3 at, float amount) {
        SceneObject& o = object(name);
        o.setTag("enemy");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = amount;
        h.settings.enemyHealthSlider = barTemplate;
        h.settings.enemyName = name;
        h.useHealthSlideInfoOnScreen = true;
        return h;
    }
    const Bar& barOf(const health& h) const {
        for (const Bar& b : drawer->healthSliderInfoList)
            if (b.ID == h.getHealthID()) return b;
        static Bar none;
        return none;
    }
    void lookAt(Vector3 point) {
        eye->transform().setRotation(engine::Quaternion::lookRotation(point));
    }
};

TEST_F(HealthBarPanel, TheOwnerNearestTheCentreIsShownInThePanelAndTheViewSwitchesIt) {
    health& left = owner("Left", {-3, 0, 10}, 80);
    health& right = owner("Right", {1, 0, 10}, 120);
    step(3);
    // Both bars are in view and would be shown, but owners of the panel never float.
    EXPECT_TRUE(barOf(left).iconCurrentlyEnabled);
    EXPECT_FALSE(barOf(left).sliderGameObject->activeSelf());
    EXPECT_FALSE(barOf(right).sliderGameObject->activeSelf());
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelParts->nameText->text, "Right");
    EXPECT_FLOAT_EQ(panelParts->healthSlider->maxValue(), 120);
    EXPECT_FLOAT_EQ(panelParts->healthSlider->value(), 120);
    // The target has no shield bar, so the panel's is hidden.
    EXPECT_FALSE(panelParts->shieldSlider->sceneObject().activeSelf());

    // The panel follows its target's changes, and not another owner's.
    hit(right.sceneObject(), 45);
    EXPECT_FLOAT_EQ(panelParts->healthSlider->value(), 75);
    right.increaseMaxHealthAmount(30);
    EXPECT_FLOAT_EQ(panelParts->healthSlider->maxValue(), 150);
    hit(left.sceneObject(), 10);
    EXPECT_FLOAT_EQ(panelParts->healthSlider->value(), barOf(right).healthSlider->value());

    lookAt({-3, 0, 10});
    step();
    EXPECT_EQ(panelParts->nameText->text, "Left");
    EXPECT_FLOAT_EQ(panelParts->healthSlider->maxValue(), 80);
    EXPECT_FLOAT_EQ(panelParts->healthSlider->value(), 70);

    // Nobody in view: the panel goes and comes back with the next target.
    lookAt({0, 0, -1});
    step();
    EXPECT_FALSE(panel->activeSelf());
    lookAt({1, 0, 10});
    step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelParts->nameText->text, "Right");
}

// The panel is chosen by bar, not by place in the list: when the target's bar goes and the
// next owner takes its place, the panel shows the new owner.
TEST_F(HealthBarPanel, WhenTheTargetsBarGoesTheOwnerTakingItsPlaceIsShownAfresh) {
    health& first = owner("First", {0, 0, 10}, 50);
    owner("Second", {2, 0, 10}, 90);
    step(3);
    ASSERT_EQ(panelParts->nameText->text, "First");
    hit(first.sceneObject(), 100);  // death removes its bar; "Second" is first in the list now
    ASSERT_EQ(drawer->healthSliderInfoList.size(), 1u);
    step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelParts->nameText->text, "Second");
    EXPECT_FLOAT_EQ(panelParts->healthSlider->maxValue(), 90);
    EXPECT_FLOAT_EQ(panelParts->healthSlider->value(), 90);
}

}  // namespace
