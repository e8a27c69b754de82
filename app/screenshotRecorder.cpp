#include "app/screenshotRecorder.h"

#include <cstdio>
#include <filesystem>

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
    const bool regular = frame_ % every_ == 0;
    if (!regular && requested_.empty()) return;
    gl_->renderFrame(cameras);
    for (const std::string& name : requested_)
        if (gl_->writeScreenshot(folder_ + "/" + name)) ++written_;
    requested_.clear();
    if (!regular) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06ld.png", frame_);
    if (gl_->writeScreenshot(folder_ + "/" + name)) ++written_;
}

}  // namespace app
