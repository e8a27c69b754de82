// Survival parameters: stage thresholds, drift with game time, the natural decrease of radiation
// and toxins, and hits through the damage entry point while a stage hurts.
#include <string>
#include <vector>

#include "tests/src/survival/survivalScene.h"

using namespace survival_test;

namespace {

class SurvivalParameters : public SurvivalScene {
  protected:
    int ticks = 0;
    void countTicks() {
        stats->ПриОбновленииЗначения.addListener([this](const std::string& name, float) {
            if (name == "Голод") ++ticks;
        });
    }
    // Sets a value and evaluates its stage (a restore of 0 moves nothing).
    Stage stageAt(SurvivalStats::КонфигурацияПараметра& p, float value) {
        p.ТекущееЗначение = value;
        stats->ВосстановитьПараметр(p, 0);
        return p.ТекущаяСтадия;
    }
};

TEST_F(SurvivalParameters, StagesFollowThePercentageWithStrictBounds) {
    step(1);
    struct Case {
        bool hunger;
        float value;
        Stage stage;
    };
    const std::vector<Case> cases = {
        {true, 100, Stage::Белый},
        {true, 75.01f, Stage::Белый},
        {true, 75, Stage::Желтый},
        {true, 50, Stage::Оранжевый},
        {true, 25, Stage::Красный},
        {true, 10.01f, Stage::Красный},
        {true, 10, Stage::МигающийКрасный},
        {true, 0, Stage::МигающийКрасный},
        {false, 0, Stage::Белый},
        {false, 14.99f, Stage::Белый},
        {false, 15, Stage::Желтый},
        {false, 40, Stage::Оранжевый},
        {false, 70, Stage::Красный},
        {false, 89.99f, Stage::Красный},
        {false, 90, Stage::МигающийКрасный},
    };
    for (const Case& c : cases) {
        auto& p = c.hunger ? stats->Голод : stats->Радиация;
        EXPECT_EQ(stageAt(p, c.value), c.stage) << (c.hunger ? "hunger " : "radiation ") << c.value;
    }
    // Thirst follows the hunger rule and toxins the radiation rule.
    EXPECT_EQ(stageAt(stats->Жажда, 75), Stage::Желтый);
    EXPECT_EQ(stageAt(stats->Токсины, 15), Stage::Желтый);
}

TEST_F(SurvivalParameters, HungerAndThirstDrainEachTickOfGameTime) {
    countTicks();
    step(1, 0.02f);
    // The first pass runs on the first frame.
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(stats->Голод.ТекущееЗначение, 99.9f, 1e-4f);
    EXPECT_NEAR(stats->Жажда.ТекущееЗначение, 99.85f, 1e-4f);
    runSeconds(10);
    EXPECT_GE(ticks, 10);
    EXPECT_NEAR(stats->Голод.ТекущееЗначение, 100 - 0.1f * ticks, 1e-3f);
    EXPECT_NEAR(stats->Жажда.ТекущееЗначение, 100 - 0.15f * ticks, 1e-3f);
    // Radiation and toxins stay at 0 outside zones.
    EXPECT_EQ(stats->Радиация.ТекущееЗначение, 0);

    // Paused games do not drain; resistance 1 stops the fall.
    const int before = ticks;
    gameManager::Instance()->setGamePauseState(true);
    runSeconds(3);
    EXPECT_EQ(ticks, before);
    gameManager::Instance()->setGamePauseState(false);
    stats->Голод.Сопротивление = 1;
    const float hunger = stats->Голод.ТекущееЗначение;
    runSeconds(3);
    EXPECT_GT(ticks, before);
    EXPECT_EQ(stats->Голод.ТекущееЗначение, hunger);
}

TEST_F(SurvivalParameters, NaturalDecreaseOfRadiationByBand) {
    step(1, 0.02f);
    struct Case {
        float start, afterTick;
    };
    // One tick of 1 s with the default decrease 0.1 per second.
    const std::vector<Case> cases = {
        {10, 9.9f},  {0.05f, 0},   {20, 30}, {35, 34.9f}, {30.05f, 30},
        {50, 49.9f}, {15.05f, 30}, {75, 75}, {95, 95},
    };
    for (const Case& c : cases) {
        stats->Радиация.ТекущееЗначение = c.start;
        runSeconds(1);
        EXPECT_NEAR(stats->Радиация.ТекущееЗначение, c.afterTick, 1e-3f) << "from " << c.start;
    }
}

TEST_F(SurvivalParameters, EmptyHungerHurtsThroughTheDamageEntryPointAtItsInterval) {
    std::vector<std::string> damageStates;
    stats->ПриИзмененииСостоянияУрона.addListener([&](const std::string& name, bool hurts) {
        damageStates.push_back(name + (hurts ? " on" : " off"));
    });
    countTicks();
    stats->Голод.ТекущееЗначение = 5;  // blinking red: 15 % of max health every 5 s
    step(1, 0.02f);
    EXPECT_FLOAT_EQ(life().healthAmount, 100);
    while (ticks < 5) step(1, 0.02f);
    EXPECT_FLOAT_EQ(life().healthAmount, 85);
    EXPECT_EQ(damageStates, std::vector<std::string>{"Голод on"});
    while (ticks < 10) step(1, 0.02f);
    EXPECT_FLOAT_EQ(life().healthAmount, 70);

    // A restore back to white stops the hurting.
    stats->ВосстановитьПараметрПоНазванию("Голод", 90);
    while (ticks < 12) step(1, 0.02f);
    EXPECT_EQ(damageStates, (std::vector<std::string>{"Голод on", "Голод off"}));
    EXPECT_FLOAT_EQ(life().healthAmount, 70);
}

TEST_F(SurvivalParameters, MildRadiationOnlyHurtsInsideAZone) {
    step(1, 0.02f);
    stats->Радиация.ТекущееЗначение = 50;  // orange: 8 % every 7 s, but only inside a zone
    stats->Радиация.СкоростьСнижения = 0;
    runSeconds(10);
    EXPECT_FLOAT_EQ(life().healthAmount, 100);
    EXPECT_FALSE(stats->Радиация.НаноситУрон);
}

TEST_F(SurvivalParameters, RestoreByUnknownNameWarnsAndChangesNothing) {
    stats->ВключитьЛоги = true;
    step(1, 0.02f);
    const float hunger = stats->Голод.ТекущееЗначение;
    stats->ВосстановитьПараметрПоНазванию("Усталость", 10);
    EXPECT_TRUE(log.contains("Параметр 'Усталость' не найден!"));
    EXPECT_EQ(stats->Голод.ТекущееЗначение, hunger);
    // A restore on a full value raises the events but moves nothing.
    stats->Жажда.ТекущееЗначение = 100;
    int fills = 0;
    stats->ПриОбновленииЗначения.addListener([&](const std::string&, float f) {
        ++fills;
        EXPECT_FLOAT_EQ(f, 1.0f);
    });
    stats->ВосстановитьПараметр(stats->Жажда, 10);
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(log.contains("Восстановлен Жажда на 10."));
}

}  // namespace
