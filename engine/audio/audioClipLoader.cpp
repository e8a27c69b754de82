/*
 * Loads sound files from paths or file URLs into engine-owned clips. A URL is first reduced to a
 * path by `pathFromUrl`; `load` then checks the file and its header, decodes it in blocks and
 * hands the samples to `AudioClip::create`. The asynchronous form puts a request in the audio
 * system's queue, and `finish` does the same work later and records the clip or the reason for
 * failure.
 */
#include "engine/audio/audioClipLoader.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSystem.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

// Longest clip we decode into memory: ten minutes of 48 kHz stereo. Longer files are music
// streams, which this layer does not stream; refusing keeps a bad file from exhausting memory.
constexpr sf_count_t kMaxSamples = 48000LL * 2 * 600;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Closes the handle on each return path of `load`, of which there are many once the file is open.
struct SndFile {
    SNDFILE* handle = nullptr;
    ~SndFile() {
        if (handle) sf_close(handle);
    }
};

}  // namespace

void AudioClipRequest::finish() {
    std::string reason;
    clip_ = nullptr;
    std::string path;
    if (!AudioClipLoader::pathFromUrl(url_, path, reason)) {
        error_ = reason;
    } else if (AudioClip* clip = AudioClipLoader::load(path, &reason)) {
        clip_ = clip;
    } else {
        error_ = reason;
    }
    // The `load` overload used above returns its reason instead of logging it, so the warning is
    // given here.
    if (!error_.empty()) Debug::logWarning("AudioClipLoader: " + error_);
    // Set on failure too, so that code waiting for `isDone` does not wait forever.
    done_ = true;
}

bool AudioClipLoader::pathFromUrl(std::string_view url, std::string& path, std::string& reason) {
    constexpr std::string_view fileScheme = "file://";
    if (url.empty()) {
        reason = "empty URL";
        return false;
    }
    if (url.substr(0, fileScheme.size()) == fileScheme) {
        std::string_view rest = url.substr(fileScheme.size());
        // "file://localhost/path" names the same file as "file:///path".
        if (rest.substr(0, 9) == "localhost") rest.remove_prefix(9);
        path.clear();
        for (size_t i = 0; i < rest.size(); ++i) {
            // Both digits must be present and valid: "%20" becomes 2 * 16 + 0 = 32, a space, while
            // "%4" at the end or "%zz" is kept as written.
            if (rest[i] == '%' && i + 2 < rest.size()) {
                const int hi = hexValue(rest[i + 1]);
                const int lo = hexValue(rest[i + 2]);
                if (hi >= 0 && lo >= 0) {
                    const char decoded = static_cast<char>(hi * 16 + lo);
                    // A NUL would cut the path short when it is passed to `sf_open` as a C string,
                    // so a different file could be opened than the one named.
                    if (decoded == '\0') {
                        reason = "URL '" + std::string(url) + "' holds an encoded NUL";
                        return false;
                    }
                    path += decoded;
                    i += 2;
                    continue;
                }
            }
            path += rest[i];
        }
        if (path.empty()) {
            reason = "URL '" + std::string(url) + "' names no file";
            return false;
        }
        return true;
    }
    const size_t colon = url.find("://");
    if (colon != std::string_view::npos) {
        reason = "refused URL '" + std::string(url) + "': only local files (file://) can be loaded";
        return false;
    }
    // A plain path is taken literally, without percent decoding, so a file name containing "%20"
    // keeps those characters.
    path = std::string(url);
    return true;
}

AudioClip* AudioClipLoader::load(const std::string& path) {
    std::string reason;
    AudioClip* clip = load(path, &reason);
    if (!clip) Debug::logWarning("AudioClipLoader: " + reason);
    return clip;
}

AudioClip* AudioClipLoader::load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> AudioClip* {
        if (error) *error = why;
        return nullptr;
    };
    // Passing an error code selects the overloads that report failure without throwing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return fail("cannot load '" + path + "': no such file");
    if (!std::filesystem::is_regular_file(path, ec))
        return fail("cannot load '" + path + "': not a regular file");

    SF_INFO info{};
    SndFile file;
    file.handle = sf_open(path.c_str(), SFM_READ, &info);
    // There is no handle to ask after a failed open, so libsndfile is asked for its last general
    // error with null.
    if (!file.handle) return fail("cannot load '" + path + "': " + sf_strerror(nullptr));
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0)
        return fail("cannot load '" + path + "': invalid format in the file header");
    // The format is checked before decoding: a header may claim anything.
    if (info.channels > AudioClip::maxChannels || info.samplerate > AudioClip::maxFrequency)
        return fail("cannot load '" + path + "': unsupported format (" +
                    std::to_string(info.channels) + " channels, " +
                    std::to_string(info.samplerate) + " Hz)");
    // Dividing the limit avoids overflow from multiplying an untrusted frame count. The limit of
    // 57,600,000 values allows 28,800,000 stereo frames; the channel count is known to be positive
    // here.
    if (info.frames > kMaxSamples / info.channels)
        return fail("cannot load '" + path + "': too long to decode into memory");
    if (info.frames == 0) return fail("cannot load '" + path + "': the file holds no samples");

    // The frame count of compressed files is the header's estimate: memory grows with what is
    // actually decoded, a block at a time, never to the claimed length up front.
    constexpr sf_count_t blockFrames = 1 << 16;
    std::vector<float> data;
    sf_count_t read = 0;
    while (read < info.frames) {
        // A file of 100,000 frames is read as 65,536 and then 34,464.
        const sf_count_t want = std::min(blockFrames, info.frames - read);
        data.resize(static_cast<size_t>((read + want) * info.channels));
        const sf_count_t got =
            sf_readf_float(file.handle, data.data() + read * info.channels, want);
        if (got <= 0) break;
        read += got;
        // A short read means the data ended before the header's count; what was decoded so far is
        // kept as the clip.
        if (got < want) break;
    }
    if (read <= 0) return fail("cannot load '" + path + "': " + sf_strerror(file.handle));
    // Cuts off the part of the last block that was not filled, so the clip does not end in added
    // silence.
    data.resize(static_cast<size_t>(read * info.channels));

    const std::string name = std::filesystem::path(path).stem().string();
    AudioClip* clip = AudioClip::create(name, data, info.channels, info.samplerate);
    if (!clip) return fail("cannot load '" + path + "': unsupported format");
    return clip;
}

AudioClip* AudioClipLoader::loadFromUrl(std::string_view url) {
    std::string path, reason;
    if (!pathFromUrl(url, path, reason)) {
        Debug::logWarning("AudioClipLoader: " + reason);
        return nullptr;
    }
    return load(path);
}

std::shared_ptr<AudioClipRequest> AudioClipLoader::requestFromUrl(std::string_view url) {
    auto request = std::make_shared<AudioClipRequest>();
    request->url_ = std::string(url);
    if (Engine* engine = Engine::current()) {
        engine->system<AudioSystem>().queueRequest(request);
    } else {
        // With no engine there is no queue to complete the request, so it is finished before it is
        // returned. It ends with an error, since `AudioClip::create` needs an engine to own the
        // clip.
        request->finish();
    }
    return request;
}

}  // namespace engine
