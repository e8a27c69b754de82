// A group of sub-objectives that completes once enough distinct ids have been reported: as many
// as `subObjectives` lists (the ids themselves are not compared with the list). Completing plays
// the sound once and invokes `onAllSubObjectivesCompleted`; the group then stays finished.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ObjectiveSubTaskGroup : public engine::Behaviour {
  public:
    std::vector<std::string> subObjectives;
    Event<> onAllSubObjectivesCompleted;
    bool useSoundOnObjectiveComplete = false;
    Ref<engine::AudioSource> audioSource;
    Ref<engine::AudioClip> soundOnObjectiveComplete;

    std::set<std::string> completed;
    int32_t completedCount = 0;
    bool finished = false;

    void AddSubObjective(const std::string& id);
};
