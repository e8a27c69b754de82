/*
 * Operations pick an entry by moving `currentCameraEffectIndex`, then go through
 * `setCameraEffectActiveState`, which decides whether the change may happen, takes the entry's
 * effect as the current one, fires the entry's events and switches the component. Stepping does
 * the effect swap itself and calls that method only when the system was off. Drawing never looks
 * at the list: it reads the current effect and the flags, so index, effect and flags have to be
 * kept in step by the operations.
 */
#include "src/camera/effects/cameraEffectSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/render/camera.h"
#include "src/camera/effects/cameraEffect.h"
#include "src/camera/effects/extraCameraEffectSystem.h"

void cameraEffectSystem::start() {
    // No frame is processed until an effect is turned on.
    if (startWithCameraEffectActive)
        setCameraEffectActiveState(true);
    else
        setEnabled(false);
}

// Matches the exact name and takes the first entry when names repeat; -1 means not found, and the
// callers then leave everything as it was.
int cameraEffectSystem::indexOf(const std::string& name) const {
    for (size_t i = 0; i < cameraEffectInfoList.size(); ++i)
        if (cameraEffectInfoList[i].Name == name) return int(i);
    return -1;
}

// The index is a public field, so its range is checked on each use; null covers an empty list too.
// The pointer goes into the vector and must not be kept across a change to the list.
cameraEffectSystem::cameraEffectInfo* cameraEffectSystem::currentEntry() {
    if (currentCameraEffectIndex < 0 ||
        currentCameraEffectIndex >= int(cameraEffectInfoList.size()))
        return nullptr;
    return &cameraEffectInfoList[size_t(currentCameraEffectIndex)];
}

// With changes disabled this is true only while the start activation is still to come. It merely
// asks: the flag that uses up that one activation is set in `setCameraEffectActiveState`.
bool cameraEffectSystem::canUseCameraEffect() const {
    return cameraEffectEnabled && !(cameraEffectChangeDisabled && (!startWithCameraEffectActive ||
                                                                   cameraEffectAtStartConfigured));
}

void cameraEffectSystem::setCameraEffectActiveState(bool state) {
    if (!cameraEffectEnabled) return;
    if (cameraEffectChangeDisabled) {
        // Only the first call while starting with the effect on ever goes through.
        if (!startWithCameraEffectActive || cameraEffectAtStartConfigured) return;
        // Set before anything else happens, so with changes disabled each later call stops at the
        // check above.
        cameraEffectAtStartConfigured = true;
    } else if (startWithCameraEffectActive) {
        cameraEffectAtStartConfigured = true;
    }
    // There is no break, so with entries 0 and 2 marked the index ends at 2. Setting `state` to
    // true turns the rest of the call into an activation, with the enable event instead of the
    // disable one.
    if (!state) {
        // A main entry keeps the effect on: the last one marked stays current.
        for (size_t i = 0; i < cameraEffectInfoList.size(); ++i) {
            if (!cameraEffectInfoList[i].activeAsMainCameraEffect) continue;
            currentCameraEffectIndex = int(i);
            Debug::log("main camera effect active " + cameraEffectInfoList[i].Name);
            state = true;
        }
    }
    cameraEffectActive = state;
    setEnabled(state);
    // An index outside the list still changes the active flag but fires no event. Turning off
    // leaves `currentCameraEffect` set; drawing stops because `cameraEffectActive` is false.
    if (cameraEffectInfo* entry = currentEntry()) {
        if (state) {
            currentCameraEffect = entry->mainCameraEffect;
            entry->eventToEnableEffect.invoke();
        } else {
            entry->eventToDisableEffect.invoke();
        }
    }
    // Runs last so that the extra cameras get the final state, after a main entry may have turned
    // "off" back into "on".
    if (renderExtraCameras)
        for (auto& extra : extraCameraEffectSystemList)
            if (extra) extra->setEnabled(state);
}

void cameraEffectSystem::setCameraEffectByName(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) return;
    currentCameraEffectIndex = i;
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::setMainCameraEffectByName(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) return;
    // Marks this entry and clears all others, which leaves it as the only fallback when the effect
    // is turned off.
    for (size_t j = 0; j < cameraEffectInfoList.size(); ++j)
        cameraEffectInfoList[j].activeAsMainCameraEffect = int(j) == i;
    currentCameraEffectIndex = i;
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::disableMainCameraEffectActiveState(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) return;
    currentCameraEffectIndex = i;
    // The mark has to go before the call below, or this entry would be found as the fallback and
    // stay on. Another marked entry still takes over.
    cameraEffectInfoList[size_t(i)].activeAsMainCameraEffect = false;
    setCameraEffectActiveState(false);
}

// Going on picks the first marked entry, whereas the fallback in `setCameraEffectActiveState`
// picks the last: with 0 and 2 marked, 0 is chosen here. Without a marked entry, true does
// nothing.
void cameraEffectSystem::setIfCurrentCameraEffectRemainActive(bool state) {
    if (!state) {
        if (cameraEffectActive) setCameraEffectActiveState(false);
        return;
    }
    for (size_t i = 0; i < cameraEffectInfoList.size(); ++i) {
        if (!cameraEffectInfoList[i].activeAsMainCameraEffect) continue;
        currentCameraEffectIndex = int(i);
        Debug::log("main camera effect active " + cameraEffectInfoList[i].Name);
        setCameraEffectActiveState(true);
        return;
    }
}

// Moves through the list with wrap-around: of three entries, index 2 plus 1 gives 3 and becomes 0,
// and index 0 minus 1 becomes 2. The old entry's disable event fires before the new one's enable
// event.
void cameraEffectSystem::step(int by) {
    if (!canUseCameraEffect() || cameraEffectInfoList.empty()) return;
    if (cameraEffectInfo* entry = currentEntry()) entry->eventToDisableEffect.invoke();
    const int count = int(cameraEffectInfoList.size());
    int next = currentCameraEffectIndex + by;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    currentCameraEffectIndex = next;
    cameraEffectInfo& entry = cameraEffectInfoList[size_t(next)];
    currentCameraEffect = entry.mainCameraEffect;
    entry.eventToEnableEffect.invoke();
    if (!cameraEffectActive) setCameraEffectActiveState(true);
}

// Bypasses the list: no index moves and no event fires. The next activation with a valid index
// replaces this effect with the entry's own.
void cameraEffectSystem::setCurrentCameraEffect(cameraEffect* effect) {
    currentCameraEffect = effect;
}

bool cameraEffectSystem::drawsCurrentEffect() const {
    return renderEffectActive && cameraEffectActive && currentCameraEffect &&
           currentCameraEffect->useRenderEffect;
}

bool cameraEffectSystem::wantsImage() const {
    return drawsCurrentEffect();
}

void cameraEffectSystem::onRenderImage(engine::RenderTexture& source,
                                       engine::RenderTexture& destination, Camera& camera) {
    (void)camera;
    if (!drawsCurrentEffect()) return;
    // Looked up once and then kept. The effect gets the main camera for its sizes, not the camera
    // passed in.
    if (!mainCamera) mainCamera = Camera::main();
    if (mainCamera) currentCameraEffect->renderEffect(source, destination, *mainCamera);
}

void cameraEffectSystem::extraRenderImage(engine::RenderTexture& source,
                                          engine::RenderTexture& destination, Camera& camera) {
    if (drawsCurrentEffect()) currentCameraEffect->renderEffect(source, destination, camera);
}

// The input handlers scene data binds by name.
const engine::MessageTable* cameraEffectSystem::messageTable() const {
    using T = cameraEffectSystem;
    // Built on the first call and shared by all instances; it starts from the base table so that
    // the messages of `Behaviour` stay available.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputEnableOrDisableCameraEffectActive",
                 &T::inputEnableOrDisableCameraEffectActive)
            .add("inputSetNextCameraEffect", &T::inputSetNextCameraEffect)
            .add("inputSetPreviousCameraEffect", &T::inputSetPreviousCameraEffect);
    return &table;
}
