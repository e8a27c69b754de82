// Hazard zones report the player's entry and exit to every survival component, and the
// carry-over store brings the survival values into the next level scene.
#include <string>
#include <vector>

#include "engine/core/sceneManager.h"
#include "engine/core/transform.h"
#include "src/mobile/survival/ZoneTrigger.h"
#include "tests/src/survival/survivalScene.h"

using namespace survival_test;
using Varnhold::SurvivalSessionData;
using Varnhold::ZoneTrigger;

namespace {

class HazardZones : public SurvivalScene {
  protected:
    ZoneTrigger& zone(ZoneTrigger::ТипЗоныEnum type, float rate, engine::Vector3 at) {
        engine::SceneObject& z = object("Zone");
        z.transform().setPosition(at);
        z.addComponent<engine::BoxCollider>(
            engine::Vector3(4, 4, 4));  // made a trigger by the zone
        auto& trigger = z.addComponent<ZoneTrigger>();
        trigger.ТипЗоны = type;
        trigger.СкоростьИзменения = rate;
        return trigger;
    }
    // The zone event is one list for the whole run: listeners of a test leave with it.
    template <typename F>
    void listen(F handler) {
        tokens.push_back(ZoneTrigger::ПриВзаимодействииСЗоной.addListener(handler));
    }
    void TearDown() override {
        for (auto token : tokens) ZoneTrigger::ПриВзаимодействииСЗоной.removeListener(token);
    }
    std::vector<engine::ListenerToken> tokens;
};

TEST_F(HazardZones, AToxicZoneRaisesToxinsPerSecondAndHurtsWhileInside) {
    ZoneTrigger& toxic = zone(ZoneTrigger::ТипЗоныEnum::Токсины, 5, {20, 0, 0});
    toxic.ВключитьЛоги = true;
    engine::SceneObject& effect = object("Green Fog");
    effect.setActive(false);
    toxic.Префаб1 = &effect;
    std::vector<std::string> events;
    listen([&](engine::SceneObject* who, const std::string& type, float rate, bool entering) {
        events.push_back(who->name() + " " + type + (entering ? " in " : " out ") +
                         std::to_string(static_cast<int>(rate)));
    });
    step(2, 0.02f);
    EXPECT_TRUE(log.contains("Коллайдер на Zone установлен как триггер."));

    player->transform().setPosition({20, 0, 0});
    step(2, 0.02f);
    ASSERT_EQ(events, std::vector<std::string>{"Player Токсины in 5"});
    EXPECT_TRUE(stats->ВТоксичнойЗоне);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(log.contains("Игрок вошел в зону Zone типа Токсины."));
    const float inside = stats->Токсины.ТекущееЗначение;
    runSeconds(4);
    EXPECT_NEAR(stats->Токсины.ТекущееЗначение - inside, 20, 5.01f);
    // Toxins at 20..25 % are yellow: inside a zone they hurt 4 % every 10 s.
    runSeconds(8);
    EXPECT_LT(life().healthAmount, 100);

    player->transform().setPosition({-20, 0, 0});
    step(2, 0.02f);
    EXPECT_EQ(events.back(), "Player Токсины out 5");
    EXPECT_FALSE(stats->ВТоксичнойЗоне);
    EXPECT_EQ(stats->Токсины.СкоростьИзменения, 0);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(HazardZones, ResistanceScalesTheRiseAndOtherTagsRaiseNothing) {
    zone(ZoneTrigger::ТипЗоныEnum::Радиация, 10, {20, 0, 0});
    engine::SceneObject& crate = object("Crate");
    crate.addComponent<engine::BoxCollider>(engine::Vector3(1, 1, 1));
    crate.addComponent<engine::Rigidbody>().setIsKinematic(true);
    int heard = 0;
    listen([&](engine::SceneObject*, const std::string&, float, bool) { ++heard; });
    step(2, 0.02f);
    crate.transform().setPosition({20, 0, 0});
    step(2, 0.02f);
    EXPECT_EQ(heard, 0);

    stats->Радиация.Сопротивление = 0.5f;
    player->transform().setPosition({20, 0, 0});
    step(2, 0.02f);
    EXPECT_EQ(heard, 1);
    const float before = stats->Радиация.ТекущееЗначение;
    runSeconds(2);
    // Two ticks of 10 per second at half strength.
    EXPECT_NEAR(stats->Радиация.ТекущееЗначение - before, 10, 5.01f);
}

class CarryOver : public testing_support::SceneFixture {
  protected:
    SurvivalStats* current = nullptr;
    void SetUp() override {
        if (SurvivalSessionData::Instance) SurvivalSessionData::Instance->Сбросить();
        for (const char* name : {"Level One", "Level Two"}) {
            engine::SceneManager::registerScene(name, [this] {
                engine::SceneObject* player = nullptr;
                current = &buildSurvivalPlayer(player);
            });
        }
    }
};

TEST_F(CarryOver, ValuesPassToTheNextLevelAndAResetStartsAfresh) {
    engine::SceneManager::loadScene("Level One");
    step(2, 0.02f);
    ASSERT_NE(current, nullptr);
    SurvivalSessionData* store = SurvivalSessionData::Instance.get();
    ASSERT_NE(store, nullptr);
    current->Голод.ТекущееЗначение = 42;
    current->Радиация.ТекущееЗначение = 12;

    engine::SceneManager::loadScene("Level Two");
    step(2, 0.02f);
    // The store survived the load and handed the values to the new level's character; the
    // first tick of the new level has run.
    EXPECT_EQ(SurvivalSessionData::Instance.get(), store);
    EXPECT_NEAR(current->Голод.ТекущееЗначение, 41.9f, 1e-4f);
    EXPECT_NEAR(current->Радиация.ТекущееЗначение, 11.9f, 1e-4f);

    // A scene's own second store destroys itself.
    object("Extra Store").addComponent<SurvivalSessionData>();
    step(1, 0.02f);
    EXPECT_EQ(SurvivalSessionData::Instance.get(), store);
    EXPECT_EQ(engine::SceneObject::find("Extra Store"), nullptr);

    current->СброситьСессию();
    EXPECT_EQ(current->Голод.ТекущееЗначение, 100);
    EXPECT_FALSE(store->ЕстьСохранённыеДанные());
    engine::SceneManager::loadScene("Level One");
    step(2, 0.02f);
    // Leaving a level always hands over its latest values.
    EXPECT_NEAR(current->Голод.ТекущееЗначение, 100 - 0.1f, 0.11f);
}

}  // namespace
