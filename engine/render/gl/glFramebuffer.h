// A colour (RGBA8 texture) and depth (24-bit) frame buffer of a given size, made again when the
// size changes. The renderer has one for the screen and one per render texture it draws into.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GlFramebuffer {
  public:
    GlFramebuffer() = default;
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;
    ~GlFramebuffer();

    // Makes sure the buffer exists at that size; false when GL refuses it.
    bool ensure(int width, int height);
    void bind() const;
    unsigned id() const { return fbo_; }
    unsigned colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA8 rows, bottom row first.
    void read(std::vector<std::uint8_t>& rgba) const;

  private:
    void release();
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
