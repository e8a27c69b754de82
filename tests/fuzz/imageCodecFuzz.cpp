// Fuzz target for image decoding: any bytes decode to an image within the size budget or are
// refused with a reason; a picture of the player's is refused past its own, smaller budget, and
// a decoded image scales down to a thumbnail's size.
#include "engine/render/imageCodec.h"

namespace {

bool sound(const engine::image_codec::Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == std::size_t(image.width) * image.height * 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::image_codec;
    Image image;
    std::string error;
    if (!decode({data, size}, image, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!sound(image)) __builtin_trap();
    Image picture;
    const bool fits = std::int64_t(image.width) * image.height <= maxPicturePixels;
    if (decode({data, size}, picture, error, maxPicturePixels) != fits) __builtin_trap();
    scaleDownToFit(image, 320, 180);
    if (!sound(image) || image.width > 320 || image.height > 180) __builtin_trap();
    return 0;
}
