// Decodes sound files into clips through libsndfile (WAV, OGG/Vorbis, FLAC and the other
// formats it knows; the format is read from the file's content, not its extension).
//
// Failures never throw: a missing, unreadable or corrupt file gives a warning naming the file and
// the reason, and a null clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class AudioClip;

// An asynchronous load: finished on the main thread at the start of the frame after the request
// (so a timed task can wait until `isDone()`), with the clip or an error.
class AudioClipRequest {
  public:
    bool isDone() const { return done_; }
    // The clip once done; null on failure.
    AudioClip* clip() const { return clip_.get(); }
    // Empty on success.
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }

  private:
    friend class AudioClipLoader;
    friend class AudioSystem;
    void finish();

    std::string url_;
    bool done_ = false;
    Ref<AudioClip> clip_;
    std::string error_;
};

class AudioClipLoader {
  public:
    // Decodes a file; the clip is named after the file without its folder and extension.
    static AudioClip* load(const std::string& path);
    // Same, reporting the reason in `error` instead of logging it when `error` is given.
    static AudioClip* load(const std::string& path, std::string* error);

    // A local file named by URL: "file://" + path (percent escapes such as %20 are decoded), or a
    // plain path. Other schemes (http, https, ...) are refused with a warning: the game only
    // loads sounds that are on the device.
    static AudioClip* loadFromUrl(std::string_view url);
    // The asynchronous form of loadFromUrl; completed by the audio system next frame.
    static std::shared_ptr<AudioClipRequest> requestFromUrl(std::string_view url);

    // The file path for a URL, or false with the reason.
    static bool pathFromUrl(std::string_view url, std::string& path, std::string& reason);
};

}  // namespace engine
