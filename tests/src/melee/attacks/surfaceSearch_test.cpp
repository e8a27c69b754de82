// The melee surface search: the ground under the character is found and its surface fires its
// events; with nothing below the search reports a swing in the air at the origin; every enabled
// hidden surface near the character is reported, and a disabled one is skipped.
#include <gtest/gtest.h>

#include "src/combat/melee/attacks/hiddenMeleeSurface.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/attacks/searchMeleeSurfaceSystem.h"
#include "tests/src/melee/meleeScene.h"

class SurfaceSearch : public MeleeScene {
  protected:
    searchMeleeSurfaceSystem* search = nullptr;
    int reports = 0;

    void SetUp() override {
        makeHero();
        arm(makeSword({attack("Regular", 10, 0.6f, 0.1f, 0.4f)}));
    }
    // The search is added once the scene is built: it collects the hidden surfaces then.
    void addSearch() {
        search = &hero->addComponent<searchMeleeSurfaceSystem>();
        search->layerToCheck = LayerMask(~0);
        step(1);
    }
    meleeAttackSurfaceInfo& surfaceOn(engine::SceneObject& o, const std::string& name) {
        auto& info = o.addComponent<meleeAttackSurfaceInfo>();
        info.surfaceName = name;
        info.useEventOnSurfaceDetected = true;
        info.eventOnSurfaceDeteceted.addListener([this] { ++reports; });
        return info;
    }
    engine::SceneObject& hidden(const std::string& name, engine::Vector3 at) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
        o.addComponent<hiddenMeleeSurface>();
        surfaceOn(o, "Metal");
        return o;
    }
};

TEST_F(SurfaceSearch, TheGroundUnderTheCharacterIsFoundAndReported) {
    engine::SceneObject& floor = object("Floor");
    floor.transform().setPosition({0, -0.1f, 0});
    floor.addComponent<engine::BoxCollider>(engine::Vector3(10, 0.2f, 10));
    surfaceOn(floor, "Grass");
    addSearch();
    search->checkSurfaceDown();
    EXPECT_EQ(search->lastSurfaceDetected.get(), &floor);
    EXPECT_NEAR(search->attackPosition.y, 0, 0.01f);
    EXPECT_NEAR(search->attackNormal.y, 1, 0.01f);
    EXPECT_EQ(reports, 1);
}

TEST_F(SurfaceSearch, NothingBelowReportsASwingInTheAirAtTheOrigin) {
    addSearch();
    search->checkSurfaceDown();
    EXPECT_EQ(search->lastSurfaceDetected.get(), nullptr);
    EXPECT_EQ(search->attackPosition, engine::Vector3::zero());
    EXPECT_EQ(search->attackNormal, engine::Vector3::zero());
}

TEST_F(SurfaceSearch, EveryEnabledHiddenSurfaceNearbyIsReported) {
    hidden("Pipe", {1, 0.5f, 1});
    hidden("Grate", {-1, 0.5f, 1});
    hidden("Far Grate", {6, 0.5f, 0});
    hidden("Off Grate", {0, 0.5f, -1.5f})
        .getComponent<hiddenMeleeSurface>()
        ->setHiddenSurfaceEnabledState(false);
    addSearch();
    search->checkHiddenSurfacesDown();
    EXPECT_EQ(reports, 2);
}
