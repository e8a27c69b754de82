#include "content/player/playerDevices.h"

#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {

using engine::SceneObject;

void addPlayerDevices(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    if (!registry || !motor || !router) return;

    inputManager::multiAxes useGroup;
    useGroup.axesName = kUseActionGroup;
    inputManager::Axes use;
    use.Name = kUseAction;
    use.key = engine::KeyCode::E;
    // Assigned by count: GCC 12 warns falsely (-Wrestrict) on a literal copied in here.
    use.keyButton.assign(1, 'E');
    // The left bumper: X is the weapons' reload, and one press near a device would do both.
    use.joystickButton = inputManager::joystickButtons::LeftBumper;
    useGroup.axes = {use};
    const int groupIndex = addLevelActionGroup(useGroup);
    router->input = &levelActionTable();
    playerInputManager::multiAxes group;
    group.axesName = kUseActionGroup;
    group.multiAxesStringIndex = groupIndex;
    playerInputManager::Axes entry;
    entry.Name = kUseAction;
    entry.actionName = kUseAction;
    entry.axesStringIndex = 0;
    entry.buttonPressType = inputManager::buttonType::getKeyDown;
    group.axes = {entry};
    group.axesCount = 1;
    router->multiAxesList.push_back(group);

    auto& devices = player.addComponent<usingDevicesSystem>();
    devices.canUseDevices = true;
    // Vehicles too, in every level: a car or a mount is got on with the same use key.
    devices.tagsForDevices = {kDeviceTag, kVehicleTag};
    devices.playerControllerManager = motor;
    devices.playerInput = router;
    devices.mainCollider = player.getComponent<engine::Collider>();
    devices.useMinDistanceToUseDevices = true;
    router->bindInputHandler(kUseActionGroup, kUseAction, devices, "inputActivateDevice");
    registry->mainUsingDevicesSystem = &devices;
    if (!motor->mainCollider) motor->mainCollider = devices.mainCollider;

    // The prompt's labels (the demo draws no HUD; the driver reads them for the journal).
    SceneObject& icon = SceneObject::create("Device Prompt");
    devices.iconButton = &icon;
    devices.keyText =
        &SceneObject::create("Device Prompt Key", &icon.transform()).addComponent<engine::Text>();
    devices.actionText = &SceneObject::create("Device Prompt Action", &icon.transform())
                              .addComponent<engine::Text>();
    devices.objectNameText =
        &SceneObject::create("Device Prompt Name", &icon.transform()).addComponent<engine::Text>();
    icon.setActive(false);
}

}  // namespace content
