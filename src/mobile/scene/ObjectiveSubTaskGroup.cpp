/*
 * Counts distinct ids and finishes once as many as `subObjectives` holds have come in; repeated
 * ids are ignored.
 */
#include "src/mobile/scene/ObjectiveSubTaskGroup.h"

#include "engine/audio/audioSource.h"

void ObjectiveSubTaskGroup::AddSubObjective(const std::string& id) {
    if (finished || !completed.insert(id).second) return;
    ++completedCount;
    if (completedCount < static_cast<int32_t>(subObjectives.size())) return;
    // Set before the event, so a listener that adds another id returns at once.
    finished = true;
    if (useSoundOnObjectiveComplete && audioSource && soundOnObjectiveComplete)
        audioSource->playOneShot(soundOnObjectiveComplete.get());
    onAllSubObjectivesCompleted.invoke();
}
