// Impact marks placed by the decal manager: a projected decal looks into the surface it marks,
// and the oldest marks beyond the scene's limit are taken away.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "engine/render/meshRenderer.h"
#include "src/core/behaviours/lifetime/fadeObject.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class ImpactDecals : public testing_support::SceneFixture {
  protected:
    decalManager* manager = nullptr;
    engine::SceneObject* wall = nullptr;

    void SetUp() override {
        manager = &objectWith<decalManager>("Decal Manager");
        engine::SceneObject& mark = engine::SceneObject::createTemplate("Bullet Hole");
        engine::Decal& projected = mark.addComponent<engine::Decal>();
        projected.size = Vector3(0.1f, 0.1f, 0.1f);
        projected.pivot = Vector3(0, 0, 0.05f);
        decalManager::impactInfo concrete;
        concrete.name = "Concrete";
        concrete.scorch = &mark;
        manager->impactListInfo = {concrete};
        manager->maxActiveDecals = 2;
        // A wall whose near face is at z 4.9, facing the shots that fly along +Z.
        wall = &object("Wall");
        wall->transform().setPosition({0, 1, 5});
        wall->addComponent<engine::BoxCollider>(Vector3(3, 3, 0.2f));
        wall->addComponent<decalTypeInformation>().impactDecalIndex = 0;
        step(1);
    }

    // A shot arriving at the wall at height `y`.
    void hit(float y) {
        engine::SceneObject& shot = object("Shot");
        shot.transform().setPosition({0, y, 4.8f});
        ASSERT_TRUE(decalManager::setImpactDecal(0, &shot.transform(), wall, 2, LayerMask{~0}, true,
                                                 false));
        shot.setActive(false);
    }

    static int shownMarks() {
        int shown = 0;
        engine::Transform* parent = decalManager::getDecalParent();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->getChild(i)->sceneObject().activeInHierarchy()) ++shown;
        return shown;
    }
};

TEST_F(ImpactDecals, AProjectedMarkLooksIntoTheWallAndTheOldestGoBeyondTheLimit) {
    hit(1.0f);
    engine::Ref<engine::SceneObject> first = engine::SceneObject::find("Bullet Hole (Clone)");
    ASSERT_TRUE(first);
    const Vector3 into = first->transform().forward();
    EXPECT_NEAR(into.z, 1, 1e-4f);
    EXPECT_NEAR(first->transform().position().z, 4.87f, 1e-3f);
    EXPECT_TRUE(first->getComponent<engine::Decal>()->covers({0, 1, 4.9f}));

    hit(1.5f);
    hit(2.0f);
    step(1);
    // Two marks at most: the first one is gone.
    EXPECT_EQ(shownMarks(), 2);
    EXPECT_TRUE(!first || !first->activeInHierarchy());
}

}  // namespace

namespace {

// A surface switched to another entry by name takes the manager's index of that name (the last
// of equal names); an unknown name leaves it as it was.
TEST_F(ImpactDecals, ASurfaceTakesANewDecalKindByName) {
    decalManager::impactInfo metal;
    metal.name = "Metal";
    decalManager::impactInfo again;
    again.name = "Metal";
    manager->impactListInfo.push_back(metal);
    manager->impactListInfo.push_back(again);
    auto* surface = wall->getComponent<decalTypeInformation>();
    surface->setNewDecalType("Metal");
    EXPECT_EQ(surface->impactDecalIndex, 2);
    EXPECT_EQ(surface->impactDecalName, "Metal");
    surface->setNewDecalType("Glass");
    EXPECT_EQ(surface->impactDecalIndex, 2);
    surface->setNewDecalType("Concrete");
    EXPECT_EQ(surface->getDecalImpactIndex(), 0);
}

TEST_F(ImpactDecals, AStuckProjectileGoesIntoTheNearestLimbOrWhatCarriesTheSurface) {
    // A character with a body and two limbs; the projectile lands near the left forearm.
    engine::SceneObject& bandit = object("Bandit");
    bandit.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& ragdoll = bandit.addComponent<ragdollActivator>();
    engine::SceneObject& chest = object("Chest", &bandit.transform());
    chest.transform().setLocalPosition({0, 1.4f, 0});
    engine::SceneObject& forearm = object("Forearm", &bandit.transform());
    forearm.transform().setLocalPosition({-0.4f, 1.1f, 0});
    step(1);
    ragdoll.bodyParts = {{"Chest", &chest.transform(), {}, {}},
                         {"Forearm", &forearm.transform(), {}, {}}};
    engine::RaycastHit hit;
    hit.point = {-0.35f, 1.1f, -0.1f};
    hit.normal = {0, 0, -1};
    engine::SceneObject& arrow = object("Arrow");
    const engine::Quaternion along = engine::Quaternion::lookRotation(Vector3::forward());
    ASSERT_TRUE(decalManager::placeProjectileInSurface(along, &arrow.transform(), hit, &bandit,
                                                       true, false));
    EXPECT_EQ(arrow.transform().parent(), &forearm.transform());
    EXPECT_NEAR(arrow.transform().position().z, -0.13f, 1e-4f);
    // It lies along the surface: up is the normal, forward the old forward crossed with it.
    engine::SceneObject& slanted = object("Slanted Arrow");
    const Vector3 slant = Vector3(1, 0, 1).normalized();
    decalManager::placeProjectileInSurface(engine::Quaternion::lookRotation(slant),
                                           &slanted.transform(), hit, &bandit, true, false);
    EXPECT_NEAR(Vector3::distance(slanted.transform().up(), hit.normal), 0, 1e-4f);
    EXPECT_NEAR(Vector3::distance(slanted.transform().forward(), {0, 1, 0}), 0, 1e-4f);
    // Head-on it still lies flat on the surface, in some direction of its plane.
    EXPECT_NEAR(Vector3::distance(arrow.transform().up(), hit.normal), 0, 1e-4f);
    EXPECT_NEAR(Vector3::dot(arrow.transform().forward(), hit.normal), 0, 1e-4f);
    // Without limb sticking it hangs from the character itself.
    decalManager::placeProjectileInSurface(along, &arrow.transform(), hit, &bandit, false, false);
    EXPECT_EQ(arrow.transform().parent(), &bandit.transform());
    // A character without limbs leaves it where it hangs.
    ragdoll.bodyParts.clear();
    engine::SceneObject& loose = object("Loose Arrow");
    decalManager::placeProjectileInSurface(along, &loose.transform(), hit, &bandit, true, true);
    EXPECT_EQ(loose.transform().parent(), nullptr);
    // A moving platform without a body carries it on its assigned parent.
    engine::SceneObject& platform = object("Platform");
    engine::SceneObject& deck = object("Deck");
    platform.addComponent<parentAssignedSystem>().assignParent(&deck);
    decalManager::placeProjectileInSurface(along, &loose.transform(), hit, &platform, true, true);
    EXPECT_EQ(loose.transform().parent(), &deck.transform());
    // A plain wall: the decal parent.
    decalManager::placeProjectileInSurface(along, &loose.transform(), hit, wall, true, true);
    EXPECT_EQ(loose.transform().parent(), decalManager::getDecalParent());
}

// An entry that fades its marks starts each mark's fade; a mark on a moving platform rides on
// the platform's assigned transform.
TEST_F(ImpactDecals, AFadingEntrysMarksFadeAndAPlatformCarriesItsMarks) {
    engine::SceneObject& fading = engine::SceneObject::createTemplate("Fading Hole");
    fading.addComponent<engine::Decal>();
    fading.addComponent<engine::MeshRenderer>();
    fading.addComponent<fadeObject>().vanishAtOnce = true;
    manager->impactListInfo[0].scorch = &fading;
    manager->impactListInfo[0].fadeScorch = true;
    manager->impactListInfo[0].timeToFade = 2;
    hit(1.0f);
    engine::Ref<engine::SceneObject> mark = engine::SceneObject::find("Fading Hole (Clone)");
    ASSERT_TRUE(mark);
    step(3);
    EXPECT_FALSE(mark);

    // Without the fade the same mark stays; on a platform it hangs from the deck.
    engine::SceneObject& platform = object("Platform");
    engine::SceneObject& deck = object("Deck");
    platform.addComponent<parentAssignedSystem>().assignParent(&deck);
    engine::RaycastHit at;
    at.point = {0, 0, 0};
    at.normal = {0, 1, 0};
    decalManager::setScorch(engine::Quaternion::identity(), &fading, at, &platform, false);
    engine::Ref<engine::SceneObject> kept = engine::SceneObject::find("Fading Hole (Clone)");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform().parent(), &deck.transform());
    step(3);
    EXPECT_TRUE(kept);
}

}  // namespace
