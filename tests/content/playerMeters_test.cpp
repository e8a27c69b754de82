// The player's health and energy on the HUD of every level: the bars start full at his maxima,
// a blow through the damage entry point takes the health bar and its amount down by the blow,
// and the power key's bolt takes the energy bar down by what the power costs.
#include <cstdio>

#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class PlayerMeters : public testing_support::DemoLevelFixture,
                     public testing::WithParamInterface<const char*> {
  protected:
    PlayerMeters() : DemoLevelFixture(GetParam()) {}
    // The player every level builds, without the areas' own drivers and their keys.
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_P(PlayerMeters, TheBarsShowWhatABlowAndAPowerTake) {
    step(30);
    auto* life = player->getComponent<health>();
    auto* powers = player->getComponent<otherPowers>();
    ASSERT_TRUE(life && powers);
    engine::Slider* healthBar = life->healthSlider.get();
    engine::Text* healthText = life->healthSliderText.get();
    engine::Slider* energyBar = powers->settings.powerBar.get();
    engine::Text* energyText = powers->settings.powerBarText.get();
    ASSERT_TRUE(healthBar && healthText && energyBar && energyText);
    EXPECT_TRUE(healthBar->sceneObject().activeInHierarchy());
    EXPECT_TRUE(energyBar->sceneObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(healthBar->maxValue(), life->getMaxHealthAmount());
    EXPECT_FLOAT_EQ(healthBar->value(), life->getCurrentHealthAmount());
    EXPECT_FLOAT_EQ(energyBar->maxValue(), powers->shootsettings.maxPowerAmount);

    const float before = life->getCurrentHealthAmount();
    SceneObject& club = SceneObject::create("Bandit's Club");
    applyDamage::checkHealth(&club, player, 30, Vector3(0, 0, 1),
                             player->transform().position() + Vector3(0, 1, 0), &club, false, false,
                             true, true, false, false, -1, -1);
    step(1);
    ASSERT_LT(life->getCurrentHealthAmount(), before) << "the blow did not hurt";
    EXPECT_FLOAT_EQ(healthBar->value(), life->getCurrentHealthAmount());
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.0f", life->getCurrentHealthAmount());
    EXPECT_EQ(healthText->text, shown);

    const float energyBefore = energyBar->value();
    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::T);
    step(1);
    keys.releaseKey(engine::KeyCode::T);
    step(2);
    EXPECT_LT(energyBar->value(), energyBefore) << "the bolt took nothing from the bar";
    EXPECT_FLOAT_EQ(energyBar->value(), powers->shootsettings.powerAmount);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerMeters,
                         testing::Values(content::kCourseLevel, content::kHarbourLevel));

}  // namespace
