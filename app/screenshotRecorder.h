// Draws the game offscreen every `every`-th frame and writes that frame as a PNG into a folder
// (frame-000060.png, ...). The frames in between are not drawn (the game runs the same either
// way, and a scripted run with pictures stays nearly as fast as a headless one), except those
// where a camera draws into a texture, such as a save's screenshot. A named shot asked for with
// shootNext is drawn on the next frame as "<name>.png", whatever the interval.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    int written() const { return written_; }
    const std::string& folder() const { return folder_; }

  private:
    ScreenshotRecorder() = default;
    std::unique_ptr<engine::GlRenderBackend> gl_;
    int every_ = 1;
    std::string folder_;
    std::vector<std::string> named_;
    long frame_ = 0;
    int written_ = 0;
};

}  // namespace app
