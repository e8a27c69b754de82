#include "app/screenshotRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/gl/glRenderBackend.h"

namespace app {

std::unique_ptr<ScreenshotRecorder> ScreenshotRecorder::create(int every, std::string folder,
                                                               std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = "cannot make the screenshot folder " + folder + (ec ? ": " + ec.message() : "");
        return nullptr;
    }
    auto gl = engine::GlRenderBackend::createOffscreen(error);
    if (!gl) return nullptr;
    std::unique_ptr<ScreenshotRecorder> r(new ScreenshotRecorder());
    r->gl_ = std::move(gl);
    r->every_ = every < 1 ? 1 : every;
    r->folder_ = std::move(folder);
    return r;
}

ScreenshotRecorder::~ScreenshotRecorder() = default;

void ScreenshotRecorder::renderFrame(const std::vector<engine::Camera*>& cameras) {
    ++frame_;
    const bool periodic = frame_ % every_ == 0;
    // A camera drawing into a texture (a save's screenshot) needs its frame drawn.
    const bool offscreen = std::any_of(cameras.begin(), cameras.end(),
                                       [](const engine::Camera* c) { return c->targetTexture; });
    if (!periodic && named_.empty() && !offscreen) return;
    gl_->renderFrame(cameras);
    if (periodic) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06ld.png", frame_);
        if (gl_->writeScreenshot(folder_ + "/" + name)) ++written_;
    }
    for (const std::string& name : named_)
        if (gl_->writeScreenshot(folder_ + "/" + name + ".png")) ++written_;
    named_.clear();
}

// A camera asked to render outside the frame is drawn at once, interval or not.
bool ScreenshotRecorder::renderCameraNow(engine::Camera& camera) {
    return gl_->renderCameraNow(camera);
}

bool ScreenshotRecorder::blit(engine::RenderTexture& source, engine::RenderTexture& destination,
                              const engine::Material* material, int pass) {
    return gl_->blit(source, destination, material, pass);
}

}  // namespace app
