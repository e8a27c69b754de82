#include "content/levels/course/demoWeapons.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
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

const Vector3 kSpot(2, 0, -8);
const Vector3 kDummyHead(2, 1.65f, -14);
const Vector3 kDummyBody(2, 0.9f, -14);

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

// Plays the area as a player's fingers would: each press is a scripted key or mouse button, one
// at a time, each waiting for what the previous one started. Aiming moves the look input (the
// router's mouse values) until the camera's centre rests on the part of the dummy the player
// shoots at, as a hand on the mouse would.
class WeaponsArea : public AreaDriver {
  public:
    WeaponsArea() : AreaDriver("weapons") {}

    void update() override {
        const float now = levelTime();
        if (now < kWeaponsAreaStart || phase == Phase::done) return;
        if (!weapons) {
            SceneObject* player = SceneObject::findWithTag("Player");
            weapons = player ? player->getComponent<playerWeaponsManager>() : nullptr;
            auto* router = player ? player->getComponent<playerInputManager>() : nullptr;
            if (!weapons || !router) {
                phase = Phase::done;
                return;
            }
            note(
                "the weapon actions are bound (G draw, mouse aim and fire, R reload, Q "
                "next)");
        }
        if (!engine::InputSystem::current()) return;
        // The look input eases toward the aimed point each frame while a target is set.
        const bool onTarget = steerLook();
        // A held button is let go in the next frame, as a quick click.
        if (holdsTaps()) {
            letGoOfTaps();
            return;
        }
        if (now < waitUntil) return;
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        const Vector3 at = weapons->sceneObject().transform().position();
        switch (phase) {
            case Phase::walking:
                if (Vector3::distance(Vector3(at.x, 0, at.z), kSpot) > 0.35f) return;
                tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
                next(Phase::drawing, 0.1f);
                break;
            case Phase::drawing:
                if (!weapons->isPlayerCarringWeapon()) return;
                aimAt(kDummyBody);
                mouseTap(1, "right mouse button, aim the pistol at the dummy");
                next(Phase::shooting, 0.6f);
                break;
            case Phase::shooting:
                if (shots == 3 || gun->getProjectilesInMagazine() == 0) {
                    tap(KeyCode::R, "press R, reload (" + gun->getCurrentAmmoText() + ")");
                    next(Phase::reloading, 0.1f);
                    return;
                }
                // The first shot at the body, the next ones at the head; the shot waits until
                // the look has come to rest on the point.
                aimAt(shots == 0 ? kDummyBody : kDummyHead);
                if (!onTarget || !steerLook()) return;
                mouseTap(0, "left mouse button, shoot the dummy's " +
                                std::string(shots == 0 ? "body" : "head"));
                ++shots;
                next(Phase::shot, 0.05f);
                break;
            case Phase::shot:
                note("" + gun->weaponSettings.Name + " " + gun->getCurrentAmmoText());
                next(Phase::shooting, 0.5f);
                break;
            case Phase::reloading:
                lookTarget = false;
                if (gun->isWeaponReloading()) return;
                note("reloaded, " + gun->weaponSettings.Name + " " + gun->getCurrentAmmoText());
                tap(KeyCode::Q, "press Q, change to the next weapon");
                next(Phase::changing, 0.1f);
                break;
            case Phase::changing:
                if (weapons->changingWeapon || !weapons->isPlayerCarringWeapon()) return;
                note("" + weapons->currentWeaponName + " drawn, " + gun->getCurrentAmmoText());
                // A moment with the rifle in the hands (and its ammunition on the HUD).
                next(Phase::rifleDrawn, 0.6f);
                break;
            case Phase::rifleDrawn:
                tap(KeyCode::G, "press G, holster the " + weapons->currentWeaponName);
                next(Phase::holstering, 0.1f);
                break;
            case Phase::holstering:
                if (weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving()) return;
                note("holstered");
                phase = Phase::done;
                break;
            case Phase::done:
                break;
        }
    }

  private:
    enum class Phase {
        walking,
        drawing,
        shooting,
        shot,
        reloading,
        changing,
        rifleDrawn,
        holstering,
        done
    };
    Phase phase = Phase::walking;
    playerWeaponsManager* weapons = nullptr;
    float waitUntil = 0;
    int shots = 0;

    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    Vector3 lookPoint;
    bool lookTarget = false;
    void aimAt(const Vector3& point) {
        lookPoint = point;
        lookTarget = true;
    }
    // Turns the view toward the aimed point by the look input; whether the centre is on it.
    bool steerLook() {
        auto* router = weapons->playerInput.get();
        engine::Transform* view = weapons->getMainCameraTransform();
        if (!router || !view) return false;
        if (!lookTarget) {
            releaseLook(*router);
            return false;
        }
        return steerLookToward(*router, *view, lookPoint);
    }
};

}  // namespace

void buildWeaponsArea(std::vector<std::string>& journal) {
    SceneObject::create("Weapons Area").addComponent<WeaponsArea>().journal = &journal;
    journal.push_back("Weapons area built: pistol and rifle on the player, aim spot at (2, 0, -8)");
}

namespace {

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
// ammunition ("12/30"); hidden while no weapon is drawn.
void addWeaponsHUD(playerWeaponsManager& weapons) {
    SceneObject& canvas = SceneObject::create("Weapons HUD Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 4;
    SceneObject& root = SceneObject::create("Weapons HUD", &canvas.transform());
    hudRect(root, {-16, 16}, {220, 70});
    SceneObject& single = SceneObject::create("Single Weapon HUD", &root.transform());
    hudRect(single, {0, 0}, {220, 70});
    weapons.weaponsHUD = &root;
    weapons.singleWeaponHUD = &single;
    weapons.currentWeaponNameText = &hudText(single, "Weapon Name", {0, 40}, 16);
    weapons.currentWeaponAmmoText = &hudText(single, "Weapon Ammo", {0, 4}, 28);
    root.setActive(false);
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

std::vector<DemoPilot::Step> weaponsAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kWeaponsAreaStart, "run to the weapons area", Vector3(2, 0, -3.5f), true),
        S::walkToStep(kWeaponsAreaStart + 0.1f, "walk up facing the target dummy", kSpot),
        S::walkToStep(kWeaponsAreaEnd - 2.5f, "run back from the weapons area to the strip",
                      Vector3(2, 0, -2.5f), true),
    };
}

}  // namespace content
