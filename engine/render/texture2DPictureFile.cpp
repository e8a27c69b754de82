// Texture2D::loadPictureFile: a picture file read only once its header has passed.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/debug.h"
#include "engine/render/imageCodec.h"
#include "engine/render/texture2D.h"

namespace engine {

// Checks run from cheapest to dearest: file size, then header, then the full read and decode. The
// path serves as the `source` named in loadPicture's warnings.
bool Texture2D::loadPictureFile(const std::string& path, int maxWidth, int maxHeight) {
    const auto refuse = [&](const std::string& reason) {
        Debug::logWarning("Texture2D.loadPicture: '" + path +
                              "' is not a readable PNG or JPEG image (" + reason +
                              "); the texture is unchanged",
                          this);
        return false;
    };
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return refuse("the file cannot be read: " + ec.message());
    // The limit is inclusive: a file of exactly 64 << 20 = 67108864 bytes still passes.
    if (size > maxPictureFileBytes)
        return refuse("the file is " + std::to_string(size) +
                      " bytes, more than a picture the game shows");
    std::ifstream in(path, std::ios::binary);
    // read() sets the fail state when fewer bytes arrive than were asked for, so a short read
    // counts as a failure.
    const auto readInto = [&in](std::span<std::uint8_t> to) {
        return static_cast<bool>(
            in.read(reinterpret_cast<char*>(to.data()), static_cast<std::streamsize>(to.size())));
    };
    // Capped at the file's own size, since asking a short file for the full headerBytes would fail
    // the read.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uintmax_t>(size, image_codec::headerBytes)));
    if (!in || !readInto(bytes)) return refuse("the file cannot be read");
    std::string error;
    if (!image_codec::checkHeader(bytes, error, image_codec::maxPicturePixels))
        return refuse(error);
    // The header passed: the rest of the file follows.
    const std::size_t head = bytes.size();
    // Growing the vector keeps the head, and the stream already stands just past it, so the tail
    // lands right behind. For a file no longer than headerBytes the tail is empty and the read of
    // zero bytes succeeds.
    bytes.resize(static_cast<std::size_t>(size));
    if (!readInto(std::span(bytes).subspan(head))) return refuse("the file cannot be read");
    return loadPicture(bytes, maxWidth, maxHeight, path);
}

}  // namespace engine
