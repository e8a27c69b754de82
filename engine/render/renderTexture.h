// An image a camera draws into. Its pixels (and depth values, when it has a depth buffer) are
// kept as data, allocated by `create` or by first use, freed by `release`. One render texture
// at a time is the active target that reads and clears work on (null: the screen).
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/render/textureFormat.h"

namespace engine {

class RenderTexture : public Texture {
  public:
    // depth: bits of the depth buffer (0, 16, 24 or 32). Sizes below 1 become 1 with a warning.
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    RenderTexture(const RenderTexture& other);
    // An engine-owned texture; one made while a loaded scene is active is freed with that scene
    // once nothing holds it. Null without a running engine.
    static RenderTexture* create(int width, int height, int depth = 24,
                                 RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Changing the size or format of a created texture is refused with a warning (release it
    // first).
    void setWidth(int width);
    void setHeight(int height);
    int depth() const { return depth_; }
    void setDepth(int bits);
    RenderTextureFormat format() const { return format_; }
    int antiAliasing = 1;
    bool useMipMap = false;

    bool create();
    void release();
    bool isCreated() const { return created_; }

    // The active target (null: the screen).
    static RenderTexture* active();
    static void setActive(RenderTexture* target);

    // Pooled textures for passes that need one for a moment; `releaseTemporary` returns them.
    static RenderTexture* getTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void releaseTemporary(RenderTexture* texture);

    // Pixel data (created on first use). Row 0 at the bottom.
    Color pixel(int x, int y);
    void setPixel(int x, int y, Color c);
    float depthAt(int x, int y);
    // Clears the given rectangle (pixels; the whole image when empty).
    void clear(bool clearDepth, bool clearColor, Color color, float depthValue = 1.0f,
               Rect area = Rect());
    // Copies `source` into this image, resampled to fit by nearest pixel.
    void copyFrom(RenderTexture& source);

  private:
    friend class RenderSystem;
    void ensureCreated();

    int width_ = 1;
    int height_ = 1;
    int depth_ = 24;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool created_ = false;
    bool temporary_ = false;
    bool inUse_ = false;
    std::vector<Color> pixels_;
    std::vector<float> depthValues_;
};

}  // namespace engine
