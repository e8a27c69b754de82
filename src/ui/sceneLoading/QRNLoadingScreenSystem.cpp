/*
 * Loads a scene by build index in the background and holds it back until the player presses
 * something, if a press is asked for. start chooses the index and activateSceneLoad creates the
 * operation, without which update does nothing. update then works in two phases: it moves the
 * displays toward the progress until sceneLoaded is set, and after that waits for keyPressed.
 * Releasing the scene drops the operation, which ends the work.
 */
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ui/localization/localizedText.h"
#include "src/ui/pause/menuPause.h"

namespace {
// A finger put on the screen this frame: on a phone that is the press that starts the level.
bool touchBegan() {
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}
}  // namespace

void QRNLoadingScreenSystem::start() {
    if (!activateLoadOnStart) {
        // The preference is taken once: a reload of this scene without a new hand-off stays idle.
        if (!engine::Preferences::hasKey(sceneToLoadAsyncPrefsName)) return;
        currentSceneIndexToLoad = engine::Preferences::getInt(sceneToLoadAsyncPrefsName);
        engine::Preferences::deleteKey(sceneToLoadAsyncPrefsName);
    }
    if (currentSceneIndexToLoad >= 0) activateSceneLoad();
}

void QRNLoadingScreenSystem::activateSceneLoad() {
    // A stored index may be stale or damaged: one past the build's scenes loads nothing.
    if (currentSceneIndexToLoad < 0 ||
        currentSceneIndexToLoad >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Debug::logWarning("WARNING: the scene with build index " +
                                  std::to_string(currentSceneIndexToLoad) +
                                  " is not in the build; the loading screen stays idle");
        return;
    }
    sceneLoaded = false;
    menuPause::setCursorVisibleState(true);
    menuPause::setCursorLockState(false);
    if (showDebugPrint)
        engine::Debug::log("Scene Index To Load Async " + std::to_string(currentSceneIndexToLoad));
    operation = engine::SceneManager::loadSceneAsync(currentSceneIndexToLoad);
    if (!operation) return;
    // Keeps the engine from switching scenes as soon as the data is ready; update lifts this after
    // the press.
    operation->allowSceneActivation = false;
    currentProgressPercentage = 0;
    fakeProgress = 0;
    shownPercentage = 0;
    if (useTextLoad && mainLoadingText)
        QRN::Localization::writeLocalizedText(*mainLoadingText, "Loading... ");
}

void QRNLoadingScreenSystem::update() {
    if (!operation) return;
    // The fixed step is added once per update call, whatever the frame took. With a step of 0.02
    // and the default speed of 10, the shown value moves at most 0.2 per call, so 0 to 100 needs
    // about 500 calls.
    const float step = engine::Time::fixedDeltaTime();
    if (!sceneLoaded) {
        float p = operation->progress();
        // Held back, the engine stops at 0.9: that is a finished load, or the screen would sit
        // at 90 % for ever without an artificial progress.
        if (p >= 0.9f && fakeLoadSpeed <= 0) p = 1;
        // The artificial part grows from the start if asked for, else only once the real load is
        // held at 0.9. With a fakeLoadSpeed of 0.5 and a step of 0.02 it gains 0.01 per call, so
        // the last tenth takes about ten calls.
        if (useFakeLoadProgress || p >= 0.9f) {
            fakeProgress += step * fakeLoadSpeed;
            p += fakeProgress;
        }
        const float clamped = engine::Mathf::clamp01(p);
        currentProgressPercentage = clamped * 100;
        shownPercentage = engine::Mathf::moveTowards(shownPercentage, currentProgressPercentage,
                                                     step * loadScreenProgressLerpSpeed);
        updateDisplays();
        // Both values must arrive: a finished load still waits for the displays to reach 100, so
        // the prompt never appears beside a lower number.
        if (clamped >= 1 && shownPercentage >= 100) {
            sceneLoaded = true;
            if (useTextLoad && mainLoadingText)
                QRN::Localization::writeLocalizedText(*mainLoadingText, "Click anywhere to start.");
            if (useEventOnLoadComplete) eventOnLoadComplete.invoke();
        }
        return;
    }
    // The flag can also be set from outside through setKeyPressedState, which skips the input
    // checks here.
    if (!keyPressed) {
        if (!activateChangeOfSceneOnAnyKeyPressDownEnabled) {
            keyPressed = true;
        } else if ((engine::Input::anyKeyDown() || touchBegan()) && !ignoreKeyPressedActive) {
            // A mouse click counts as a key too. With ignoreMousePressed, a press is refused while
            // any of the three buttons is down, even if it came from the keyboard.
            const bool mouseHeld = engine::Input::getMouseButton(0) ||
                                   engine::Input::getMouseButton(1) ||
                                   engine::Input::getMouseButton(2);
            if (!ignoreMousePressed || !mouseHeld) keyPressed = true;
        }
    }
    if (keyPressed) {
        operation->allowSceneActivation = true;
        operation.reset();
    }
}

void QRNLoadingScreenSystem::updateDisplays() {
    // The image takes a fraction from 0 to 1, while the slider below gets 0 to 100, so its range
    // has to be set to match.
    if (useCircleImageLoad && fill) fill->setFillAmount(shownPercentage / 100);
    // The cast cuts off decimals: 99.7 shows as 99, and 100 appears only when the value is really
    // reached.
    if (useTextPercentageLoad && percentegeText)
        percentegeText->text = std::to_string(static_cast<int>(shownPercentage)) + " %";
    if (useSliderLoad && mainSlider) mainSlider->setValue(shownPercentage);
}
