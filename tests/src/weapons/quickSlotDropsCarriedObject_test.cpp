// A weapon picked on the quick-access bar lets go of a box carried in the hands; a melee weapon
// in hand stays. (The number keys themselves are not read while anything is carried.)
#include <gtest/gtest.h>

#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/input/playerInputManager.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Adds a grab component and its attack runner to the weapon scene. The two hold pointers to each
// other, and the hero's components manager points at the grab component as well.
class QuickSlotDrop : public WeaponScene {
  protected:
    grabObjects* grab = nullptr;
    grabbedObjectMeleeAttackSystem* runner = nullptr;

    void SetUp() override {
        build([&](playerWeaponSystem&, playerWeaponSystem&) {
            auto& router = hero->addComponent<playerInputManager>();
            weapons->playerInput = &router;
            auto& motor = hero->addComponent<playerController>();
            weapons->playerControllerManager = &motor;
            grab = &hero->addComponent<grabObjects>();
            runner = &hero->addComponent<grabbedObjectMeleeAttackSystem>();
            grab->mainGrabbedObjectMeleeAttackSystem = runner;
            runner->mainGrabObjects = grab;
            hero->addComponent<playerComponentsManager>().mainGrabObjects = grab;
        });
        step(40);  // the keys answer after the first half second
    }
    // A box, or a melee weapon, in reach in front of the character.
    engine::SceneObject& carried(bool meleeWeapon) {
        // The flag picks more than a name: a sword also gets an attack component and isMeleeWeapon
        // set, while a box stays a plain rigid body with a collider.
        engine::SceneObject& o = object(meleeWeapon ? "Sword" : "Box");
        o.transform().setPosition({0, 1, 0.6f});
        o.addComponent<engine::Rigidbody>();
        o.addComponent<engine::BoxCollider>(engine::Vector3(0.3f, 0.3f, 0.3f));
        auto& physical = o.addComponent<grabPhysicalObjectSystem>();
        physical.IKSystemEnabled = false;
        if (meleeWeapon) {
            auto& attacks = o.addComponent<grabPhysicalObjectMeleeAttackSystem>();
            attacks.weaponName = "Sword";
            physical.mainGrabPhysicalObjectMeleeAttackSystem = &attacks;
            physical.isMeleeWeapon = true;
        }
        return o;
    }
    // The key stays down for one whole step and its release gets a step of its own, so press and
    // release fall in different frames.
    void tapKey(engine::KeyCode key) {
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.pressKey(key);
        step(1);
        input.releaseKey(key);
        step(1);
    }
};

TEST_F(QuickSlotDrop, AQuickSlotWeaponDropsACarriedBoxButNotAMeleeWeapon) {
    // Both passes share one scene, the box first, so each must end with empty hands and the pistol
    // selected again.
    for (const bool meleeWeapon : {false, true}) {
        SCOPED_TRACE(meleeWeapon ? "melee weapon" : "box");
        engine::SceneObject& o = carried(meleeWeapon);
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&o));
        ASSERT_TRUE(grab->isCarryingPhysicalObject());
        // The pistol is current at this point, so it stays current only if the press is ignored.
        tapKey(engine::KeyCode::Alpha2);
        EXPECT_TRUE(pistol->currentWeapon) << "no number key while carrying";
        // Selecting by name goes around the key check, so the rifle becomes current even with the
        // hands full.
        ASSERT_TRUE(weapons->checkWeaponToSelectOnQuickAccessSlots(rifle->getWeaponName(), false));
        EXPECT_TRUE(rifle->currentWeapon);
        // The loop flag doubles as the expected answer: false for the box, which was let go, and
        // true for the sword, still held.
        EXPECT_EQ(grab->isCarryingPhysicalObject(), meleeWeapon);
        // In the box pass the hands are already empty here; in the sword pass this call is what
        // frees them before the object is destroyed.
        grab->dropObject();
        engine::Object::destroy(&o);
        ASSERT_TRUE(weapons->checkWeaponToSelectOnQuickAccessSlots(pistol->getWeaponName(), false));
        step(1);
    }
}

}  // namespace
