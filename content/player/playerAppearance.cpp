/*
 * Hangs box-shaped clothing on the chest and head bones, then builds a hidden menu panel whose
 * buttons pick pieces, an armor component tied to the inventory and the player's health, and a key
 * that toggles the panel. The customization manager is the shared state: the menu, the armor
 * component and the save helper all point at it. Pieces are matched by name, so one constant
 * labels the bone object, the manager's entry and the menu choice or armor template. The pause hub
 * is linked by a separate call, which finds the menu through the armor component.
 */
#include "content/player/playerAppearance.h"

#include <tuple>
#include <utility>

#include "content/items/demoItemCatalog.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelLook.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/pauseClosesMenu.h"
#include "content/weapons/fireWeapons.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationBlendshapesHelper.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A box piece hung on a bone, hidden until the appearance shows it.
SceneObject& piece(const char* name, engine::Transform* bone, Vector3 local, Vector3 size) {
    // Parenting to the bone makes the piece follow the animation; its position is therefore an
    // offset in the bone's own space.
    SceneObject& o = SceneObject::create(name, bone);
    o.transform().setLocalPosition(local);
    giveBoxLook(o, size);
    o.setActive(false);
    return o;
}

// Torso pieces (the jacket and the vest) on the chest bone, headwear accessories (the cap and
// the goggles) on the head bone.
characterCustomizationManager& addWardrobe(SceneObject& player, engine::Transform& chest,
                                           engine::Transform& head) {
    auto& manager = player.addComponent<characterCustomizationManager>();
    manager.setCharacterTransform(&player.transform());
    characterCustomizationManager::characterObjectTypeInfo torso;
    torso.Name = kTorsoCategory;
    torso.categoryName = kTorsoCategory;
    for (auto [name, size] : {std::pair{kFieldJacket, Vector3(0.46f, 0.34f, 0.28f)},
                              std::pair{kArmorVest, Vector3(0.44f, 0.3f, 0.3f)}}) {
        // The entry's name is the key by which the menu buttons and the vest's armor template
        // refer to this piece, so it has to stay the same constant in all three places.
        characterCustomizationManager::characterObjectInfo info;
        info.Name = name;
        info.typeName = kTorsoCategory;
        info.elementObject = &piece(name, &chest, Vector3(0, 0.1f, 0), size);
        torso.characterObjectInfoList.push_back(info);
    }
    // push_back stores a copy, so the group has to be complete by now; pieces added to the local
    // variable afterwards would be lost.
    manager.characterObjectTypeInfoList.push_back(torso);
    characterCustomizationManager::characterObjectTypeInfo headwear;
    headwear.Name = kHeadwearCategory;
    headwear.categoryName = kHeadwearCategory;
    for (auto [name, local, size] :
         {std::tuple{kCap, Vector3(0, 0.25f, 0.02f), Vector3(0.23f, 0.07f, 0.27f)},
          std::tuple{kGoggles, Vector3(0, 0.13f, 0.12f), Vector3(0.2f, 0.05f, 0.03f)}}) {
        characterCustomizationManager::characterObjectInfo info;
        info.Name = name;
        info.typeName = kHeadwearCategory;
        info.elementObject = &piece(name, &head, local, size);
        headwear.characterObjectInfoList.push_back(info);
    }
    // Headwear goes into the accessories list while the torso group went into the object type
    // list, so code that looks for a piece by category has to know which of the two holds it.
    manager.characterAccessoriesTypeInfoList.push_back(headwear);
    return manager;
}

// The aspect menu: a panel down the right edge with a button for each choice, hidden.
characterAspectCustomizationUISystem& addAspectMenu(characterCustomizationManager& manager) {
    SceneObject& canvas = menuCanvas("Aspect Menu Canvas", 30);
    SceneObject& panel = menuPanel(canvas, "Aspect Menu Panel", Vector2(300, 380),
                                   engine::Color(0.1f, 0.12f, 0.16f, 0.85f));
    if (auto* rect = panel.getComponent<engine::RectTransform>())
        rect->anchoredPosition = Vector2(440, 0);
    menuLabel(panel, "Wardrobe", Vector2(0, 150), 26);
    auto& menu = canvas.addComponent<characterAspectCustomizationUISystem>();
    menu.menuPanelName = characterAspectCustomizationUISystem::defaultMenuName;
    menu.menuPanelObject = &panel;
    menu.currentCharacterCustomizationManager = &manager;
    menu.rotateCharacterEnabled = false;
    characterAspectCustomizationUISystem::characterCustomizationTypeButtonInfo choices;
    choices.Name = "Pieces";
    // Height of the first button. Stepping down by 80 puts the three at 80, 0 and -80, between the
    // title at 150 and the close button at -150; a fourth would land at -160, on top of the close
    // button.
    float y = 80;
    for (auto [name, category] :
         {std::pair{kFieldJacket, kTorsoCategory}, std::pair{kCap, kHeadwearCategory},
          std::pair{kGoggles, kHeadwearCategory}}) {
        engine::Button& button =
            menuButton(panel, std::string(name) + " Button", name, Vector2(0, y));
        y -= 80;
        characterAspectCustomizationUISystem::characterCustomizationButtonInfo info;
        info.Name = name;
        // The same object is passed as the argument of the click listener below, which lets the
        // menu tell which choice was pressed with one shared handler.
        info.buttonObject = &button.sceneObject();
        info.setObjectActiveState = true;
        info.setObjectActive = true;
        // Asks for the rest of the piece's category to be switched off with the choice. Cap and
        // goggles share the headwear category, and the jacket shares the torso category with the
        // vest, which has no button here.
        info.disableOtherObjects = true;
        info.categoryOfObjectsToDisable = category;
        choices.characterCustomizationButtonInfoList.push_back(info);
        button.onClick.addPersistentListener(
            menu, &characterAspectCustomizationUISystem::checkButtonPressed, &button.sceneObject());
    }
    // Copied into the menu, so this has to come after the loop that fills the choices.
    menu.characterCustomizationTypeButtonInfoList.push_back(choices);
    // A touch player has no menu key, and his touch layout makes way for the open menu.
    engine::Button& close = menuButton(panel, "Close Aspect Button", "Close", Vector2(0, -150));
    close.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(160, 44);
    close.onClick.addPersistentListener(menu, &ingameMenuPanel::closeMenuPanelIfOpened);
    // Hidden last, once the label and the buttons are in place. Only the panel is switched off:
    // the canvas that carries the menu component stays active.
    panel.setActive(false);
    return menu;
}

// The aspect menu's key: opens the panel, or closes it when open.
class AspectMenuKey : public engine::Behaviour {
  public:
    engine::Ref<characterAspectCustomizationUISystem> menu;
    void inputOpenOrCloseAspectMenu() {
        // Passes the opposite of the present state: an open panel gets false and closes, a closed
        // one gets true and opens. Without a menu the key does nothing.
        if (characterAspectCustomizationUISystem* m = menu.get())
            m->openOrCloseMenuPanel(!m->menuPanelOpened);
    }
    const engine::MessageTable* messageTable() const override {
        // Built on the first call and shared by all instances; it has to be static because its
        // address is returned. It starts from the base class's table, so the base messages keep
        // working, and adds the handler under the name the router binds by.
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputOpenOrCloseAspectMenu", &AspectMenuKey::inputOpenOrCloseAspectMenu);
        return &table;
    }
};

// The level's "Wardrobe" group holds the aspect menu's key, bound on the player's router.
void bindAspectMenuKey(SceneObject& player, characterAspectCustomizationUISystem& menu) {
    auto* router = player.getComponent<playerInputManager>();
    // Checked before the key component is added, so a player without a router gets no component
    // that nothing could trigger.
    if (!router) return;
    auto& key = player.addComponent<AspectMenuKey>();
    key.menu = &menu;
    addLevelKeyGroup(*router, kWardrobeGroup, {{kAspectMenuAction, kAspectMenuKey}},
                     {{kAspectMenuAction, 0, inputManager::buttonType::getKeyDown}});
    // Group and action must be the same constants as in the group added just above, and the
    // handler string must match the name in the message table of AspectMenuKey.
    router->bindInputHandler(kWardrobeGroup, kAspectMenuAction, key, "inputOpenOrCloseAspectMenu");
    tieKeysToTheirMenu(*router, kWardrobeGroup,
                       [m = engine::Ref<characterAspectCustomizationUISystem>(&menu)] {
                           // Evaluated when asked, so it follows the panel's present state; a menu
                           // that is gone counts as closed.
                           return m && m->menuPanelOpened;
                       });
}

// Armor and cloth through the inventory: the vest turns half of each bullet's damage.
void addArmor(SceneObject& player, characterCustomizationManager& manager,
              characterAspectCustomizationUISystem& menu) {
    auto& armor = player.addComponent<inventoryCharacterCustomizationSystem>();
    armor.mainCharacterCustomizationManager = &manager;
    armor.mainCharacterAspectCustomizationUISystem = &menu;
    armor.playerTransform = &player.transform();
    // The inventory may be missing: the armor component then holds an empty link, and the link
    // back to it is skipped further down.
    auto* inventory = player.getComponent<inventoryManager>();
    armor.mainInventoryManager = inventory;
    armor.mainHealth = player.getComponent<health>();
    armorClothPieceTemplate vest;
    // Must equal the name of the wardrobe's vest piece, or the armor would refer to a piece that
    // the manager does not have.
    vest.Name = kArmorVest;
    armorClothStatsInfo resistance;
    resistance.increaseDamageType = true;
    resistance.damageTypeName = kBulletDamageName;
    resistance.extraDamageType = 0.5f;
    vest.armorClothStatsInfoList.push_back(resistance);
    // Stored as a copy, so the resistance has to be in the vest's list before this line.
    armor.mainArmorClothPieceTemplateData.armorClothPieceTemplateList.push_back(vest);
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainInventoryCharacterCustomizationSystem = &armor;
    // The link runs both ways: the armor component got the inventory above, and the inventory gets
    // the armor component here.
    if (inventory) inventory->mainInventoryCharacterCustomizationSystem = &armor;

    // Bullets are a damage type of their own on the player's health, unresisted at first.
    if (health* life = player.getComponent<health>()) {
        life->useDamageTypeCheck = true;
        health::damageTypeInfo bullets;
        // The same constant as the vest's damageTypeName, which is what ties the vest's 0.5 to
        // this entry; the two have to change together.
        bullets.Name = kBulletDamageName;
        bullets.damageTypeID = kBulletDamageType;
        bullets.damageTypeResistance = 0;
        life->damageTypeInfoList.push_back(bullets);
    }
}

}  // namespace

// Works in order of dependence: the menu takes the wardrobe's manager, the armor takes both, and
// the key takes the menu. Inventory, health, registry and router are looked up during this call,
// so they must already be on the player to be linked. Call it once per player, since it does not
// look for an earlier set.
void addPlayerAppearance(SceneObject& player, std::vector<std::string>& journal) {
    auto* animator = player.getComponent<engine::Animator>();
    engine::Transform* chest =
        animator ? animator->getBoneTransform(engine::HumanBodyBones::Chest) : nullptr;
    engine::Transform* head =
        animator ? animator->getBoneTransform(engine::HumanBodyBones::Head) : nullptr;
    // Tested before anything is added, so a body without an animator, or lacking either bone,
    // stays as it was and gets no journal line.
    if (!chest || !head) return;

    characterCustomizationManager& manager = addWardrobe(player, *chest, *head);
    characterAspectCustomizationUISystem& menu = addAspectMenu(manager);
    addArmor(player, manager, menu);
    bindAspectMenuKey(player, menu);
    // What the save hub keeps of the look: the worn headwear (and blend shapes, of which this
    // body has none).
    auto& keeper = player.addComponent<characterCustomizationBlendshapesHelper>();
    keeper.playerGameObject = &player;
    keeper.mainCharacterCustomizationManager = &manager;
    journal.push_back(
        "Player appearance: a field jacket, an armor vest, a cap and goggles, the aspect menu "
        "(its key " +
        engine::keyCodeName(kAspectMenuKey) + "), the vest's bullet resistance");
}

// Goes through the armor component because the menu sits on its own canvas object, not on the
// player. Without a pause hub, or on a player whose appearance was not built, it returns and
// changes nothing.
void linkAppearanceToPauseMenu(SceneObject& player) {
    auto* hub = player.getComponent<menuPause>();
    auto* armor = player.getComponent<inventoryCharacterCustomizationSystem>();
    if (!hub || !armor) return;
    armor->pauseManager = hub;
    characterAspectCustomizationUISystem* menu =
        armor->mainCharacterAspectCustomizationUISystem.get();
    if (!menu) return;
    menu->pauseManager = hub;
    // The panel tells the hub when it opens and closes; a pause closes it.
    closeMenuOnPause(player, menu->menuPanelName,
                     [m = engine::Ref<characterAspectCustomizationUISystem>(menu)] {
                         if (m) m->closeMenuPanelIfOpened();
                     });
}

}  // namespace content
