#include "content/player/playerWeapons.h"

#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/weaponCursor.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

inputManager::Axes action(const std::string& name, KeyCode key, inputManager::joystickButtons pad) {
    inputManager::Axes a;
    a.Name = name;
    a.key = key;
    a.joystickButton = pad;
    return a;
}

playerInputManager::Axes entry(const std::string& name, int index, inputManager::buttonType type) {
    playerInputManager::Axes e;
    e.Name = name;
    e.actionName = name;
    e.axesStringIndex = index;
    e.buttonPressType = type;
    return e;
}

void addWeaponActions(playerInputManager& router);

// The player's router entries for the weapon actions, bound to the weapons manager: fire with
// the left mouse button or the right trigger, from the "Weapons" group of the level's table.
void routeWeaponActions(playerInputManager& router, playerWeaponsManager& weapons) {
    using type = inputManager::buttonType;
    playerInputManager::multiAxes routed;
    routed.axesName = "Weapons";
    routed.multiAxesStringIndex = 0;
    routed.axes = {entry("Fire", 0, type::getKeyDown), entry("Fire Release", 0, type::getKeyUp),
                   entry("Aim", 1, type::getKeyDown),  entry("Reload", 2, type::getKeyDown),
                   entry("Draw", 3, type::getKeyDown), entry("Next Weapon", 4, type::getKeyDown)};
    routed.axesCount = static_cast<int>(routed.axes.size());
    router.multiAxesList.push_back(routed);
    router.bindInputHandler("Weapons", "Fire", weapons, "inputPressShootWeapon");
    router.bindInputHandler("Weapons", "Fire Release", weapons, "inputReleaseShootWeapon");
    router.bindInputHandler("Weapons", "Aim", weapons, "inputAimWeapon");
    router.bindInputHandler("Weapons", "Reload", weapons, "inputReloadWeapon");
    router.bindInputHandler("Weapons", "Draw", weapons, "inputDrawWeapon");
    router.bindInputHandler("Weapons", "Next Weapon", weapons, "inputNextWeapon");
    // The group goes into the level's table at once, so the entries never point at another
    // area's group.
    addWeaponActions(router);
}

// The scene's action table, shared with the other areas of the level: the weapons group is
// added to it (once) and the router's weapon entries point at that group.
void addWeaponActions(playerInputManager& router) {
    inputManager::multiAxes group;
    group.axesName = "Weapons";
    using pad = inputManager::joystickButtons;
    group.axes = {action("Fire", KeyCode::Mouse0, pad::RightTrigger),
                  action("Aim", KeyCode::Mouse1, pad::LeftTrigger),
                  action("Reload", KeyCode::R, pad::X), action("Draw", KeyCode::G, pad::Y),
                  action("Next Weapon", KeyCode::Q, pad::RightBumper)};
    // On a touch platform the finger fires from a button at the bottom right of the screen.
    const TouchButtonSlot fire = addLevelTouchButton("Weapons", "Fire Button");
    group.axes[0].touchButtonPanelIndex = fire.panelIndex;
    group.axes[0].touchButtonIndex = fire.buttonIndex;
    const int groupIndex = addLevelActionGroup(group);
    for (playerInputManager::multiAxes& routed : router.multiAxesList)
        if (routed.axesName == "Weapons") routed.multiAxesStringIndex = groupIndex;
    router.input = &levelActionTable();
}

engine::RectTransform& hudRect(SceneObject& object, engine::Vector2 position,
                               engine::Vector2 size) {
    auto& rect = object.addComponent<engine::RectTransform>();
    const engine::Vector2 bottomRight{1, 0};
    rect.anchorMin = rect.anchorMax = rect.pivot = bottomRight;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

engine::Text& hudText(SceneObject& parent, const char* name, engine::Vector2 position, int size) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    hudRect(o, position, {200, static_cast<float>(size) + 8});
    auto& text = o.addComponent<engine::Text>();
    text.fontSize = size;
    text.alignment = engine::TextAnchor::MiddleRight;
    return text;
}

// The weapons HUD at the bottom right of the screen: the drawn weapon's name over its
// ammunition ("12/30"); hidden while no weapon is drawn. The cursor at the screen's centre goes
// with it.
void addWeaponsHUD(playerWeaponsManager& weapons) {
    SceneObject& canvas = SceneObject::create("Weapons HUD Canvas");
    markHudCanvas(canvas);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 4;
    // In canvas units, as the rest of the HUD.
    scaleWithScreen(canvas);
    SceneObject& root = SceneObject::create("Weapons HUD", &canvas.transform());
    hudRect(root, {-16, 16}, {220, 70});
    SceneObject& single = SceneObject::create("Single Weapon HUD", &root.transform());
    hudRect(single, {0, 0}, {220, 70});
    weapons.weaponsHUD = &root;
    weapons.singleWeaponHUD = &single;
    weapons.currentWeaponNameText = &hudText(single, "Weapon Name", {0, 40}, 16);
    weapons.currentWeaponAmmoText = &hudText(single, "Weapon Ammo", {0, 4}, 28);
    root.setActive(false);
    buildWeaponCursor(weapons, canvas);
}

}  // namespace

void addPlayerWeapons(SceneObject& player) {
    // Shots follow the player's camera: the rig's scene camera when the player has one, else an
    // aim point at eye height.
    engine::Transform* view = nullptr;
    if (auto* registry = player.getComponent<playerComponentsManager>())
        if (playerCamera* rig = registry->getPlayerCamera())
            if (engine::Camera* lens = rig->getMainCamera()) view = &lens->transform();
    if (!view) {
        SceneObject& aim = SceneObject::create("Player Aim", &player.transform());
        aim.transform().setLocalPosition(Vector3(0, 1.6f, 0));
        view = &aim.transform();
    }
    playerWeaponsManager& weapons = addFireWeapons(player, *view);
    // A firearm whose reserve lives in the inventory reads and spends the player's items. The
    // pistol and the rifle keep their own reserves; an area may feed one from the inventory.
    // The inventory equips and unequips fire weapons through the same manager. Knowing the
    // manager, the quick-access bar takes the number keys and next / previous weapon over. The
    // digit keys stay with the bar in every level: they select its slots (the items the player
    // keeps there), and a digit must not also change the weapon in the hands. The player's
    // weapons are not kept in the bar, so once the inventory is set up the manager changes them
    // with next / previous itself again.
    weapons.changeWeaponsWithNumberKeysActive = false;
    if (auto* registry = player.getComponent<playerComponentsManager>()) {
        weapons.mainInventoryManager = registry->getInventoryManager();
        if (inventoryManager* inventory = registry->getInventoryManager()) {
            inventory->weaponsManager = &weapons;
            // The bar was made with the inventory, before the manager: it learns the manager
            // here, so its fire-weapon slots draw the player's weapons, and a fire weapon's
            // slot chosen outside the fire-weapons mode switches the mode on first.
            if (inventoryQuickAccessSlotsSystem* bar =
                    inventory->mainInventoryQuickAccessSlotsSystem.get()) {
                bar->mainPlayerWeaponsManager = &weapons;
                bar->eventToSetFireWeaponsMode.addPersistentListener(
                    weapons, &playerWeaponsManager::setWeaponsModeActive, true);
            }
            inventory->eventOnInventoryInitialized.addListener(
                [manager = engine::Ref<playerWeaponsManager>(&weapons)] {
                    if (playerWeaponsManager* m = manager.get())
                        m->changeWeaponsWithKeysActive = true;
                });
        }
    }
    addWeaponsHUD(weapons);
    if (auto* router = player.getComponent<playerInputManager>()) {
        weapons.playerInput = router;
        routeWeaponActions(*router, weapons);
    }
    // The start-up set (owned weapons, their parents) is put in place by the player's weapons
    // save section, which gives a loaded game its saved weapons instead.
}

}  // namespace content
