/*
 * Sets up the player's HUD in two passes and ties it to the pause hub. The first adds the vehicle
 * HUD manager and the mission texts' directory, and lists the texts' canvas in the manager as a
 * group of its own. The second, run once the other systems have their widgets, collects the root
 * canvases those widgets sit on into the same list under the player HUD's name. It then binds the
 * hub's events to the manager.
 */
#include "content/player/playerHud.h"

#include <algorithm>
#include <vector>

#include "content/ui/gameInfoHudCanvas.h"
#include "content/ui/vehicleHudCanvas.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/mobile/survival/SurvivalHUD.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/hud/playerHUDManager.h"

namespace content {
namespace {

using engine::SceneObject;

// The group of the mission texts' canvas: shown and hidden with the whole player HUD, but left
// on at the wheel, where a timed mission's time still runs.
constexpr const char* kGameInfoGroup = "Game Info";

// The object of the root canvas `shown` is drawn on, or null.
SceneObject* rootCanvasObject(const SceneObject* shown) {
    // A null part, or one under no canvas, gives null, which playerHudCanvases skips.
    const auto* canvas = shown ? shown->getComponentInParent<engine::Canvas>(true) : nullptr;
    return canvas ? &canvas->rootCanvas()->sceneObject() : nullptr;
}

// The root canvases of the HUD parts the player's systems draw on, each found from what its
// system shows there.
std::vector<SceneObject*> playerHudCanvases(SceneObject& player) {
    // Entries may be null here: panels are pushed as they are, while transforms and sliders are
    // checked first because their scene object is read through the pointer.
    std::vector<const SceneObject*> shown;
    if (auto* bar = player.getComponent<inventoryQuickAccessSlotsSystem>())
        shown.push_back(bar->quickAccessSlotsParentOutOfInventory.get());
    // The bar's place stays on the HUD while the experience menu holds the bar.
    if (auto* experience = player.getComponent<playerExperienceSystem>())
        if (engine::Transform* place = experience->experienceSliderPanelPositionOutsideMenu.get())
            shown.push_back(&place->sceneObject());
    if (auto* weapons = player.getComponent<playerWeaponsManager>())
        shown.push_back(weapons->weaponsHUD.get());
    if (auto* lines = player.getComponent<pickUpsScreenInfo>())
        if (engine::Transform* place = lines->pickupsInfoParent.get())
            shown.push_back(&place->sceneObject());
    if (auto* life = player.getComponent<health>())
        if (engine::Slider* bar = life->healthSlider.get()) shown.push_back(&bar->sceneObject());
    if (auto* stamina = player.getComponent<staminaSystem>())
        shown.push_back(stamina->staminaPanel.get());
    if (auto* oxygen = player.getComponent<oxygenSystem>())
        shown.push_back(oxygen->oxygenObject.get());
    if (auto* pack = player.getComponent<jetpackSystem>())
        shown.push_back(pack->jetpackHUDInfo.get());
    // The survival bars bind to the scene's survival parameters, the player's.
    if (auto* survival = engine::findObjectOfType<Varnhold::SurvivalHUD>(true))
        shown.push_back(&survival->sceneObject());
    // Each root canvas is listed once, in order of first appearance: if the health bar and the
    // stamina panel sit on one canvas, the two parts give a single entry.
    std::vector<SceneObject*> canvases;
    for (const SceneObject* part : shown)
        if (SceneObject* canvas = rootCanvasObject(part);
            canvas && std::find(canvases.begin(), canvases.end(), canvas) == canvases.end())
            canvases.push_back(canvas);
    return canvases;
}

}  // namespace

void addPlayerHud(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();

    auto& vehicleHud = player.addComponent<playerHUDManager>();
    buildVehicleHudCanvas(vehicleHud);

    auto& directory = player.addComponent<showGameInfoHud>();
    SceneObject& missionTexts = buildGameInfoHudCanvas(directory);
    // The separate group name keeps this canvas apart from the entries linkPlayerHud adds, and
    // lets it find the canvas again by that name.
    vehicleHud.HUDElementInfoList.push_back({kGameInfoGroup, true, &missionTexts});

    if (registry) {
        registry->mainPlayerHUDManager = &vehicleHud;
        registry->gameInfoHudManager = &directory;
    }
}

void linkPlayerHud(SceneObject& player) {
    // The manager comes from addPlayerHud; without it nothing is gathered or bound. Call this
    // once, since each call appends the entries and listeners again.
    auto* hud = player.getComponent<playerHUDManager>();
    if (!hud) return;
    for (SceneObject* canvas : playerHudCanvases(player))
        hud->HUDElementInfoList.push_back({hud->playerHUDName, true, canvas});

    // The group is already filled here, so without a pause hub only the bindings are skipped.
    auto* hub = player.getComponent<menuPause>();
    if (!hub) return;
    hub->mainPlayerHUDManager = hud;
    hub->eventToEnableOrDisableAllPlayerHUD.addPersistentListener(
        *hud, &playerHUDManager::enableOrDisableHUD);
    // The mission texts are in a separate group, so the whole-HUD event also switches their canvas
    // directly.
    for (const playerHUDManager::HUDElementInfo& group : hud->HUDElementInfoList)
        if (group.Name == kGameInfoGroup)
            if (SceneObject* texts = group.HUDElementGameObject.get())
                hub->eventToEnableOrDisableAllPlayerHUD.addPersistentListener(
                    *texts, &SceneObject::setActive);
    // The same handler as for the whole HUD, but with no listener on the texts' canvas, so this
    // event leaves the mission texts out.
    hub->eventToEnableOrDisableSecondaryPlayerHUD.addPersistentListener(
        *hud, &playerHUDManager::enableOrDisableHUD);
    hub->eventToEnableOrDisableAllVehicleHUD.addPersistentListener(
        *hud, &playerHUDManager::enableOrDisableVehicleHUD);
}

}  // namespace content
