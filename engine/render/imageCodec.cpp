#include "engine/render/imageCodec.h"

#include <limits>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine::image_codec {
namespace {

void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

bool valid(int width, int height, int channels, size_t count) {
    return width > 0 && height > 0 && channels >= 1 && channels <= 4 &&
           count == size_t(width) * size_t(height) * size_t(channels);
}

}  // namespace

std::vector<std::uint8_t> encodePNG(int width, int height, int channels,
                                    std::span<const std::uint8_t> pixels) {
    std::vector<std::uint8_t> out;
    if (!valid(width, height, channels, pixels.size())) return out;
    if (!stbi_write_png_to_func(&append, &out, width, height, channels, pixels.data(),
                                width * channels))
        out.clear();
    return out;
}

std::vector<std::uint8_t> encodeJPG(int width, int height, int channels,
                                    std::span<const std::uint8_t> pixels, int quality) {
    std::vector<std::uint8_t> out;
    if (!valid(width, height, channels, pixels.size())) return out;
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    if (!stbi_write_jpg_to_func(&append, &out, width, height, channels, pixels.data(), quality))
        out.clear();
    return out;
}

bool decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "no data";
        return false;
    }
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
        error = "data too large";
        return false;
    }
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unreadable image";
        return false;
    }
    out.width = w;
    out.height = h;
    out.channels = n;
    out.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine::image_codec
