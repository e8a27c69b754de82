// A character with a weapons manager, the pistol and the rifle of content/weapons, an aim
// transform at eye height looking along +Z, and damageable targets ahead of it.
#pragma once

#include <string>

#include "content/weapons/fireWeapons.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/sceneFixture.h"

class WeaponScene : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* hero = nullptr;
    engine::Transform* aim = nullptr;
    playerWeaponsManager* weapons = nullptr;
    IKWeaponSystem* pistol = nullptr;
    IKWeaponSystem* rifle = nullptr;
    playerWeaponSystem* pistolGun = nullptr;
    playerWeaponSystem* rifleGun = nullptr;

    // Builds the character; `configure` runs on the firearms before their first frame.
    template <typename F>
    void build(F&& configure) {
        hero = &object("Hero");
        aim = &object("Aim", &hero->transform()).transform();
        aim->setLocalPosition({0, 1.5f, 0});
        weapons = &content::addFireWeapons(*hero, *aim);
        pistol = weapons->weaponsList[0].get();
        rifle = weapons->weaponsList[1].get();
        pistolGun = pistol->weaponSystemManager.get();
        rifleGun = rifle->weaponSystemManager.get();
        configure(*pistolGun, *rifleGun);
        step(1);
    }
    void build() {
        build([](playerWeaponSystem&, playerWeaponSystem&) {});
    }

    // A box target with its own health, centred at eye height `distance` m ahead.
    health& target(float distance = 10, float amount = 1000, engine::Vector3 size = {1, 1, 1},
                   const std::string& name = "Target") {
        engine::SceneObject& o = object(name);
        o.transform().setPosition({0, 1.5f, distance});
        o.addComponent<engine::BoxCollider>(size);
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = amount;
        return h;
    }

    // Draws the current weapon and waits until its draw movement has ended.
    void drawAndWait() {
        weapons->inputDrawWeapon();
        for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
    }
    // Aims in third person and lets the aim settle.
    void drawAndAim() {
        drawAndWait();
        weapons->inputAimWeapon();
        step(30);
    }
    void press() { weapons->inputHoldOrReleaseShootWeapon(true); }
    void release() { weapons->inputHoldOrReleaseShootWeapon(false); }
    static float now() { return engine::Time::time(); }
};
