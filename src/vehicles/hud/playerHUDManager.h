// The vehicle part of a player's HUD: the vehicle HUD panel with its bars, texts and cursor, the
// controls menu listing the vehicle's actions and keys, the switching between the player's own
// HUD groups and the vehicle HUD, and the vehicle the player is in (with debug actions on it).
// The vehicle's state hub binds itself to `hudElements` when a driver gets on and writes the
// values into it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class vehicleHUDManager;
class inputActionManager;
namespace engine {
class Slider;
class Text;
}  // namespace engine

class playerHUDManager : public engine::Behaviour {
  public:
    struct vehicleHUDElements {
        Ref<engine::Slider> vehicleHealth, vehicleBoost, vehicleFuel, vehicleAmmo;
        Ref<engine::Text> weaponName, ammoInfo;
        Ref<SceneObject> healthContent, energyContent, ammoContent, fuelContent, vehicleCursor;
        Ref<engine::Text> currentSpeed;
        Ref<SceneObject> speedContent;
        Ref<Texture> defaultVehicleCursor;
        Color defaultVehicleCursorColor;
        Vector2 defaultVehicleCursorSize;
    };
    struct HUDElementInfo {
        std::string Name;
        bool HUDElementEnabled = true;
        Ref<SceneObject> HUDElementGameObject;
    };

    std::string playerHUDName = "Player Info";
    std::string playerBarsName = "Player Bars";
    std::string playerModeName = "Player Mode";
    Ref<SceneObject> freeInteractionDeviceCursor;
    bool useBlurUIPanel = true;
    std::vector<HUDElementInfo> HUDElementInfoList;
    Ref<SceneObject> playerHUD;
    Ref<SceneObject> vehicleHUD;
    Ref<engine::Slider> vehicleHealth, vehicleBoost, vehicleFuel, vehicleAmmo;
    Ref<engine::Text> weaponName, ammoInfo;
    Ref<SceneObject> healthContent, energyContent, ammoContent, fuelContent;
    Ref<SceneObject> vehicleCursor;
    Ref<Texture> defaultVehicleCursor;
    Color defaultVehicleCursorColor = Color(0, 0, 0, 0);
    Vector2 defaultVehicleCursorSize;
    Ref<SceneObject> speedContent;
    Ref<engine::Text> currentSpeed;
    Ref<SceneObject> vehicleControlsMenu;
    Ref<SceneObject> vehicleControlsMenuElement;
    vehicleHUDElements hudElements;

    // ---- run-time state ----
    Ref<SceneObject> currentVehicle;
    std::vector<Ref<SceneObject>> actionList;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    bool fingerPressingTouchPanel = false;

    void start() override;

    void enableOrDisableHUDElement(const std::string& elementName, bool state, bool usedFromEditor);
    void enableOrDisableHUD(bool state) { enableOrDisableHUDElement(playerHUDName, state, false); }
    void enableOrDisablePlayerBars(bool state) {
        enableOrDisableHUDElement(playerBarsName, state, false);
    }
    void enableOrDisablePlayerMode(bool state) {
        enableOrDisableHUDElement(playerModeName, state, false);
    }
    void enableHUDElement(const std::string& elementName) {
        enableOrDisableHUDElement(elementName, true, false);
    }
    void disableHUDElement(const std::string& elementName) {
        enableOrDisableHUDElement(elementName, false, false);
    }
    // The editor's forms: they also change the entries' `HUDElementEnabled` setting, so a group
    // switched off here stays off whatever the run-time switches ask.
    void enableOrDisableHUDFromEditor(bool state) {
        enableOrDisableHUDElement(playerHUDName, state, true);
    }
    void enableOrDisablePlayerBarsFromEditor(bool state) {
        enableOrDisableHUDElement(playerBarsName, state, true);
    }
    void enableOrDisablePlayerModeFromEditor(bool state) {
        enableOrDisableHUDElement(playerModeName, state, true);
    }
    void enableHUDElementFromEditor(const std::string& elementName) {
        enableOrDisableHUDElement(elementName, true, true);
    }
    void disableHUDElementFromEditor(const std::string& elementName) {
        enableOrDisableHUDElement(elementName, false, true);
    }
    bool isHUDElementEnabled(const std::string& elementName) const;
    void enableOrDisableVehicleHUD(bool state);
    void setFreeInteractionDeviceCursorActiveState(bool state);

    void setCurrentVehicleHUD(SceneObject* vehicle);
    void setControlList(inputActionManager& manager);
    void openOrCloseControlsMenu(bool state);
    // The controls menu's close button: the current vehicle's rider system closes it.
    void closeControlsMenu();
    vehicleHUDElements& getHudElements() { return hudElements; }
    SceneObject* getVehicleCursor() const { return hudElements.vehicleCursor.get(); }
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    bool isFingerPressingTouchPanel() const { return fingerPressingTouchPanel; }

    // ---- debug actions on the driven vehicle ----
    void destroyCurrentVehicle();
    void damageCurrentVehicle(float damageAmount);
    void takeEnergyCurrentVehicle(float energyAmount);
    void takeFuelCurrentVehicle(float fuelAmount);
    void giveHealthCurrentVehicle(float healthAmount);
    void giveEnergyCurrentVehicle(float energyAmount);
    void giveFuelCurrentVehicle(float fuelAmount);
    void setInfiniteHealthCurrentVehicleState(bool state);
    void setInfiniteEnergyCurrentVehicleState(bool state);
    void setInfiniteFuelCurrentVehicleState(bool state);
    void setInfiniteStatCurrentVehicleState(bool state);

  private:
    // The hub of a vehicle that is driven and whole, else none.
    vehicleHUDManager* drivenVehicle() const;
};
