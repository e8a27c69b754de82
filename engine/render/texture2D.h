// An image in memory: pixels kept as data (row 0 at the bottom, as texture coordinates run),
// read and written by the game, filled from a render target, encoded to and decoded from PNG and
// JPEG (through stb). `apply` is the upload point: a display backend uploads there; headless it
// counts uploads and can drop the readable copy as a real upload would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/render/textureFormat.h"

namespace engine {

namespace image_codec {
struct Image;
}

class Texture2D : public Texture {
  public:
    // A new texture is filled with grey 205/255 in every channel (alpha too), so regions the
    // game never wrote stay visible. Sizes below 1 become 1 with a warning.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true);
    Texture2D(const Texture2D& other) = default;

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmapCount_; }
    bool isReadable() const { return readable_; }
    // Times `apply` ran (a display backend uploads there).
    int applyCount() const { return applyCount_; }

    // Pixel access; coordinates outside the image are clamped or repeated by the wrap mode.
    Color getPixel(int x, int y) const;
    Color getPixelBilinear(float u, float v) const;
    // Writes are stored as the format holds them; outside the image nothing is written.
    void setPixel(int x, int y, Color c);
    // Row by row from the bottom left.
    std::vector<Color> getPixels() const;
    std::vector<Color> getPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> getPixels32() const;
    // The whole image; a count different from width * height is refused with a warning.
    void setPixels(std::span<const Color> colors);
    void setPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void setPixels32(std::span<const Color32> colors);

    void apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size and format; the pixels are cleared to transparent black.
    bool reinitialize(int width, int height, TextureFormat format, bool mipChain);

    // Copies `source` of the active render target (a render texture, or the screen when none is
    // active) to (destX, destY). The part outside either image is skipped with a warning.
    void readPixels(Rect source, int destX, int destY, bool recalculateMipmaps = true);

    // PNG bytes, top row first (rows flipped from the texture's bottom-up order). RGB24 gives
    // 8-bit RGB, Alpha8/R8 greyscale, the others 8-bit RGBA.
    std::vector<std::uint8_t> encodeToPNG() const;
    // JPEG bytes, quality 1..100.
    std::vector<std::uint8_t> encodeToJPG(int quality = 75) const;
    // Decodes PNG or JPEG bytes; the texture takes the image's size, RGBA32 when the image has
    // alpha and RGB24 when not. Bytes that are not a readable image, or one of more than
    // image_codec::maxPicturePixels (refused from its header: a texture keeps 16 bytes a pixel,
    // so a small file of a huge picture would take gigabytes), leave the texture as it was,
    // with a warning, and give false.
    bool loadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false);
    // As loadImage, for a picture from a folder of the player's that the game shows at most
    // `maxWidth` x `maxHeight`: one larger is scaled down to fit (its proportions kept), so the
    // texture holds no more than is shown; one of more than image_codec::maxPicturePixels is
    // refused from its header before anything is decoded. `source` (the file) is named in the
    // warning.
    bool loadPicture(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                     std::string_view source);
    // As loadPicture, for the picture file at `path`: its first bytes are read and its header
    // checked before the rest, so a file that is not a picture, holds one of too many pixels or
    // is larger than maxPictureFileBytes is refused (with the warning) unread.
    static constexpr std::size_t maxPictureFileBytes = std::size_t{64} << 20;
    bool loadPictureFile(const std::string& path, int maxWidth, int maxHeight);

  private:
    bool checkReadable(const char* what) const;
    void takeImage(const image_codec::Image& image, bool markNonReadable);
    int index(int x, int y) const { return y * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    int mipmapCount_ = 1;
    bool readable_ = true;
    int applyCount_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
