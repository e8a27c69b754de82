// The camera's effect list: turning on and off with main entries as the fallback, stepping with
// wrap-around and the callbacks' order, the switch that freezes the first frame's effect, the
// pixel and cell effects' block sizes, and which effect draws a frame.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/camera/effects/customCameraEffect.h"
#include "src/camera/effects/extraCameraEffectSystem.h"
#include "src/camera/effects/pixelCameraEffect.h"
#include "src/camera/effects/solidCameraEffect.h"
#include "tests/support/sceneFixture.h"

using engine::RenderTexture;

namespace {

// Records each draw by name, and draws nothing.
class markEffect : public cameraEffect {
  public:
    std::vector<std::string>* draws = nullptr;
    void renderEffect(RenderTexture&, RenderTexture&, Camera&) override {
        if (draws) draws->push_back(sceneObject().name());
    }
};

}  // namespace

class CameraEffects : public testing_support::SceneFixture {
  protected:
    Camera* view = nullptr;
    cameraEffectSystem* fx = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> draws;

    // A main camera carrying the system with entries "A", "B", "C", each recording its enable
    // and disable callbacks. Built inactive so that tests set scene data before the start.
    cameraEffectSystem& build(bool startOn = false, bool changeDisabled = false) {
        SceneObject& o = object("Main Camera");
        o.setTag("MainCamera");
        o.setActive(false);
        view = &o.addComponent<Camera>();
        fx = &o.addComponent<cameraEffectSystem>();
        fx->startWithCameraEffectActive = startOn;
        fx->cameraEffectChangeDisabled = changeDisabled;
        for (const char* name : {"A", "B", "C"}) {
            auto& e = objectWith<markEffect>(name);
            e.draws = &draws;
            cameraEffectSystem::cameraEffectInfo info;
            info.Name = name;
            info.mainCameraEffect = &e;
            fx->cameraEffectInfoList.push_back(std::move(info));
            auto& added = fx->cameraEffectInfoList.back();
            const std::string n = name;
            added.eventToEnableEffect.addListener([this, n] { calls.push_back("on " + n); });
            added.eventToDisableEffect.addListener([this, n] { calls.push_back("off " + n); });
        }
        o.setActive(true);
        step();
        return *fx;
    }
    std::string current() const {
        return fx->currentCameraEffect ? fx->currentCameraEffect->sceneObject().name() : "none";
    }
    // One frame of the camera through the system, as the renderer hands it over.
    void drawFrame() {
        auto* a = RenderTexture::getTemporary(8, 8);
        auto* b = RenderTexture::getTemporary(8, 8);
        if (fx->isActiveAndEnabled() && fx->wantsImage()) fx->onRenderImage(*a, *b, *view);
        RenderTexture::releaseTemporary(a);
        RenderTexture::releaseTemporary(b);
    }
};

TEST_F(CameraEffects, OffAtTheStartUntilTurnedOnThenToggles) {
    build();
    EXPECT_FALSE(fx->enabled());
    drawFrame();
    EXPECT_TRUE(draws.empty());
    fx->inputEnableOrDisableCameraEffectActive();
    EXPECT_TRUE(fx->enabled());
    EXPECT_TRUE(fx->cameraEffectActive);
    EXPECT_EQ(current(), "A");
    drawFrame();
    fx->inputEnableOrDisableCameraEffectActive();
    EXPECT_FALSE(fx->enabled());
    drawFrame();
    EXPECT_EQ(draws, (std::vector<std::string>{"A"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"on A", "off A"}));
}

TEST_F(CameraEffects, SteppingWrapsBothWaysAndStepsWhileOffTurnOnWithTwoEnableCalls) {
    build();
    // Off: stepping back from the first entry selects the last and turns the effect on; its
    // enable callbacks run twice (the step's, then the turning on's).
    fx->inputSetPreviousCameraEffect();
    EXPECT_EQ(fx->currentCameraEffectIndex, 2);
    EXPECT_TRUE(fx->cameraEffectActive);
    EXPECT_EQ(calls, (std::vector<std::string>{"off A", "on C", "on C"}));
    calls.clear();
    // On: forward from the last selects the first, one disable and one enable.
    fx->inputSetNextCameraEffect();
    EXPECT_EQ(current(), "A");
    EXPECT_EQ(calls, (std::vector<std::string>{"off C", "on A"}));
    drawFrame();
    fx->setNextCameraEffect();
    drawFrame();
    EXPECT_EQ(draws, (std::vector<std::string>{"A", "B"}));
}

TEST_F(CameraEffects, MainEntriesKeepAnEffectOnWhenTurnedOff) {
    build();
    fx->setMainCameraEffectByName("B");
    EXPECT_EQ(current(), "B");
    fx->setCameraEffectByName("C");
    EXPECT_EQ(current(), "C");
    // Turning off falls back to the main entry, which stays on.
    log.clear();
    fx->enableOrDisableCameraEffectActive();
    EXPECT_TRUE(fx->cameraEffectActive);
    EXPECT_EQ(current(), "B");
    EXPECT_TRUE(log.contains("main camera effect active B"));
    // The only main entry, current, toggled off: it stays on.
    fx->enableOrDisableCameraEffectActive();
    EXPECT_TRUE(fx->enabled());
    EXPECT_EQ(current(), "B");
    // Once it loses its mark the effect can go off.
    fx->disableMainCameraEffectActiveState("B");
    EXPECT_FALSE(fx->cameraEffectActive);
    EXPECT_FALSE(fx->enabled());
    // Back on through the first main entry; a name that matches nothing does nothing.
    fx->cameraEffectInfoList[0].activeAsMainCameraEffect = true;
    fx->setIfCurrentCameraEffectRemainActive(true);
    EXPECT_EQ(current(), "A");
    EXPECT_TRUE(fx->cameraEffectActive);
    fx->setCameraEffectByName("a");
    fx->setMainCameraEffectByName("Z");
    EXPECT_EQ(fx->currentCameraEffectIndex, 0);
    EXPECT_TRUE(fx->cameraEffectInfoList[0].activeAsMainCameraEffect);
}

TEST_F(CameraEffects, ChangeDisabledFreezesTheFirstFramesEffect) {
    build(true, true);
    EXPECT_TRUE(fx->cameraEffectActive);
    EXPECT_TRUE(fx->cameraEffectAtStartConfigured);
    EXPECT_FALSE(fx->canUseCameraEffect());
    fx->inputEnableOrDisableCameraEffectActive();
    fx->setNextCameraEffect();
    fx->setIfCurrentCameraEffectRemainActive(false);
    EXPECT_TRUE(fx->cameraEffectActive);
    EXPECT_EQ(current(), "A");
    EXPECT_EQ(calls, (std::vector<std::string>{"on A"}));

    // Without the start switch the effects stay off for good.
    SceneFixture::engine.runFrame(frame);
    auto& other = objectWith<cameraEffectSystem>("Other");
    other.cameraEffectChangeDisabled = true;
    step();
    other.setCameraEffectActiveState(true);
    EXPECT_FALSE(other.cameraEffectActive);
    EXPECT_FALSE(other.canUseCameraEffect());
}

TEST_F(CameraEffects, ExtraCamerasFollowTheMainSystemAndDrawItsEffect) {
    build();
    SceneObject& second = object("Second Camera");
    Camera& secondView = second.addComponent<Camera>();
    auto& extra = second.addComponent<extraCameraEffectSystem>();
    extra.maincameraEffectSystem = fx;
    fx->renderExtraCameras = true;
    fx->extraCameraEffectSystemList = {&extra};
    fx->setCameraEffectByName("B");
    EXPECT_TRUE(extra.enabled());
    auto* a = RenderTexture::getTemporary(4, 4);
    auto* b = RenderTexture::getTemporary(4, 4);
    ASSERT_TRUE(extra.wantsImage());
    extra.onRenderImage(*a, *b, secondView);
    EXPECT_EQ(extra.mainCamera.get(), view);
    // The main system may not draw: the extra camera's frame passes unchanged.
    fx->renderEffectActive = false;
    EXPECT_FALSE(extra.wantsImage());
    extra.onRenderImage(*a, *b, secondView);
    fx->renderEffectActive = true;
    fx->enableOrDisableCameraEffectActive();
    EXPECT_FALSE(extra.enabled());
    RenderTexture::releaseTemporary(a);
    RenderTexture::releaseTemporary(b);
    EXPECT_EQ(draws, (std::vector<std::string>{"B"}));
}

TEST_F(CameraEffects, PixelAndCellEffectsSizeTheirBlocksFromTheCamera) {
    Camera& cam = objectWith<Camera>("View");
    cam.setAspect(16.0f / 9.0f);
    auto* a = RenderTexture::getTemporary(32, 18);
    auto* b = RenderTexture::getTemporary(32, 18);
    auto& pixel = objectWith<pixelCameraEffect>("Pixel");
    pixel.useEffectColor = true;
    pixel.effectColor = Color(1, 0.5f, 0, 1);
    pixel.renderEffect(*a, *b, cam);
    ASSERT_TRUE(pixel.mainMaterial);
    Material* made = pixel.mainMaterial.get();
    EXPECT_EQ(made->shader()->name(), "Hidden/Camera Pixelate");
    const engine::Vector4 count = made->getVector("BlockCount");
    EXPECT_FLOAT_EQ(count.x, 128);
    EXPECT_FLOAT_EQ(count.y, 72);
    EXPECT_FLOAT_EQ(made->getVector("BlockSize").y, 1.0f / 72);
    EXPECT_FLOAT_EQ(made->getColor("_TintColor").g, 0.5f);
    EXPECT_EQ(pixel.blockCountID, engine::Shader::propertyToID("BlockCount"));
    // The material is made once.
    pixel.renderEffect(*a, *b, cam);
    EXPECT_EQ(pixel.mainMaterial.get(), made);

    // Cells as large as the sprite's height: a 1280 x 720 view with 16-pixel cells.
    cam.setPixelRect(engine::Rect(0, 0, 1280, 720));
    auto& cells = objectWith<solidCameraEffect>("Cells");
    cells.renderEffect(*a, *b, cam);
    EXPECT_FALSE(cells.mainMaterial) << "no sprite, nothing drawn";
    auto& sprite = SceneFixture::engine.createAsset<engine::Texture2D>(64, 16);
    cells.mainTexture = &sprite;
    cells.regularColor = Color(0, 1, 0, 1);
    cells.renderEffect(*a, *b, cam);
    ASSERT_TRUE(cells.mainMaterial);
    EXPECT_FLOAT_EQ(cells.mainMaterial->getVector("BlockCount").x, 80);
    EXPECT_FLOAT_EQ(cells.mainMaterial->getVector("BlockCount").y, 45);
    EXPECT_FLOAT_EQ(cells.mainMaterial->getVector("BlockSize").x, 1.0f / 80);
    EXPECT_EQ(cells.mainMaterial->getTexture("_SprTex"), &sprite);
    EXPECT_FLOAT_EQ(cells.mainMaterial->getColor("_Color").g, 1);
    RenderTexture::releaseTemporary(a);
    RenderTexture::releaseTemporary(b);
}

TEST_F(CameraEffects, CustomEffectCopiesThroughItsMaterialOrTwoPassesViaABorrowedImage) {
    Camera& cam = objectWith<Camera>("View");
    auto* a = RenderTexture::getTemporary(4, 4);
    auto* b = RenderTexture::getTemporary(4, 4);
    a->setPixel(1, 1, Color(1, 0, 0, 1));
    auto& custom = objectWith<customCameraEffect>("Custom");
    // No material: nothing drawn.
    custom.renderEffect(*a, *b, cam);
    EXPECT_NE(b->pixel(1, 1), Color(1, 0, 0, 1));
    custom.mainMaterial = Material::create(engine::Shader::find("Hidden/Camera Blur"));
    custom.renderEffect(*a, *b, cam);
    EXPECT_EQ(b->pixel(1, 1), Color(1, 0, 0, 1));
    // The two-pass way borrows one image and gives it back: the pool has a free 4 x 4 again.
    custom.useReleaseMethodEnabled = true;
    b->setPixel(1, 1, Color(0, 0, 0, 1));
    const size_t pooled = engine::RenderSystem::instance().temporaryTextures.size();
    custom.renderEffect(*a, *b, cam);
    custom.renderEffect(*a, *b, cam);
    EXPECT_EQ(engine::RenderSystem::instance().temporaryTextures.size(), pooled + 1);
    EXPECT_EQ(b->pixel(1, 1), Color(1, 0, 0, 1));
    RenderTexture::releaseTemporary(a);
    RenderTexture::releaseTemporary(b);
}
