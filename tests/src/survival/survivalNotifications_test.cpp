// Survival warning cards: one-shot warnings with their cooldown, persistent red warnings that
// cycle, and the restore look.
#include <algorithm>
#include <string>
#include <vector>

#include "src/mobile/survival/SurvivalNotifications.h"
#include "tests/src/survival/survivalScene.h"

using namespace survival_test;
using Varnhold::SurvivalNotifications;

namespace {

class SurvivalCards : public SurvivalScene {
  protected:
    SurvivalNotifications* panel = nullptr;
    std::vector<std::string> shown;

    void SetUp() override {
        SurvivalScene::SetUp();
        engine::SceneObject& host = object("Notifications");
        host.setActive(false);
        panel = &host.addComponent<SurvivalNotifications>();
        const char* names[] = {"Голод", "Жажда", "Радиация", "Токсины"};
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& card = object(std::string(names[i]) + " Card");
            card.setActive(false);
            panel->Уведомления[i].НазваниеПараметра = names[i];
            panel->Уведомления[i].ОбъектУведомления = &card;
        }
        host.setActive(true);
        // Keep the values where the test puts them.
        stats->Голод.СкоростьИзменения = stats->Жажда.СкоростьИзменения = 0;
        step(1, 0.02f);
    }
    void setStage(SurvivalStats::КонфигурацияПараметра& p, float value) {
        p.ТекущееЗначение = value;
        stats->ВосстановитьПараметр(p, 0);
    }
    // Steps 0.1 s frames, noting each change of the card on show.
    void watch(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            step(1, 0.1f);
            const std::string now = panel->shownCard();
            if (shown.empty() || shown.back() != now) shown.push_back(now);
        }
    }
};

TEST_F(SurvivalCards, OneShotWarningsRespectTheirCooldown) {
    setStage(stats->Голод, 70);  // yellow
    watch(1);
    setStage(stats->Голод, 40);  // orange
    watch(7);
    setStage(stats->Голод, 70);  // yellow again within the cooldown: not shown
    watch(8);
    EXPECT_EQ(shown, (std::vector<std::string>{"Голод", "", "Голод", ""}));
    // After the cooldown the same stage is announced again.
    setStage(stats->Голод, 100);
    watch(20);
    setStage(stats->Голод, 70);
    watch(1);
    EXPECT_EQ(shown.back(), "Голод");
}

TEST_F(SurvivalCards, RedWarningsCycleUntilTheStageDrops) {
    setStage(stats->Жажда, 20);  // red
    watch(13);
    // Alone, the card stays up through its cycles with no gap.
    EXPECT_EQ(shown, (std::vector<std::string>{"Жажда"}));
    EXPECT_TRUE(panel->ЕстьАктивнаяКритическаяСтадия("Жажда"));
    setStage(stats->Голод, 20);  // a second red warning: the two alternate
    watch(13);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Голод"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), ""), shown.end());
    setStage(stats->Жажда, 100);
    setStage(stats->Голод, 100);
    EXPECT_FALSE(panel->ЕстьАктивнаяКритическаяСтадия("Жажда"));
    watch(14);
    EXPECT_EQ(shown.back(), "");
}

}  // namespace
