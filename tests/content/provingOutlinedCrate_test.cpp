// The proving ground's outlined crate, played by the pilot with the walk and the grab key: the
// crate's outline shows (its material on the outline shader, at the grab component's width)
// while he stands where he can grab it, goes dark while he carries it and when he walks away,
// and shows again once he has set it down beside him.
#include <string>

#include "content/levels/proving/farNorth/provingOutlinedCrate.h"
#include "engine/core/sceneObject.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/outlineObjectSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingOutlinedCrate : public ProvingStationFixture {
  protected:
    ProvingOutlinedCrate() : ProvingStationFixture("outlined crate") {}
};

TEST_F(ProvingOutlinedCrate, TheOutlineShowsWhileHeCanGrabTheCrateAndNotOtherwise) {
    // The crate's own look, which the outline shader takes the place of and gives back.
    const std::string ownShader = "Standard";
    playStation(content::kOutlinedCrateEnd);
    expectInOrder({
        "4 m from the crate: the outline off, its shader " + ownShader + ", not carried",
        "at the crate: the outline on, its shader Outlined/Diffuse, 0.04 m, not carried",
        "press F, pick the crate up",
        "picked up: the outline off, its shader " + ownShader + ", carried",
        "press F, set the crate down",
        "set down beside him: the outline on, its shader Outlined/Diffuse, 0.04 m, not carried",
        "walked away: the outline off, its shader " + ownShader + ", not carried",
        "back on the strip",
    });
    engine::SceneObject* crate = engine::SceneObject::find("Outlined Crate Grab Zone");
    ASSERT_NE(crate, nullptr);
    crate = &crate->transform().parent()->sceneObject();
    EXPECT_EQ(crate->getComponent<engine::MeshRenderer>()->sharedMaterial()->shader()->name(),
              ownShader);
    // The player's grab component highlights nothing once he has walked off.
    EXPECT_EQ(player->getComponent<grabObjects>()->currentOutlineObjectSystem.get(), nullptr);
    EXPECT_TRUE(crate->getComponent<outlineObjectSystem>()->playerControllerList.empty());
    expectOnStrip(player->transform().position());
}

}  // namespace
