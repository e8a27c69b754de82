/*
 * Keeps an image and its optional depth buffer in plain memory, with storage made lazily: each
 * pixel access, clear or copy first goes through `ensureCreated`. While `created_` is set, the
 * buffers match the stored size, which is why the setters refuse to work until `release` has run.
 * Temporaries come from a pool in the render system, which also holds the active target. A pooled
 * texture is handed out by setting `inUse_` and given back by clearing it.
 */
#include "engine/render/renderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/render/renderAsset.h"
#include "engine/render/renderSystem.h"

namespace engine {
namespace {

// Rounds down to a supported depth: 20 gives 16, 40 gives 32, and anything under 16 gives 0,
// meaning no depth buffer.
int validDepth(int bits) {
    return bits >= 32 ? 32 : bits >= 24 ? 24 : bits >= 16 ? 16 : 0;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depth_(validDepth(depth)),
      format_(format) {
    if (width < 1 || height < 1)
        Debug::logWarning("RenderTexture: size " + std::to_string(width) + "x" +
                          std::to_string(height) + " is not valid; using at least 1x1");
}

// A copy is a new, not yet created texture of the same description.
RenderTexture::RenderTexture(const RenderTexture& other)
    : Texture(other),
      antiAliasing(other.antiAliasing),
      useMipMap(other.useMipMap),
      width_(other.width_),
      height_(other.height_),
      depth_(other.depth_),
      format_(other.format_) {}

// Pixels are indexed by `width_`, so changing it under live buffers would scramble rows or read
// past the end.
void RenderTexture::setWidth(int width) {
    if (created_) {
        Debug::logWarning("RenderTexture.setWidth: release the texture before resizing it", this);
        return;
    }
    width_ = std::max(width, 1);
}

void RenderTexture::setHeight(int height) {
    if (created_) {
        Debug::logWarning("RenderTexture.setHeight: release the texture before resizing it", this);
        return;
    }
    height_ = std::max(height, 1);
}

void RenderTexture::setDepth(int bits) {
    if (created_) {
        Debug::logWarning("RenderTexture.setDepth: release the texture before changing it", this);
        return;
    }
    depth_ = validDepth(bits);
}

// Calling this on a created texture keeps its pixels.
bool RenderTexture::create() {
    ensureCreated();
    return true;
}

// Starts as transparent black with depth 1. With `depth_` 0 the depth list stays empty, which
// `depthAt` and `clear` test for before indexing it.
void RenderTexture::ensureCreated() {
    if (created_) return;
    created_ = true;
    pixels_.assign(size_t(width_) * height_, Color(0, 0, 0, 0));
    depthValues_.assign(depth_ > 0 ? size_t(width_) * height_ : 0, 1.0f);
}

// Size, depth and format survive, so the next access allocates blank buffers again.
void RenderTexture::release() {
    created_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
    depthValues_.clear();
    depthValues_.shrink_to_fit();
}

RenderTexture* RenderTexture::active() {
    return RenderSystem::instance().activeTarget.get();
}

// Storage is made before the texture becomes the target; null selects the screen.
void RenderTexture::setActive(RenderTexture* target) {
    if (target) target->ensureCreated();
    RenderSystem::instance().activeTarget = target;
}

RenderTexture* RenderTexture::create(int width, int height, int depth, RenderTextureFormat format) {
    return render_asset::create<RenderTexture>("RenderTexture.create", width, height, depth,
                                               format);
}

RenderTexture* RenderTexture::getTemporary(int width, int height, int depth,
                                           RenderTextureFormat format) {
    RenderSystem& s = RenderSystem::instance();
    // Clamped before the search because pooled textures store clamped sizes; a request for width 0
    // must match one of width 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A match needs equal size, rounded depth and format. The reused texture keeps the pixels of
    // its last use, so a caller needing a blank image must clear it.
    for (auto& t : s.temporaryTextures)
        if (t && !t->inUse_ && t->width_ == width && t->height_ == height &&
            t->depth_ == validDepth(depth) && t->format_ == format) {
            t->inUse_ = true;
            return t.get();
        }
    RenderTexture* t = render_asset::create<RenderTexture>("RenderTexture.getTemporary", width,
                                                           height, depth, format);
    if (!t) return nullptr;
    t->setName("TempBuffer " + std::to_string(s.temporaryTextures.size() + 1));
    t->temporary_ = true;
    t->inUse_ = true;
    // The pool's reference keeps the texture alive between uses, until the render system drops
    // idle entries after scenes unload.
    s.temporaryTextures.emplace_back(t);
    return t;
}

void RenderTexture::releaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    if (!texture->temporary_) {
        Debug::logWarning("RenderTexture.releaseTemporary: \"" + texture->name() +
                              "\" was not made by getTemporary",
                          texture);
        return;
    }
    // Only marks the texture as free; its buffers stay allocated for the next request.
    texture->inUse_ = false;
    // A returned texture must not stay the target, or later drawing would land in an image someone
    // else may have been given.
    if (RenderSystem::instance().activeTarget == texture)
        RenderSystem::instance().activeTarget = nullptr;
}

Color RenderTexture::pixel(int x, int y) {
    ensureCreated();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    return pixels_[size_t(y) * width_ + x];
}

void RenderTexture::setPixel(int x, int y, Color c) {
    ensureCreated();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Converted by the texture's format on writing, so `pixel` returns the stored value, which may
    // differ from `c`.
    pixels_[size_t(y) * width_ + x] = texture_format::store(format_, c);
}

float RenderTexture::depthAt(int x, int y) {
    ensureCreated();
    if (depthValues_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 1.0f;
    return depthValues_[size_t(y) * width_ + x];
}

void RenderTexture::clear(bool clearDepth, bool clearColor, Color color, float depthValue,
                          Rect area) {
    ensureCreated();
    int x0 = 0, y0 = 0, x1 = width_, y1 = height_;
    // Edges are rounded to whole pixels and clamped: on a 100 wide image, x from 90.4 to 120
    // clears columns 90 to 99. An area fully outside gives an empty range and clears nothing.
    if (area.width > 0.0f && area.height > 0.0f) {
        x0 = std::clamp(int(std::lround(area.xMin())), 0, width_);
        y0 = std::clamp(int(std::lround(area.yMin())), 0, height_);
        x1 = std::clamp(int(std::lround(area.xMax())), 0, width_);
        y1 = std::clamp(int(std::lround(area.yMax())), 0, height_);
    }
    Color stored = texture_format::store(format_, color);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            size_t i = size_t(y) * width_ + x;
            if (clearColor) pixels_[i] = stored;
            if (clearDepth && !depthValues_.empty()) depthValues_[i] = depthValue;
        }
}

void RenderTexture::copyFrom(RenderTexture& source) {
    ensureCreated();
    source.ensureCreated();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Samples at pixel centres: shrinking 4 columns to 2 reads columns 1 and 3. Depth
            // values are not copied.
            int sx = int((x + 0.5f) * source.width_ / width_);
            int sy = int((y + 0.5f) * source.height_ / height_);
            pixels_[size_t(y) * width_ + x] =
                texture_format::store(format_, source.pixels_[size_t(sy) * source.width_ + sx]);
        }
}

}  // namespace engine
