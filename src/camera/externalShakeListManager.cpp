/*
 * Registers itself as the scene's shake manager on awake and acts on head bobs by searching the
 * scene at each call, keeping no list of them. The shake list can be changed entry by entry and is
 * then handed out in a separate step, whereas playing by index sends one shake directly.
 */
#include "src/camera/externalShakeListManager.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "src/camera/headBob.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<externalShakeListManager> externalShakeListManager::_externalShakeListManagerInstance;

externalShakeListManager* externalShakeListManager::Instance() {
    return _externalShakeListManagerInstance.get();
}

void externalShakeListManager::getComponentInstance() {
    // The shared helper gets the static reference and this object's own flag, as both awake and
    // the message "getComponentInstance" can lead here.
    registerSceneManagerInstance(*this, _externalShakeListManagerInstance, instanceInitialized);
}

void externalShakeListManager::awake() {
    getComponentInstance();
}

void externalShakeListManager::setShakeInManagerList(const externalShakeInfoListElement& element,
                                                     int index) {
    if (index < 0 || static_cast<size_t>(index) >= externalShakeInfoList.size()) return;
    // Changes only the manager's entry; `udpateAllHeadbobShakeList` has to be called afterwards to
    // hand the list to the head bobs.
    externalShakeInfoList[static_cast<size_t>(index)] = element;
}

void externalShakeListManager::udpateAllHeadbobShakeList() {
    // Reaches the head bobs the search finds now; one created later needs another call.
    for (headBob* bob : engine::findObjectsOfType<headBob>())
        bob->updateExternalShakeInfoList(externalShakeInfoList);
    engine::Debug::log("All head bob in the scene have been updated with the current shake list");
}

void externalShakeListManager::setExternalShakeStateByIndex(int index, bool isFirstPerson) {
    if (index < 0 || static_cast<size_t>(index) >= externalShakeInfoList.size()) return;
    const externalShakeInfoListElement& entry = externalShakeInfoList[static_cast<size_t>(index)];
    const externalShakeInfo& shake =
        isFirstPerson ? entry.firstPersonDamageShake : entry.thirdPersonDamageShake;
    // The shake itself is passed, not its name or index, so the entry need not have been handed
    // out before.
    for (headBob* bob : engine::findObjectsOfType<headBob>()) bob->setExternalShakeState(shake);
}

const engine::MessageTable* externalShakeListManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("getComponentInstance", &externalShakeListManager::getComponentInstance)
            .add("udpateAllHeadbobShakeList", &externalShakeListManager::udpateAllHeadbobShakeList);
    return &table;
}
