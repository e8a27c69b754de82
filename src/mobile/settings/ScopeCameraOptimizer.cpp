/*
 * Collects the scope cameras and images below this object, then compares the weapon's aiming and
 * carrying state with the last one seen on each update. Cameras, images and textures are switched
 * only when that state changes or the caller forces it. With the optimisation turned off, the
 * cameras and images are simply kept on at the aiming distance.
 */
#include "src/mobile/settings/ScopeCameraOptimizer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/renderTexture.h"
#include "engine/ui/rawImage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/core/utils/textCase.h"

namespace {

// Any name containing either word matches, whatever its case: "RedSightCam" and "scope_rt" both
// do.
bool scopeName(const std::string& name) {
    if (name == "Sight") return true;
    const std::string lower = toLowerText(name);
    return lower.find("sight") != std::string::npos || lower.find("scope") != std::string::npos;
}

}  // namespace

// Clears both lists first, so it can run repeatedly, as it does from awake and start. Weapon
// references that are already set are kept; empty ones are looked for in the children first, then
// in the parents.
void ScopeCameraOptimizer::InitializeComponents() {
    scopeCameras.clear();
    scopeRawImages.clear();
    for (Camera* camera : sceneObject().getComponentsInChildren<Camera>(true)) {
        // A camera without a target texture draws to the screen and is no scope, so it must not be
        // switched off here.
        if (!camera->targetTexture || !scopeName(camera->sceneObject().name())) continue;
        if (std::find(scopeCameras.begin(), scopeCameras.end(), Ref<Camera>(camera)) !=
            scopeCameras.end())
            continue;
        scopeCameras.push_back(camera);
        // Only a plane beyond 20 is taken as the aiming distance. A camera already shortened to
        // the idle 3 therefore does not overwrite 400 when the lookup runs again.
        if (camera->farClipPlane > 20) aimFarClipPlane = camera->farClipPlane;
    }
    for (engine::RawImage* image : sceneObject().getComponentsInChildren<engine::RawImage>(true))
        if (image->texture && scopeName(image->texture->name())) scopeRawImages.push_back(image);
    if (!weaponSystem)
        weaponSystem = sceneObject().getComponentInChildren<playerWeaponSystem>(true);
    if (!weaponSystem) weaponSystem = sceneObject().getComponentInParent<playerWeaponSystem>();
    if (!ikWeaponSystem)
        ikWeaponSystem = sceneObject().getComponentInChildren<IKWeaponSystem>(true);
    if (!ikWeaponSystem) ikWeaponSystem = sceneObject().getComponentInParent<IKWeaponSystem>();
}

void ScopeCameraOptimizer::start() {
    InitializeComponents();
    ApplyState(true);
}

// The weapon system takes precedence; the IK system is asked only when there is none.
bool ScopeCameraOptimizer::isAiming() const {
    if (weaponSystem) return weaponSystem->isAimingWeapon();
    if (ikWeaponSystem) return ikWeaponSystem->aiming;
    return false;
}

bool ScopeCameraOptimizer::isCarrying() const {
    if (weaponSystem) return weaponSystem->carryingWeapon();
    if (ikWeaponSystem) return ikWeaponSystem->carryingWeapon;
    // With neither system to ask, an active object counts as carried.
    return sceneObject().activeInHierarchy();
}

void ScopeCameraOptimizer::setCameras(bool on, float farClip) {
    for (const Ref<Camera>& camera : scopeCameras) {
        if (!camera) continue;
        if (camera->enabled() != on) camera->setEnabled(on);
        // The plane is written only when switching on, so a camera being turned off keeps its last
        // distance.
        if (on && !engine::Mathf::approximately(camera->farClipPlane, farClip))
            camera->farClipPlane = farClip;
    }
}

void ScopeCameraOptimizer::setImages(bool on) {
    for (const Ref<engine::RawImage>& image : scopeRawImages)
        if (image) image->setEnabled(on);
}

void ScopeCameraOptimizer::clearTextures() {
    for (const Ref<Camera>& camera : scopeCameras) {
        engine::RenderTexture* target = camera ? camera->targetTexture.get() : nullptr;
        if (!target) continue;
        // The active target is remembered and put back, so that rendering code which relies on it
        // is not redirected into the scope's texture.
        engine::RenderTexture* previous = engine::RenderTexture::active();
        engine::RenderTexture::setActive(target);
        target->clear(true, true, engine::Color(0, 0, 0, 1));
        engine::RenderTexture::setActive(previous);
    }
}

void ScopeCameraOptimizer::ApplyState(bool force) {
    // Searches again while no camera is known, so a scope added later is still picked up.
    if (scopeCameras.empty()) InitializeComponents();
    if (scopeCameras.empty()) return;
    if (!optimizeScopeCamera) {
        setCameras(true, aimFarClipPlane);
        setImages(true);
        return;
    }
    const bool aiming = isAiming();
    const bool carrying = isCarrying();
    // start passes force because the remembered flags begin as false: an idle weapon would look
    // unchanged and its cameras would stay on.
    if (!force && aiming == wasAiming && carrying == wasCarrying) return;
    wasAiming = aiming;
    wasCarrying = carrying;
    if (aiming) {
        setCameras(true, aimFarClipPlane);
        setImages(true);
    } else if (carrying && renderShortDistanceInHand) {
        setCameras(true, idleFarClipPlane);
        setImages(true);
    } else {
        setCameras(false, idleFarClipPlane);
        setImages(false);
        clearTextures();
    }
}

// Updates stop with the component, so the scope is shut down here rather than left drawing in its
// last state.
void ScopeCameraOptimizer::onDisable() {
    if (!optimizeScopeCamera) return;
    setCameras(false, idleFarClipPlane);
    setImages(false);
    clearTextures();
}
