// What a health links to besides its amount: the body parts it binds at its first frame (with
// the scanner's coloured markers), the impact entry its hits use, the hit effect that plays where
// a hit lands, the mark laid under a body at death, and its map marker.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/damage/decalManager.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class HealthLinks : public CombatScene {};

TEST_F(HealthLinks, TheFirstFrameBindsTheBodyPartsOrTheReceiverOnTheObject) {
    // Parts under the object, bound when asked to look below it; the scanner marks each part
    // that has a collider with its weak spot's colour at the marker's opacity.
    health& h = target(100);
    SceneObject& head = object("Head", &h.transform());
    head.transform().setLocalPosition({0, 1.7f, 0});
    head.addComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
    auto& headPart = head.addComponent<characterDamageReceiver>();
    SceneObject& hand = object("Hand", &h.transform());
    auto& handPart = hand.addComponent<characterDamageReceiver>();  // no collider, no marker
    SceneObject& marker = SceneObject::createTemplate("Weak Spot Marker");
    marker.addComponent<engine::MeshRenderer>().setSharedMaterials(
        {engine::Material::create(nullptr)});
    h.checkDamageReceiverOnChildrenTransform = true;
    h.showWeakSpotsInScannerMode = true;
    h.weakSpotMesh = &marker;
    h.weakSpotMeshAlphaValue = 0.4f;
    health::weakSpot spot;
    spot.name = "Head";
    spot.spotTransform = &head.transform();
    spot.weakSpotColor = engine::Color(1, 0.5f, 0, 1);
    h.advancedSettings.weakSpots.push_back(spot);
    step();
    EXPECT_EQ(headPart.healthManager.get(), &h);
    EXPECT_EQ(handPart.healthManager.get(), &h);
    EXPECT_EQ(h.damageReceiverList.size(), 2u);
    ASSERT_EQ(head.transform().childCount(), 1);
    SceneObject& shown = head.transform().getChild(0)->sceneObject();
    auto* look = shown.getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(look);
    const engine::Color c = look->materials()[0]->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    EXPECT_EQ(hand.transform().childCount(), 0);

    // Without that option the receiver on the object itself is bound, when there is one; the
    // health stays the object's receiver. An object without one gets none.
    health& plain = target(50, {5, 0, 0}, "Plain");
    auto& own = plain.sceneObject().addComponent<characterDamageReceiver>();
    health& bare = target(50, {9, 0, 0}, "Bare");
    step();
    EXPECT_EQ(plain.mainDamageReceiver.get(), &own);
    EXPECT_EQ(own.healthManager.get(), &plain);
    EXPECT_EQ(applyDamage::getHealthManagement(&plain.sceneObject()), &plain);
    hit(plain.sceneObject(), 10);
    EXPECT_EQ(plain.healthAmount, 40);
    EXPECT_FALSE(bare.mainDamageReceiver);
    EXPECT_EQ(bare.sceneObject().getComponent<characterDamageReceiver>(), nullptr);
}

TEST_F(HealthLinks, HitsOnTheObjectOrItsPartsUseItsImpactEntry) {
    health& h = target(100);
    SceneObject& arm = object("Arm", &h.transform());
    arm.addComponent<characterDamageReceiver>();
    h.checkDamageReceiverOnChildrenTransform = true;
    step();
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&h.sceneObject()), 0) << "entry 0 by default";
    h.impactDecalIndex = 3;
    EXPECT_EQ(h.getDecalImpactIndex(), 3);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&arm), 3) << "a part answers for its owner";
    h.impactDecalIndex = -1;
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&h.sceneObject()), -1);
}

TEST_F(HealthLinks, TheHitEffectPlaysWhereTheHitLandsAndDeathLaysTheMarkBelow) {
    SceneObject& ground = object("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    SceneObject& effect = SceneObject::createTemplate("Blood");
    effect.addComponent<engine::ParticleSystem>().main.playOnAwake = false;
    health& h = target(30, {0, 2, 0});
    h.damagePrefab = &effect;
    SceneObject& mark = object("Scorch", &h.transform());
    h.scorchMarkPrefab = &mark;
    h.settings.layer = 1;  // the ground's layer
    step();
    ASSERT_TRUE(h.damageEffectLocated);
    engine::ParticleSystem& burst = *h.damageEffect;
    EXPECT_EQ(burst.transform().parent(), &h.transform());
    EXPECT_FALSE(mark.activeSelf()) << "kept hidden until death";

    hit(h.sceneObject(), 10, nullptr, true, {0.2f, 3, 0.5f});
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_LT(Vector3::distance(burst.transform().position(), {0.2f, 3, 0.5f}), 1e-4f);
    // It looks along the hit's direction (here towards -Z).
    EXPECT_LT(Vector3::distance(burst.transform().forward(), {0, 0, -1}), 1e-4f);

    hit(h.sceneObject(), 50);
    ASSERT_TRUE(h.dead);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_EQ(mark.transform().parent(), nullptr);
    EXPECT_NEAR(mark.transform().position().y, 0.03f, 1e-4f) << "on the ground, a little above";
}

}  // namespace
