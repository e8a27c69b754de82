#include "engine/render/imageCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/render/jpegDcRange.h"
#include "engine/render/jpegStructure.h"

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

bool isPNG(std::span<const std::uint8_t> b) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= 8 && std::equal(signature, signature + 8, b.begin());
}

bool isJPEG(std::span<const std::uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Two faults of the decoder are refused before it runs: it copies an empty first image-data
// chunk into a buffer it has not allocated yet (a null pointer), and it grows its buffer to a
// chunk's declared length before reading it (gigabytes for a few bytes). No encoder writes
// either: every chunk must fit in the file, and the first image-data chunk must hold data.
bool pngChunksSound(std::span<const std::uint8_t> b, std::string& error) {
    std::size_t at = 8;
    bool seenData = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t length = std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                                     std::uint32_t(b[at + 2]) << 8 | b[at + 3];
        const auto type = [&](const char* name) { return std::equal(name, name + 4, &b[at + 4]); };
        if (type("IEND")) return true;
        if (length > b.size() - at - 8) {
            error = "Corrupt PNG: a chunk is longer than the file";
            return false;
        }
        if (type("IDAT")) {
            if (length == 0 && !seenData) {
                error = "Corrupt PNG: empty image data";
                return false;
            }
            seenData = true;
        }
        at += 12 + std::size_t(length);
    }
    return true;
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

bool checkHeader(std::span<const std::uint8_t> head, std::string& error, std::int64_t maxPixels) {
    if (head.empty()) {
        error = "no data";
        return false;
    }
    if (!isPNG(head) && !isJPEG(head)) {
        error = "not a PNG or JPEG image";
        return false;
    }
    head = head.first(std::min(head.size(), headerBytes));
    // Read here rather than by the decoder, which builds the Huffman tables it meets on the way
    // to a JPEG's frame header, and so must not see a file before its structure is checked.
    int w = 0, h = 0;
    if (isPNG(head)) {
        const auto word = [&](std::size_t at) {
            return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
                   std::uint32_t(head[at + 2]) << 8 | head[at + 3];
        };
        if (head.size() < 24 || !std::equal(head.begin() + 12, head.begin() + 16, "IHDR")) {
            error = "Corrupt PNG: the first chunk is not the header";
            return false;
        }
        if (word(16) > std::uint32_t(maxImageSide) || word(20) > std::uint32_t(maxImageSide)) {
            error = "the image is " + std::to_string(word(16)) + " x " + std::to_string(word(20)) +
                    " pixels, more than an image may have";
            return false;
        }
        w = int(word(16));
        h = int(word(20));
    } else if (!jpegFrameSize(head, w, h, error)) {
        return false;
    }
    if (w <= 0 || h <= 0) {
        error = "the image has no pixels";
        return false;
    }
    if (w > maxImageSide || h > maxImageSide ||
        std::int64_t(w) * h > std::min(maxPixels, maxImagePixels)) {
        error = "the image is " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels, more than an image may have";
        return false;
    }
    return true;
}

bool decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error,
            std::int64_t maxPixels) {
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
        error = "data too large";
        return false;
    }
    if (isJPEG(bytes) && !jpegStructureSound(bytes, error)) return false;
    if (isPNG(bytes) && !pngChunksSound(bytes, error)) return false;
    if (!checkHeader(bytes, error, maxPixels)) return false;
    // The DC walk visits every block of the frame: only a frame within the budget is walked.
    if (isJPEG(bytes) && !jpegDcValuesFit(bytes, error)) return false;
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n)) {
        const char* reason = stbi_failure_reason();
        error = reason && *reason ? reason : "unreadable image";
        return false;
    }
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
    if (data && (w <= 0 || h <= 0)) {
        stbi_image_free(data);
        error = "the image has no pixels";
        return false;
    }
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = reason && *reason ? reason : "unreadable image";
        return false;
    }
    out.width = w;
    out.height = h;
    out.channels = n;
    out.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

void scaleDownToFit(Image& image, int maxWidth, int maxHeight) {
    maxWidth = std::max(1, maxWidth);
    maxHeight = std::max(1, maxHeight);
    if (image.width <= maxWidth && image.height <= maxHeight) return;
    // The side that must shrink most decides the scale; the other follows, rounded.
    const double scale = std::min(double(maxWidth) / image.width, double(maxHeight) / image.height);
    const int width = std::clamp(int(std::lround(image.width * scale)), 1, maxWidth);
    const int height = std::clamp(int(std::lround(image.height * scale)), 1, maxHeight);
    std::vector<std::uint8_t> scaled(std::size_t(width) * height * 4);
    // Each target pixel averages the source block between its edges: every source pixel is
    // read once, whatever the scale.
    const auto edge = [](int i, int from, int to) { return int(std::int64_t(i) * from / to); };
    for (int y = 0; y < height; ++y) {
        const int y0 = edge(y, image.height, height), y1 = edge(y + 1, image.height, height);
        for (int x = 0; x < width; ++x) {
            const int x0 = edge(x, image.width, width), x1 = edge(x + 1, image.width, width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row = &image.rgba[(std::size_t(sy) * image.width + x0) * 4];
                for (int sx = x0; sx < x1; ++sx, row += 4)
                    for (int c = 0; c < 4; ++c) sum[c] += row[c];
            }
            const std::uint64_t count = std::uint64_t(y1 - y0) * (x1 - x0);
            std::uint8_t* out = &scaled[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) out[c] = std::uint8_t((sum[c] + count / 2) / count);
        }
    }
    image.width = width;
    image.height = height;
    image.rgba = std::move(scaled);
}

}  // namespace engine::image_codec
