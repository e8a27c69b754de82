/*
 * Builds an OpenGL context that needs no window: create checks for EGL and the surfaceless
 * platform, initialises the display, picks a configuration, creates the context and makes it
 * current. A step that fails writes its reason to the error text and ends in null. The object
 * takes the display right after it is initialised, so its destructor cleans up after later
 * failures.
 */
#include "engine/render/gl/eglSurfacelessContext.h"

#include <epoxy/egl.h>

#include <cstdio>

namespace engine {
namespace {

// eglGetError reports on the latest EGL call and resets itself, so this must run right after the
// call that failed.
std::string eglFailure(const char* step) {
    char text[128];
    std::snprintf(text, sizeof text, "EGL: %s failed (error 0x%04x)", step, eglGetError());
    return text;
}

}  // namespace

std::unique_ptr<EglSurfacelessContext> EglSurfacelessContext::create(std::string& error) {
    if (!epoxy_has_egl()) {
        error = "EGL: no EGL library found (install Mesa's libegl1 and libegl-mesa0)";
        return nullptr;
    }
    // Client extensions are queried without a display; null means EGL cannot list them, so the
    // platform cannot be confirmed.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions ||
        !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL: the surfaceless platform (EGL_MESA_platform_surfaceless) is not available";
        return nullptr;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = eglFailure("eglGetPlatformDisplay(surfaceless)");
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        error = eglFailure("eglInitialize");
        return nullptr;
    }
    std::unique_ptr<EglSurfacelessContext> ctx(new EglSurfacelessContext());
    ctx->display_ = display;
    if (!epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context")) {
        error = "EGL: EGL_KHR_surfaceless_context is not supported";
        return nullptr;
    }
    // A context is created for the bound API, which is OpenGL ES by default, so desktop OpenGL
    // must be bound first.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = eglFailure("eglBindAPI(OpenGL)");
        return nullptr;
    }
    // Surfaceless displays offer pbuffer configurations only; nothing is ever drawn to a surface.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is tested as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        error = eglFailure("eglChooseConfig(OpenGL)");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = eglFailure("eglCreateContext(OpenGL 3.3 core)");
        return nullptr;
    }
    // Stored before makeCurrent, which binds this member; on failure the destructor destroys it.
    ctx->context_ = context;
    if (!ctx->makeCurrent()) {
        error = eglFailure("eglMakeCurrent(surfaceless)");
        return nullptr;
    }
    return ctx;
}

EglSurfacelessContext::~EglSurfacelessContext() {
    if (!display_) return;
    // EGL defers the destruction of a context that is still current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised: it is one per process, and terminating it unloads the
    // driver, which a later context would load again.
}

bool EglSurfacelessContext::makeCurrent() {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace engine
