/*
 * Builds a gate in a wall and a lever high on a post, gives the player a power that uses devices
 * from afar, and scripts shots at the post and at the lever. A shot raises the power's event,
 * which activates the reach component; its ray finds the lever's trigger zone, and the lever's
 * switch opens or shuts the gate. The build stores the gate in a shared record from which the
 * station reads its state, so it has to run before the script. The power is added before the
 * station that takes it up by name.
 */
#include "content/levels/proving/powerGround/provingFarSwitch.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/layerMask.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/simpleSwitch.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/powerEffects/useDevicesAtDistancePower.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The script takes up the power by this name, so the power has to be made with the same one.
constexpr const char* kPowerName = "Far Use";
constexpr const char* kLeverName = "Far Lever";
constexpr float kPostX = -47, kPostZ = 20;
// The lever's zone is a cube of 1 m around this height, from 3.4 to 4.4 m, which keeps it above a
// player standing on the ground.
constexpr float kLeverHeight = 3.9f;
constexpr float kGateX = -47, kWallZ = 16;

// Both the middle of the lever's zone and the point the script aims at, so the shots follow if the
// lever is moved.
const Vector3 kLever(kPostX, kLeverHeight, kPostZ);
// On the same post but 2.2 m below the bottom of the lever's zone, so a shot here meets the solid
// post and no device.
const Vector3 kPostMiddle(kPostX, 1.2f, kPostZ);
// 7 m east of the post and level with it in z, far outside the lever's zone, so the use key cannot
// work the lever from here.
const Vector3 kStand(-40, 0, 20);

struct FarSwitchParts {
    engine::Ref<simpleSwitch> lever;
    engine::Ref<doorSystem> gate;
};
// A single static record shared by the build and the station, reset at the start of each build.
FarSwitchParts& farParts() {
    static FarSwitchParts parts;
    return parts;
}

// A gate in the wall at `kWallZ` whose leaf slides up out of the way when opened.
doorSystem& buildGate() {
    const Color wall(0.45f, 0.45f, 0.5f, 1);
    // The wall pieces are 2 m wide and centred 1.8 m to either side, so their inner edges are 0.8
    // m from the middle. That leaves a gap of 1.6 m, exactly the leaf's width; the three numbers
    // change together.
    provingBlock("Far Gate Wall West", Vector3(kGateX - 1.8f, 1.2f, kWallZ), Vector3(2, 2.4f, 0.2f),
                 wall);
    provingBlock("Far Gate Wall East", Vector3(kGateX + 1.8f, 1.2f, kWallZ), Vector3(2, 2.4f, 0.2f),
                 wall);
    SceneObject& doorway = SceneObject::create("Far Gate");
    doorway.transform().setPosition(Vector3(kGateX, 0, kWallZ));
    SceneObject& leaf = provingBlock("Far Gate Leaf", Vector3(kGateX, 1.1f, kWallZ),
                                     Vector3(1.6f, 2.2f, 0.15f), Color(0.3f, 0.6f, 0.75f, 1));
    leaf.transform().setParent(&doorway.transform());
    SceneObject& open = SceneObject::create("Far Gate Open", &doorway.transform());
    // Local to the doorway, which stands at height 0. The leaf's middle goes from 1.1 m up to 3.2
    // m, which lifts its lower edge to 2.1 m.
    open.transform().setLocalPosition(Vector3(0, 3.2f, 0));
    auto& door = doorway.addComponent<doorSystem>();
    door.doorTypeInfo = doorSystem::doorType::button;
    door.openSpeed = 3;
    doorSystem::singleDoorInfo info;
    info.doorMesh = &leaf;
    info.openedPosition = &open;
    door.doorsInfo = {info};
    return door;
}

class FarSwitchStation : public PowerHandsStation {
  public:
    FarSwitchStation() : PowerHandsStation("far switch", kFarSwitchStart, kFarSwitchEnd) {}

  private:
    // The state seen on the last pass. It starts false because the gate is built shut.
    bool gateWasOpen = false;

    // A gate that is neither fully open nor fully shut is reported as moving, so a note taken too
    // soon after a shot shows it on its way.
    static std::string gateLine() {
        doorSystem* gate = farParts().gate.get();
        if (!gate) return "missing";
        if (gate->isDoorOpened()) return "open";
        if (gate->isDoorClosed()) return "shut";
        return "moving";
    }
    void noteGate(const char* when) {
        // The text is held as a bare pointer until the step runs, so callers pass string literals.
        actions.push_back({1.2f, [this, when] {
                               note(std::string(when) + ": the gate is " + gateLine());
                               return true;
                           }});
    }
    // The order makes the proof: first what the use key reaches from the stand, then a shot at the
    // bare post, which should leave the gate as it was, and then the two shots at the lever.
    void begin() override {
        note("the gate is " + gateLine() + ", the lever " +
             format("%.1f m up its post", kLeverHeight));
        walkOut(kStand);
        actions.push_back({0.5f, [this] {
                               const std::string device = selectedDevice();
                               note("the use key reaches " +
                                    (device.empty() ? std::string("nothing here") : device));
                               return true;
                           }});
        takeUpPower(kPowerName);
        fireAt(kPostMiddle, "the power at the post");
        noteGate("after the shot at the post");
        fireAt(kLever, "the power at the lever");
        // Written out instead of calling noteGate(), as this step also frames the view on the gate
        // after the lever's first pull.
        actions.push_back({1.2f, [this] {
                               note("after the first shot at the lever: the gate is " + gateLine());
                               frameKeyMoment(Vector3(-39, 2.6f, 12.5f), Vector3(-46.5f, 2, 18));
                               return true;
                           }});
        // The same shot a second time pulls the lever back, as its switch has two states, and so
        // shuts the gate.
        fireAt(kLever, "the power at the lever again");
        noteGate("after the second shot at the lever");
        putDownPower();
        walkBack();
    }
    void watch() override {
        // The base class does its own watching here, so its call has to stay when this method is
        // changed.
        PowerHandsStation::watch();
        doorSystem* gate = farParts().gate.get();
        const bool open = gate && gate->isDoorOpened();
        if (open != gateWasOpen) note(open ? "the gate slides open" : "the gate is shut again");
        gateWasOpen = open;
    }
};

// The power on the player: a ray from his view that answers only the trigger zones of
// devices, stopped by any solid body before them.
void addFarUse(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    // The ray starts from the weapons manager's camera. Without that view or the registry neither
    // the reach component nor the power is added.
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    if (!registry || !view) return;
    auto& reach = player.addComponent<useDevicesAtDistancePower>();
    reach.powerEnabled = true;
    // Sets the bit of every layer and clears the player's, so the ray leaving his view is not
    // stopped by his own body. With layer 8, for example, bit 8 alone would be 0.
    reach.layer = ~(1 << engine::LayerMask::nameToLayer("Player"));
    // Must match the tag that the build gives the lever, or the ray would pass over it as no
    // device.
    reach.tagToCheck = {kDeviceTag};
    reach.mainCameraTransform = view;
    reach.usingDevicesManager = registry->getUsingDevicesSystem();
    reach.playerInput = registry->getPlayerInputManager();
    reach.playerCollider = player.getComponent<engine::CapsuleCollider>();
    reach.player = &player;

    otherPowers::Powers power = stationPower(kPowerName);
    // Wired before the power is handed to the player, so that using it reaches the component
    // above.
    power.eventToCall.addPersistentListener(reach, &useDevicesAtDistancePower::activatePower);
    addStationPower(player, power);
}

}  // namespace

void buildFarSwitchStation(std::vector<std::string>& journal) {
    farParts() = {};
    // The gate comes first, because the lever's two listeners below need it.
    doorSystem& gate = buildGate();
    provingBlock("Far Lever Post", Vector3(kPostX, 1.85f, kPostZ), Vector3(0.4f, 3.7f, 0.4f),
                 Color(0.35f, 0.35f, 0.4f, 1));
    // Set 0.25 m toward the stand, with its east side at x -46.65. The lever's zone reaches to x
    // -46.5, so a ray from the stand enters the zone before it meets the solid handle.
    provingBlock("Far Lever Handle", kLever + Vector3(0.25f, 0, 0), Vector3(0.2f, 0.5f, 0.15f),
                 Color(0.9f, 0.25f, 0.2f, 1));
    // The lever's zone: the use key answers it only from within, high on the post.
    SceneObject& lever = SceneObject::create(kLeverName);
    lever.setTag(kDeviceTag);
    lever.setLayer(kTriggerVolumeLayer);
    lever.transform().setPosition(kLever);
    // A trigger, so the zone can be found by the ray without being a solid body in the air.
    lever.addComponent<engine::BoxCollider>(Vector3(1, 1, 1)).setIsTrigger(true);
    auto& prompt = lever.addComponent<deviceStringAction>();
    prompt.deviceName = kLeverName;
    prompt.deviceAction = "Pull";
    prompt.showIcon = true;
    // A lever of two states: pulled it opens the gate, pulled back it shuts it.
    auto& pull = lever.addComponent<simpleSwitch>();
    pull.buttonUsesAnimation = false;
    // With two states the switch raises its on and off events in turn, which the listeners below
    // turn into opening and shutting.
    pull.useSingleSwitch = false;
    pull.turnOnEvent.addPersistentListener(gate, &doorSystem::openDoors);
    pull.turnOffEvent.addPersistentListener(gate, &doorSystem::closeDoors);
    farParts().lever = &pull;
    farParts().gate = &gate;
    journal.push_back("proving: a lever high on a post at x -47 works a gate beside it");
}

void playFarSwitchStation(LevelPlayer& player) {
    addFarUse(player.object);
    player.object.addComponent<FarSwitchStation>().journal = &player.journal;
}

}  // namespace content
