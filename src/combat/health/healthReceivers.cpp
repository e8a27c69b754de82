// The body parts of a character's health: the receivers under its object, bound to it.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"

// Fills damageReceiverList on the first call that finds it empty, binding each receiver to this
// health, then rebuilds the collider list from it. The result points at the member list, so the
// next call overwrites what an earlier caller still holds. Null means no receivers at all;
// receivers without a collider give an empty list instead.
std::vector<engine::Collider*>* health::getDamageReceiverColliderList() {
    if (damageReceiverList.empty())
        for (characterDamageReceiver* part :
             sceneObject().getComponentsInChildren<characterDamageReceiver>(true)) {
            part->setCharacter(&sceneObject(), this);
            damageReceiverList.emplace_back(part);
        }
    if (damageReceiverList.empty()) return nullptr;
    damageReceiverColliderList.clear();
    // Destroyed receivers stay in the list as empty references, so each one is tested before its
    // object is touched.
    for (const Ref<characterDamageReceiver>& part : damageReceiverList)
        if (part)
            if (auto* collider = part->sceneObject().getComponent<engine::Collider>())
                damageReceiverColliderList.push_back(collider);
    return &damageReceiverColliderList;
}

// An existing receiver is reused, so calling this twice rebinds the same one instead of stacking a
// second on the object.
void health::addDamageReceiverToObject() {
    auto* part = sceneObject().getComponent<characterDamageReceiver>();
    if (!part) part = &sceneObject().addComponent<characterDamageReceiver>();
    part->setCharacter(&sceneObject(), this);
}

// Tries the receivers under the object first and ends there if it finds some. The receiver on the
// object itself is the fallback, taken when the child check is off or comes back empty.
void health::bindBodyPartsAtStart() {
    if (checkDamageReceiverOnChildrenTransform) {
        const std::vector<characterDamageReceiver*> parts =
            sceneObject().getComponentsInChildren<characterDamageReceiver>(true);
        if (!parts.empty()) {
            for (characterDamageReceiver* part : parts) {
                part->setCharacter(&sceneObject(), this);
                damageReceiverList.emplace_back(part);
                // Binding is already done at this point, so skipping here costs the part its
                // scanner marker and nothing else.
                if (!showWeakSpotsInScannerMode || !weakSpotMesh) continue;
                if (!part->sceneObject().getComponent<engine::Collider>()) continue;
                // The scanner's marker takes the colour of the weak spot on this part.
                Transform& at = part->transform();
                SceneObject& marker =
                    engine::instantiate(*weakSpotMesh, at.position(), at.rotation(), &at);
                marker.transform().setLocalScale(Vector3(1, 1, 1));
                // White is the tint for a part that no usable weak spot points at.
                Color tint(1, 1, 1, weakSpotMeshAlphaValue);
                for (const weakSpot& spot : advancedSettings.weakSpots)
                    if (!spot.ignoreWeakSpot && spot.spotTransform.get() == &at) {
                        tint = spot.weakSpotColor;
                        // The alpha of the spot's colour is replaced, so all markers share
                        // weakSpotMeshAlphaValue and differ in hue alone.
                        tint.a = weakSpotMeshAlphaValue;
                        break;
                    }
                for (engine::Renderer* look :
                     marker.getComponentsInChildren<engine::Renderer>(true))
                    for (const Ref<engine::Material>& m : look->materials())
                        if (m) m->setColor(tint);
            }
            return;
        }
    }
    // The receiver on the object itself is bound when it has one. None is added: a body part on
    // every damageable object would make walls and crates answer as a character's limbs (arrows
    // would take them for limbs, explosions and impacts would stop pushing them).
    if (mainDamageReceiver) return;
    if (auto* part = sceneObject().getComponent<characterDamageReceiver>()) {
        part->setCharacter(&sceneObject(), this);
        mainDamageReceiver = part;
    }
}

// Pushes the current ignoreUseHealthAmountOnSpot to the receivers; after that flag changes they
// learn of it through a call such as this one.
void health::updateCharacterDamageReceiverOnObject() {
    for (characterDamageReceiver* part :
         sceneObject().getComponentsInChildren<characterDamageReceiver>(true)) {
        part->setCharacter(&sceneObject(), this);
        part->setIgnoreUseHealthAmountOnSpot(ignoreUseHealthAmountOnSpot);
    }
}

// The list is a one-time work order: each live transform gets a bound receiver, then the list is
// emptied, so a second call does nothing until it is filled again.
void health::setCustomTransformListDamageReceiver() {
    for (const Ref<Transform>& t : customTransformListDamageReceiver) {
        if (!t) continue;
        SceneObject& o = t->sceneObject();
        auto* part = o.getComponent<characterDamageReceiver>();
        if (!part) part = &o.addComponent<characterDamageReceiver>();
        part->setCharacter(&sceneObject(), this);
    }
    customTransformListDamageReceiver.clear();
}

void health::addDamageReceiversToRagdoll() {
    if (!advancedSettings.haveRagdoll) return;
    for (engine::Collider* c : sceneObject().getComponentsInChildren<engine::Collider>(true)) {
        // Triggers are not solid body parts, so they get no receiver.
        if (c->isTrigger()) continue;
        SceneObject& o = c->sceneObject();
        // An object with several colliders gets one receiver, because the second collider finds
        // the one just added.
        if (o.getComponent<characterDamageReceiver>()) continue;
        o.addComponent<characterDamageReceiver>().setCharacter(&sceneObject(), this);
    }
    // The list is rebuilt from what is found under the object, so it also holds receivers that
    // were there before this call. removeDamageReceiversFromRagdoll destroys what this list holds.
    customDamageReceiverList.clear();
    for (characterDamageReceiver* part :
         sceneObject().getComponentsInChildren<characterDamageReceiver>(true))
        customDamageReceiverList.emplace_back(part);
    engine::Debug::log("Damage receivers added to ragdoll " +
                       std::to_string(customDamageReceiverList.size()));
}

void health::removeDamageReceiversFromRagdoll() {
    if (!advancedSettings.haveRagdoll) return;
    for (const Ref<characterDamageReceiver>& part : customDamageReceiverList)
        if (part) engine::Object::destroy(part.get());
    customDamageReceiverList.clear();
    engine::Debug::log("Damage receivers removed from ragdoll");
}

namespace {

// The shortest text that reads back as the value ("20", "12.5").
std::string amountText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

}  // namespace

// Reserves room for a pickup and returns the part it may use up. The room is measured against
// auxHealthAmount, not healthAmount, so healing already promised but not yet applied counts. With
// a maximum of 100, an auxiliary amount of 70 and a pickup of 50, the room is 30 and 30 is
// returned.
float health::getHealthAmountToPickWithHealthManagement(float amount) {
    const float room = maxHealthAmount - auxHealthAmount;
    if (room <= 0) return 0;
    if (showDamageReceivedDebugInfo) engine::Debug::log("amount to refill " + amountText(room));
    const float taken = std::min(room, amount);
    if (showDamageReceivedDebugInfo) engine::Debug::log(amountText(taken));
    addAuxHealthAmountWithHealthManagement(taken);
    return taken;
}
