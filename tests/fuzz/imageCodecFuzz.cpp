// Fuzz target for image decoding: any bytes decode to an image within the size budget or are
// refused with a reason.
#include "engine/render/imageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::image_codec::Image image;
    std::string error;
    if (engine::image_codec::decode({data, size}, image, error)) {
        if (image.width <= 0 || image.height <= 0 ||
            image.rgba.size() != std::size_t(image.width) * image.height * 4)
            __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
