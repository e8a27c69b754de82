#include "engine/platform/videoSystem.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/videoPlayer.h"

namespace engine {

void VideoSystem::render() {
    const Clock& clock = Engine::current()->clock();
    // Callbacks may enable, disable or destroy players: walk a copy and skip any that left.
    const std::vector<VideoPlayer*> players = players_;
    for (VideoPlayer* p : players) {
        if (std::find(players_.begin(), players_.end(), p) == players_.end()) continue;
        p->advance(clock.unscaledDeltaTime, clock.deltaTime, clock.unscaledDeltaTime);
    }
}

void VideoSystem::add(VideoPlayer& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end())
        players_.push_back(&player);
}

void VideoSystem::remove(VideoPlayer& player) {
    std::erase(players_, &player);
}

}  // namespace engine
