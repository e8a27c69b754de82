// The body parts of a character's health: the receivers under its object, bound to it.
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/combat/characterDamageReceiver.h"
#include "src/combat/health.h"

std::vector<engine::Collider*>* health::getDamageReceiverColliderList() {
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

void health::addDamageReceiverToObject() {
    auto* part = sceneObject().getComponent<characterDamageReceiver>();
    if (!part) part = &sceneObject().addComponent<characterDamageReceiver>();
    part->setCharacter(&sceneObject(), this);
}
