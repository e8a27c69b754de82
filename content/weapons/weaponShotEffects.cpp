/*
 * Wires a light, a spark template and a shell template into a firearm's weaponSettings, and takes
 * them out of use again. addShotEffects() finds the muzzle, hangs the light on it and a shell port
 * on the firearm, then stores references to them in the settings. The stored light also marks that
 * the setup has run. removeShotEffects() clears switches and references in the same settings and
 * destroys the shells the firearm has listed.
 */
#include "content/weapons/weaponShotEffects.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/shader.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/weaponShellSystem.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

namespace {

// A small lit box on a template (templates are never drawn or simulated themselves).
void shape(SceneObject& o, Vector3 size, Color color, const char* materialName) {
    o.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::PrimitiveMesh::get(engine::PrimitiveType::Cube));
    engine::Material* m = engine::Material::create(engine::Shader::find("Standard"));
    m->setName(materialName);
    m->setColor(color);
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(m);
    // The cube gets its size from the scale alone, which is why the shell's collider is given as a
    // unit box too.
    o.transform().setLocalScale(size);
}

}  // namespace

engine::Light* addShotEffects(IKWeaponSystem& held) {
    playerWeaponSystem* firearm = held.weaponSystemManager.get();
    if (!firearm) return nullptr;
    weaponInfo& w = firearm->weaponSettings;
    // A light already in the settings ends the call here, so a repeat adds no second flash, port
    // or template.
    if (w.muzzleFlahsLight) return w.muzzleFlahsLight.get();
    engine::Transform* muzzle =
        w.projectilePosition.empty() ? &firearm->transform() : w.projectilePosition[0].get();
    const std::string name = w.Name.empty() ? std::string("Weapon") : w.Name;

    SceneObject& flash = SceneObject::create(name + " Muzzle Flash", muzzle);
    auto& light = flash.addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color(1, 0.75f, 0.35f, 1);
    light.intensity = 3;
    light.range = 4;
    // Off at rest, or it would shine before the first shot.
    light.setEnabled(false);
    w.useMuzzleFlash = true;
    w.muzzleFlahsLight = &light;
    w.muzzleFlahsDuration = 0.06f;

    SceneObject& spark = SceneObject::createTemplate(name + " Muzzle Spark");
    shape(spark, Vector3(0.05f, 0.05f, 0.08f), Color(1, 0.9f, 0.5f, 1), "Muzzle Spark");
    w.shootParticles = &spark;

    SceneObject& shell = SceneObject::createTemplate(name + " Shell");
    shape(shell, Vector3(0.012f, 0.012f, 0.03f), Color(0.85f, 0.65f, 0.2f, 1), "Brass");
    auto& body = shell.addComponent<engine::Rigidbody>();
    body.setMass(0.01f);
    shell.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    shell.addComponent<weaponShellSystem>();
    w.shell = &shell;
    SceneObject& port = SceneObject::create(name + " Shell Port", &firearm->transform());
    // Half the muzzle's local position, then 0.03 along x and y: a muzzle at (0, 0.1, 0.6) puts
    // the port at (0.03, 0.08, 0.3).
    port.transform().setLocalPosition(muzzle->localPosition() * 0.5f + Vector3(0.03f, 0.03f, 0));
    w.shellPosition = {&port.transform()};
    w.shellEjectionForce = 0.8f;
    w.removeDroppedShellsAfterTime = true;
    w.maxAmountOfShellsBeforeRemoveThem = 15;
    return &light;
}

void removeShotEffects(IKWeaponSystem& held) {
    playerWeaponSystem* firearm = held.weaponSystemManager.get();
    if (!firearm) return;
    weaponInfo& w = firearm->weaponSettings;
    // Destroy before clearing: the list is how the shells are found here, and an entry may already
    // be null.
    for (const Ref<SceneObject>& shell : firearm->shells)
        if (shell) SceneObject::destroy(shell.get());
    firearm->shells.clear();
    firearm->shellsActive = firearm->shellsOnSceneToRemove = false;
    // Put out directly, so a flash that is lit right now does not linger.
    if (engine::Light* light = w.muzzleFlahsLight.get()) light->setEnabled(false);
    w.useMuzzleFlash = false;
    w.shootParticles = nullptr;
    w.shell = nullptr;
    w.shellPosition.clear();
}

}  // namespace content
