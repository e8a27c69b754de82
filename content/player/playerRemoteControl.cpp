#include "content/player/playerRemoteControl.h"

#include "content/player/playerShotLayers.h"
#include "content/scenes/levelActions.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

// The player's part the registry names, or the one on the player when the registry does not
// know it yet (the level completes the registry after every part is made).
template <class T>
T* part(engine::SceneObject& player, T* fromRegistry) {
    return fromRegistry ? fromRegistry : player.getComponent<T>();
}

// The remote control's key: it takes control of what the view is on, when that allows it, and
// lets go again. It is read while the player's own actions are off (his router stands aside
// while he drives a camera or a drone), so a paused game is checked here.
class RemoteControlKey : public engine::Behaviour {
  public:
    Ref<overrideElementControlSystem> remote;
    Ref<menuPause> pause;

    void press() {
        overrideElementControlSystem* r = remote.get();
        if (!r || (pause && pause->isGamePaused())) return;
        if (r->isUsingOverride())
            r->inputStopOverrideControl();
        else if (!r->launchingCamera && !r->playerComponentsPaused)
            r->checkElementToControl();
    }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("press", &RemoteControlKey::press);
        return &table;
    }
};

}  // namespace

overrideElementControlSystem* addPlayerRemoteControl(engine::SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* motor = player.getComponent<playerController>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    if (!registry || !motor || !camera) return nullptr;
    if (overrideElementControlSystem* existing = registry->getOverrideElementControlSystem())
        return existing;

    auto& remote = player.addComponent<overrideElementControlSystem>();
    // The target ray looks along the camera's aim for what may be controlled, characters
    // included; the player's own capsule does not carry the permission it asks for.
    remote.layer = kPlayerShotLayers;
    remote.raycastDistance = 30;
    remote.raycastPosition = camera->getCameraTransform();
    remote.playerCameraTransform = &camera->transform();
    if (engine::Camera* lens = camera->getMainCamera()) remote.mainCamera = &lens->transform();
    remote.mainPlayerTransform = &player.transform();
    remote.playerControllerManager = motor;
    remote.playerCameraManager = camera;
    remote.headBoManager = registry->getHeadBob();
    remote.pauseManager = part(player, registry->getPauseManager());
    remote.devicesManager = part(player, registry->getUsingDevicesSystem());
    remote.statesManager = part(player, registry->getPlayerStatesManager());
    remote.weaponsManager = part(player, registry->getPlayerWeaponsManager());
    remote.mainMeleeWeaponsGrabbedManager = part(player, registry->getMeleeWeaponsGrabbedManager());
    remote.mapSystemManager = part(player, registry->getMapSystem());
    remote.mainRemoteEventSystem = part(player, registry->getRemoteEventSystem());
    remote.stepManager = part(player, registry->getFootStepManager());
    remote.mainPlayerAbilitiesSystem = part(player, registry->getPlayerAbilitiesSystem());
    registry->mainOverrideElementControlSystem = &remote;
    // A death (or anything else that ends what the player drives from afar) ends the control.
    if (playerStatesManager* states = remote.statesManager.get())
        states->overrideElementManager = &remote;

    if (auto* router = player.getComponent<playerInputManager>()) {
        auto& key = player.addComponent<RemoteControlKey>();
        key.remote = &remote;
        key.pause = remote.pauseManager;
        addLevelKeyGroup(*router, kRemoteControlGroup,
                         {{kRemoteControlAction, kRemoteControlKey, "Menu"}},
                         {{kRemoteControlAction, 0, inputManager::buttonType::getKeyDown}});
        router->multiAxesList.back().axes.back().canBeUsedOnPausedGame = true;
        router->bindInputHandler(kRemoteControlGroup, kRemoteControlAction, key, "press");
    }
    return &remote;
}

}  // namespace content
