#include "content/levels/proving/workshopGround/provingCraftingZone.h"

#include <algorithm>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWorkshopGround.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stations/craftingZoneSystem.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Workshop Placing";
// The pad: 6 m square, its volume 3 m high.
const Vector3 kPad(-143, 0, 0), kPadSize(6, 3, 6);
// Where the player places east of the pad, where he stands on it and where he steps off it.
const Vector3 kEastStand(-134, 0, 0), kOnPad(-143, 0, 0), kOffPad(-137.5f, 0, 0);
// The kits lie on the way to the first stand.
const Vector3 kKits(-131, 0.5f, 0);

// The blueprints the crafting menu places from, kept by a component of the scene so that they
// live as long as it.
class WorkshopPlacingBlueprints : public engine::Behaviour {
  public:
    Ref<SceneObject> campfireTemplate;
    craftingBlueprintInfoTemplate campfire;
    craftingBlueprintInfoTemplateData parts;
};

// The placing key: a press starts the placing of the inventory's placeable objects, the next
// ends it (nothing starts while the player stands where placing is forbidden). With nothing left
// to set down it still starts, without a preview, so that what was set down can be taken back:
// the last campfire too, once the placing that set it down has ended.
class PlacingKey : public engine::Behaviour {
  public:
    Ref<craftingSystem> facade;
    Ref<craftingPlacementSystem> placement;
    void togglePlacement() {
        if (!facade || !placement) return;
        const bool on = !placement->placementActive;
        facade->setPlacementActiveStateExternally(on);
        if (on && !placement->placementActive && !placement->isPlacementActivePaused())
            placement->setPlacementActiveState(true);
    }

  protected:
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("togglePlacement", &PlacingKey::togglePlacement);
        return &table;
    }
};

std::string at(Vector3 p) {
    return format("x %.1f", p.x) + format(", z %.1f", p.z);
}

class CraftingZoneStation : public WorkshopGroundStation {
  public:
    CraftingZoneStation()
        : WorkshopGroundStation("crafting zone", kCraftingZoneStart, kCraftingZoneEnd) {}
    Ref<SceneObject> aim;

  private:
    bool placing = false, paused = false;
    size_t placed = 0;

    craftingPlacementSystem* placement() const {
        return sceneObject().getComponent<craftingPlacementSystem>();
    }
    int kits() const {
        auto* inventory = sceneObject().getComponent<inventoryManager>();
        return inventory ? std::max(0, inventory->getInventoryObjectAmountByName(kCampfireKit)) : 0;
    }
    void press(engine::KeyCode key, const std::string& what) {
        actions.push_back({0.4f, [this, key, what] { return tap(key, what); }});
    }
    void begin() override {
        walkToWorkshopGround();
        walk(Vector3(kKits.x, 0, kKits.z), "walk over the campfire kits");
        walk(kEastStand, "walk to the stand east of the pad");
        actions.push_back({0.3f, [this] {
                               note("the player carries " + std::to_string(kits()) +
                                    " campfire kits");
                               return true;
                           }});
        press(kWorkshopPlacingKey, "press Keypad3 east of the pad");
        press(kWorkshopSetDownKey, "press F15 to set the campfire down");
        walk(kOnPad, "walk onto the pad, still placing");
        press(kWorkshopPlacingKey, "press Keypad3 on the pad");
        actions.push_back({0.5f, [this] {
                               craftingPlacementSystem* p = placement();
                               note(std::string("on the pad the placing is ") +
                                    (p && p->placementActive ? "on" : "off"));
                               return true;
                           }});
        walk(kOffPad, "walk off the pad");
        press(kWorkshopPlacingKey, "press Keypad3 off the pad");
        press(kWorkshopSetDownKey, "press F15 to set the second campfire down");
        // The last kit is down and no preview is shown: the take-back key picks the campfire
        // before the player up again, and F15 shows it, then sets it down anew.
        press(kCraftingZoneTakeBackKey, "press Keypad0 to take the second campfire back");
        actions.push_back(
            {0.3f, [this] {
                 note(
                     "the player carries " + std::to_string(kits()) + " campfire kit; " +
                     std::to_string(engine::findObjectsOfType<craftedObjectPlacedHelper>().size()) +
                     " campfire stands");
                 return true;
             }});
        press(kWorkshopSetDownKey, "press F15: the campfire taken back is the preview");
        press(kWorkshopSetDownKey, "press F15 to set it down again");
        actions.push_back({0.4f, [this] {
                               craftingPlacementSystem* p = placement();
                               if (p && p->placementActive)
                                   return tap(kWorkshopPlacingKey, "press Keypad3: placing ends");
                               return true;
                           }});
        actions.push_back({0.4f, [this] {
                               note("the player carries " + std::to_string(kits()) +
                                    " campfire kits");
                               return true;
                           }});
        walkHomeFromWorkshopGround();
    }
    void watch() override {
        // The aim looks 50 degrees down toward the west, wherever the player faces.
        if (aim) aim->transform().setRotation(engine::Quaternion::euler(50, 270, 0));
        craftingPlacementSystem* p = placement();
        if (!p) return;
        if (p->placementActive != placing)
            note(std::string("placing ") + (p->placementActive ? "starts" : "ends") + " at " +
                 at(transform().position()));
        placing = p->placementActive;
        if (p->isPlacementActivePaused() != paused)
            note(p->isPlacementActivePaused() ? "placing is forbidden here"
                                              : "placing is allowed again");
        paused = p->isPlacementActivePaused();
        const auto fires = engine::findObjectsOfType<craftedObjectPlacedHelper>();
        if (fires.size() > placed) {
            const Vector3 fire = fires.back()->transform().position();
            note("a campfire stands at " + at(fire));
            if (placed == 0) frameKeyMoment(fire + Vector3(1, 3, -5), kPad);
        }
        placed = fires.size();
    }
};

Ref<WorkshopPlacingBlueprints>& blueprints() {
    static Ref<WorkshopPlacingBlueprints> b;
    return b;
}

void bindPlacingKeys(SceneObject& player, PlacingKey& key, craftingPlacementSystem& placement) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup,
                     {{"Place Objects", kWorkshopPlacingKey},
                      {"Set Down", kWorkshopSetDownKey},
                      {"Take Back", kCraftingZoneTakeBackKey}},
                     {{"Place Objects", 0, press::getKeyDown},
                      {"Set Down", 1, press::getKeyDown},
                      {"Take Back", 2, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Place Objects", key, "togglePlacement");
    router->bindInputHandler(kGroup, "Set Down", placement, "inputConfirmToPlaceObject");
    router->bindInputHandler(kGroup, "Take Back", placement,
                             "inputConfirmToTakeObjectBackToInventory");
}

}  // namespace

void buildCraftingZoneStation(std::vector<std::string>& journal) {
    provingWorkshopGround();
    auto& keep = SceneObject::create("Workshop Placing Blueprints")
                     .addComponent<WorkshopPlacingBlueprints>();
    // What a placed campfire is made of: a low box, walked past, with a trigger collider on the
    // trigger volumes' layer that the take-back ray finds it by (the player's ground ray and the
    // placing aim pass through it).
    SceneObject& campfire = SceneObject::createTemplate("Campfire");
    giveBoxLook(campfire, Vector3(0.8f, 0.3f, 0.8f));
    campfire.setLayer(kTriggerVolumeLayer);
    campfire.addComponent<engine::BoxCollider>(Vector3(0.8f, 0.3f, 0.8f)).setIsTrigger(true);
    giveColourLook(campfire, Color(0.8f, 0.4f, 0.15f, 1), "Campfire");
    auto& marker = campfire.addComponent<craftedObjectPlacedHelper>();
    marker.objectName = kCampfireKit;
    marker.mainGameObject = &campfire;
    keep.campfireTemplate = &campfire;
    blueprints() = &keep;
    // A save keeps the campfires set down, where they stand; one a load sets down again is a
    // placed one, which the player can take back as the one he set down.
    addCreatedObjectTemplate(campfire, "Placed Objects", {}, [](SceneObject& copy) {
        auto* element = copy.getComponent<elementOnScene>();
        auto* placed = copy.getComponent<craftedObjectPlacedHelper>();
        if (!element || !placed) return;
        const Ref<craftedObjectPlacedHelper> placedRef(placed);
        element->eventOnObjectActive.addListener([placedRef] {
            if (placedRef) placedRef->setObjectPlacedState(true);
        });
    });

    // The pad's mark on the ground and its volume, which forbids placing to the player inside.
    SceneObject& mark = SceneObject::create("No Placing Pad Mark");
    mark.transform().setPosition(kPad + Vector3(0, 0.01f, 0));
    giveBoxLook(mark, Vector3(kPadSize.x, 0.02f, kPadSize.z));
    giveColourLook(mark, Color(0.75f, 0.15f, 0.12f, 1), "No Placing Pad Mark");
    SceneObject& volume = SceneObject::create("No Placing Pad");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(kPad + Vector3(0, kPadSize.y / 2, 0));
    volume.addComponent<engine::BoxCollider>(kPadSize).setIsTrigger(true);
    auto& zone = volume.addComponent<craftingZoneSystem>();
    zone.tagToCheck = "Player";
    zone.setCraftingZoneEnabledState = true;
    zone.craftingZoneEnabledState = false;

    placeItemPickup(levelItemCatalog(), kCampfireKit, kKits.x, kKits.y, kKits.z, 2);
    journal.push_back(
        "proving: a pad where placing is forbidden and two campfire kits on the workshop ground "
        "at x -143");
}

void playCraftingZoneStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* registry = body.getComponent<playerComponentsManager>();
    craftingSystem* facade = registry ? registry->getCraftingSystem() : nullptr;
    auto* placement = body.getComponent<craftingPlacementSystem>();
    WorkshopPlacingBlueprints* b = blueprints().get();
    if (!facade || !placement || !b) return;
    // The player's crafting menu (a bare one when the level gave him none), with the campfire
    // among its lists: the inventory's campfire kits are placeable.
    craftingUISystem* menu = facade->mainCraftingUISystem.get();
    if (!menu) {
        menu = &SceneObject::create("Workshop Placing Menu").addComponent<craftingUISystem>();
        menu->mainCraftingSystem = facade;
        menu->componentsAssigned = true;
        facade->assignCraftingMenu(*menu);
    }
    b->campfire.Name = kCampfireKit;
    b->campfire.useObjectToPlace = true;
    b->campfire.objectToPlace = b->campfireTemplate;
    b->parts.Name = "Parts";
    b->parts.craftingBlueprintInfoTemplateList = {&b->campfire};
    menu->craftingBlueprintInfoTemplateDataList.push_back(&b->parts);

    // Placing aims from the player's eyes at the ground.
    SceneObject& aim = SceneObject::create("Workshop Placing Aim", &body.transform());
    aim.transform().setLocalPosition(Vector3(0, 1.6f, 0));
    placement->layerToPlaceObjects = kPlayerShotLayers & ~(1 << kPlayerCharacterLayer);
    placement->layerToTakeObjectsBack = placement->layerToPlaceObjects | (1 << kTriggerVolumeLayer);
    placement->maxRaycastDistance = 6;
    placement->maxSurfaceAngleToPlaceObjects = 45;
    placement->mainCameraTransform = &aim.transform();
    auto& key = body.addComponent<PlacingKey>();
    key.facade = facade;
    key.placement = placement;
    bindPlacingKeys(body, key, *placement);
    auto& station = body.addComponent<CraftingZoneStation>();
    station.journal = &player.journal;
    station.aim = &aim;
}

}  // namespace content
