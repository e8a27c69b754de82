// A weapon's rendered scope: its cameras draw only while the weapon is aimed (or, if allowed,
// while it is carried, with a short far clip plane), and their pictures are cleared when they
// stop, so an idle scope costs nothing.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class IKWeaponSystem;
class playerWeaponSystem;
namespace engine {
class RawImage;
}

class ScopeCameraOptimizer : public engine::Behaviour {
  public:
    bool optimizeScopeCamera = true;
    bool renderShortDistanceInHand = false;
    float idleFarClipPlane = 3;
    float aimFarClipPlane = 400;
    Ref<playerWeaponSystem> weaponSystem;
    Ref<IKWeaponSystem> ikWeaponSystem;
    std::vector<Ref<Camera>> scopeCameras;
    std::vector<Ref<engine::RawImage>> scopeRawImages;

    void awake() override { InitializeComponents(); }
    void start() override;
    void update() override { ApplyState(false); }
    void onDisable() override;

    void InitializeComponents();
    void ApplyState(bool force);

  private:
    bool wasAiming = false;
    bool wasCarrying = false;
    bool isAiming() const;
    bool isCarrying() const;
    void setCameras(bool on, float farClip);
    void setImages(bool on);
    void clearTextures();
};
