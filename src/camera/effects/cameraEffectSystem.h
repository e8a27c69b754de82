// The camera's list of named full-screen effects, one of them current: it turns the current
// effect on and off, steps through the list, and runs the current effect over each frame the
// camera on its object draws. Entries marked main are the fallback: turning off while one is
// marked keeps the last marked entry on. With `cameraEffectChangeDisabled` only the activation
// of the first frame (with `startWithCameraEffectActive`) ever goes through. Named input
// actions and callback lists in scene data call the public operations; nothing else does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/imageEffect.h"
#include "src/prelude.h"

class cameraEffect;
class extraCameraEffectSystem;

class cameraEffectSystem : public engine::Behaviour, public engine::ImageEffect {
  public:
    struct cameraEffectInfo {
        std::string Name;
        bool activeAsMainCameraEffect = false;
        Ref<cameraEffect> mainCameraEffect;
        Event<> eventToEnableEffect;
        Event<> eventToDisableEffect;
    };

    bool cameraEffectEnabled = true;
    bool renderEffectActive = true;
    bool startWithCameraEffectActive = false;
    bool cameraEffectChangeDisabled = false;
    int currentCameraEffectIndex = 0;
    bool renderExtraCameras = false;
    std::vector<Ref<extraCameraEffectSystem>> extraCameraEffectSystemList;
    bool cameraEffectActive = false;
    Ref<cameraEffect> currentCameraEffect;
    std::vector<cameraEffectInfo> cameraEffectInfoList;
    Ref<Camera> mainCamera;
    bool cameraEffectAtStartConfigured = false;

    void start() override;

    void setCameraEffectActiveState(bool state);
    void enableOrDisableCameraEffectActive() { setCameraEffectActiveState(!cameraEffectActive); }
    const engine::MessageTable* messageTable() const override;
    void inputEnableOrDisableCameraEffectActive() { enableOrDisableCameraEffectActive(); }
    void setCameraEffectByName(const std::string& name);
    void setMainCameraEffectByName(const std::string& name);
    void disableMainCameraEffectActiveState(const std::string& name);
    void setIfCurrentCameraEffectRemainActive(bool state);
    void setNextCameraEffect() { step(1); }
    void setPreviousCameraEffect() { step(-1); }
    void inputSetNextCameraEffect() { setNextCameraEffect(); }
    void inputSetPreviousCameraEffect() { setPreviousCameraEffect(); }
    bool canUseCameraEffect() const;
    void setCurrentCameraEffect(cameraEffect* effect);
    // Runs the current effect over an extra camera's frame, with `camera` for its sizes.
    void extraRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination,
                          Camera& camera);

    // Whether an effect is on and may draw: the conditions of every frame's drawing.
    bool drawsCurrentEffect() const;
    // The frame of the camera on this object.
    bool wantsImage() const override;
    void onRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination,
                       Camera& camera) override;

  private:
    int indexOf(const std::string& name) const;
    cameraEffectInfo* currentEntry();
    void step(int by);
};
