// How far the cameras draw: the default by device memory, the slider's range and whole metres,
// per-layer culling; the quality level set at start; a scope that renders only while aimed.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "engine/platform/systemInfo.h"
#include "engine/render/camera.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderTexture.h"
#include "engine/ui/slider.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/mobile/settings/GraphicsManager.h"
#include "src/mobile/settings/ScopeCameraOptimizer.h"
#include "src/mobile/settings/ViewDistanceManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Preferences;
using engine::SceneObject;

// Stored preferences and the overridden memory size outlive a single test, so the fixture clears
// them around each one. The tests prepare those values, let the managers start, and read the
// outcome from the cameras, the quality level and the saved keys.
class ViewDistance : public testing_support::SceneFixture {
  protected:
    // A distance saved by an earlier run would count as the player's choice, so the store is wiped
    // before a test as well as after it.
    void SetUp() override { Preferences::deleteAll(); }
    void TearDown() override {
        engine::SystemInfo::resetOverrides();
        Preferences::deleteAll();
    }
};

TEST_F(ViewDistance, theDefaultComesFromTheDevicesMemoryUntilThePlayerChooses) {
    for (const auto& [megabytes, metres] :
         std::vector<std::pair<int, float>>{{6144, 150}, {8192, 250}, {2048, 50}}) {
        engine::SystemInfo::setSystemMemorySize(megabytes);
        SceneObject& holder = object("View Distance");
        auto& manager = holder.addComponent<ViewDistanceManager>();
        manager.disableAutoUISearch = true;
        EXPECT_FLOAT_EQ(manager.GetDefaultByRam(), metres) << megabytes;
        // Removed at once so that the next memory size is met by a fresh manager, with no earlier
        // one left in the scene.
        engine::Object::destroyImmediate(&holder);
    }
    // Working out the default must not save it, or it would later pass for a choice the player had
    // made.
    EXPECT_FALSE(Preferences::hasKey(ViewDistanceManager::PREFS_KEY));
}

TEST_F(ViewDistance, theSliderSetsWholeMetresOnEveryCameraWithLayerCulling) {
    Preferences::setFloat(ViewDistanceManager::PREFS_KEY, 20);
    auto& main = objectWith<engine::Camera>("Main Camera");
    main.sceneObject().setTag("MainCamera");
    auto& other = objectWith<engine::Camera>("Minimap Camera");
    SceneObject& holder = object("View Distance");
    // Kept inactive until the slider, its range and the multipliers are in place, because the
    // manager takes them up when it starts.
    holder.setActive(false);
    auto& slider = object("Slider", &holder.transform()).addComponent<engine::Slider>();
    slider.setMinValue(30);
    slider.setMaxValue(500);
    auto& manager = holder.addComponent<ViewDistanceManager>();
    // Layer 40 does not fit a 32-bit layer mask. The entry is there to show that layer 9 and the
    // draw distance still come out right beside it.
    manager.layerMultipliers = {{9, 0.5f}, {40, 2}};
    holder.setActive(true);
    step(2);
    EXPECT_FLOAT_EQ(manager.currentDistanceValue(), 30);  // a stored 20 loads as the minimum
    EXPECT_FLOAT_EQ(main.farClipPlane, 30);
    // Values go to the nearest whole metre: 149.5 becomes 150 and 200.4 becomes 200, and the
    // rounded value is the one saved.
    slider.setValue(149.5f);
    EXPECT_FLOAT_EQ(manager.currentDistanceValue(), 150);
    slider.setValue(200.4f);
    EXPECT_FLOAT_EQ(manager.currentDistanceValue(), 200);
    EXPECT_FLOAT_EQ(Preferences::getFloat(ViewDistanceManager::PREFS_KEY), 200);
    for (engine::Camera* camera : {&main, &other}) {
        EXPECT_FLOAT_EQ(camera->farClipPlane, 200);
        // The layer's distance is the draw distance times its multiplier, 200 * 0.5 = 100. Layer 0
        // has no multiplier and keeps 0.
        EXPECT_FLOAT_EQ(camera->layerCullDistances[9], 100);
        EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 0);
        EXPECT_TRUE(camera->layerCullSpherical);
    }
}

TEST_F(ViewDistance, theQualityLevelIsSetAtStartUnlessOnlyOnTheFirstLaunch) {
    // Begins at a level other than the expected 3, so that the 3 can only come from the manager.
    engine::QualitySettings::setQualityLevel(0);
    objectWith<GraphicsManager>("Graphics");
    step(1);
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), 3);
    EXPECT_EQ(Preferences::getInt(GraphicsManager::graphicsKey), 3);
    engine::QualitySettings::setQualityLevel(1);
    auto& again = objectWith<GraphicsManager>("Graphics Again");
    // The first manager has already saved its key, so this one no longer sees a first launch and
    // must leave level 1 alone. The flag may be set after addComponent because the level is
    // applied in the first step.
    again.applyOnlyOnFirstLaunch = true;
    step(1);
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), 1);
}

TEST_F(ViewDistance, aScopeRendersOnlyWhileAimed) {
    SceneObject& weapon = object("Rifle");
    weapon.setActive(false);
    auto& ik = weapon.addComponent<IKWeaponSystem>();
    SceneObject& sight = object("Scope Camera", &weapon.transform());
    auto& camera = sight.addComponent<engine::Camera>();
    auto& picture = engine::Engine::current()->createAsset<engine::RenderTexture>(16, 16, 24);
    camera.targetTexture = &picture;
    // The scope camera's own range, which must be back in force when the player aims.
    camera.farClipPlane = 400;
    auto& scope = weapon.addComponent<ScopeCameraOptimizer>();
    weapon.setActive(true);
    step(1);
    EXPECT_FALSE(camera.enabled());
    ik.carryingWeapon = true;
    ik.aiming = true;
    step(1);
    EXPECT_TRUE(camera.enabled());
    EXPECT_FLOAT_EQ(camera.farClipPlane, 400);
    // A white pixel stands for the last view through the scope. Without clearing, the lens would
    // keep showing that frozen picture after the camera stops.
    picture.setPixel(3, 3, engine::Color(1, 1, 1, 1));
    ik.aiming = false;
    step(1);
    EXPECT_FALSE(camera.enabled());
    EXPECT_EQ(picture.pixel(3, 3), engine::Color(0, 0, 0, 1));  // cleared to black
    scope.renderShortDistanceInHand = true;
    // Aiming is still off here. With the short-distance option the camera runs anyway, but draws 3
    // metres instead of its own 400.
    scope.ApplyState(true);
    EXPECT_TRUE(camera.enabled());
    EXPECT_FLOAT_EQ(camera.farClipPlane, 3);
}

}  // namespace
