/*
 * Sets a crate on a ledge, gives the player the power that trades places with it, and queues the
 * actions that fire it twice. The build step leaves the crate in a shared static, and the station
 * reads its position from there while it plays. The power goes on the player before the station
 * does, and both refer to it by the same name constant. Most of the station's work is queued: its
 * lambdas run later, in order, and read positions as they are then.
 */
#include "content/levels/proving/powerGround/provingSwap.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/powerEffects/changeObjectsPositionPower.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kPowerName = "Place Swap";
constexpr float kLedgeTop = 1.6f;
constexpr float kCrateSize = 0.7f;
// A block is placed by its centre, so half the height, 0.8, puts the underside at 0 and the top at
// 1.6.
const Vector3 kLedge(-47, kLedgeTop / 2, 9);
// The crate's centre is 1.6 + 0.35 = 1.95 up, so its underside rests exactly on the ledge's top.
const Vector3 kCrate(-47, kLedgeTop + kCrateSize / 2, 9);
const Vector3 kStand(-40, 0, 9);

struct SwapParts {
    engine::Ref<SceneObject> crate;
};
// Built on the first call and shared from then on by the build step and the station.
SwapParts& swapParts() {
    static SwapParts parts;
    return parts;
}

class SwapStation : public PowerHandsStation {
  public:
    SwapStation() : PowerHandsStation("place swap", kSwapStart, kSwapEnd) {}

  private:
    // Read afresh at each call, since the crate moves with each swap; without a crate it yields a
    // default Vector3 instead of failing.
    Vector3 cratePlace() const {
        SceneObject* crate = swapParts().crate.get();
        return crate ? crate->transform().position() : Vector3();
    }
    // Leaves z out: the stand and the ledge share z 9, so x tells the sides apart and y tells who
    // is up on the ledge.
    std::string places() const {
        const Vector3 me = transform().position(), crate = cratePlace();
        return format("the player at x %.1f", me.x) + format(" y %.1f", me.y) +
               format(", the crate at x %.1f", crate.x) + format(" y %.1f", crate.y);
    }
    void begin() override {
        note("the crate on the ledge, " + format("%.1f m up", kLedgeTop));
        walkOut(kStand);
        takeUpPower(kPowerName);
        // The fixed start position serves here because nothing has moved the crate yet; the second
        // shot has to look its place up.
        fireAt(kCrate, "the power at the crate on the ledge");
        actions.push_back({1.5f, [this] {
                               note("after the first swap: " + places());
                               // x -43.5 is the midpoint of the crate's -47 and the stand's -40,
                               // so the view takes in both ends of the swap.
                               frameKeyMoment(Vector3(-43.5f, 3.6f, 1.5f),
                                              Vector3(-43.5f, 0.8f, 9));
                               return true;
                           }});
        // The crate fell where he stood: the view finds it there.
        actions.push_back({0.2f, [this] {
                               lookAt(cratePlace());
                               return true;
                           }});
        // An action that returns false is tried again, so the queue waits here until the aim has
        // settled, and only then goes on to the key press.
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back(
            {0.3f, [this] { return tap(engine::KeyCode::B, "press B: the power at the crate"); }});
        actions.push_back({1.5f, [this] {
                               note("after the second swap: " + places());
                               return true;
                           }});
        putDownPower();
        walkBack();
    }
};

// The power on the player: the ray from his view finds a loose body or a character, and the
// ground rays skip the player and the trigger zones.
void addPlaceSwap(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    // Everything the power needs is looked up first, so a player lacking a part is left without a
    // half-linked component.
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    if (!registry || !view) return;
    // Sets one bit per excluded layer and inverts the lot: were the two layers 8 and 9, the bits
    // 0x300 would be cleared and all others kept.
    const int solid =
        ~((1 << engine::LayerMask::nameToLayer("Player")) | (1 << kTriggerVolumeLayer));
    auto& swap = player.addComponent<changeObjectsPositionPower>();
    swap.layer = solid;
    swap.groundLayer = solid;
    swap.powersManager = registry->getOtherPowers();
    swap.mainCameraTransform = view;
    swap.playerTransform = &player.transform();
    // Unlike the view, the camera is optional: without one this link is simply left as it was.
    if (playerCamera* camera = registry->getPlayerCamera())
        swap.playerCameraTransform = &camera->transform();
    swap.gravityManager = registry->getGravitySystem();

    otherPowers::Powers power = stationPower(kPowerName);
    // The listener is attached before the power is handed over, so what the player receives
    // already leads to the swap.
    power.eventToCall.addPersistentListener(swap, &changeObjectsPositionPower::activatePower);
    addStationPower(player, power);
}

}  // namespace

void buildSwapStation(std::vector<std::string>& journal) {
    // Drops the crate of an earlier build, so the station cannot pick up a stale one.
    swapParts() = {};
    provingBlock("Swap Ledge", kLedge, Vector3(4, kLedgeTop, 4), Color(0.5f, 0.42f, 0.3f, 1));
    SceneObject& crate = SceneObject::create("Swap Crate");
    crate.transform().setPosition(kCrate);
    const Vector3 size(kCrateSize, kCrateSize, kCrateSize);
    crate.addComponent<engine::BoxCollider>(size);
    crate.addComponent<engine::Rigidbody>().setMass(4);
    giveBoxLook(crate, size);
    giveColourLook(crate, Color(0.8f, 0.55f, 0.2f, 1), "Swap Crate");
    swapParts().crate = &crate;
    journal.push_back("proving: a crate stands on a ledge at x -47 on the power ground");
}

void playSwapStation(LevelPlayer& player) {
    addPlaceSwap(player.object);
    player.object.addComponent<SwapStation>().journal = &player.journal;
}

}  // namespace content
