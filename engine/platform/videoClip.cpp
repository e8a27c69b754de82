/*
 * Describes a video by length, frame rate and size, without any picture data. create checks the
 * numbers and hands the clip to the current engine as an asset.
 */
#include "engine/platform/videoClip.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

VideoClip::VideoClip(std::string name, double length, double frameRate, int width, int height)
    : Object(std::move(name)),
      length_(length),
      frameRate_(frameRate),
      width_(width),
      height_(height) {}

VideoClip* VideoClip::create(const std::string& name, double lengthSeconds, double frameRate,
                             int width, int height) {
    // Written as a negated "greater than" so that NaN fails too; infinity needs its own test.
    if (!(lengthSeconds > 0) || !(frameRate > 0) || !std::isfinite(lengthSeconds) ||
        !std::isfinite(frameRate)) {
        Debug::logWarning("VideoClip::create: '" + name +
                          "' needs a positive length and frame rate");
        return nullptr;
    }
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    // Negative dimensions become 0 instead of failing the clip.
    return &engine->createAsset<VideoClip>(name, lengthSeconds, frameRate, width < 0 ? 0 : width,
                                           height < 0 ? 0 : height);
}

long VideoClip::frameCount() const {
    // Rounds to the nearest frame: 2.5 s at 29.97 is 74.925, so 75.
    return std::lround(length_ * frameRate_);
}

}  // namespace engine
