/*
 * Builds pickups in two steps: `place` creates an object with its trigger, its `pickUpObject` and
 * a kind component, then returns the kind so that the caller can still adjust it. The public
 * functions choose the kind, the object's name and the amount, and return the object the kind sits
 * on.
 */
#include "content/items/demoPickups.h"

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/sphereCollider.h"
#include "src/items/pickupKinds/energyPickup.h"
#include "src/items/pickupKinds/moneyPickup.h"
#include "src/items/pickupKinds/oxygenPickup.h"
#include "src/items/pickupKinds/skillPointPickup.h"
#include "src/items/pickupKinds/staminaPickup.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::SceneObject;

// A pickup with its trigger that flies to the player walking in and hands over `amount`.
template <typename Kind>
Kind& place(const std::string& name, float x, float y, float z, int amount) {
    SceneObject& root = SceneObject::create(name);
    root.transform().setPosition(engine::Vector3(x, y, z));
    root.addComponent<engine::SphereCollider>(0.8f).setIsTrigger(true);
    auto& pickup = root.addComponent<pickUpObject>();
    pickup.staticPickUp = true;
    pickup.amount = amount;
    // `Kind` must be a component with a `useCustomPickupMessage` member, or the template does not
    // compile for it.
    auto& kind = root.addComponent<Kind>();
    kind.useCustomPickupMessage = false;
    return kind;
}

}  // namespace

SceneObject& placeSkillBook(float x, float y, float z, int points) {
    return place<skillPointPickup>("Skill Book", x, y, z, points).sceneObject();
}

SceneObject& placeCoinPouch(float x, float y, float z, int coins) {
    return place<moneyPickup>("Coin Pouch", x, y, z, coins).sceneObject();
}

SceneObject& placeEnergyCell(float x, float y, float z, int energy) {
    return place<energyPickup>("Energy Cell", x, y, z, energy).sceneObject();
}

SceneObject& placeStaminaDrink(float x, float y, float z, int stamina) {
    return place<staminaPickup>("Stamina Drink", x, y, z, stamina).sceneObject();
}

SceneObject& placeOxygenTank(float x, float y, float z) {
    // The caller gives no amount: 1 is passed, and `refillOxygen` is set afterwards because
    // `place` touches only members that the kinds share.
    auto& kind = place<oxygenPickup>("Oxygen Tank", x, y, z, 1);
    kind.refillOxygen = true;
    return kind.sceneObject();
}

}  // namespace content
