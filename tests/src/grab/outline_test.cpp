// The outline and transparency of an object: shaders swapped on every material and given back
// exactly, several requesters sharing one outline, the real-time temporary outline, and the
// inert state after the outline is switched off for good.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/outlineObjectSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Builds one crate whose renderer carries three materials with three different shaders, so that a
// mix-up in the order of restored shaders shows as a failed comparison. The tests drive the
// outline component through its state calls and read the result back from the materials: the
// shader in each slot, the "_Outline" float or the colour's alpha. A call with true swaps the
// shaders, and the matching call with false brings a, b and c back to their slots. Who asks for an
// outline matters too, since it ends only when nobody holds it any more.
class Outline : public testing_support::SceneFixture {
  protected:
    engine::Shader* a = &engine::Shader::registerShader("Test/A", {});
    engine::Shader* b = &engine::Shader::registerShader("Test/B", {});
    engine::Shader* c = &engine::Shader::registerShader("Test/C", {});
    engine::Shader* outlineShader = &engine::Shader::registerShader("Test/Outline", {});
    engine::Shader* seeThrough = &engine::Shader::registerShader("Test/SeeThrough", {});
    engine::MeshRenderer* renderer = nullptr;
    outlineObjectSystem* outline = nullptr;

    // A crate whose renderer has three materials with three shaders.
    void SetUp() override {
        engine::SceneObject& crate = object("Crate");
        renderer = &crate.addComponent<engine::MeshRenderer>();
        renderer->setSharedMaterials({engine::Material::create(a), engine::Material::create(b),
                                      engine::Material::create(c)});
        outline = &crate.addComponent<outlineObjectSystem>();
    }

    // Reads the renderer's current materials at each call, in slot order, so a comparison with {a,
    // b, c} checks the order as well as the content.
    std::vector<engine::Shader*> shaders() {
        std::vector<engine::Shader*> out;
        for (const auto& m : renderer->materials()) out.push_back(m->shader());
        return out;
    }
};

TEST_F(Outline, EveryMaterialGetsItsOwnShaderBackAfterOutlineAndTransparency) {
    // The null last argument means that no character claims the outline, so a single call with
    // false is enough to end it.
    outline->setOutlineState(true, outlineShader, 0.1f, engine::Color(0, 1, 0, 1), nullptr);
    EXPECT_EQ(shaders(),
              (std::vector<engine::Shader*>{outlineShader, outlineShader, outlineShader}));
    EXPECT_FLOAT_EQ(renderer->materials()[1]->getFloat("_Outline"), 0.1f);
    outline->setOutlineState(false, nullptr, 0, engine::Color::white(), nullptr);
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));

    outline->setTransparencyState(true, seeThrough, 0.25f);
    EXPECT_EQ(shaders()[2], seeThrough);
    EXPECT_FLOAT_EQ(renderer->materials()[0]->color().a, 0.25f);
    outline->setTransparencyState(false, nullptr, 0);
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));
}

// A renderer destroyed while outlined does not shift the shaders given back to the next one.
TEST_F(Outline, ARendererDestroyedMeanwhileLeavesTheOthersTheirOwnShaders) {
    // The lid's two shaders come between the crate's three and the handle's one. If the saved
    // shaders were given back by counting along one flat list, the handle would receive the lid's
    // c instead of its own b.
    engine::SceneObject& lid = object("Lid", &renderer->transform());
    auto& lidRenderer = lid.addComponent<engine::MeshRenderer>();
    lidRenderer.setSharedMaterials({engine::Material::create(c), engine::Material::create(a)});
    engine::SceneObject& handle = object("Handle", &renderer->transform());
    auto& handleRenderer = handle.addComponent<engine::MeshRenderer>();
    handleRenderer.setSharedMaterials({engine::Material::create(b)});
    outline->setOutlineState(true, outlineShader, 0.1f, engine::Color::white(), nullptr);
    // destroyImmediate removes the lid at once, so the release on the next line already meets a
    // renderer that is gone.
    engine::Object::destroyImmediate(&lid);
    outline->setOutlineState(false, nullptr, 0, engine::Color::white(), nullptr);
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));
    EXPECT_EQ(handleRenderer.materials()[0]->shader(), b);
}

// The two effects overlap here: transparency covers an outline that is still held, so ending it
// must lead back to the outline shader and its 0.2, not to a, b and c.
TEST_F(Outline, TransparencyOffLeavesTheLastOutlineOn) {
    outline->setOutlineState(true, outlineShader, 0.2f, engine::Color(1, 0, 0, 1), nullptr);
    outline->setTransparencyState(true, seeThrough, 0.5f);
    outline->setTransparencyState(false, nullptr, 0);
    EXPECT_EQ(shaders(),
              (std::vector<engine::Shader*>{outlineShader, outlineShader, outlineShader}));
    EXPECT_FLOAT_EQ(renderer->materials()[2]->getFloat("_Outline"), 0.2f);
    EXPECT_TRUE(outline->isOutlineActive());
}

// Requesters are told apart by the pointer in the last argument. After the first lets go one is
// left, so the outline shader stays; a, b and c return only with the second release.
TEST_F(Outline, TheOutlineStaysUntilTheLastRequesterLetsGo) {
    auto& first = object("First").addComponent<playerController>();
    auto& second = object("Second").addComponent<playerController>();
    outline->setOutlineState(true, outlineShader, 0.1f, engine::Color::white(), &first);
    outline->setOutlineState(true, outlineShader, 0.1f, engine::Color::white(), &second);
    outline->setOutlineState(false, nullptr, 0, engine::Color::white(), &first);
    EXPECT_TRUE(outline->isOutlineActive());
    EXPECT_EQ(shaders()[0], outlineShader);
    outline->setOutlineState(false, nullptr, 0, engine::Color::white(), &second);
    EXPECT_FALSE(outline->isOutlineActive());
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));
}

TEST_F(Outline, TheTemporaryOutlineEndsInRealTimeEvenWhilePaused) {
    outline->customShader = outlineShader;
    outline->customActiveDuration = 0.5f;
    step(1);
    outline->enableCustomOutlineStateTemporaly();
    EXPECT_TRUE(outline->outlineTemporaryActive);
    EXPECT_EQ(shaders()[1], outlineShader);
    // The test sets no value for "_Outline", so 0.05 is what the component supplies by itself.
    EXPECT_FLOAT_EQ(renderer->materials()[1]->getFloat("_Outline"), 0.05f);
    // With scaled time at a standstill, only real time can end the outline. At 1/60 s a frame, 20
    // frames make about 0.33 s, short of the 0.5 s asked for, and 40 make about 0.67 s, past it.
    engine::Time::setTimeScale(0);
    step(20);
    EXPECT_TRUE(outline->outlineTemporaryActive);
    step(20);
    EXPECT_FALSE(outline->outlineTemporaryActive);
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));
    engine::Time::setTimeScale(1);
}

TEST_F(Outline, NothingChangesAnyMoreOnceSwitchedOffForGood) {
    outline->setOutlineState(true, outlineShader, 0.1f, engine::Color::white(), nullptr);
    // This restores the shaders at once, without a matching call with false, and the later calls
    // with true are then ignored for outline and transparency alike.
    outline->disableOutlineAndRemoveUsers();
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));
    outline->setOutlineState(true, outlineShader, 0.1f, engine::Color::white(), nullptr);
    outline->setTransparencyState(true, seeThrough, 0.5f);
    EXPECT_EQ(shaders(), (std::vector<engine::Shader*>{a, b, c}));
}

}  // namespace
