// The remove-gravity projectile: the impact opens the area it carries, the area hands each
// character to the projectile, which calls the character's remote event; a reset closes the area.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyEffectOnArea.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/powers/powerEffects/removeGravityFromCharactersProjectile.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Control runs in a ring: the shot's impact activates the area, the area's event calls applyEffect
// on the shot with each object, and the shot looks up that object's event system and fires the
// named event, which the fixture counts.
class RemoveGravityShot : public testing_support::SceneFixture {
  protected:
    removeGravityFromCharactersProjectile* shot = nullptr;
    applyEffectOnArea* area = nullptr;
    engine::SceneObject* character = nullptr;
    int eventsReceived = 0;

    // Must run first in each test. The area is wired up and then deactivated, so an active area
    // later on can only be the impact's work.
    void build() {
        engine::SceneObject& projectile = object("Remove Gravity Shot");
        shot = &projectile.addComponent<removeGravityFromCharactersProjectile>();
        shot->mainRigidbody = &projectile.addComponent<engine::Rigidbody>();
        shot->currentProjectileInfo.projectileWithAbility = true;
        shot->currentProjectileInfo.targetToDamageLayer = 1 << 0;
        // The first child is the shot's look, hidden on impact; the area comes after it.
        object("Shot Mesh", &projectile.transform());
        engine::SceneObject& areaObject = object("Area", &projectile.transform());
        area = &areaObject.addComponent<applyEffectOnArea>();
        shot->mainAreaEffectOnArea = area;
        // Without this flag the area would not pass its objects to the listener below, and the
        // shot would learn nothing of them.
        area->sendObjectsDetectedOnEvent = true;
        area->eventToSendObjectsDetected.addListener(
            [this](engine::SceneObject* o) { shot->applyEffect(o); });
        areaObject.setActive(false);

        character = &object("Bandit");
        character->addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        auto& registry = character->addComponent<playerComponentsManager>();
        auto& events = character->addComponent<remoteEventSystem>();
        remoteEventSystem::eventInfo info;
        // The shot finds the event by this text and the test does not set the name on the shot, so
        // it must equal the shot's default exactly.
        info.Name = "Remove Gravity From Character";
        info.eventToActive.addListener([this] { ++eventsReceived; });
        events.eventInfoList.push_back(std::move(info));
        // The shot reaches the event system through the registry, so without this link the event
        // would not be called.
        registry.mainRemoteEventSystem = &events;
        step(1);
    }
};

// No frame runs between the impact and the count, so the character is handed over once, by hand,
// and the count is exactly 1.
TEST_F(RemoveGravityShot, TheImpactOpensTheAreaAndTheAreaCallsTheEvent) {
    build();
    shot->checkObjectDetected(character->getComponent<engine::Collider>());
    EXPECT_TRUE(shot->isProjectileUsed());
    EXPECT_TRUE(area->sceneObject().activeSelf());
    EXPECT_TRUE(area->effectActive);
    EXPECT_TRUE(shot->mainRigidbody->isKinematic());
    area->setObjectToCheckManually(character);
    area->applyEffect(character);
    EXPECT_EQ(eventsReceived, 1);
    // An object without a character registry is passed over.
    engine::SceneObject& crate = object("Crate");
    // Neither call may raise the count: the crate has no playerComponentsManager, and null stands
    // for no object at all.
    shot->applyEffect(&crate);
    shot->applyEffect(nullptr);
    EXPECT_EQ(eventsReceived, 1);

    // The reset must undo both parts of the opening, the active object and the running effect, so
    // that the next impact starts from a closed area.
    shot->resetProjectile();
    EXPECT_FALSE(area->sceneObject().activeSelf());
    EXPECT_FALSE(area->effectActive);
}

// Layer 4 is bit 16, and 16 & 1 is 0, so the contact is refused before the area is touched and it
// stays inactive as build() left it.
TEST_F(RemoveGravityShot, AContactOffTheTargetLayersLeavesTheAreaClosed) {
    build();
    character->setLayer(4);
    shot->checkObjectDetected(character->getComponent<engine::Collider>());
    EXPECT_FALSE(shot->isProjectileUsed());
    EXPECT_FALSE(area->sceneObject().activeSelf());
}

}  // namespace
