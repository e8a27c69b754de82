// A video asset as the player needs it: length, frame rate, size and its audio track count. The
// platform does not decode pictures; the player keeps time and frames exactly from these facts.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class VideoClip : public Object {
  public:
    VideoClip(std::string name, double length, double frameRate, int width, int height);

    // An engine-owned clip; a non-positive length or frame rate is refused with a warning.
    static VideoClip* create(const std::string& name, double lengthSeconds, double frameRate = 30,
                             int width = 1280, int height = 720);

    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    // Frames in the clip: length × frame rate, rounded to the nearest whole frame.
    long frameCount() const;
    int width() const { return width_; }
    int height() const { return height_; }
    int audioTrackCount = 1;
    std::string originalPath;

  private:
    double length_;
    double frameRate_;
    int width_;
    int height_;
};

}  // namespace engine
