/*
 * Keeps a texture's pixels in memory as one array of colours, bottom row first, and serves reads,
 * writes, copies from a render target and PNG or JPEG conversion from it. Written colours pass
 * through texture_format::store with the current format. Methods that touch existing pixels ask
 * checkReadable first, since apply can release the array; reinitialize and the image loaders fill
 * it anew and make the texture readable again. Plain pixel writes leave applyCount_ as it is;
 * apply raises it, and a successful image load ends with apply.
 */
#include "engine/render/texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/imageCodec.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"

namespace engine {
namespace {

// Counts the halvings of the longer side down to 1, plus the full-size level: 256x64 gives 9, and
// 5x3 gives 3 (5, 2, 1).
int mipCount(int w, int h, bool chain) {
    if (!chain) return 1;
    int n = 1;
    for (int s = std::max(w, h); s > 1; s /= 2) ++n;
    return n;
}

// Maps any texel index into 0 to size - 1; size must be at least 1.
int wrap(int i, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat:
            // The % of a negative number is zero or negative in C++, hence the added size: with
            // size 4, -1 becomes 3.
            return ((i % size) + size) % size;
        case TextureWrapMode::Mirror: {
            // One period is the row followed by its reverse. With size 4, index 4 gives 3, index 7
            // gives 0, and -1 wraps to 7 and also gives 0.
            int period = size * 2;
            int m = ((i % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce:
            // Reflects once around the left edge, then clamps: with size 4, -1 gives 0, -3 gives 2
            // and -9 stops at 3.
            i = i < 0 ? -i - 1 : i;
            return std::min(i, size - 1);
        case TextureWrapMode::Clamp:
            return std::clamp(i, 0, size - 1);
    }
    return std::clamp(i, 0, size - 1);
}

std::uint8_t toByte(float v) {
    // Rounds to nearest after clamping, so 0.5 (127.5) becomes 128, and values above 1 become 255
    // instead of wrapping round.
    return std::uint8_t(std::lround(Mathf::clamp01(v) * 255.0f));
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : format_(format) {
    if (width < 1 || height < 1) {
        Debug::logWarning("Texture2D: size " + std::to_string(width) + "x" +
                          std::to_string(height) + " is not valid; using at least 1x1");
    }
    // An invalid size is raised, not refused: 0x16 becomes 1x16. reinitialize differs in that it
    // refuses such a size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    mipmapCount_ = mipCount(width_, height_, mipChain);
    const float g = 205.0f / 255.0f;
    // The fill colour is converted once and the result repeated for the whole array.
    pixels_.assign(size_t(width_) * height_, texture_format::store(format_, Color(g, g, g, g)));
}

// The caller passes its own name for the warning and must stop on false, because the pixel array
// is empty by then.
bool Texture2D::checkReadable(const char* what) const {
    if (readable_) return true;
    Debug::logWarning("Texture2D." + std::string(what) + ": texture \"" + name() +
                          "\" is not readable (its pixels were released by apply)",
                      this);
    return false;
}

Color Texture2D::getPixel(int x, int y) const {
    if (!checkReadable("getPixel")) return Color(0, 0, 0, 0);
    if (pixels_.empty()) return Color(0, 0, 0, 0);  // a texture without pixels has none to wrap to
    // Coordinates outside the texture follow wrapMode, whereas setPixel silently ignores them.
    return pixels_[index(wrap(x, width_, wrapMode), wrap(y, height_, wrapMode))];
}

Color Texture2D::getPixelBilinear(float u, float v) const {
    if (!checkReadable("getPixelBilinear")) return Color(0, 0, 0, 0);
    if (pixels_.empty()) return Color(0, 0, 0, 0);
    // Texel centres lie at half positions, hence the 0.5. With width 4, u 0.5 gives x 1.5, an
    // equal mix of columns 1 and 2.
    float x = u * width_ - 0.5f, y = v * height_ - 0.5f;
    // Needs floor, since a plain cast rounds toward zero: u 0 gives x -0.5, so x0 must be -1 and
    // fx 0.5. Column -1 then goes through wrap, which gives the last column for Repeat and column
    // 0 for Clamp.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) {
        return pixels_[index(wrap(px, width_, wrapMode), wrap(py, height_, wrapMode))];
    };
    Color bottom = Color::lerpUnclamped(at(x0, y0), at(x0 + 1, y0), fx);
    Color top = Color::lerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Color::lerpUnclamped(bottom, top, fy);
}

void Texture2D::setPixel(int x, int y, Color c) {
    if (!checkReadable("setPixel")) return;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[index(x, y)] = texture_format::store(format_, c);
}

std::vector<Color> Texture2D::getPixels() const {
    if (!checkReadable("getPixels")) return {};
    return pixels_;
}

std::vector<Color> Texture2D::getPixels(int x, int y, int w, int h) const {
    if (!checkReadable("getPixels")) return {};
    // The block must fit entirely; unlike single reads it is neither wrapped nor cut. An empty
    // block inside the texture gives an empty result.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
        Debug::logWarning("Texture2D.getPixels: block outside the texture", this);
        return {};
    }
    std::vector<Color> out;
    out.reserve(size_t(w) * h);
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) out.push_back(pixels_[index(col, row)]);
    return out;
}

std::vector<Color32> Texture2D::getPixels32() const {
    std::vector<Color32> out;
    if (!checkReadable("getPixels32")) return out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) out.push_back(Color32::fromColor(c));
    return out;
}

void Texture2D::setPixels(std::span<const Color> colors) {
    setPixels(0, 0, width_, height_, colors);
}

void Texture2D::setPixels(int x, int y, int w, int h, std::span<const Color> colors) {
    if (!checkReadable("setPixels")) return;
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
        Debug::logWarning("Texture2D.setPixels: block outside the texture", this);
        return;
    }
    // The count must match exactly, and it is checked before the first write, so a refused call
    // changes no pixel.
    if (colors.size() != size_t(w) * size_t(h)) {
        Debug::logWarning("Texture2D.setPixels: " + std::to_string(colors.size()) +
                              " colours for a block of " + std::to_string(w * h) + " pixels",
                          this);
        return;
    }
    size_t i = 0;
    // Colours are taken row by row from the block's lowest row, left to right, the same order
    // getPixels returns.
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            pixels_[index(col, row)] = texture_format::store(format_, colors[i++]);
}

void Texture2D::setPixels32(std::span<const Color32> colors) {
    std::vector<Color> c;
    c.reserve(colors.size());
    for (const Color32& k : colors) c.push_back(k.toColor());
    // The whole-texture overload checks the count and readability, so a refused call still pays
    // for the conversion.
    setPixels(c);
}

void Texture2D::apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (!readable_) {
        // Called for its warning only; a texture already released does not raise applyCount_.
        checkReadable("apply");
        return;
    }
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        pixels_.clear();
        // clear alone keeps the capacity, so this asks for the memory to be given back. Size and
        // format remain known.
        pixels_.shrink_to_fit();
    }
}

bool Texture2D::reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    if (width < 1 || height < 1) {
        Debug::logWarning("Texture2D.reinitialize: size " + std::to_string(width) + "x" +
                              std::to_string(height) + " refused",
                          this);
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    mipmapCount_ = mipCount(width, height, mipChain);
    // Brings a released texture back into use; the old pixels are not kept, even when the size is
    // the same.
    readable_ = true;
    pixels_.assign(size_t(width) * height, texture_format::store(format, Color(0, 0, 0, 0)));
    return true;
}

void Texture2D::readPixels(Rect source, int destX, int destY, bool recalculateMipmaps) {
    if (!checkReadable("readPixels")) return;
    RenderSystem& system = RenderSystem::instance();
    // Reads from the active render target, or from the screen's target when none is active.
    RenderTexture& from = system.activeTarget ? *system.activeTarget : system.screenTarget();
    // The corner is rounded down and the size to nearest. A size that rounds to 0 or below copies
    // nothing.
    int sx = int(std::floor(source.x)), sy = int(std::floor(source.y));
    int sw = int(std::lround(source.width)), sh = int(std::lround(source.height));
    bool clipped = false;
    for (int row = 0; row < sh; ++row)
        for (int col = 0; col < sw; ++col) {
            int fx = sx + col, fy = sy + row, tx = destX + col, ty = destY + row;
            // Tested per pixel, so the part that fits is still copied: a source 4 wide from x -1
            // to destX 0 skips column 0 and fills columns 1 to 3 from source columns 0 to 2. The
            // flag leads to a single warning after the loop.
            if (fx < 0 || fy < 0 || fx >= from.width() || fy >= from.height() || tx < 0 || ty < 0 ||
                tx >= width_ || ty >= height_) {
                clipped = true;
                continue;
            }
            pixels_[index(tx, ty)] = texture_format::store(format_, from.pixel(fx, fy));
        }
    if (clipped)
        Debug::logWarning(
            "Texture2D.readPixels: the rectangle reaches outside the source or "
            "this texture; that part was skipped",
            this);
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
    if (!checkReadable("encodeToPNG")) return {};
    // One channel for Alpha8 and R8, three for RGB24, four for the remaining formats. The single
    // channel carries alpha for Alpha8 and red for R8.
    int channels = format_ == TextureFormat::RGB24                                      ? 3
                   : (format_ == TextureFormat::Alpha8 || format_ == TextureFormat::R8) ? 1
                                                                                        : 4;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * channels);
    // Files list the top row first; the texture keeps the bottom row first.
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x) {
            const Color& c = pixels_[index(x, y)];
            if (channels == 1) {
                bytes.push_back(toByte(format_ == TextureFormat::Alpha8 ? c.a : c.r));
                continue;
            }
            bytes.push_back(toByte(c.r));
            bytes.push_back(toByte(c.g));
            bytes.push_back(toByte(c.b));
            if (channels == 4) bytes.push_back(toByte(c.a));
        }
    return image_codec::encodePNG(width_, height_, channels, bytes);
}

std::vector<std::uint8_t> Texture2D::encodeToJPG(int quality) const {
    if (!checkReadable("encodeToJPG")) return {};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 3);
    // Flips the rows as encodeToPNG does. Three channels are written whatever the format, so alpha
    // is dropped.
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x) {
            const Color& c = pixels_[index(x, y)];
            bytes.push_back(toByte(c.r));
            bytes.push_back(toByte(c.g));
            bytes.push_back(toByte(c.b));
        }
    return image_codec::encodeJPG(width_, height_, 3, bytes, quality);
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes, bool markNonReadable) {
    image_codec::Image image;
    std::string error;
    // Decodes into a local image first, so a failure leaves the texture's size, format and pixels
    // untouched.
    if (!image_codec::decode(bytes, image, error, image_codec::maxPicturePixels)) {
        Debug::logWarning("Texture2D.loadImage: the data is not a readable PNG or JPEG image (" +
                              error + "); the texture is unchanged",
                          this);
        return false;
    }
    takeImage(image, markNonReadable);
    return true;
}

bool Texture2D::loadPicture(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                            std::string_view source) {
    image_codec::Image image;
    std::string error;
    if (!image_codec::decode(bytes, image, error, image_codec::maxPicturePixels)) {
        Debug::logWarning("Texture2D.loadPicture: '" + std::string(source) +
                              "' is not a readable PNG or JPEG image (" + error +
                              "); the texture is unchanged",
                          this);
        return false;
    }
    // Scaled before it is taken over, so the texture gets the reduced size at once. It stays
    // readable, and source serves only to name the picture in the warning.
    image_codec::scaleDownToFit(image, maxWidth, maxHeight);
    takeImage(image, false);
    return true;
}

void Texture2D::takeImage(const image_codec::Image& image, bool markNonReadable) {
    // Two channels are grey with alpha and four are colour with alpha; the format keeps alpha just
    // for these.
    bool alpha = image.channels == 2 || image.channels == 4;
    width_ = image.width;
    height_ = image.height;
    format_ = alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    // A texture that had more than one level gets a full chain for the new size; one with a single
    // level stays at one.
    mipmapCount_ = mipCount(width_, height_, mipmapCount_ > 1);
    // Must be set before apply below, which returns early on an unreadable texture. It also lets a
    // released texture take a new image.
    readable_ = true;
    pixels_.assign(size_t(width_) * height_, Color());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The decoded data has 4 bytes per pixel whatever the channel count, top row first.
            // With height 4, y 0 reads file row 3.
            const std::uint8_t* p = &image.rgba[(size_t(height_ - 1 - y) * width_ + x) * 4];
            pixels_[index(x, y)] =
                texture_format::store(format_, Color32(p[0], p[1], p[2], p[3]).toColor());
        }
    apply(true, markNonReadable);
}

}  // namespace engine
