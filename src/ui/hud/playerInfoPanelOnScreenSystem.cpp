/*
 * Shows a hint panel for a zone and keeps it over the point that zone follows. getNewPanelInfo
 * copies the zone's settings into the shared fields, picks a panel by name, fills its widgets and
 * starts the follow task, whose updateSystem moves the panel and switches it by targetOnScreen.
 * disablePanelInfo drops zones, then either calls getNewPanelInfo for the front one or ends the
 * follow and hides the panel. calculatePanelPosition also calls it once the followed point is
 * gone, so the shared fields may have changed when that method returns.
 */
#include "src/ui/hud/playerInfoPanelOnScreenSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/input/playerInputManager.h"
#include "src/ui/hud/infoPanelOnScreenSystem.h"

namespace {

void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. An empty placeholder would match at every position and loop
// forever, hence the early return.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Caches the canvas data that calculatePanelPosition needs. Without a player camera the flag stays
// false, and positions are then computed in screen pixels instead of canvas units.
void playerInfoPanelOnScreenSystem::start() {
    if (playerCamera* rig = mainPlayerCamera.get()) {
        mainCanvasSizeDelta = rig->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = rig->isUsingScreenSpaceCamera();
    }
}

void playerInfoPanelOnScreenSystem::getNewPanelInfo(infoPanelOnScreenSystem* zone) {
    if (!panelOnScreenEnabled || !zone) return;
    if (!mainCamera)
        if (playerCamera* rig = mainPlayerCamera.get()) mainCamera = rig->getMainCamera();
    useSeparatedTransformForEveryView = zone->useSeparatedTransformForEveryView;
    transformForThirdPerson = zone->transformForThirdPerson;
    transformForFirstPerson = zone->transformForFirstPerson;
    objectToFollow = zone->objectToFollow;
    std::string text = zone->panelOnScreenText;
    // With the key "E", "Press -ACTION NAME- to open" becomes "Press E to open". Without an input
    // manager the placeholder stays in the text.
    if (text.find(actionNameField) != std::string::npos)
        if (playerInputManager* input = playerInput.get())
            replaceAll(text, actionNameField, input->getButtonKey(zone->includedActionNameOnText));
    const auto listed = std::find_if(
        panelTransformFoundList.begin(), panelTransformFoundList.end(),
        [&](const Ref<Transform>& t) { return t.get() == zone->objectToFollow.get(); });
    // disablePanelInfo calls this method again for a zone that is already listed, so a known point
    // is not added twice. Entries are matched by followed point, so two zones sharing one point
    // take a single place.
    if (listed == panelTransformFoundList.end()) {
        panelTransformFoundList.push_back(zone->objectToFollow);
        infoPanelOnScreenSystemList.push_back(zone);
    }
    // Must run before panelGameObject is replaced below; afterwards the reference to the previous
    // panel is lost and that panel would stay visible.
    setShown(panelGameObject.get(), false);
    useFixedPanelPosition = zone->useFixedPanelPosition;
    // The last panel of that name is the one shown.
    int chosen = -1;
    for (size_t i = 0; i < panelGameObjectList.size(); ++i) {
        infoPanel& panel = panelGameObjectList[i];
        panel.isActive = panel.Name == zone->panelName;
        if (panel.isActive) {
            // Keeps at most one panel flagged. With panels hint, door, hint and a zone asking for
            // hint, index 0 is flagged first, then cleared when index 2 matches.
            if (chosen >= 0) panelGameObjectList[static_cast<size_t>(chosen)].isActive = false;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) {
        engine::Debug::logWarning("WARNING: No panel with the name " + zone->panelName +
                                  " has been found, make sure to configure a panel with that name");
        return;
    }
    currentInfoPanel = chosen;
    infoPanel& panel = panelGameObjectList[static_cast<size_t>(chosen)];
    panelText = panel.panelText;
    currentPanelImage = panel.panelImage;
    currentPanelNameText = panel.panelNameText;
    panelGameObject = panel.panelGameObject;
    panelRectTransform = panel.panelRectTransform;
    fixedPanelPosition = panel.fixedPanelPosition;
    if (engine::Text* widget = panelText.get()) widget->text = text;
    panelOffset = zone->panelOffset;
    if (engine::RawImage* image = currentPanelImage.get()) {
        setShown(&image->sceneObject(), zone->setImageOnPanel);
        image->texture = zone->imageOnPanel;
    }
    if (engine::Text* title = currentPanelNameText.get()) {
        setShown(&title->sceneObject(), zone->usePanelNameText);
        title->text = zone->panelNameText;
    }
    if (useFixedPanelPosition) {
        if (SceneObject* object = panelGameObject.get(); object && fixedPanelPosition)
            object->transform().setPosition(fixedPanelPosition->position());
        // The fade starts before the panel is switched on, so a canvas group at alpha 1 has
        // already been dropped to 0 when the panel appears.
        if (useFadePanel) fadePanel(panel, false);
        enableOrDisablePanel(true);
    } else {
        calculatePanelPosition();
        if (engine::RectTransform* rect = panelRectTransform.get()) {
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
            engine::LayoutRebuilder::markLayoutForRebuild(*rect);
        }
        // Positions the panel again after the layout rebuild, overwriting whatever the rebuild did
        // to its place.
        calculatePanelPosition();
        // Left hidden: the follow shows it once its point is on screen.
        enableOrDisablePanel(true);
        enableOrDisablePanel(false);
        // Uses currentInfoPanel rather than the local panel, because calculatePanelPosition may
        // have gone through disablePanelInfo and chosen another zone's panel.
        if (useFadePanel && currentInfoPanel >= 0)
            fadePanel(panelGameObjectList[static_cast<size_t>(currentInfoPanel)], false);
    }
    showPanelInfoActive = true;
    // Ends the follow of the previous zone, so that two follow tasks do not run side by side.
    stopUpdateCoroutine();
    updateCoroutine = startTask(followPanel());
}

// About every frame, on real time.
engine::Task playerInfoPanelOnScreenSystem::followPanel() {
    for (;;) {
        co_await engine::waitForSecondsRealtime(0.0001f);
        updateSystem();
    }
}

void playerInfoPanelOnScreenSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
    updateCoroutine = {};
}

void playerInfoPanelOnScreenSystem::updateSystem() {
    if (!panelOnScreenEnabled || !showPanelInfoActive) return;
    // A panel at a fixed place is not moved; all that is checked for it is whether the followed
    // point still exists.
    if (!useFixedPanelPosition) {
        calculatePanelPosition();
        // The flag is tested again because calculatePanelPosition may just have hidden the panel
        // through disablePanelInfo. Without the test, an old targetOnScreen could switch it back
        // on.
        if (showPanelInfoActive) enableOrDisablePanel(targetOnScreen);
    } else if (!objectToFollow) {
        disablePanelInfo(nullptr);
    }
}

void playerInfoPanelOnScreenSystem::calculatePanelPosition() {
    if (!objectToFollow) {
        disablePanelInfo(nullptr);
        return;
    }
    Vector3 point = objectToFollow->position();
    if (useSeparatedTransformForEveryView) {
        const bool firstPerson = mainPlayerCamera && mainPlayerCamera->isFirstPersonActive();
        Transform* view =
            firstPerson ? transformForFirstPerson.get() : transformForThirdPerson.get();
        // When the transform for the current view is not set, the point of objectToFollow is kept.
        if (view) point = view->position();
    }
    point += panelOffset;
    currentPanelPosition = point;
    Camera* camera = mainCamera.get();
    // Without a camera just currentPanelPosition is updated; targetOnScreen and the panel keep
    // their last state.
    if (!camera) return;
    if (usingScreenSpaceCamera) {
        screenPoint = camera->worldToViewportPoint(point);
        // The z test rejects points behind the camera, whose x and y can still fall inside the
        // range.
        targetOnScreen = screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 &&
                         screenPoint.y < 1 && screenPoint.z > 0;
        // Viewport coordinates run from 0 to 1 from a corner, while the anchored position is
        // measured from the canvas centre. On a 1920 by 1080 canvas, (0.75, 0.5) gives 1440 - 960
        // = 480 and 540 - 540 = 0.
        iconPosition2d = Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                 screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
        if (engine::RectTransform* rect = panelRectTransform.get())
            rect->anchoredPosition = iconPosition2d;
        return;
    }
    // Read on each call, so a change of resolution takes effect at the next update.
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    screenPoint = camera->worldToScreenPoint(point);
    targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                     screenPoint.y > 0 && screenPoint.y < screenHeight;
    if (SceneObject* object = panelGameObject.get())
        object->transform().setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
}

// A null `followed` removes no particular zone: it clears out the empty references and then shows
// the front zone or hides the panel.
void playerInfoPanelOnScreenSystem::disablePanelInfo(Transform* followed) {
    // Runs backwards, so erasing an entry does not shift the ones still to be checked.
    for (size_t i = panelTransformFoundList.size(); i-- > 0;)
        if (!panelTransformFoundList[i])
            panelTransformFoundList.erase(panelTransformFoundList.begin() +
                                          static_cast<std::ptrdiff_t>(i));
    // Has to come before the zone lookup below, which dereferences the entries without a null
    // check.
    for (size_t i = infoPanelOnScreenSystemList.size(); i-- > 0;)
        if (!infoPanelOnScreenSystemList[i])
            infoPanelOnScreenSystemList.erase(infoPanelOnScreenSystemList.begin() +
                                              static_cast<std::ptrdiff_t>(i));
    if (followed) {
        const auto listed =
            std::find_if(panelTransformFoundList.begin(), panelTransformFoundList.end(),
                         [&](const Ref<Transform>& t) { return t.get() == followed; });
        if (listed != panelTransformFoundList.end()) {
            panelTransformFoundList.erase(listed);
            const auto zone =
                std::find_if(infoPanelOnScreenSystemList.begin(), infoPanelOnScreenSystemList.end(),
                             [&](const Ref<infoPanelOnScreenSystem>& z) {
                                 return z->objectToFollow.get() == followed;
                             });
            if (zone != infoPanelOnScreenSystemList.end()) infoPanelOnScreenSystemList.erase(zone);
        }
    }
    if (!panelTransformFoundList.empty() && !infoPanelOnScreenSystemList.empty()) {
        // If A, B and C were entered in that order, C is shown; leaving C keeps A and B listed,
        // and A is shown again.
        getNewPanelInfo(infoPanelOnScreenSystemList.front().get());
        return;
    }
    showPanelInfoActive = false;
    stopUpdateCoroutine();
    // With a fade the panel stays switched on here, and fadeTask switches it off once alpha
    // reaches 0. The range check covers a panel list that has shrunk since the choice.
    if (useFadePanel && currentInfoPanel >= 0 &&
        currentInfoPanel < static_cast<int>(panelGameObjectList.size()))
        fadePanel(panelGameObjectList[static_cast<size_t>(currentInfoPanel)], true);
    else
        enableOrDisablePanel(false);
}

void playerInfoPanelOnScreenSystem::enableOrDisablePanel(bool state) {
    setShown(panelGameObject.get(), state);
}

// `fadingPanel` true fades out to 0 at fadeOnPanelSpeed, false fades in to 1 at fadeOffPanelSpeed.
// `panel` must be an element of panelGameObjectList, since its index is derived from its address.
// The running fade is stopped first, or two tasks would pull alpha in opposite directions.
void playerInfoPanelOnScreenSystem::fadePanel(infoPanel& panel, bool fadingPanel) {
    stopTask(panel.fadePanelCoroutine);
    const auto index = static_cast<int>(&panel - panelGameObjectList.data());
    if (index < 0 || index >= static_cast<int>(panelGameObjectList.size())) return;
    float target = 1, speed = fadeOffPanelSpeed;
    if (fadingPanel) {
        target = 0;
        speed = fadeOnPanelSpeed;
    } else if (engine::CanvasGroup* group = panel.mainCanvasGroup.get();
               group && group->alpha == 1) {
        // Only a fully opaque group restarts from 0; one caught halfway through fading out, say at
        // 0.4, rises from there without a jump.
        group->alpha = 0;
    }
    panel.fadePanelCoroutine = startTask(fadeTask(index, target, speed, fadingPanel));
}

engine::Task playerInfoPanelOnScreenSystem::fadeTask(int panelIndex, float target, float speed,
                                                     bool deactivateAtEnd) {
    for (;;) {
        if (panelIndex >= static_cast<int>(panelGameObjectList.size())) co_return;
        // Looked up by index on every frame, because a reference held across the wait would dangle
        // if the list reallocated.
        infoPanel& panel = panelGameObjectList[static_cast<size_t>(panelIndex)];
        engine::CanvasGroup* group = panel.mainCanvasGroup.get();
        if (!group) co_return;
        // Exact comparison works because the step below is clamped to the target. At speed 2 and a
        // 0.1 s frame the step is 0.2, so 0.9 becomes min(1, 1.1) = 1.
        if (group->alpha == target) {
            if (deactivateAtEnd) setShown(panel.panelGameObject.get(), false);
            co_return;
        }
        const float step = engine::Time::deltaTime() * speed;
        group->alpha = group->alpha < target ? std::min(target, group->alpha + step)
                                             : std::max(target, group->alpha - step);
        co_await engine::NextFrame{};
    }
}
