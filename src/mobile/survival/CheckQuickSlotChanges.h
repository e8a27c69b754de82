// Re-runs the survival parameters' quick-slot check every 2 s, so an effect also switches when a
// slot changed without the bar raising its event.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

namespace Varnhold {

class SurvivalStats;

class CheckQuickSlotChanges : public engine::Behaviour {
  public:
    static constexpr float ИНТЕРВАЛ_ОБНОВЛЕНИЯ = 2.0f;

    Ref<SurvivalStats> ПараметрыВыживания;
    bool ВключитьЛоги = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task checkLoop();
    engine::TaskHandle _checkRoutine;
};

}  // namespace Varnhold
