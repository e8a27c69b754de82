// A skill bought in the course's skills menu does what it says, and goes on doing it through the
// level door and in the level built again from a slot: Tough Skin raises health and its maximum,
// Lantern Light lengthens the beam of a flashlight in the player's hands, Night Eyes (opened by
// Lantern Light) doubles its brightness.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/levels/course/demoVillager.h"
#include "content/player/playerProgression.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "src/combat/health/health.h"
#include "src/combat/special/flashlight.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

class PlayerSkillBought;

struct SkillCase {
    const char* name;
    // The tab and the slots clicked in turn, each bought with the confirmation.
    const char* tab;
    std::vector<const char*> bought;
    // What the skill changes, read on the player standing now, before and after the purchase.
    std::function<float(PlayerSkillBought&)> measure;
    float before, after;
};

class PlayerSkillBought : public testing_support::PlayedByHand,
                          public ::testing::WithParamInterface<SkillCase> {
  public:
    PlayerSkillBought() : PlayedByHand(content::kCourseLevel, {"villager"}) {}
    using PlayedByHand::part;
    using PlayedByHand::step;

    // A flashlight put in the player's hands, with a beam of 16 m at a brightness of 3, read
    // once the player's skills have seen it.
    engine::Light& flashlightInHand() {
        SceneObject& torch = SceneObject::create("Test Flashlight", &player->transform());
        SceneObject& lamp = SceneObject::create("Test Flashlight Lamp", &torch.transform());
        auto& beam = lamp.addComponent<engine::Light>();
        beam.type = engine::LightType::Spot;
        beam.range = 16;
        beam.intensity = 3;
        auto& light = torch.addComponent<flashlight>();
        light.usedThroughWeaponSystem = false;
        light.mainLight = &lamp;
        step(60);
        return beam;
    }

  protected:
    // Buys the skill of `slot` in the open menu: the slot clicked until the confirmation shows,
    // then Confirm.
    void buy(const char* slot) {
        auto* menu = part<playerSkillsUISystem>();
        for (int i = 0; i < 2 && !menu->isConfirmationShown(); ++i)
            click(std::string(slot) + " Slot");
        ASSERT_TRUE(menu->isConfirmationShown()) << slot;
        click("Confirm Skill Button");
    }
    bool bought(const char* skill) const {
        const auto* skills = part<playerSkillsSystem>();
        for (const auto& category : skills->skillCategoryInfoList)
            for (const auto& s : category.skillInfoList)
                if (s.Name == skill) return s.skillActive;
        return false;
    }
};

TEST_P(PlayerSkillBought, ItsChangeHoldsThroughTheDoorAndTheLoad) {
    const SkillCase& c = GetParam();
    ASSERT_FLOAT_EQ(c.measure(*this), c.before);
    // The second level opens Tough Skin; the points pay for all three skills.
    auto* experience = part<playerExperienceSystem>();
    experience->getExperienceAmount(100);
    experience->getSkillPoints(6);
    step(5);

    tap(content::kSkillsMenuKey);
    ASSERT_TRUE(part<playerSkillsUISystem>()->skillsMenuOpened);
    click(std::string(c.tab) + " Tab");
    for (const char* skill : c.bought) buy(skill);
    tap(content::kSkillsMenuKey);
    ASSERT_TRUE(bought(c.bought.back()));
    EXPECT_FLOAT_EQ(c.measure(*this), c.after) << "bought";

    walkThroughTheDoorTo(content::kCompoundLevel, 2);
    EXPECT_TRUE(bought(c.bought.back()));
    EXPECT_FLOAT_EQ(c.measure(*this), c.after) << "through the door";

    saveFromThePauseMenu();
    loadFromThePauseMenu();
    EXPECT_TRUE(bought(c.bought.back()));
    EXPECT_FLOAT_EQ(c.measure(*this), c.after) << "after the load";
}

const SkillCase kSkills[] = {
    // The health and its maximum, the lower of the two: both are raised.
    {"ToughSkinRaisesHealthAndItsMaximum",
     content::kSurvivalSkills,
     {content::kToughSkin},
     [](PlayerSkillBought& t) {
         const health* life = t.part<health>();
         return std::min(life->healthAmount, life->getMaxHealthAmount());
     },
     100,
     125},
    {"LanternLightLengthensTheBeam",
     content::kWoodcraftSkills,
     {content::kLanternLight},
     [](PlayerSkillBought& t) { return t.flashlightInHand().range; },
     16,
     24},
    {"NightEyesDoublesTheBrightness",
     content::kWoodcraftSkills,
     {content::kLanternLight, content::kNightEyes},
     [](PlayerSkillBought& t) { return t.flashlightInHand().intensity; },
     3,
     6},
};

void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Skills, PlayerSkillBought, ::testing::ValuesIn(kSkills),
                         [](const ::testing::TestParamInfo<SkillCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
