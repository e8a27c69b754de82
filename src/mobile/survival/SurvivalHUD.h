// The survival bars: one filled image per parameter that eases towards the parameter's fill and
// takes its stage colour, with an icon that blinks in the last stage or while a restore is shown
// and is visible while the parameter hurts. A restore turns bar and icon to the restore colour
// for a moment and tells the notification panel.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/prelude.h"

namespace engine {
class Image;
}

namespace Varnhold {

class SurvivalHUD : public engine::Behaviour {
  public:
    struct ОтображениеПараметра {
        std::string Название;
        Ref<engine::Image> Заполнение;
        Ref<engine::Image> МигающаяИконка;
        bool Восстанавливается = false;
        float ТаймерВосстановления = 0;
        Color СтандартныйЦвет{1, 1, 1, 1};
        bool Мигает = false;
        float ТаймерМигания = 0;
        float ЦелевоеЗначение = 0;
    };

    ОтображениеПараметра Голод;
    ОтображениеПараметра Жажда;
    ОтображениеПараметра Радиация;
    ОтображениеПараметра Токсины;
    Color ЦветВосстановления{0, 1, 0, 1};
    float ДлительностьВосстановления = 1;
    float СкоростьМигания = 2;
    float СкоростьАнимации = 4;
    int ЧастотаОбновленияHUD = 30;
    bool ВключитьЛоги = false;

    Ref<SurvivalStats> ПараметрыВыживания;

    void ПриВосстановленииПараметра(const std::string& названиеПараметра);
    ОтображениеПараметра* ПолучитьОтображение(const std::string& название);

    void onEnable() override;
    void onDisable() override;

  private:
    using Параметр = SurvivalStats::КонфигурацияПараметра;
    void ИнициализироватьHUD();
    void ИнициализироватьОтображениеПараметра(ОтображениеПараметра& d, const Параметр& p);
    void ФорсироватьОбновление(const Параметр& p);
    void ОбновитьОтображениеПараметра(const Параметр& p, SurvivalStats::СтадияПараметра stage,
                                      Color colour);
    void ОбновитьИконкуУрона(const std::string& название, bool наноситУрон);
    void УстановитьЦелевоеЗначение(const std::string& название, float fill);
    void ОбновитьFillПлавно(ОтображениеПараметра& d, float dt);
    void ОбновитьТаймерВосстановления(ОтображениеПараметра& d, float dt);
    void ОбновитьМигающуюИконку(ОтображениеПараметра& d, float dt);
    void paint(ОтображениеПараметра& d, Color colour);
    void unbind();
    void log(const std::string& line) const;
    engine::Task КорутинаОбновленияHUD();

    engine::TaskHandle _корутинаОбновления;
    engine::ListenerToken stageToken_, damageToken_, valueToken_;
    Ref<SurvivalStats> boundTo_;
};

}  // namespace Varnhold
