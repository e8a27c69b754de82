// The pickup manager's registry of pickups that want an icon and the players' icons: ids that
// only grow, the icon of a type and entry found in any letter case, a player joining late
// drawing every icon at once, removal and pausing reaching every player.
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture2D.h"
#include "engine/ui/rectTransform.h"
#include "src/items/pickups/pickUpManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/pickups/playerPickupIconManager.h"
#include "tests/src/items/itemsScene.h"

namespace {

class PickupIcons : public ItemsScene {
  protected:
    pickUpManager* manager = nullptr;
    engine::SceneObject* iconTemplate = nullptr;
    engine::SceneObject* customTemplate = nullptr;

    void SetUp() override {
        manager = &objectWith<pickUpManager>(pickUpManager::getMainManagerName());
        iconTemplate = &engine::SceneObject::createTemplate("Icon");
        iconTemplate->addComponent<engine::RectTransform>();
        customTemplate = &engine::SceneObject::createTemplate("Custom Icon (Clone)");
        pickUpElementInfo health;
        health.pickUpType = "Health";
        health.useGeneralIcon = true;
        health.generalIcon = &kitTexture;
        pickUpElementInfo::pickUpTypeElementInfo big;
        big.Name = "Big Kit";
        big.pickupIcon = &bigTexture;
        big.useCustomIconPrefab = true;
        big.customIconPrefab = customTemplate;
        health.pickUpTypeList.push_back(big);
        manager->mainPickUpList.push_back(health);
    }
    playerPickupIconManager& player(const std::string& name) {
        engine::SceneObject& hero = object(name);
        engine::SceneObject& panel = object(name + " Icons", &hero.transform());
        auto& icons = hero.addComponent<playerPickupIconManager>();
        icons.pickupObjectIconParent = &panel.transform();
        icons.pickUpIconObject = iconTemplate;
        return icons;
    }
    engine::Texture2D kitTexture{2, 2}, bigTexture{2, 2};
};

TEST_F(PickupIcons, idsGrowTheTypeAndEntryIconAreFoundInAnyCaseAndALatePlayerDrawsAll) {
    playerPickupIconManager& first = player("First");
    engine::SceneObject& a = object("Kit A");
    engine::SceneObject& b = object("Kit B");
    engine::SceneObject& c = object("Kit C");
    manager->setPickUpIcon(&a, "HEALTH", "big kit");
    manager->setPickUpIcon(&b, "health", "");
    manager->setPickUpIcon(&c, "Ammo", "Shells");
    ASSERT_EQ(manager->pickUpIconList.size(), 3u);
    EXPECT_EQ(manager->pickUpIconList[0].iconTexture.get(), &bigTexture);
    EXPECT_EQ(manager->pickUpIconList[0].iconPrefab.get(), customTemplate);
    EXPECT_EQ(manager->pickUpIconList[1].iconTexture.get(), &kitTexture);
    EXPECT_EQ(manager->pickUpIconList[1].iconPrefab.get(), nullptr);
    EXPECT_EQ(manager->pickUpIconList[2].iconTexture.get(), nullptr) << "an unknown type";
    ASSERT_EQ(first.pickUpIconList.size(), 3u);
    EXPECT_EQ(first.pickUpIconList[0].iconObject->name().rfind("Custom Icon", 0), 0u);
    EXPECT_EQ(first.pickUpIconList[1].iconObject->name().rfind("Icon", 0), 0u);

    // Removing the first and registering another gives the next id, not the freed one.
    manager->removeTarget(&a);
    engine::SceneObject& d = object("Kit D");
    manager->setPickUpIcon(&d, "Health", "");
    std::vector<int> ids;
    for (const pickUpIconInfo& icon : manager->pickUpIconList) ids.push_back(icon.ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(first.pickUpIconList.size(), 3u);
    EXPECT_EQ(first.pickUpIconList[0].ID, 1);

    // A player who joins now draws all three.
    playerPickupIconManager& late = player("Late");
    manager->addNewPlayer(&late);  // as at its creation, once its panel is set
    EXPECT_EQ(late.pickUpIconList.size(), 3u);
    EXPECT_EQ(manager->playerPickupIconManagerList.size(), 2u);

    // A pause reaches the icon at the same position with every player.
    manager->setPauseState(true, &c);
    EXPECT_TRUE(manager->pickUpIconList[1].paused);
    EXPECT_TRUE(first.pickUpIconList[1].paused);
    EXPECT_TRUE(late.pickUpIconList[1].paused);

    // A player taking one away tells the manager; an index past its list only warns.
    late.removeAtTarget(0);
    EXPECT_EQ(manager->pickUpIconList.size(), 2u);
    late.removeAtTarget(9);
    EXPECT_EQ(late.pickUpIconList.size(), 2u);
}

TEST_F(PickupIcons, pausingHidesThePanelAndNothingRegistersWhileIconsAreOff) {
    playerPickupIconManager& hero = player("Hero");
    hero.pauseOrResumeShowIcons(true);
    EXPECT_FALSE(hero.pickupObjectIconParent->sceneObject().activeSelf());
    hero.pauseOrResumeShowIcons(false);
    EXPECT_TRUE(hero.pickupObjectIconParent->sceneObject().activeSelf());
    manager->showIconsActive = false;
    manager->setPickUpIcon(&object("Kit"), "Health", "");
    EXPECT_TRUE(manager->pickUpIconList.empty());
    EXPECT_TRUE(hero.pickUpIconList.empty());
}

// A pickup registers its icon on its first frame, pauses it while examined, and leaves the
// registry once, when it is taken or at the latest when it is destroyed.
TEST_F(PickupIcons, pickupsRegisterTheirIconsAndLeaveWhenTakenOrDestroyed) {
    buildCatalog();
    playerPickupIconManager& hero = player("Hero");
    step(1);
    engine::SceneObject* kit = content::placeItemPickup(*catalog, content::kHealthKit, 0, 0, 5, 1);
    engine::SceneObject* food =
        content::placeItemPickup(*catalog, content::kCannedFood, 2, 0, 5, 1);
    ASSERT_TRUE(kit && food);
    step(1);
    ASSERT_EQ(manager->pickUpIconList.size(), 2u);
    EXPECT_EQ(manager->pickUpIconList[0].target.get(), kit);
    ASSERT_EQ(hero.pickUpIconList.size(), 2u);

    pickUpObject& kitPickup = *kit->getComponent<pickUpObject>();
    kitPickup.canBeExamined = true;
    kitPickup.pickObjectByButton();  // starts examining
    EXPECT_TRUE(hero.pickUpIconList[0].paused);
    kitPickup.cancelPickObject();
    EXPECT_FALSE(hero.pickUpIconList[0].paused);

    kitPickup.removePickupFromLevel();
    step(1);
    ASSERT_EQ(manager->pickUpIconList.size(), 1u);
    EXPECT_EQ(manager->pickUpIconList[0].target.get(), food);
    EXPECT_EQ(hero.pickUpIconList.size(), 1u);

    engine::Object::destroy(food);
    step(1);
    EXPECT_TRUE(manager->pickUpIconList.empty());
    EXPECT_TRUE(hero.pickUpIconList.empty());
}

// Each physics step shows an icon whose pickup is on screen and passes the player's test, and
// puts it over the pickup; an icon off screen, too far, behind a wall or paused is hidden.
class PickupIconPlacement : public PickupIcons {
  protected:
    playerPickupIconManager* hero = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* ahead = nullptr;   // 5 m in front
    engine::SceneObject* behind = nullptr;  // behind the camera
    engine::SceneObject* far = nullptr;     // 20 m in front, to the right

    void SetUp() override {
        PickupIcons::SetUp();
        engine::Screen::setSize(800, 600);
        camera = &object("Camera").addComponent<engine::Camera>();
        hero = &player("Hero");
        hero->mainCamera = camera;
        hero->maxDistanceIconEnabled = 10;
        hero->layer = engine::Physics::defaultRaycastLayers;
        ahead = &object("Ahead");
        ahead->transform().setPosition({0, 0, 5});
        behind = &object("Behind");
        behind->transform().setPosition({0, 0, -5});
        far = &object("Far");
        far->transform().setPosition({2, 0, 20});
        for (engine::SceneObject* target : {ahead, behind, far})
            manager->setPickUpIcon(target, "Health", "");
    }
    std::vector<bool> shown() {
        std::vector<bool> out;
        for (const pickUpIconInfo& icon : hero->pickUpIconList)
            out.push_back(icon.iconActive && icon.iconObject->activeSelf());
        return out;
    }
};

TEST_F(PickupIconPlacement, theModeDecidesWhichIconsShowAndShownIconsSitOverTheirPickups) {
    using mode = playerPickupIconManager::checkIconType;
    const struct {
        mode type;
        bool wall;
        std::vector<bool> expected;
    } cases[] = {
        {mode::raycast, false, {true, false, false}},
        {mode::raycast, true, {false, false, false}},
        {mode::distance, true, {true, false, false}},
        {mode::always_visible, true, {true, false, true}},
    };
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 0, 2.5f});
    wall.addComponent<engine::BoxCollider>(engine::Vector3(4, 4, 0.2f));
    for (const auto& c : cases) {
        wall.setActive(c.wall);
        hero->checkIcontype = c.type;
        step(2);
        EXPECT_EQ(shown(), c.expected) << static_cast<int>(c.type) << " wall " << c.wall;
    }
    const engine::Vector3 screen = camera->worldToScreenPoint(ahead->transform().position());
    const engine::Vector3 placed = hero->pickUpIconList[0].iconObject->transform().position();
    EXPECT_NEAR(placed.x, screen.x, 1e-3f);
    EXPECT_NEAR(placed.y, screen.y, 1e-3f);
    EXPECT_FLOAT_EQ(placed.z, 0);

    manager->setPauseState(true, ahead);
    step(2);
    EXPECT_FALSE(shown()[0]);
}

TEST_F(PickupIconPlacement, aScreenSpaceCanvasPlacesIconsByViewportAndTheEdgeIsOffScreen) {
    hero->checkIcontype = playerPickupIconManager::checkIconType::always_visible;
    hero->usingScreenSpaceCamera = true;
    hero->mainCanvasSizeDelta = {1000, 500};
    hero->halfMainCanvasSizeDelta = {500, 250};
    step(2);
    const engine::Vector3 viewport = camera->worldToViewportPoint(far->transform().position());
    auto* rect = hero->pickUpIconList[2].iconObject->getComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->anchoredPosition.x, viewport.x * 1000 - 500, 1e-2f);
    EXPECT_NEAR(rect->anchoredPosition.y, viewport.y * 500 - 250, 1e-2f);
    EXPECT_NEAR(hero->pickUpIconList[0]
                    .iconObject->getComponent<engine::RectTransform>()
                    ->anchoredPosition.x,
                0, 1e-3f);

    // A pickup on the left edge of the view (viewport x 0) counts as off screen.
    const engine::Vector3 edge = camera->viewportToWorldPoint({0, 0.5f, 5});
    far->transform().setPosition(edge);
    step(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

}  // namespace
