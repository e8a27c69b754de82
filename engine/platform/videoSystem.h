// Advances every enabled video player once per frame in the `render` hook (frame step 8), so
// callbacks raised by time (prepared, started, loop point) run on the main thread at a fixed
// point of the frame.
#pragma once

#include <vector>

#include "engine/core/engineSystem.h"

namespace engine {

class VideoPlayer;

class VideoSystem : public EngineSystem {
  public:
    void render() override;
    int order() const override { return 110; }

    void add(VideoPlayer& player);
    void remove(VideoPlayer& player);

  private:
    std::vector<VideoPlayer*> players_;
};

}  // namespace engine
