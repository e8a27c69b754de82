// Switches the objects of its list on one at a time at random: an optional opening entry first,
// after its own delay, then for ever a drawn entry after a drawn pause, on for its working time.
// At most one object is on at a time; stopping switches them all off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

namespace QRN::Custom {

class RandomObjectSequencer : public engine::Behaviour {
  public:
    struct ObjectTimerInfo {
        std::string названиеДляСписка = "Новый объект";
        Ref<SceneObject> объектДляВключения;
        float времяРаботы = 5;
        float минВремяОжидания = 2;
        float максВремяОжидания = 10;
        bool запуститьПервым = false;
        float задержкаПервогоЗапуска = 0;
    };

    std::vector<ObjectTimerInfo> списокОбъектов;
    bool запускПриСтарте = true;
    bool показыватьЛоги = false;
    bool системаАктивна = false;

    void onEnable() override;
    void onDisable() override;

    // Starts the cycle when it is not running and the list is not empty.
    void ЗапуститьСистему();
    // Stops the cycle and switches every object off.
    void ОстановитьСистему();

  private:
    engine::Task ЛогикаПоследовательности();
    void ВыключитьВсе();
    void лог(const std::string& line) const;
};

}  // namespace QRN::Custom
