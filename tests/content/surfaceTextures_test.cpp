// The painted surface textures are shared within a level and go with it: the next level paints
// its own, and a texture something kept still holds stays.
#include <gtest/gtest.h>

#include "content/look/surfaceTextures.h"
#include "engine/core/ref.h"
#include "engine/core/sceneManager.h"
#include "engine/render/texture2D.h"
#include "tests/support/sceneFixture.h"

namespace {

class SurfaceTextures : public testing_support::SceneFixture {};

TEST_F(SurfaceTextures, ALevelsTexturesAreSharedAndGoWithIt) {
    engine::Ref<engine::Texture2D> kept;
    std::int32_t groundId = 0;
    engine::SceneManager::registerScene("Level", [&] {
        engine::Texture2D* ground = content::surfaceTexture("Ground");
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(content::surfaceTexture("Ground"), ground);
        groundId = ground->instanceId();
        kept = content::surfaceTexture("Wall");
    });
    engine::SceneManager::registerScene("Next", [] {});
    engine::SceneManager::loadScene("Level");
    step();
    ASSERT_TRUE(kept);
    const std::int32_t keptId = kept->instanceId();

    engine::SceneManager::loadScene("Next");
    step();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 128);
    engine::Texture2D* wall = content::surfaceTexture("Wall");
    engine::Texture2D* ground = content::surfaceTexture("Ground");
    ASSERT_TRUE(wall && ground);
    EXPECT_NE(wall->instanceId(), keptId);
    EXPECT_NE(ground->instanceId(), groundId);
}

}  // namespace
