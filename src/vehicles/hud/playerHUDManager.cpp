/*
 * Fills the player's vehicle HUD and controls menu, and passes debug actions to the vehicle being
 * driven. At start it copies its scene references into the shared block of elements that a
 * vehicle's hub later writes into. Setting the current vehicle stores its hub; the debug actions
 * and the menu's close button work through that hub and do nothing without one. Named HUD groups
 * carry a setting that run-time switches respect, and the controls list is rebuilt from an input
 * manager on each call.
 */
#include "src/vehicles/hud/playerHUDManager.h"

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
void setActive(SceneObject* o, bool state) {
    if (o && o->activeSelf() != state) o->setActive(state);
}
}  // namespace

void playerHUDManager::start() {
    // Switched on once and off again: the menu has been set up and starts hidden.
    setActive(vehicleControlsMenu.get(), true);
    setActive(vehicleControlsMenu.get(), false);
    // Copied once: a reference changed on the manager after this does not reach the block, and
    // `getVehicleCursor` reads the block too, so it depends on this having run.
    vehicleHUDElements& e = hudElements;
    e.vehicleHealth = vehicleHealth;
    e.vehicleBoost = vehicleBoost;
    e.vehicleFuel = vehicleFuel;
    e.vehicleAmmo = vehicleAmmo;
    e.weaponName = weaponName;
    e.ammoInfo = ammoInfo;
    e.healthContent = healthContent;
    e.energyContent = energyContent;
    e.ammoContent = ammoContent;
    e.fuelContent = fuelContent;
    e.vehicleCursor = vehicleCursor;
    e.currentSpeed = currentSpeed;
    e.speedContent = speedContent;
    e.defaultVehicleCursor = defaultVehicleCursor;
    e.defaultVehicleCursorColor = defaultVehicleCursorColor;
    e.defaultVehicleCursorSize = defaultVehicleCursorSize;
}

// Applies to every entry with the name, so one name can switch several objects together. An entry
// whose setting is off ignores run-time calls in both directions, while an editor call always
// applies and stores its state as the new setting.
void playerHUDManager::enableOrDisableHUDElement(const std::string& elementName, bool state,
                                                 bool usedFromEditor) {
    for (HUDElementInfo& info : HUDElementInfoList) {
        if (info.Name != elementName) continue;
        // At run time an element switched off as a setting stays off.
        if (!usedFromEditor && !info.HUDElementEnabled) continue;
        setActive(info.HUDElementGameObject.get(), state);
        if (usedFromEditor) info.HUDElementEnabled = state;
    }
}

// Reports the setting, not what is on screen: a group hidden by `disableHUDElement` still gives
// true. An unknown name gives false.
bool playerHUDManager::isHUDElementEnabled(const std::string& elementName) const {
    for (const HUDElementInfo& info : HUDElementInfoList)
        if (info.Name == elementName && info.HUDElementEnabled) return true;
    return false;
}

void playerHUDManager::enableOrDisableVehicleHUD(bool state) {
    setActive(vehicleHUD.get(), state);
}

void playerHUDManager::setFreeInteractionDeviceCursorActiveState(bool state) {
    setActive(freeInteractionDeviceCursor.get(), state);
}

// Null clears both references. The hub is looked up on the object itself; where it has none, the
// debug actions below have no effect.
void playerHUDManager::setCurrentVehicleHUD(SceneObject* vehicle) {
    currentVehicle = vehicle;
    currentVehicleHUDManager = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
}

// Builds one row per shown action by copying the template. The old rows go first, so a call for
// another vehicle does not mix two lists, and without a template the list ends empty. With a
// template the menu is left closed, even if it was open before the call.
void playerHUDManager::setControlList(inputActionManager& manager) {
    for (Ref<SceneObject>& row : actionList)
        if (SceneObject* o = row.get()) engine::Object::destroy(o);
    actionList.clear();
    SceneObject* rowTemplate = vehicleControlsMenuElement.get();
    SceneObject* menu = vehicleControlsMenu.get();
    if (!rowTemplate) return;
    setActive(rowTemplate, true);
    setActive(menu, true);
    Transform* parent = rowTemplate->transform().parent();
    for (const inputActionManager::multiAxes& group : manager.multiAxesList)
        for (const inputActionManager::Axes& entry : group.axes) {
            if (!entry.showInControlsMenu) continue;
            SceneObject& row = engine::instantiate(
                *rowTemplate, rowTemplate->transform().position(), Quaternion::identity(), parent);
            row.transform().setLocalScale(Vector3(1, 1, 1));
            row.setName(entry.Name);
            Transform& rowTransform = row.transform();
            // Child 0 of a row holds the name text on itself, child 1 the key text on itself or
            // deeper. A row with fewer children keeps the template's text.
            if (rowTransform.childCount() > 0)
                if (auto* name =
                        rowTransform.getChild(0)->sceneObject().getComponent<engine::Text>())
                    name->text = entry.Name;
            if (rowTransform.childCount() > 1)
                if (auto* key = rowTransform.getChild(1)
                                    ->sceneObject()
                                    .getComponentInChildren<engine::Text>())
                    key->text = entry.keyButton;
            actionList.push_back(&row);
        }
    if (menu)
        if (auto* scroll = menu->getComponentInChildren<engine::Scrollbar>(true))
            scroll->setValue(1);
    setActive(menu, false);
    setActive(rowTemplate, false);
}

void playerHUDManager::openOrCloseControlsMenu(bool state) {
    setActive(vehicleControlsMenu.get(), state);
}

void playerHUDManager::closeControlsMenu() {
    vehicleHUDManager* hub = currentVehicleHUDManager.get();
    if (IKDrivingSystem* rider = hub ? hub->IKDrivingManager.get() : nullptr)
        rider->openOrCloseControlsMenu(false);
}

// Checked afresh on each action, so a stored vehicle that has since been left or destroyed gives
// null and the action is dropped.
vehicleHUDManager* playerHUDManager::drivenVehicle() const {
    vehicleHUDManager* hub = currentVehicleHUDManager.get();
    return hub && !hub->vehicleIsDestroyed() && hub->isVehicleBeingDriven() ? hub : nullptr;
}

void playerHUDManager::destroyCurrentVehicle() {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->destroyVehicle();
}
void playerHUDManager::damageCurrentVehicle(float damageAmount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->damageVehicle(damageAmount);
}
void playerHUDManager::takeEnergyCurrentVehicle(float energyAmount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->removeEnergy(energyAmount);
}
void playerHUDManager::takeFuelCurrentVehicle(float fuelAmount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->removeFuel(fuelAmount);
}
void playerHUDManager::giveHealthCurrentVehicle(float healthAmount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->getHealth(healthAmount);
}
void playerHUDManager::giveEnergyCurrentVehicle(float energyAmount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->getEnergy(energyAmount);
}
void playerHUDManager::giveFuelCurrentVehicle(float fuelAmount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->getFuel(fuelAmount);
}
void playerHUDManager::setInfiniteHealthCurrentVehicleState(bool state) {
    // The flag is set on the hub itself and is not undone here when the driver gets off; clearing
    // it through this method needs the vehicle to be driven at that moment.
    if (vehicleHUDManager* hub = drivenVehicle()) hub->invincible = state;
}
void playerHUDManager::setInfiniteEnergyCurrentVehicleState(bool state) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->infiniteBoost = state;
}
void playerHUDManager::setInfiniteFuelCurrentVehicleState(bool state) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->infiniteFuel = state;
}
void playerHUDManager::setInfiniteStatCurrentVehicleState(bool state) {
    setInfiniteHealthCurrentVehicleState(state);
    setInfiniteEnergyCurrentVehicleState(state);
    setInfiniteFuelCurrentVehicleState(state);
}
