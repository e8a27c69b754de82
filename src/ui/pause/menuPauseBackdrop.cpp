// The hub's blurred backdrop behind menus and the fades of in-game panels. Both blend on the
// hub's clock, which reads unscaled time while the game is paused, so they run during a pause.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Fades the backdrop's blur size and tint, and the alpha of in-game panels, in tasks that step by
// getDeltaTime from frame to frame. changeBlurUIPanelValue places the backdrop and starts
// blurUIPanelTask; fadeInGameMenuPanel picks a target and speed and starts fadePanelTask. Both
// stop the earlier task first, so a new fade replaces the running one and a reversed fade can go
// on from the value already reached.
constexpr const char* kBlurSize = "_Size";

}  // namespace

void menuPause::changeBlurUIPanelValue(bool state, Transform* blurUIParent, bool useBlurUIPanel) {
    if (!blurPanelEnabled || ignoreBlurPanelActive || !useBlurUIPanel || !blurUIPanel ||
        !blurUIPanelParent)
        return;
    Transform& backdrop = blurUIPanel->transform();
    if (!state) {
        // Back under its own parent before the fade-out starts, so the menu's object can be
        // switched off without taking the backdrop along.
        backdrop.setParent(blurUIPanelParent.get(), false);
    } else if (blurUIParent) {
        backdrop.setParent(blurUIParent, false);
        backdrop.setAsFirstSibling();
    }
    stopTask(blurUIPanelCoroutine);
    blurUIPanelCoroutine = startTask(blurUIPanelTask(state));
}

void menuPause::resetPauseMenuBlurPanel() {
    changeBlurUIPanelValue(true, pauseMenuParent.get(), true);
}

engine::Task menuPause::blurUIPanelTask(bool state) {
    blurUIPanelActive = state;
    if (state && blurUIPanel) blurUIPanel->setActive(true);
    const float sizeTarget = state ? blurUIPanelValue : 0;
    const float alphaTarget = state ? blurUIPanelAlphaValue : 0;
    float size = blurUIPanelMaterial ? blurUIPanelMaterial->getFloat(kBlurSize) : 0;
    // Tint is counted from 0 to 255 while the image holds 0 to 1: an alpha of 0.2 is read as 51,
    // and apply writes 51 / 255 = 0.2 back.
    float tint = blurUIPanelImage ? blurUIPanelImage->color.a * 255 : 0;
    auto apply = [this](float newSize, float newTint) {
        if (Material* material = blurUIPanelMaterial.get()) material->setFloat(kBlurSize, newSize);
        if (engine::Image* image = blurUIPanelImage.get()) image->color.a = newTint / 255;
    };
    if (engine::Time::timeScale() <= 0) {
        // Stopped time: the backdrop shows (or goes) at full strength at once.
        apply(sizeTarget, alphaTarget);
        co_await engine::nextFrame();
    } else {
        // moveTowards lands exactly on its target, so comparing floats with != ends the loop once
        // both values arrive. From size 0 to 10 at speed 20 with dt 0.2, the steps are 4, 8, 10.
        while (size != sizeTarget || tint != alphaTarget) {
            const float dt = getDeltaTime();
            size = engine::Mathf::moveTowards(size, sizeTarget, blurUIPanelSpeed * dt);
            tint = engine::Mathf::moveTowards(tint, alphaTarget, blurUIPanelAlphaSpeed * dt);
            apply(size, tint);
            co_await engine::nextFrame();
        }
    }
    if (!blurUIPanelActive) {
        if (Material* material = blurUIPanelMaterial.get()) material->setFloat(kBlurSize, 0);
        if (blurUIPanel) blurUIPanel->setActive(false);
    }
}

void menuPause::onDisable() {
    if (blurUIPanelActive)
        if (Material* material = blurUIPanelMaterial.get()) material->setFloat(kBlurSize, 0);
}

void menuPause::fadeInGameMenuPanel(ingameMenuInfo& entry, bool fadingPanel) {
    engine::CanvasGroup* group = entry.menuCanvasGroup.get();
    if (!useCanvasGroup || !entry.useMenuCanvasGroup || !group) return;
    stopTask(entry.menuPanelFadeCoroutine);
    float target = 1;
    float speed = fadeOffPanelSpeed;
    if (!fadingPanel) {
        // A fully opaque panel restarts from 0 so that its opening shows; one caught at 0.4 while
        // closing carries on from 0.4.
        if (group->alpha >= 1) group->alpha = 0;
    } else {
        target = 0;
        speed = fadeOnPanelSpeed;
        // Close events run before this fade and may have hidden the panel, so it is shown again
        // until fadePanelTask reaches 0 and switches it off.
        if (group->alpha > 0 && entry.menuPanelGameObject)
            entry.menuPanelGameObject->setActive(true);
    }
    entry.menuPanelFadeCoroutine = startTask(
        fadePanelTask(*this, group, entry.menuPanelGameObject, target, speed, fadingPanel));
}

engine::Task menuPause::fadePanelTask(menuPause& hub, Ref<engine::CanvasGroup> group,
                                      Ref<SceneObject> panelObject, float target, float speed,
                                      bool closing) {
    // A panel without a fade speed would never arrive: it takes its target at once.
    while (group && group->alpha != target) {
        const float step = speed > 0 ? speed * hub.getDeltaTime() : 1;
        group->alpha = engine::Mathf::moveTowards(group->alpha, target, step);
        co_await engine::nextFrame();
    }
    if (closing && panelObject) panelObject->setActive(false);
}
