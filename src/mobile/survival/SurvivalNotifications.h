// Warning cards for the survival parameters, one card shown at a time. Yellow and orange stages
// are announced once per cooldown; red and blinking red are announced again and again, in turn
// with the other cards, until the stage drops. A restore turns the parameter's card to the
// restore colour and text for a moment.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Varnhold {

class SurvivalNotifications : public engine::Behaviour {
  public:
    using Stage = SurvivalStats::СтадияПараметра;

    struct УведомлениеПараметра {
        std::string НазваниеПараметра;
        Ref<SceneObject> ОбъектУведомления;
        Ref<engine::Image> ИконкаЗаполнения;
        Ref<engine::Image> МигающаяИконка;
        Ref<engine::Text> ТекстПредупреждения;
        Ref<engine::Text> ТекстВосстановления;
        bool Восстанавливается = false;
        float ТаймерВосстановления = 0;
    };
    struct ДанныеУведомления {
        int Настройка = -1;  // index of the card in `Уведомления`
        Stage Стадия = Stage::Белый;
        bool Постоянное = false;
        Color ЦветСтадии;
    };

    std::vector<УведомлениеПараметра> Уведомления = std::vector<УведомлениеПараметра>(4);
    float ДлительностьПоказа = 6;
    float ПаузаМеждуУведомлениями = 0.5f;
    float КулдаунОдноразового = 20;
    Color ЦветВосстановления{0, 1, 0, 1};
    float ДлительностьВосстановления = 1.5f;
    float СкоростьМигания = 2;
    int ЧастотаМигания = 30;

    void ПриВосстановленииПараметра(const std::string& названиеПараметра);
    bool ЕстьАктивнаяКритическаяСтадия(const std::string& название) const {
        return _постоянные.count(название) > 0;
    }
    // The name of the card shown now, empty when none (for the HUD's owner and tests).
    std::string shownCard() const;

    void onEnable() override;
    void onDisable() override;

  private:
    void ОбработатьСтадию(const SurvivalStats::КонфигурацияПараметра& параметр, Stage стадия,
                          Color цвет);
    int findCard(const std::string& name) const;
    void ПоказатьУведомление(const ДанныеУведомления& data);
    void ВыключитьВсе();
    void ПрименитьСостояниеВосстановления(УведомлениеПараметра& card, bool on);
    engine::Task КорутинаОчереди();
    engine::Task КорутинаКулдауна(std::string name);
    engine::Task ТаймерВосстановления(int card);
    engine::Task АнимацияМигания(int card, float duration);

    Ref<SurvivalStats> _stats;
    engine::ListenerToken stageToken_;
    bool _показывается = false;
    std::deque<ДанныеУведомления> _очередь;
    std::unordered_map<std::string, ДанныеУведомления> _постоянные;
    std::unordered_set<std::string> _вОчереди;
    std::unordered_map<std::string, Stage> _последняяСтадия;
    std::unordered_map<std::string, Stage> _уведомлённая;
    std::unordered_map<std::string, float> _кулдауны;
    int shown_ = -1;
};

}  // namespace Varnhold
