// Floating damage numbers: registration of targets and players' drawers with the scene manager,
// the number texts a hit or heal shows, the lethal hit, and the container following the target
// on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/combat/health/damageInScreen.h"
#include "src/combat/health/damageOnScreenInfoSystem.h"
#include "src/combat/health/playerDamageOnScreenInfoSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;

// From 1 upwards the text has no decimals, so 25.4 reads 25. Below 1 it has one: 0.57 rounds to
// 0.6, while 0.03 would round to 0.0 and is raised to 0.1. An amount of exactly 0 is not raised
// and reads 0.0.
TEST(DamageNumberText, WholeFromOneElseOneDecimalAndAtLeastATenth) {
    struct Case {
        float amount;
        const char* text;
    } cases[] = {{25.4f, "25"}, {1, "1"}, {0.57f, "0.6"}, {0.03f, "0.1"}, {0, "0.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(playerDamageOnScreenInfoSystem::amountText(c.amount), c.text) << c.amount;
}

// SetUp() makes the manager and the camera, and each test adds its drawers and targets. Hits reach
// the drawers through the manager, which knows a target by its id. Tests read the numbers back
// from a drawer's targetInfoList, in the order they were shown.
class DamageNumbers : public CombatScene {
  protected:
    damageOnScreenInfoSystem* manager = nullptr;
    engine::Camera* eye = nullptr;

    void SetUp() override {
        manager = &objectWith<damageOnScreenInfoSystem>("Damage On Screen Info Manager");
        SceneObject& camera = object("Camera");
        eye = &camera.addComponent<engine::Camera>();
    }
    // A drawer on its own HUD panel, with container and number templates.
    playerDamageOnScreenInfoSystem& drawer(const std::string& name = "Player HUD") {
        SceneObject& panel = object(name);
        panel.addComponent<engine::RectTransform>();
        SceneObject& container = SceneObject::createTemplate("Target Numbers");
        container.addComponent<engine::RectTransform>();
        SceneObject& number = SceneObject::createTemplate("Number");
        number.addComponent<engine::RectTransform>();
        number.addComponent<engine::Text>();
        SceneObject& holder = object(name + " Drawer");
        // The holder stays off while the fields are filled, so the drawer first becomes active
        // with its panel, templates and camera in place.
        holder.setActive(false);
        auto& d = holder.addComponent<playerDamageOnScreenInfoSystem>();
        d.damageNumberParent = &panel.transform();
        d.damageNumberTargetParent = &container;
        d.damageNumberText = &number;
        d.mainCamera = eye;
        // With these two values a number rises 20 units at 100 a second, so it reaches its top
        // after 0.2 s. The frame counts in the tests below depend on them.
        d.movementSpeed = 100;
        d.movementAmount = 20;
        holder.setActive(true);
        return d;
    }
    // A target 10 m ahead of the camera with floating numbers on.
    health& numberedTarget(const std::string& name = "Target") {
        health& h = target(100, {0, 0, 10}, name);
        auto& numbers = h.sceneObject().addComponent<damageInScreen>();
        numbers.showScreenInfoEnabled = true;
        // The health component needs this link to report its hits and heals, besides the component
        // being on the same object.
        h.damageInScreenManager = &numbers;
        return h;
    }
    // Entries whose text object is gone are skipped, so the result can be shorter than the list.
    // The target index is not checked against the list's size, so the target must already be
    // registered with the drawer.
    static std::vector<std::string> texts(const playerDamageOnScreenInfoSystem& d, int target) {
        std::vector<std::string> out;
        for (const auto& n : d.targetInfoList[static_cast<size_t>(target)].damageNumberInfoList)
            if (n.damageNumberText) out.push_back(n.damageNumberText->text);
        return out;
    }
};

TEST_F(DamageNumbers, HitsAndHealsShowTheirNumbersAndACriticalAddsItsText) {
    playerDamageOnScreenInfoSystem& d = drawer();
    health& h = numberedTarget();
    step();
    ASSERT_EQ(d.targetInfoList.size(), 1u);
    hit(h.sceneObject(), 25.4f);
    // The hit before it took 25.4 of the 100 points, which leaves space for the full heal of 10.
    h.getHealth(10);
    EXPECT_EQ(texts(d, 0), (std::vector<std::string>{"25", "10"}));
    // This refers to the list itself and not to one of its elements, so it can still be used after
    // the calls below add more numbers.
    const auto& numbers = d.targetInfoList[0].damageNumberInfoList;
    EXPECT_EQ(numbers[0].damageNumberText->color, d.damageColor);
    EXPECT_EQ(numbers[1].damageNumberText->color, d.healColor);

    const int id = h.sceneObject().getComponent<damageInScreen>()->damageOnScreenId;
    manager->setDamageInfo(id, 5, true, {0, 0, -1}, 50, 1);
    // The two calls differ in their last value alone: 1 adds the critical text and 0.99 does not,
    // so the pair adds three texts in all.
    manager->setDamageInfo(id, 5, true, {0, 0, -1}, 50, 0.99f);
    EXPECT_EQ(texts(d, 0), (std::vector<std::string>{"25", "10", "5", "<b>CRITICAL!</b>", "5"}));
    d.useRandomColor = true;
    d.randomColorAlpha = 0.5f;
    manager->setDamageInfo(id, 10, false, {}, 60, 0);
    // Before, the heal was told from damage by its colour and read plain 10. With random colours
    // that sign is lost, and the text carries a plus instead.
    EXPECT_EQ(texts(d, 0).back(), "+10");
    EXPECT_EQ(numbers.back().damageNumberText->color.a, d.randomColorAlpha);
}

TEST_F(DamageNumbers, NumbersRiseFallAndGoAndTheContainerFollowsTheTarget) {
    playerDamageOnScreenInfoSystem& d = drawer();
    health& h = numberedTarget();
    step();
    hit(h.sceneObject(), 10);
    step();
    auto& t = d.targetInfoList[0];
    EXPECT_TRUE(t.iconActive);
    const Vector3 screen = eye->worldToScreenPoint(h.transform().position());
    EXPECT_NEAR(t.iconContainer->transform().position().x, screen.x, 1e-3f);
    EXPECT_NEAR(t.iconContainer->transform().position().y, screen.y, 1e-3f);
    // The plain pointer is good while the number exists. It is used for the height check only,
    // before the later frames in which the number is removed.
    engine::RectTransform* number = t.damageNumberInfoList[0].damageNumberRectTransform.get();
    step(10);  // 0.17 s at 100 units a second: on its way up
    EXPECT_GT(number->anchoredPosition.y, 10);
    step(60);  // up 20, down 40 at 100 a second: gone after 0.6 s
    EXPECT_TRUE(t.damageNumberInfoList.empty());
    EXPECT_FALSE(t.containsNumberToShow);
    EXPECT_FALSE(t.iconActive);

    // Behind the camera the container hides while its numbers keep moving.
    hit(h.sceneObject(), 10);
    // The target moves behind the camera after the hit, so a number is already on show when the
    // container has to hide.
    h.transform().setPosition({0, 0, -10});
    step(2);
    EXPECT_FALSE(d.targetInfoList[0].iconActive);
    EXPECT_TRUE(d.targetInfoList[0].containsNumberToShow);
}

// Quick hits and a critical one: each number starts clear of the ones still showing, so none
// is drawn over another while they rise and fall.
TEST_F(DamageNumbers, NumbersOfQuickHitsStackClearOfEachOther) {
    playerDamageOnScreenInfoSystem& d = drawer();
    // The size is set on the template before the first hit, so the numbers made from it take 120
    // by 40, the same values the overlap check uses.
    d.damageNumberText->getComponent<engine::RectTransform>()->sizeDelta = {120, 40};
    d.maxRadiusToInstantiate = 6;
    d.downMovementAmount = 0.25f;
    health& h = numberedTarget();
    step();
    const int id = h.sceneObject().getComponent<damageInScreen>()->damageOnScreenId;
    hit(h.sceneObject(), 10);
    step(3);
    manager->setDamageInfo(id, 12, true, {1, 0, 0}, 60, 1);  // a number and its critical text
    step(3);
    hit(h.sceneObject(), 8);
    const auto& numbers = d.targetInfoList[0].damageNumberInfoList;
    // One number from each plain hit and two from the critical one. The count is asserted so that
    // the loops below can't pass on a list with too few numbers to compare.
    ASSERT_EQ(numbers.size(), 4u);
    for (int frame = 0; frame < 60; ++frame) {
        for (size_t i = 0; i < numbers.size(); ++i)
            for (size_t j = i + 1; j < numbers.size(); ++j) {
                const auto* a = numbers[i].damageNumberRectTransform.get();
                const auto* b = numbers[j].damageNumberRectTransform.get();
                // A number that has finished its movement leaves a null pointer here, and a pair
                // with a missing side can't overlap.
                if (!a || !b) continue;
                const engine::Vector2 p = a->anchoredPosition, q = b->anchoredPosition;
                // Two boxes of the same size overlap just when their centres are closer than a
                // full width and a full height together. Centres 0 apart in x and 40 in y touch at
                // the edge and count as clear.
                EXPECT_FALSE(std::fabs(p.x - q.x) < 120 && std::fabs(p.y - q.y) < 40)
                    << numbers[i].damageNumberText->text << " over "
                    << numbers[j].damageNumberText->text << " at frame " << frame;
            }
        step();
    }
}

TEST_F(DamageNumbers, AHUDDrawnByACameraPlacesTheContainerOnTheRigsCanvas) {
    playerDamageOnScreenInfoSystem& d = drawer();
    SceneObject& rigObject = object("Rig");
    // The rig stays off for the whole test: the drawer only needs the canvas values stored in it.
    rigObject.setActive(false);
    auto& rig = rigObject.addComponent<playerCamera>();
    rig.setCanvasInfo({800, 600}, true, false);
    d.mainPlayerCamera = &rig;
    health& h = numberedTarget();
    h.transform().setPosition({2, 1, 10});
    step();
    EXPECT_EQ(d.mainCanvasSizeDelta, engine::Vector2(800, 600));
    hit(h.sceneObject(), 10);
    step();
    const Vector3 view = eye->worldToViewportPoint(h.transform().position());
    const engine::Vector2 placed = d.targetInfoList[0].targetRectTransform->anchoredPosition;
    // View coordinates run from 0 to 1 and the container is placed from the canvas's centre, so
    // half the size is taken off. A view x of 0.75 gives 0.75 * 800 - 400 = 200, and 0.5 gives 0.
    EXPECT_NEAR(placed.x, view.x * 800 - 400, 1e-2f);
    EXPECT_NEAR(placed.y, view.y * 600 - 300, 1e-2f);
}

TEST_F(DamageNumbers, ALethalHitShowsItsNumberThenNothingAndTheTargetIsDropped) {
    playerDamageOnScreenInfoSystem& d = drawer();
    health& h = numberedTarget();
    step();
    hit(h.sceneObject(), 150);
    // The hit of 150 meets 100 points of health, and the number shows what was really taken.
    EXPECT_EQ(texts(d, 0), (std::vector<std::string>{"100"}));
    // A hit on the dead target shows nothing.
    manager->setDamageInfo(h.sceneObject().getComponent<damageInScreen>()->damageOnScreenId, 5,
                           true, {}, 0, 0);
    EXPECT_EQ(texts(d, 0).size(), 1u);
    step(90);  // the last number is gone: the target leaves every drawer and the manager
    EXPECT_TRUE(d.targetInfoList.empty());
    EXPECT_TRUE(manager->targetInfoList.empty());
}

TEST_F(DamageNumbers, ALaterDrawerGetsEveryTargetInOrderAndIdsAreShared) {
    playerDamageOnScreenInfoSystem& first = drawer("First HUD");
    numberedTarget("A");
    numberedTarget("B");
    step();
    playerDamageOnScreenInfoSystem& second = drawer("Second HUD");
    // No frame has run since the second drawer became active, so it has to receive the targets
    // known so far during its activation.
    ASSERT_EQ(second.targetInfoList.size(), 2u);
    EXPECT_EQ(second.targetInfoList[0].Name, "A");
    EXPECT_EQ(second.targetInfoList[1].Name, "B");
    // One counter for drawers and targets: drawer 0, targets 1 and 2, the later drawer 3.
    EXPECT_EQ(first.damageOnScreenId, 0);
    EXPECT_EQ(second.targetInfoList[1].ID, 2);
    EXPECT_EQ(second.damageOnScreenId, 3);

    // A manager that is off hands out no ids.
    manager->showDamageActive = false;
    EXPECT_EQ(manager->addNewTarget(&first.transform(), true, {}), -1);
}

}  // namespace

namespace {

// The number reads as critical exactly when the hit was: a roll of 1 outside the spot's
// critical window is an ordinary hit.
TEST_F(DamageNumbers, ARollOfOneOutsideTheCriticalWindowShowsNoCriticalText) {
    int seed = 0;
    // Looks for a seed whose first draw from this range is 1, using a new generator for each try.
    // Seeding the shared generator with it later makes the hit's roll known.
    for (;; ++seed) {
        engine::RandomGenerator g(seed);
        if (g.range(0, 101) == 1) break;
    }
    playerDamageOnScreenInfoSystem& d = drawer();
    health& h = numberedTarget();
    SceneObject& head = object("HeadBone", &h.transform());
    head.transform().setLocalPosition({0, 1.8f, 0});
    h.advancedSettings.useWeakSpots = true;
    h.addWeakSpot(&head.transform(), "Head", 1, false, 10);
    health::weakSpot& spot = h.advancedSettings.weakSpots[0];
    spot.useCriticalDamageSpot = true;
    // The known roll of 1 lies outside 10 to 20, so the hit is ordinary although a roll of 1 could
    // be mistaken for the manager's critical mark.
    spot.criticalDamageProbability = {10, 20};
    step();
    const Vector3 at = h.transform().position() + Vector3(0, 1.8f, 0);
    // The seeding comes directly before the hit and after step(): a random draw in between would
    // use up the roll of 1.
    engine::Random::initState(seed);
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 10, {0, 0, -1}, at, nullptr, true, true,
                             false, false, true, false, -1, -1);
    EXPECT_EQ(texts(d, 0), (std::vector<std::string>{"10"}));
    // This window takes in the whole range of rolls from 0 to 100, so the second hit is critical
    // whatever comes next and needs no new seed.
    spot.criticalDamageProbability = {-1, 101};
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 10, {0, 0, -1}, at, nullptr, true, true,
                             false, false, true, false, -1, -1);
    EXPECT_EQ(texts(d, 0), (std::vector<std::string>{"10", "10", "<b>CRITICAL!</b>"}));
}

}  // namespace
