// The body parts of a character's health: the receivers under its object, bound to it.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/combat/characterDamageReceiver.h"
#include "src/combat/health.h"

// The result points to a member list that the next call clears and refills, so don't hold its
// iterators across calls. Null means no body part was found; parts without a collider are skipped.
std::vector<engine::Collider*>* health::getDamageReceiverColliderList() {
    // The children are searched only while this list is empty.
    if (damageReceiverList.empty())
        for (characterDamageReceiver* part :
             sceneObject().getComponentsInChildren<characterDamageReceiver>(true)) {
            part->setCharacter(&sceneObject(), this);
            damageReceiverList.emplace_back(part);
        }
    if (damageReceiverList.empty()) return nullptr;
    damageReceiverColliderList.clear();
    for (const Ref<characterDamageReceiver>& part : damageReceiverList)
        if (part)
            if (auto* collider = part->sceneObject().getComponent<engine::Collider>())
                damageReceiverColliderList.push_back(collider);
    return &damageReceiverColliderList;
}

// An existing receiver is reused, so repeated calls don't add a second one.
void health::addDamageReceiverToObject() {
    auto* part = sceneObject().getComponent<characterDamageReceiver>();
    if (!part) part = &sceneObject().addComponent<characterDamageReceiver>();
    part->setCharacter(&sceneObject(), this);
}

namespace {

// The shortest text that reads back as the value ("20", "12.5").
std::string amountText(float value) {
    char buffer[32];
    // No terminating null is written, so the end pointer sets the string's length.
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

}  // namespace

// Room is measured from the auxiliary amount, not from current health: with maximum 100, auxiliary
// 90 and a request of 25, 10 is granted and passed on as promised.
float health::getHealthAmountToPickWithHealthManagement(float amount) {
    const float room = maxHealthAmount - auxHealthAmount;
    if (room <= 0) return 0;
    if (showDamageReceivedDebugInfo) engine::Debug::log("amount to refill " + amountText(room));
    const float taken = std::min(room, amount);
    if (showDamageReceivedDebugInfo) engine::Debug::log(amountText(taken));
    addAuxHealthAmountWithHealthManagement(taken);
    return taken;
}
