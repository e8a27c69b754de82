// Draws the game offscreen every `every`-th frame and writes that frame as a PNG into a folder
// (frame-000060.png, ...). The frames in between are not drawn (the game runs the same either
// way, and a scripted run with pictures stays nearly as fast as a headless one), except those
// where a camera draws into a texture, such as a save's screenshot. A named shot asked for with
// shootNext is drawn on the next frame as "<name>.png", whatever the interval; a key moment
// with a view of its own is drawn from there (a camera outside the scene, over the game's
// cameras, with the HUD on top as it stands), else from the game's own cameras.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/keyMoments.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/renderSystem.h"

namespace engine {
class GlRenderBackend;
}

namespace app {

class ScreenshotRecorder : public engine::RenderBackend {
  public:
    // Null with `error` when there is no GL context or the folder cannot be made.
    static std::unique_ptr<ScreenshotRecorder> create(int every, std::string folder,
                                                      std::string& error);
    ~ScreenshotRecorder() override;

    void renderFrame(const std::vector<engine::Camera*>& cameras) override;
    bool renderCameraNow(engine::Camera& camera) override;
    bool blit(engine::RenderTexture& source, engine::RenderTexture& destination,
              const engine::Material* material, int pass) override;
    void shootNext(std::string name) { named_.push_back(std::move(name)); }
    // The moments whose named shots take their views (the demo's by default).
    void useMoments(std::vector<KeyMoment> moments) { moments_ = std::move(moments); }
    int written() const { return written_; }
    const std::string& folder() const { return folder_; }

  private:
    ScreenshotRecorder() = default;
    // Draws the frame from the moment's view; false (nothing drawn) when its subject is not in
    // the scene.
    bool drawFromView(const ShotView& view, const std::vector<engine::Camera*>& cameras);
    // Draws the game's cameras with `camera` moved to the view (eye looking at centre) and its
    // lens set to the view's, then puts the camera back.
    void drawThroughCamera(engine::Camera& camera, engine::Vector3 eye, engine::Vector3 centre,
                           const std::vector<engine::Camera*>& cameras);
    static constexpr float kViewFieldOfView = 50, kViewNearClip = 0.1f, kViewFarClip = 400;
    std::unique_ptr<engine::GlRenderBackend> gl_;
    int every_ = 1;
    std::string folder_;
    std::vector<std::string> named_;
    std::vector<KeyMoment> moments_ = demoKeyMoments();
    // The camera of the moments' views: on a template object, so the game never sees it.
    engine::Ref<engine::Camera> viewCamera_;
    long frame_ = 0;
    int written_ = 0;
};

}  // namespace app
