// PNG and JPEG through stb, on 8-bit interleaved pixels with the top row first (file order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::image_codec {

struct Image {
    int width = 0;
    int height = 0;
    int channels = 0;                // channels in the file (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA)
    std::vector<std::uint8_t> rgba;  // always 4 channels, top row first
};

// Empty on failure.
std::vector<std::uint8_t> encodePNG(int width, int height, int channels,
                                    std::span<const std::uint8_t> pixels);
std::vector<std::uint8_t> encodeJPG(int width, int height, int channels,
                                    std::span<const std::uint8_t> pixels, int quality);
// Largest image decoded: 8192 pixels a side and 16 M pixels in all (64 MB as RGBA).
constexpr int maxImageSide = 8192;
constexpr std::int64_t maxImagePixels = std::int64_t{1} << 24;
// Largest picture from a folder of the player's (captures, slot screenshots) decoded, 32 MB as
// RGBA for a moment: a 4K screen's picture (3840 x 2160) fits.
constexpr std::int64_t maxPicturePixels = std::int64_t{1} << 23;

// The first bytes of a file that hold a picture's header, as far as any encoder puts it: a PNG's
// size is in its first chunk, a JPEG's after its application segments (a camera's thumbnail
// among them, at most 64 KB each).
constexpr std::size_t headerBytes = 256 * 1024;

// From the first bytes of a PNG or JPEG file (`headerBytes` of them, or the whole file when it
// is shorter): false with a reason when they are not one, or give it no pixels or more than
// the size above or `maxPixels` pixels. Nothing is decoded.
bool checkHeader(std::span<const std::uint8_t> head, std::string& error,
                 std::int64_t maxPixels = maxImagePixels);

// False with a reason when the bytes are not a readable PNG or JPEG, or exceed the size above
// or `maxPixels` pixels. Sizes are checked from the header before anything is decoded.
bool decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error,
            std::int64_t maxPixels = maxImagePixels);

// `image` scaled down, its proportions kept, to fit within `maxWidth` x `maxHeight` (each pixel
// the average of the pixels it covers); an image that fits already is left as it is.
void scaleDownToFit(Image& image, int maxWidth, int maxHeight);

}  // namespace engine::image_codec
