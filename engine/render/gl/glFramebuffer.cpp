/*
 * Owns a frame buffer with its colour texture and depth renderbuffer. ensure creates all three or
 * keeps none, and has to succeed before bind, read or the accessors give a usable target.
 */
#include "engine/render/gl/glFramebuffer.h"

#include <epoxy/gl.h>

#include "engine/render/gl/glSampling.h"

namespace engine {

GlFramebuffer::~GlFramebuffer() {
    release();
}

void GlFramebuffer::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlFramebuffer::ensure(int width, int height) {
    // A matching size returns without binding anything, while a rebuild leaves the new frame
    // buffer bound, so call bind before drawing.
    if (fbo_ && width == width_ && height == height_) return true;
    release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setLinearClampedSampling();
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Clearing the names and size makes the next ensure try again from the start.
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void GlFramebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlFramebuffer::read(std::vector<std::uint8_t>& rgba) const {
    // Widened to size_t before multiplying; 4 x 2 pixels take 32 bytes, and a released buffer
    // gives an empty vector.
    rgba.resize(size_t(width_) * size_t(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

}  // namespace engine
