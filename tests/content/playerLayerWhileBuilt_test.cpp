// The player's layer looked up by name while a level is built, before its player is made: an
// area's build finds "Player" on the player's own layer, as the masks that leave him out need
// (`1 << -1` would be no mask at all).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/playerSetup.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneManager.h"
#include "engine/physics/layerMask.h"
#include "tests/support/demoLevelFixture.h"

namespace {

constexpr const char* kLevel = "Layer Lookup Level";

int layerSeenWhileBuilt = -2;

void lookUpThePlayerLayer(std::vector<std::string>&) {
    layerSeenWhileBuilt = engine::LayerMask::nameToLayer("Player");
}

class PlayerLayerWhileBuilt : public testing_support::DemoLevelFixture {
  protected:
    PlayerLayerWhileBuilt() : DemoLevelFixture(kLevel) {}
    void SetUp() override {
        // As in a process that has made no player yet.
        engine::LayerMask::setLayerName(content::kPlayerCharacterLayer, "");
        engine::SceneManager::registerScene(kLevel, [] {
            static const content::LevelPlan plan{
                kLevel,
                1,
                engine::Vector3(0, 0.02f, -2.5f),
                {{"lookup", 0, 5, &lookUpThePlayerLayer, nullptr}}};
            content::buildLevel(plan, content::playerSetup(), lines);
        });
        DemoLevelFixture::SetUp();
    }
};

TEST_F(PlayerLayerWhileBuilt, AnAreaFindsThePlayerLayerByName) {
    EXPECT_EQ(layerSeenWhileBuilt, content::kPlayerCharacterLayer);
    EXPECT_EQ(player->layer(), content::kPlayerCharacterLayer);
}

}  // namespace
