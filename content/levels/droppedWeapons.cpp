/*
 * Gives each weapon name one box-shaped template, held in a map that lives as long as the program,
 * and registers the templates so that a load can lay drops out again. keepLastDroppedWeapon works
 * on the dropped objects themselves: it marks the latest one persistent.
 */
#include "content/levels/droppedWeapons.h"

#include <map>

#include "content/scenes/levelElements.h"
#include "content/scenes/levelLook.h"
#include "engine/core/sceneObject.h"
#include "engine/math/vector3.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {

namespace {

std::map<std::string, engine::Ref<engine::SceneObject>>& droppedWeaponModels() {
    static std::map<std::string, engine::Ref<engine::SceneObject>> models;
    return models;
}

}  // namespace

engine::SceneObject& droppedWeaponModel(const std::string& weaponName) {
    // A name not yet in the map gets an empty reference here, which the code below fills once the
    // model is made.
    engine::Ref<engine::SceneObject>& kept = droppedWeaponModels()[weaponName];
    if (engine::SceneObject* made = kept.get()) return *made;
    const engine::Vector3 size(0.12f, 0.1f, 0.8f);
    engine::SceneObject& model = engine::SceneObject::createTemplate(weaponName + " Dropped");
    model.addComponent<engine::BoxCollider>(size);
    giveBoxLook(model, size);
    kept = &model;
    return model;
}

void addDroppedWeaponTemplates(std::initializer_list<std::string> weaponNames) {
    // Without this, a model still alive from an earlier build would be handed out again by name.
    droppedWeaponModels().clear();
    for (const std::string& name : weaponNames) {
        engine::SceneObject& model = droppedWeaponModel(name);
        addCreatedObjectTemplate(model, "Dropped Weapons", model.name() + " (Clone)",
                                 [](engine::SceneObject& copy) {
                                     if (!copy.getComponent<engine::Rigidbody>())
                                         copy.addComponent<engine::Rigidbody>();
                                 });
    }
}

void keepLastDroppedWeapon(playerWeaponsManager* weapons, engine::Ref<engine::SceneObject>& kept) {
    engine::SceneObject* dropped = weapons ? weapons->getLastWeaponDroppedObject() : nullptr;
    // `kept` is the memory between calls: the same drop is passed over, a newer one replaces it.
    if (!dropped || dropped == kept.get()) return;
    kept = dropped;
    makeCreatedObjectPersistent(*dropped);
}

}  // namespace content
