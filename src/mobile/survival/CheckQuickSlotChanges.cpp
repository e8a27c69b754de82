/*
 * Runs a timed loop while enabled that asks the SurvivalStats on the same object to check its
 * slots; without that component it disables itself.
 */
#include "src/mobile/survival/CheckQuickSlotChanges.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/mobile/survival/SurvivalStats.h"

namespace Varnhold {

void CheckQuickSlotChanges::awake() {
    ПараметрыВыживания = getComponent<SurvivalStats>();
    if (ПараметрыВыживания) return;
    if (ВключитьЛоги) engine::Debug::logError("ПараметрыВыживания не найдены на объекте!", this);
    setEnabled(false);
}

void CheckQuickSlotChanges::onEnable() {
    if (!ПараметрыВыживания) return;
    // Stopping the old handle first keeps a single loop running.
    stopTask(_checkRoutine);
    _checkRoutine = startTask(checkLoop());
}

void CheckQuickSlotChanges::onDisable() {
    stopTask(_checkRoutine);
    _checkRoutine = {};
}

engine::Task CheckQuickSlotChanges::checkLoop() {
    const engine::WaitForSeconds wait{ИНТЕРВАЛ_ОБНОВЛЕНИЯ};
    for (;;) {
        // Waits first, so the first check comes 2 s after enabling.
        co_await wait;
        if (SurvivalStats* stats = ПараметрыВыживания.get())
            stats->ПроверитьИзмененияБыстрыхСлотов();
    }
}

}  // namespace Varnhold
