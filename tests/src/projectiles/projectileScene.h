// A small range for projectile tests: walls with health, projectile objects set up as a shooter
// would, and a fixed 60 frames per second.
#pragma once

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "tests/support/sceneFixture.h"

class ProjectileScene : public testing_support::SceneFixture {
  protected:
    // A static box with health (1000 by default), so each hit is visible as lost health.
    health& wall(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                 float amount = 1000) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(centre);
        o.addComponent<engine::BoxCollider>(size);
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = amount;
        return h;
    }

    // A record that hits everything but projectiles (on "Ignore Raycast") and deals `damage`.
    static constexpr int kHitLayers = ~(1 << 2);
    static projectileInfo record(float damage = 10, float speed = 0) {
        projectileInfo info;
        info.projectileDamage = damage;
        info.projectileSpeed = speed;
        info.targetToDamageLayer.value = kHitLayers;
        info.targetForScorchLayer.value = kHitLayers;
        return info;
    }

    // A physical projectile: a small trigger sphere on a body without gravity, at `position`
    // looking along `forward`, with one child mesh.
    projectileSystem& projectile(engine::Vector3 position, engine::Vector3 forward,
                                 const std::string& name = "Projectile") {
        engine::SceneObject& o = object(name);
        o.setLayer(2);
        o.transform().setPosition(position);
        o.transform().setRotation(engine::Quaternion::lookRotation(forward));
        auto& body = o.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        o.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
        object(name + " Mesh", &o.transform());
        return o.addComponent<projectileSystem>();
    }

    // Fires a physical projectile the way a shooter does.
    projectileSystem& fire(engine::Vector3 position, engine::Vector3 forward,
                           const projectileInfo& info) {
        projectileSystem& p = projectile(position, forward);
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.initializeProjectile();
        return p;
    }
};
