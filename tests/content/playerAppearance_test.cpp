// What the player wears goes with him: the cap put on in the outskirts' aspect menu and the
// armor vest worn from the inventory menu are on him in the harbour, reached through the level
// door, and in the outskirts built again from a slot; there his view key to first person hides
// them from his camera and back to third person shows them again, and the vest still turns half
// of a bandit's bullet.
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/outskirts/demoWardrobe.h"
#include "content/player/playerAppearance.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "engine/render/drawList.h"
#include "engine/render/renderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

struct LeavingTheWardrobe {
    const char* name;
    // How the player leaves the outskirts he dressed in, and the level he is in then.
    void (*leave)(class PlayerLooksGoWithHim&);
    const char* level;
};

class PlayerLooksGoWithHim : public testing_support::PlayedByHand,
                             public ::testing::WithParamInterface<LeavingTheWardrobe> {
  public:
    PlayerLooksGoWithHim() : PlayedByHand(content::kOutskirtsLevel, {"wardrobe"}) {}
    using PlayedByHand::loadFromThePauseMenu;
    using PlayedByHand::saveFromThePauseMenu;
    using PlayedByHand::walkThroughTheDoorTo;

  protected:
    // The object of the piece or accessory `name` on the player.
    SceneObject* pieceObject(const char* name) const {
        auto* look = part<characterCustomizationManager>();
        if (!look) return nullptr;
        for (const auto* groups :
             {&look->characterObjectTypeInfoList, &look->characterAccessoriesTypeInfoList})
            for (const auto& group : *groups)
                for (const auto& info : group.characterObjectInfoList)
                    if (info.Name == name) return info.elementObject.get();
        return nullptr;
    }
    // Whether the piece or accessory `name` shows on the player.
    bool wears(const char* name) const {
        const SceneObject* piece = pieceObject(name);
        return piece && piece->activeSelf();
    }
    // Whether the player's camera draws the piece or accessory `name`.
    bool cameraDraws(const char* name) const {
        const SceneObject* piece = pieceObject(name);
        std::vector<engine::Renderer*> renderers;
        engine::DrawList::gatherRenderers(renderers);
        engine::DrawList list;
        list.build(*camera().getMainCamera(), renderers);
        for (const auto* items : {&list.opaque(), &list.transparent()})
            for (const engine::DrawItem& item : *items)
                if (&item.renderer->sceneObject() == piece) return true;
        return false;
    }
    playerCamera& camera() const { return *part<playerComponentsManager>()->getPlayerCamera(); }
    void changeView() {
        tap(content::kChangeViewKey);
        step(10);
    }
    bool vestEquipped() const {
        for (const inventoryInfo& slot : part<inventoryManager>()->inventoryList)
            if (slot.Name == content::kArmorVest && slot.amount > 0) return slot.isEquipped;
        return false;
    }
    // A bandit's pistol round of `damage` through the damage entry point; the health it took.
    float bulletTaken(float damage) {
        health* life = part<health>();
        const float before = life->healthAmount;
        applyDamage::checkHealth(nullptr, player, damage, Vector3(0, 0, -1),
                                 player->transform().position() + Vector3(0, 1.2f, 0), nullptr,
                                 false, false, false, false, true, false, -1,
                                 content::kBulletDamageType);
        step(2);
        return before - life->healthAmount;
    }
};

TEST_P(PlayerLooksGoWithHim, TheCapAndTheVestAreOnHimAndTheVestStillResistsBullets) {
    // The wardrobe's own hands dress him: the pilot walks him there and back.
    part<content::DemoPilot>()->setEnabled(true);
    runUntil(content::kWardrobeStart);
    while (lineOf("wardrobe: leaving") < 0 && content::levelTime() < content::kWardrobeEnd) step(1);
    ASSERT_GE(lineOf("wardrobe: Cap on"), 0);
    ASSERT_GE(lineOf("wardrobe: Armor Vest on"), 0);
    playByHand();
    ASSERT_TRUE(wears(content::kArmorVest));
    ASSERT_TRUE(wears(content::kCap));

    GetParam().leave(*this);

    EXPECT_EQ(activeLevel(), GetParam().level);
    EXPECT_TRUE(vestEquipped());
    EXPECT_TRUE(wears(content::kArmorVest));
    EXPECT_TRUE(wears(content::kCap));
    EXPECT_FALSE(wears(content::kGoggles));
    const char* const worn[] = {content::kArmorVest, content::kCap};
    ASSERT_FALSE(camera().isFirstPersonActive());
    for (const char* name : worn) EXPECT_TRUE(cameraDraws(name)) << name << " is not drawn";
    changeView();
    ASSERT_TRUE(camera().isFirstPersonActive()) << "the view key did not reach the camera";
    for (const char* name : worn) {
        EXPECT_FALSE(wears(name)) << name << " shows in first person";
        EXPECT_FALSE(cameraDraws(name)) << name << " is drawn in first person";
    }
    changeView();
    ASSERT_FALSE(camera().isFirstPersonActive());
    for (const char* name : worn)
        EXPECT_TRUE(cameraDraws(name)) << name << " is not drawn back in third person";
    EXPECT_FALSE(wears(content::kGoggles));
    EXPECT_FLOAT_EQ(bulletTaken(10), 5) << "the vest does not turn half of the bullet";
}

const LeavingTheWardrobe kLeavingTheWardrobe[] = {
    {"ThroughTheLevelDoor",
     [](PlayerLooksGoWithHim& t) { t.walkThroughTheDoorTo(content::kHarbourLevel, 4); },
     content::kHarbourLevel},
    {"SavedAndLoadedBack",
     [](PlayerLooksGoWithHim& t) {
         t.saveFromThePauseMenu();
         t.loadFromThePauseMenu();
     },
     content::kOutskirtsLevel},
};

void PrintTo(const LeavingTheWardrobe& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Leaving, PlayerLooksGoWithHim, ::testing::ValuesIn(kLeavingTheWardrobe),
                         [](const ::testing::TestParamInfo<LeavingTheWardrobe>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
