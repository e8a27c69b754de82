// An OpenGL 3.3 core context without any display or window, through EGL's surfaceless platform
// (Mesa's software rasteriser where there is no GPU). Used for screenshots, tests and CI.
#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/glContext.h"

namespace engine {

class EglSurfacelessContext : public GlContext {
  public:
    // Null with `error` naming the step that failed (no EGL, no surfaceless platform, no
    // OpenGL 3.3 core context, ...).
    static std::unique_ptr<EglSurfacelessContext> create(std::string& error);
    ~EglSurfacelessContext() override;

    bool makeCurrent() override;
    std::string kind() const override { return "EGL surfaceless"; }

  private:
    EglSurfacelessContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
