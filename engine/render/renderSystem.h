// The render area's engine system: keeps the registries and per-engine state of rendering
// (cameras, particle systems, trails, shaders, screen, quality, render settings, the active
// render target) and advances what runs on the clock.
//
// Frame hook: `render()` (step 8 of the frame, after the late updates, so trails record the pose
// the frame ends with). It advances every playing particle system by the frame's `deltaTime`
// (or unscaled delta when the system asks), records and ages trail points, and renders every
// enabled camera that has a target texture, in depth order. A display backend attaches through
// `setBackend`: it is called after that with the cameras in depth order and draws them, and
// draws a camera asked to render outside the frame (`Camera::render`) at once. Debug lines whose
// time is up are dropped before the backend draws, so after the hook the list holds what it drew.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"
#include "engine/render/debugLines.h"
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderSettings.h"
#include "engine/render/screen.h"

namespace engine {

class Camera;
class Mesh;
class Material;
class ParticleSystem;
class RenderTexture;
class Shader;
class TrailRenderer;
enum class PrimitiveType;

// A display renderer (OpenGL on EGL, for example). Optional: headless runs have none.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Draws the cameras (depth order) into their targets and presents the screen.
    virtual void renderFrame(const std::vector<Camera*>& cameras) = 0;
    // Draws one camera into its target now, clear and scene, enabled or not; a target texture
    // holds the picture in its pixels when this returns. False when nothing was drawn (the
    // camera then clears its target as a headless run does).
    virtual bool renderCameraNow(Camera& camera) {
        (void)camera;
        return false;
    }
    // Draws `source` over `destination` through the material's image program (see
    // `Graphics::blit`). False when this backend does not draw images (the data side copies).
    virtual bool blit(RenderTexture& source, RenderTexture& destination, const Material* material,
                      int pass) {
        (void)source, (void)destination, (void)material, (void)pass;
        return false;
    }
};

class RenderSystem : public EngineSystem {
  public:
    RenderSystem();
    ~RenderSystem() override;

    // The render system of the current engine (a detached one when no engine runs, so tools
    // can use the static calls).
    static RenderSystem& instance();
    // The current engine's render system if it was created, else null: for components leaving
    // it (they must not create one while the engine tears down).
    static RenderSystem* existing();

    void render() override;
    int order() const override { return 100; }
    // The pooled temporaries not in use are let go, so those the old scenes made are freed.
    void onScenesUnloaded() override;

    // Advances particle systems and trails by one frame of `deltaSeconds` (scaled) and
    // `unscaledSeconds`. The render hook calls it with the clock's deltas.
    void advance(float deltaSeconds, float unscaledSeconds);

    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }

    // The seed of a particle system that plays with an automatic seed: the next of this
    // engine's own sequence, so an effect comes out the same in every run of the same game,
    // however many other objects the process made before it (an instance id counts them all).
    std::int32_t nextParticleSeed();

    // Registries, kept in creation order (instance id).
    void addCamera(Camera& c);
    void removeCamera(Camera& c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void addParticleSystem(ParticleSystem& p);
    void removeParticleSystem(ParticleSystem& p);
    void addTrail(TrailRenderer& t);
    void removeTrail(TrailRenderer& t);

    ScreenState screen;
    QualityState quality;
    RenderSettings renderSettings;
    int targetFrameRate = -1;
    // The game's debug lines: aged here each frame, drawn by the backend over screen cameras.
    DebugLineList debugLines;

    // Shaders owned by this engine; built-ins are made on first use.
    std::vector<std::unique_ptr<Shader>>& shaders();
    Ref<RenderTexture> activeTarget;
    std::vector<Ref<RenderTexture>> temporaryTextures;
    // The screen's pixels as a target, resized to the screen on use (headless frame buffer).
    RenderTexture& screenTarget();
    Mesh* primitive(PrimitiveType type);
    Material* defaultMaterial();

  private:
    template <typename T>
    static void insertSorted(std::vector<T*>& list, T& item);
    template <typename T>
    static void erase(std::vector<T*>& list, T& item);

    std::vector<Camera*> cameras_;
    // Per-frame working lists, kept so that frames reuse their storage.
    std::vector<Camera*> orderScratch_;
    std::vector<Ref<ParticleSystem>> particleScratch_;
    std::vector<Ref<TrailRenderer>> trailScratch_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TrailRenderer*> trails_;
    std::vector<std::unique_ptr<Shader>> shaders_;
    bool shadersMade_ = false;
    std::unique_ptr<RenderTexture> screenTarget_;
    std::vector<Ref<Mesh>> primitives_;
    Ref<Material> defaultMaterial_;
    std::unique_ptr<RenderBackend> backend_;
    std::uint32_t particleSeedsGiven_ = 0;
};

}  // namespace engine
