// A slicing projectile that hits a character cuts it only when the hit is close enough to one of
// the body parts it slices: then the character is killed and its own slicer cuts the body (its
// sparks show); a hit far from them only deals the projectile's damage.
#include <gtest/gtest.h>

#include <string>

#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

class SliceOnBodyPart : public ProjectileScene {};

TEST_F(SliceOnBodyPart, OnlyAHitNearASlicedBodyPartCutsTheCharacter) {
    struct Case {
        const char* what;
        float height;
        bool cut;
    };
    for (const Case& c : {Case{"near the head", 1.7f, true}, Case{"at the knees", 0.2f, false}}) {
        SCOPED_TRACE(c.what);
        const std::string sparksName = std::string("Sparks ") + c.what;
        engine::SceneObject& sparks = engine::SceneObject::createTemplate(sparksName);
        health& h = wall("Body", {0, 1, 3}, {1, 2, 0.4f}, 100);
        h.objectIsCharacter = true;
        h.advancedSettings.useWeakSpots = true;
        health::weakSpot head;
        head.name = "Head";
        head.damageMultiplier = 1;
        head.spotTransform = &object("Head", &h.transform()).transform();
        head.spotTransform->setLocalPosition({0, 0.8f, 0});
        h.advancedSettings.weakSpots = {head};
        auto& surface = h.sceneObject().addComponent<surfaceToSlice>();
        surface.objectIsCharacter = true;
        surface.useParticlesOnSlice = true;
        surface.particlesOnSlicePrefab = &sparks;
        auto& slicer = h.sceneObject().addComponent<simpleSliceSystem>();
        slicer.mainSurfaceToSlice = &surface;
        surface.mainSimpleSliceSystem = &slicer;
        step(1);

        projectileInfo info = record(10, 30);
        info.sliceObjectsDetected = true;
        info.layerToSlice.value = kHitLayers;
        info.useBodyPartsSliceList = true;
        *info.bodyPartsSliceList = {"Head"};
        info.maxDistanceToBodyPart = 1;
        fire({0, c.height, 0}, {0, 0, 1}, info);
        step(20);

        EXPECT_EQ(h.dead, c.cut);
        if (!c.cut) {
            EXPECT_EQ(h.healthAmount, 90);
        }
        const bool sparked = engine::SceneObject::find(sparksName + " (0)") ||
                             engine::SceneObject::find(sparksName + " (1)");
        EXPECT_EQ(sparked, c.cut);
        engine::Object::destroy(&h.sceneObject());
        engine::Object::destroy(&sparks);
        step(1);
    }
}

}  // namespace
