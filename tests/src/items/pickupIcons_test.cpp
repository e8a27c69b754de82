// The pickup manager's registry of pickups that want an icon and the players' icons: ids that
// only grow, the icon of a type and entry found in any letter case, a player joining late
// drawing every icon at once, removal and pausing reaching every player.
#include <string>
#include <vector>

#include "engine/render/texture2D.h"
#include "engine/ui/rectTransform.h"
#include "src/items/pickUpManager.h"
#include "src/items/playerPickupIconManager.h"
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

}  // namespace
