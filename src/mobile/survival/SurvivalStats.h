// The player's survival parameters: hunger, thirst, radiation and toxins. On a fixed interval of
// game time the values drift (hunger and thirst fall; radiation and toxins rise inside hazard
// zones and fall slowly outside), each is sorted into one of five stages by its percentage, and
// a parameter in a bad stage hurts the character through the damage entry point at a
// stage-dependent interval. Items and quick-slot items restore or raise the values, and the
// values carry over to the next level scene through SurvivalSessionData.
//
// Hunger and thirst are good when high; radiation and toxins are good when low. Which rule a
// record follows is decided by the field that holds it, not by its name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerComponentsManager;
class health;
class inventoryManager;
class inventoryQuickAccessSlotsSystem;
class gameManager;

namespace Varnhold {

class SurvivalHUD;

class SurvivalStats : public engine::Behaviour {
  public:
    enum class СтадияПараметра {
        Белый = 0,
        Желтый = 1,
        Оранжевый = 2,
        Красный = 3,
        МигающийКрасный = 4
    };
    static const char* stageName(СтадияПараметра stage);

    struct КонфигурацияПараметра {
        std::string Название;
        float НачальноеЗначение = 100;
        float МаксимальноеЗначение = 100;
        float СкоростьИзменения = 0.1f;
        float СкоростьСнижения = 0.05f;
        float Сопротивление = 0;
        // Damage per hit in each stage, percent of the character's maximum health.
        float УронБелый = 0, УронЖелтый = 0, УронОранжевый = 0, УронКрасный = 0,
              УронМигающийКрасный = 0;
        // Seconds between hits in each stage.
        float ИнтервалБелый = 10, ИнтервалЖелтый = 10, ИнтервалОранжевый = 10, ИнтервалКрасный = 10,
              ИнтервалМигающийКрасный = 10;
        float ТекущееЗначение = 0;
        float ТаймерУрона = 0;
        bool НаноситУрон = false;
        СтадияПараметра ТекущаяСтадия = СтадияПараметра::Белый;

        float fill() const {
            return МаксимальноеЗначение > 0 ? ТекущееЗначение / МаксимальноеЗначение : 0.0f;
        }
    };

    struct НастройкиHUD {
        Color ЦветБелый{1, 1, 1, 1};
        Color ЦветЖелтый{1, 0.92156863f, 0.015686275f, 1};
        Color ЦветОранжевый{1, 0.5f, 0, 1};
        Color ЦветКрасный{1, 0, 0, 1};
        Color ЦветМигающийКрасный{1, 0, 0, 1};
    };

    struct ЭффектПредметаВыживания {
        std::string НазваниеПредмета;
        // Percent of the parameter's maximum, per use.
        float ВосстановлениеГолода = 0;
        float ВосстановлениеЖажды = 0;
        float УменьшениеРадиации = 0;
        float УменьшениеТоксинов = 0;
    };

    struct ЭффектБыстрогоСлота {
        std::string НазваниеПредмета;
        float УменьшениеГолода = 0;    // units per second
        float УменьшениеЖажды = 0;     // units per second
        float УменьшениеРадиации = 0;  // percent of the maximum per second
        float УменьшениеТоксинов = 0;  // percent of the maximum per second
        float ВосстановлениеЗдоровья = 0;
        float БонусПереносимогоВеса = 0;
        float БонусРегенерацииВыносливости = 0;
        int БонусЯчеекИнвентаря = 0;
        float УвеличениеРадиации = 0;  // units per second
        float УвеличениеТоксинов = 0;  // units per second
        float СопротивлениеРадиации = 0;
        float СопротивлениеТоксинов = 0;
        bool Активен = false;
    };

    // ---- settings ----
    КонфигурацияПараметра Голод =
        defaults("Голод", 100, 0.1f, 0.05f, 3, 6, 10, 15, 20, 20, 15, 10, 5);
    КонфигурацияПараметра Жажда =
        defaults("Жажда", 100, 0.15f, 0.05f, 3, 6, 10, 15, 20, 20, 15, 10, 5);
    КонфигурацияПараметра Радиация =
        defaults("Радиация", 0, 0, 0.1f, 4, 8, 12, 20, 10, 10, 7, 4, 2);
    КонфигурацияПараметра Токсины = defaults("Токсины", 0, 0, 0.08f, 4, 8, 12, 20, 10, 10, 7, 4, 2);
    НастройкиHUD НастройкиИнтерфейса;
    std::vector<ЭффектПредметаВыживания> ЭффектыПредметов;
    std::vector<ЭффектБыстрогоСлота> ЭффектыБыстрыхСлотов;
    float ИнтервалОбновления = 1;
    float ИнтервалПроверкиИнвентаря = 1;
    bool ВключитьЛоги = false;
    Ref<SceneObject> ОбъектИгрока;
    Ref<SceneObject> ОбъектБыстрыхСлотов;

    // (параметр, стадия, цвет): raised each time a stage is evaluated, not only on changes.
    engine::Event<КонфигурацияПараметра, СтадияПараметра, Color> ПриИзмененииПараметра;
    // (название, наноситУрон): raised when a parameter starts or stops hurting.
    engine::Event<std::string, bool> ПриИзмененииСостоянияУрона;
    // (название, fill): value divided by maximum.
    engine::Event<std::string, float> ПриОбновленииЗначения;

    // ---- operations ----
    void ВосстановитьПараметр(КонфигурацияПараметра& параметр, float количество);
    void УвеличитьПараметр(КонфигурацияПараметра& параметр, float количество);
    void ВосстановитьПараметрПоНазванию(const std::string& названиеПараметра, float количество);
    void СброситьСессию();
    // A new game: the carry-over store starts afresh, and every SurvivalStats still live (those
    // of the level being left) is reset and hands nothing over from then on, so that the values
    // of the game left behind do not reach the new game's first level.
    static void СброситьСессиюНовойИгры();
    void ИспользоватьПредметСЕффектом(const std::string& названиеПредмета);
    void ПроверитьИзмененияБыстрыхСлотов();

    // ---- run-time state that listeners read ----
    bool ВРадиационнойЗоне = false;
    bool ВТоксичнойЗоне = false;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    static КонфигурацияПараметра defaults(const char* name, float start, float rate, float decrease,
                                          float yellow, float orange, float red, float blinking,
                                          float iWhite, float iYellow, float iOrange, float iRed,
                                          float iBlinking);
    bool hungerLike(const КонфигурацияПараметра& p) const { return &p == &Голод || &p == &Жажда; }
    float resistanceFactor(const КонфигурацияПараметра& p) const;
    Color stageColour(СтадияПараметра stage) const;

    bool ValidateComponents();
    void InitializeParameters();
    void ОбновитьСтадиюПараметра(КонфигурацияПараметра& параметр);
    void ОбновитьПараметр(КонфигурацияПараметра& параметр);
    void ПрименитьЕстественноеСнижение(КонфигурацияПараметра& параметр, float d);
    void ПроверитьУронОтПараметра(КонфигурацияПараметра& параметр);
    void ПроверитьКритическиеПараметры();
    void ОповеститьОПараметре(const КонфигурацияПараметра& параметр);
    void ОповеститьHUDОЗначениях();
    void ОбработкаЗоны(SceneObject* объект, const std::string& тип, float скорость, bool входит);
    void СохранитьВСессию();
    void subscribeQuickSlots();
    void unsubscribeQuickSlots();
    engine::Task ОбновлениеИЭффекты();
    engine::Task КорутинаПроверкиИнвентаря();
    // Items and quick slots.
    bool ПредметВБыстромСлоте(const std::string& название, int& количество) const;
    void ПрименитьЭффектБыстрогоСлота(const ЭффектБыстрогоСлота& эффект, bool применить);
    void ПрименитьПассивныеЭффекты();
    void ОбновитьКоличествоПредметов();
    void log(const std::string& line) const;
    void warn(const std::string& line) const;

    Ref<playerComponentsManager> МенеджерКомпонентов;
    Ref<health> Здоровье;
    Ref<inventoryManager> Инвентарь;
    Ref<inventoryQuickAccessSlotsSystem> БыстрыеСлоты;
    Ref<gameManager> МенеджерИгры;
    Ref<SurvivalHUD> _survivalHUD;
    std::unordered_map<std::string, КонфигурацияПараметра*> СловарьПараметров;
    bool _ужеСохранено = false;
    // Reset for a new game while its level was being left: it hands nothing over any more.
    bool _сессияОставлена = false;
    bool _started = false;
    std::unordered_map<std::string, int> _текущиеКоличества;
    std::unordered_map<std::string, int> ПредыдущиеКоличествоПредметов;
    // The inventory's rebuild count at the last check: a rebuild (a load) sets a new baseline.
    int seenInventoryRebuild_ = -1;
    engine::ListenerToken zoneToken_;
    engine::ListenerToken quickSlotToken_;
    Ref<inventoryQuickAccessSlotsSystem> quickSlotSource_;
};

}  // namespace Varnhold
