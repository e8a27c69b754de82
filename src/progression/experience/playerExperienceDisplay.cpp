// The on-screen side of the player's experience: the bar and its level number, the level-up
// panel, the bar's hide timer and the gain texts that fly from where the gain happened to the
// bar.
#include <algorithm>
#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/progression/experience/playerExperienceSystem.h"

std::string playerExperienceSystem::levelText(const std::string& prefix) const {
    return prefix + std::to_string(currentLevel);
}

void playerExperienceSystem::updateExperienceInfo() {
    if (engine::Slider* slider = experienceSlider.get()) {
        // Levels count from 1 and the list from 0, so level 3 reads entry 2. For a level outside
        // the list the slider keeps its former maximum.
        const int index = currentLevel - 1;
        if (index >= 0 && index < static_cast<int>(levelInfoList.size()))
            slider->setMaxValue(static_cast<float>(
                levelInfoList[static_cast<size_t>(index)].experienceRequiredToNextLevel));
        slider->setValue(static_cast<float>(currentLevelExperienceAmount));
    }
    if (engine::Text* text = currentLevelText.get()) {
        // A non-empty prefix replaces the old text before the number is appended: "LV " at level 3
        // gives "LV 3".
        if (!extraTextOnLevelNumber.empty()) text->text = extraTextOnLevelNumber;
        text->text += std::to_string(currentLevel);
    }
}

void playerExperienceSystem::showLevelUpPanel() {
    if (SceneObject* panel = levelUpPanel.get()) panel->setActive(true);
    if (engine::Text* text = levelUpText.get()) text->text = levelText(extraTextOnNewLevelNumber);
    // Each level-up starts the time afresh, so a second one while the panel is open keeps it open
    // longer; update() hides it.
    levelUpPanelLeft = timeToShowLevelUpPanel;
}

// Only restarts the countdown after which update() hides the panel; the panel is not activated
// here.
void playerExperienceSystem::showExperienceSlider() {
    sliderLeft = timeToHideExperienceSlider;
}

void playerExperienceSystem::enableOrDisableHUD(bool state) {
    // With the timed hiding on, the countdown governs the panel and HUD changes leave it alone.
    if (hideExperienceSliderAfterTime) return;
    if (SceneObject* panel = experienceSliderPanel.get())
        if (panel->activeSelf() != state) panel->setActive(state);
}

// Follows the line from the centre through q to the edge of a rectangle, with all values relative
// to the centre. For a half size of (100, 50) and q (300, 50), the top edge gives x = 300, beyond
// 100, so the side edge is used: x = 100, y = 100 * 50 / 300, about 16.7.
Vector2 playerExperienceSystem::borderPoint(Vector2 q, Vector2 halfSize) {
    // The centre has no direction and would lead to a division by zero; the middle of the top edge
    // stands in.
    if (q.x == 0 && q.y == 0) return Vector2(0, halfSize.y);
    // The top or bottom edge first, the side edge when that lies beyond the half width.
    float y = q.y >= 0 ? halfSize.y : -halfSize.y;
    // A level direction cannot be divided by q.y. Twice the half width is sure to exceed the limit
    // below, which then puts the point on the side edge with y = 0.
    float x = q.y != 0 ? y * q.x / q.y : (q.x > 0 ? halfSize.x : -halfSize.x) * 2;
    if (std::abs(x) > halfSize.x) {
        x = q.x > 0 ? halfSize.x : -halfSize.x;
        y = x * q.y / q.x;
    }
    return Vector2(x, y);
}

// Makes a copy of the prefab, places it over the gain's position, or near the screen edge when
// that is out of view, and queues it for moveExperienceTexts. Without a prefab or a camera no text
// appears.
void playerExperienceSystem::showExperienceText(const Vector3& position, int amount) {
    const SceneObject* model = experienceObtaniedTextPrefab.get();
    // Looked up on first need and kept for later gains.
    if (!mainCamera)
        if (playerCamera* rig = mainPlayerCamera.get()) mainCamera = rig->getMainCamera();
    engine::Camera* camera = mainCamera.get();
    if (!model || !camera) return;
    SceneObject& copy = engine::instantiate(*model, Vector3(), Quaternion::identity(),
                                            experienceObtainedTextParent.get());
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    copy.setActive(true);
    experienceObtainedInfo info;
    // Null if the copy's transform is of another kind; moveExperienceTexts then drops the entry on
    // its first visit.
    info.experienceObtainedRectTransform = dynamic_cast<engine::RectTransform*>(&copy.transform());
    info.experienceAmountText = copy.getComponentInChildren<engine::Text>();
    info.experienceAmount = amount;
    info.waitLeft = experienceTextMovementDelay;

    if (usingScreenSpaceCamera) {
        const Vector3 v = camera->worldToViewportPoint(position);
        const bool onScreen = v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
        const Vector2 half = mainCanvasSizeDelta * 0.5f;
        // Turns the 0 to 1 viewport range into canvas units around the centre: on an 800 by 600
        // canvas, (0.75, 0.5) becomes (600, 300) less (400, 300), which is (200, 0).
        Vector2 q = Vector2(v.x * mainCanvasSizeDelta.x, v.y * mainCanvasSizeDelta.y) - half;
        if (!onScreen) {
            // A point behind the camera projects mirrored, so its direction is turned round before
            // the edge is sought.
            if (v.z < 0) q = q * -1.0f;
            q = borderPoint(q, half * experienceAmountTextOffset);
        }
        if (engine::RectTransform* rect = info.experienceObtainedRectTransform.get())
            rect->anchoredPosition = q;
    } else {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        // Screen positions are pixels counted from a corner, while borderPoint works from the
        // centre; the centre is therefore subtracted before the call and added back after it.
        Vector3 p = camera->worldToScreenPoint(position);
        const bool onScreen = p.z > 0 && p.x > 0 && p.x < w && p.y > 0 && p.y < h;
        const Vector2 centre(w * 0.5f, h * 0.5f);
        if (onScreen) {
            copy.transform().setPosition(Vector3(p.x, p.y, 0));
        } else {
            if (p.z < 0) p = p * -1.0f;
            const Vector2 b =
                borderPoint(Vector2(p.x, p.y) - centre, centre * experienceAmountTextOffset);
            copy.transform().setPosition(Vector3(centre.x + b.x, centre.y + b.y, 0));
        }
    }
    if (engine::Text* text = info.experienceAmountText.get())
        text->text = std::to_string(amount) + XPExtraString;
    experienceObtainedList.push_back(info);
}

// Takes each text through its delay, its flight and, one frame after arrival, its removal. The
// index moves on only when the entry stays, because an erase brings the next entry into the same
// place.
void playerExperienceSystem::moveExperienceTexts(float dt) {
    for (size_t i = 0; i < experienceObtainedList.size();) {
        experienceObtainedInfo& info = experienceObtainedList[i];
        engine::RectTransform* rect = info.experienceObtainedRectTransform.get();
        // The text object may have been destroyed elsewhere; only its entry is left to remove.
        if (!rect) {
            experienceObtainedList.erase(experienceObtainedList.begin() + static_cast<long>(i));
            continue;
        }
        if (info.arrived) {
            // Gone on the frame after its flight ends.
            engine::Object::destroy(&rect->sceneObject());
            experienceObtainedList.erase(experienceObtainedList.begin() + static_cast<long>(i));
            continue;
        }
        if (!info.moving) {
            info.waitLeft -= dt;
            if (info.waitLeft > 0) {
                ++i;
                continue;
            }
            info.moving = true;
            const engine::RectTransform* bar = experienceSliderTransform.get();
            // Measured once, as the flight starts, and to the bar, while the text flies to
            // experienceTextTargetPosition. A distance of 600 at speed 300 makes a flight of 2
            // seconds; without a bar or a speed the time is 0 and the text jumps to its target in
            // one step.
            const float distance = bar ? (rect->position() - bar->position()).magnitude() : 0.0f;
            info.flightTime =
                experienceTextMovementSpeed > 0 ? distance / experienceTextMovementSpeed : 0;
            if (const engine::RectTransform* target = experienceTextTargetPosition.get())
                info.target = Vector2(target->position().x, target->position().y);
        }
        info.progress += info.flightTime > 0 ? dt / info.flightTime : 1.0f;
        const float t = std::clamp(info.progress, 0.0f, 1.0f);
        // The blend starts from the current position, not from where the flight began, so the text
        // closes in faster than evenly: 100 away, a t of 0.25 leaves 75 and a following t of 0.5
        // leaves 37.5.
        const Vector3 at = rect->position();
        rect->setPosition(
            Vector3(at.x + (info.target.x - at.x) * t, at.y + (info.target.y - at.y) * t, 0));
        info.elapsed += dt;
        // Arrival is judged by height alone, to within 0.01; one second beyond the flight time
        // ends the flight in any case.
        if (std::abs(rect->position().y - info.target.y) < 0.01f ||
            info.elapsed > info.flightTime + 1)
            info.arrived = true;
        ++i;
    }
}

void playerExperienceSystem::update() {
    const float dt = engine::Time::deltaTime();
    // A negative value means the timer is idle. The subtraction sits inside the test, so the panel
    // is hidden once, on the frame that crosses zero: 0.01 left with a frame of 0.02 gives -0.01,
    // and later frames skip it.
    if (levelUpPanelLeft >= 0 && (levelUpPanelLeft -= dt) < 0)
        if (SceneObject* panel = levelUpPanel.get()) panel->setActive(false);
    if (sliderLeft >= 0 && (sliderLeft -= dt) < 0)
        if (SceneObject* panel = experienceSliderPanel.get())
            if (panel->activeSelf()) panel->setActive(false);
    moveExperienceTexts(dt);
}
