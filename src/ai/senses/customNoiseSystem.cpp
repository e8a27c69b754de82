/*
 * Selects a noise state by name and plays it out at one point: a detection signal, a ring and a
 * callback, in that order. setNoiseState stores the index in currentNoiseState and calls
 * activateNoise, which can also be called on its own to repeat the current state.
 */
#include "src/ai/senses/customNoiseSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"

const engine::MessageTable* customNoiseSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setNoiseState", &customNoiseSystem::setNoiseState)
            .add("activateNoise", &customNoiseSystem::activateNoise);
    return &table;
}

void customNoiseSystem::start() {
    if (!noiseOriginTransform) noiseOriginTransform = &transform();
}

void customNoiseSystem::setNoiseState(const std::string& stateName) {
    for (std::size_t i = 0; i < noiseStateInfoList.size(); ++i) {
        const noiseStateInfo& state = noiseStateInfoList[i];
        // There is no break after a match: if two enabled states share a name, both are activated
        // in list order and the later index stays current.
        if (!state.stateEnabled || state.Name != stateName) continue;
        currentNoiseState = static_cast<int>(i);
        activateNoise();
    }
}

noiseMeshSystem* customNoiseSystem::getNoiseMeshManager() {
    if (noiseMeshManager) return noiseMeshManager.get();
    noiseMeshSystem* manager = findOrCreateMainManager<noiseMeshSystem>(mainNoiseMeshManagerName);
    noiseMeshManager = manager;
    return manager;
}

void customNoiseSystem::activateNoise() {
    // The default index of -1 and an index past the end of a shortened list both stop here, before
    // the list is read.
    if (currentNoiseState < 0 || currentNoiseState >= static_cast<int>(noiseStateInfoList.size()))
        return;
    noiseStateInfo& state = noiseStateInfoList[static_cast<std::size_t>(currentNoiseState)];
    if (!state.stateEnabled || !state.useNoise) return;
    const Vector3 origin =
        noiseOriginTransform ? noiseOriginTransform->position() : transform().position();
    if (state.useNoiseDetection)
        applyDamage::sendNoiseSignal(state.noiseRadius, origin, state.noiseDetectionLayer,
                                     state.noiseDecibels, state.forceNoiseDetection,
                                     state.showNoiseDetectionGizmo, state.noiseID);
    // The ring is raised by one up vector above the origin, while the detection signal keeps the
    // origin itself.
    if (useNoiseMesh)
        if (noiseMeshSystem* rings = getNoiseMeshManager())
            rings->addNoiseMesh(state.noiseRadius, origin + Vector3::up(), state.noiseExpandSpeed);
    if (state.useNoiseEvent) state.noiseEvent.invoke();
}
