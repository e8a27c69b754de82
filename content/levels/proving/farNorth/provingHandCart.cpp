/*
 * A cart that rolls from a single shove is put together from a braked body, a rider's seat, two
 * speed checks and a device, and a scripted pilot then rides it once. Using the device asks the
 * get-on check, seats the player, frees the body and pushes it west; drag slows it, and the
 * get-off check refuses him until it is slow enough. The build ties these parts together with
 * listeners and pointers, so the station only walks, presses keys and watches. It watches through
 * cartParts(), which the build has to fill first.
 */
#include "content/levels/proving/farNorth/provingHandCart.h"

#include <string>

#include "content/levels/proving/provingFarNorth.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/QRNVehicleConditionSystem.h"
#include "src/core/physics/setRigidbodyStateSystem.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kCart = "Hand Cart";
const Vector3 kCartAt(24, 0.35f, 112);
// Where the player stands to get on: south of the cart, inside its reach.
const Vector3 kBesideCart(24, 0, 110.3f);
// The cart's speed, in metres per second, above which it can be got on or off no more.
constexpr float kWalkingSpeed = 0.5f;
// A change of speed in metres per second. With the body's drag of 1.2, and friction left out, the
// speed falls roughly as 4 * e^(-1.2 t): it passes kWalkingSpeed after about 1.7 s, and the whole
// roll is some 3 m.
constexpr float kShove = 4;

struct CartParts {
    engine::Ref<SceneObject> cart;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<QRNSimpleRiderSystem> rider;
};
CartParts& cartParts() {
    static CartParts parts;
    return parts;
}

class HandCartStation : public FarNorthStation {
  public:
    HandCartStation() : FarNorthStation("hand cart", kHandCartStart, kHandCartEnd) {}

  private:
    // Gives -1 when the body is missing, so a lost cart can be told apart from one at rest.
    float speed() const {
        const engine::Rigidbody* b = cartParts().body.get();
        return b ? b->velocity().magnitude() : -1;
    }
    // A taken seat is not enough: the driver has to be this station's own player.
    bool riding() const {
        QRNSimpleRiderSystem* r = cartParts().rider.get();
        return r && r->isBeingDrivenActive() && r->getCurrentDriver() == &sceneObject();
    }
    // Written to work with parts missing: no motor reads as off, and no cart as x 0 with a speed
    // of -1.
    std::string state() const {
        const auto* motor = sceneObject().getComponent<playerController>();
        const engine::Transform* parent = sceneObject().transform().parent();
        const SceneObject* cart = cartParts().cart.get();
        std::string s = riding() ? "he rides the cart" : "he stands on foot";
        s += parent ? ", sitting under " + parent->sceneObject().name() : ", under nothing";
        s += std::string(", his motor ") + (motor && motor->enabled() ? "on" : "off");
        s += format(", the cart at x %.1f", cart ? cart->transform().position().x : 0);
        return s + format(" rolling %.1f m/s", speed());
    }

    void begin() override {
        walkOut();
        walk(Vector3(kFarNorthCorner.x, 0, kBesideCart.z),
             "walk north along the far north's east side");
        walk(kBesideCart, "walk west to the hand cart");
        actions.push_back({0.3f, [this] {
                               note("beside the cart: " + state());
                               return true;
                           }});
        actions.push_back({0.2f, [this] { return use(kCart); }});
        // Asks the rider itself whether he is seated, since the get-on check stands between the
        // use and the seat.
        actions.push_back({0, [this] { return riding(); }});
        actions.push_back({0.3f, [this] {
                               note("on the cart: " + state());
                               frameKeyMoment(kCartAt + Vector3(-2, 2.5f, -5), kCartAt);
                               return true;
                           }});
        // Pressed soon after a shove to 4 m/s, eight times the get-off limit, so that the check
        // has a rolling cart to refuse.
        actions.push_back({0.2f, [this] { return tap(kGetOffKey, "press Help while it rolls"); }});
        actions.push_back({0.3f, [this] {
                               note("the get-off refused: " + state());
                               return true;
                           }});
        // Half the limit, 0.25 m/s, so the next press is not decided by a speed right at the edge
        // of 0.5. Without the test for 0 or more, the -1 of a missing body would pass as stopped.
        actions.push_back({0, [this] { return speed() >= 0 && speed() < kWalkingSpeed * 0.5f; }});
        actions.push_back({0.3f, [this] {
                               note("the cart has stopped: " + state());
                               return tap(kGetOffKey, "press Help, get off");
                           }});
        actions.push_back({0, [this] { return !riding(); }});
        actions.push_back({0.5f, [this] {
                               note("off the cart: " + state());
                               return true;
                           }});
        // 110.3 - 1.5 is 108.8, south of the reach's edge at 109.5, so the walk east also takes
        // him out of the cart's reach.
        walk(Vector3(kFarNorthCorner.x, 0, kBesideCart.z - 1.5f),
             "walk east to the far north's east side");
        walkBack();
    }
};

// The point is a child of the cart, so a seat, a get-off spot or a direction made with it travels
// along as the cart rolls. `local` is measured from the cart's centre.
SceneObject& cartPoint(const char* name, SceneObject& cart, Vector3 local) {
    SceneObject& p = SceneObject::create(name, &cart.transform());
    p.transform().setLocalPosition(local);
    return p;
}

}  // namespace

void buildHandCartStation(std::vector<std::string>& journal) {
    CartParts& p = cartParts();
    p = {};
    provingFarNorthGround();

    // The cart: a braked body that slows by itself once let go, tagged as a device whose reach
    // is its trigger; its look a flat bed with a seat.
    SceneObject& cart = SceneObject::create(kCart);
    cart.setTag(kDeviceTag);
    cart.transform().setPosition(kCartAt);
    const Vector3 bed(2, 0.5f, 1.2f);
    // Its wheels: the bed slides on the ground nearly without friction, slowed by its drag.
    auto& wheels = engine::Engine::current()->createSceneAsset<engine::PhysicMaterial>(
        "Hand Cart Wheels", 0.02f, 0.02f, 0.0f);
    // Minimum takes the lower friction of the two touching surfaces, so a rougher ground does not
    // slow the cart.
    wheels.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    cart.addComponent<engine::BoxCollider>(bed).setMaterial(&wheels);
    // The reach, apart from the solid bed above: 3 by 2 by 5 m, spanning z 109.5 to 114.5 at the
    // start, so kBesideCart at 110.3 lies 0.8 m inside. It also takes in both get-off points, 1.5
    // m out.
    cart.addComponent<engine::BoxCollider>(Vector3(3, 2, 5), Vector3(0, 0.6f, 0))
        .setIsTrigger(true);
    auto& body = cart.addComponent<engine::Rigidbody>();
    body.setMass(60);
    // Keeps the cart from tipping or turning, so the shove goes on pointing west and the get-off
    // points stay south and north.
    body.setFreezeRotation(true);
    body.setDrag(1.2f);
    // This is the brake: a kinematic body does not answer to forces, so the cart stays put until a
    // use turns it off.
    body.setIsKinematic(true);
    giveBoxLook(cart, bed);
    giveColourLook(cart, Color(0.55f, 0.38f, 0.2f, 1), kCart);
    // A save keeps where it rolled to.
    makeLooseObjectPersistent(cart, "cart");
    SceneObject& seatLook = SceneObject::create("Hand Cart Seat Look", &cart.transform());
    seatLook.transform().setLocalPosition(Vector3(0, 0.45f, 0));
    giveBoxLook(seatLook, Vector3(0.6f, 0.4f, 0.6f));
    giveColourLook(seatLook, Color(0.3f, 0.2f, 0.12f, 1), "Hand Cart Seat");
    auto& prompt = cart.addComponent<deviceStringAction>();
    prompt.deviceName = kCart;
    prompt.deviceAction = "Ride";
    prompt.showIcon = true;

    // The rider: one driver's seat, getting off to the south, or the north when that is blocked.
    auto& rider = cart.addComponent<QRNSimpleRiderSystem>();
    rider.vehicleName = kCart;
    rider.vehicleGameObject = &cart;
    rider.mainVehicleRigidbody = &body;
    rider.passengerParent = &cartPoint("Hand Cart Seat", cart, Vector3(0, 0.65f, 0)).transform();
    // Every layer but the trigger volumes', so that a volume he could walk through does not count
    // as blocking a get-off spot.
    rider.obstacleLayer = LayerMask(~(1 << kTriggerVolumeLayer));
    auto& seat = rider.IKRiderInfo.vehicleSeatInfo;
    seat.seatTransform = rider.passengerParent;
    seat.isDriverSeat = true;
    // The bed's edge is 0.6 m from the centre, so at 1.5 m he is set down 0.9 m clear of it.
    seat.leftGetOffPosition =
        &cartPoint("Hand Cart South Side", cart, Vector3(0, 0, -1.5f)).transform();
    seat.rightGetOffPosition =
        &cartPoint("Hand Cart North Side", cart, Vector3(0, 0, 1.5f)).transform();
    seat.getOffPlace = IKDrivingSystem::seatInfo::getOffSide::left;
    seat.getOffDistance = 1.5f;

    // Its speed, asked before the player gets on and before he gets off.
    auto& onCheck = cartPoint("Hand Cart Get On Check", cart, Vector3::zero())
                        .addComponent<QRNVehicleConditionSystem>();
    onCheck.conditionCheckEnabled = true;
    onCheck.mainVehicleRigidbody = &body;
    onCheck.checkMaxSpeedToGetOn = true;
    onCheck.maxSpeedToGetOn = kWalkingSpeed;
    auto& offCheck = cartPoint("Hand Cart Get Off Check", cart, Vector3::zero())
                         .addComponent<QRNVehicleConditionSystem>();
    offCheck.conditionCheckEnabled = true;
    offCheck.mainVehicleRigidbody = &body;
    offCheck.checkMaxSpeedToGetOff = true;
    offCheck.maxSpeedToGetOff = kWalkingSpeed;

    // The use: the device hands the rider the player who walks up, seats him when switched on
    // (letting the brake off and shoving the cart west) and sets him down when switched off.
    auto& shove = cart.addComponent<setRigidbodyStateSystem>();
    // VelocityChange leaves mass out, so kShove is the speed gained whatever the cart weighs; with
    // a plain force, the 60 kg set above would count.
    shove.forceMode = engine::ForceMode::VelocityChange;
    shove.forceAmount = kShove;
    shove.rigidbodyList = {&cart};
    // Its up axis points west.
    SceneObject& west = cartPoint("Hand Cart Shove", cart, Vector3::zero());
    // A quarter turn about z takes up, (0, 1, 0), to (-1, 0, 0), and x falls towards the west.
    west.transform().setLocalRotation(engine::Quaternion::euler(0, 0, 90));
    auto& use = cart.addComponent<electronicDevice>();
    // Every press of the use key is a use (walking into its reach is not).
    use.useMoveCameraToDevice = true;
    // The rider needs to know who is getting on before setRiderState seats him, so the player is
    // handed over through an event of its own.
    use.sendCurrentPlayerOnEvent = true;
    use.setCurrentPlayerEvent.addPersistentListener(rider,
                                                    &QRNSimpleRiderSystem::getRiderGameObject);
    use.useConditionSystemToStartDevice = use.useConditionSystemToStopDevice = true;
    use.mainQRNConditionInfoToStartDevice = &onCheck;
    use.mainQRNConditionInfoToStopDevice = &offCheck;
    use.useEventOnStartUsingDevice = use.useEventOnStopUsingDevice = true;
    use.eventOnStartUsingDevice.addPersistentListener(rider, &QRNSimpleRiderSystem::setRiderState,
                                                      true);
    // The brake has to come off before the shove below, or the force would be lost on a kinematic
    // body and he would sit on a cart that does not roll.
    use.eventOnStartUsingDevice.addPersistentListener(
        shove, &setRigidbodyStateSystem::setKinematicState, false);
    use.eventOnStartUsingDevice.addPersistentListener(
        shove, &setRigidbodyStateSystem::addForceToThis, &west.transform());
    use.eventOnStopUsingDevice.addPersistentListener(rider, &QRNSimpleRiderSystem::setRiderState,
                                                     false);

    // The cart's own keys, read while he rides it: Help gets him off.
    auto& router = cart.addComponent<inputActionManager>();
    rider.mainInputActionManager = &router;
    // The group and action names must match the ones bound below, since they are plain text that
    // the compiler does not compare. getKeyDown makes one press one request, however long the key
    // is held.
    addVehicleKeyGroup(router, "Hand Cart", {{"Get Off", kGetOffKey, "Help"}},
                       {{"Get Off", 0, inputManager::buttonType::getKeyDown}});
    router.bindInputHandler("Hand Cart", "Get Off", rider, "inputGetOffFromVehicle");
    p.cart = &cart;
    p.body = &body;
    p.rider = &rider;
    journal.push_back("proving: a hand cart to ride in the far north at x 24");
}

// The station sits on the player's own object, which is what lets riding() compare the driver with
// sceneObject().
void playHandCartStation(LevelPlayer& player) {
    player.object.addComponent<HandCartStation>().journal = &player.journal;
}

}  // namespace content
