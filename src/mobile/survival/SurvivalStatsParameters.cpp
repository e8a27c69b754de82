// SurvivalStats: stages, drift, natural decrease, hurting, restores and zone events.
#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/mobile/survival/SurvivalHUD.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/mobile/survival/survivalFormat.h"

namespace Varnhold {

const char* SurvivalStats::stageName(СтадияПараметра stage) {
    switch (stage) {
        case СтадияПараметра::Белый:
            return "Белый";
        case СтадияПараметра::Желтый:
            return "Желтый";
        case СтадияПараметра::Оранжевый:
            return "Оранжевый";
        case СтадияПараметра::Красный:
            return "Красный";
        case СтадияПараметра::МигающийКрасный:
            return "МигающийКрасный";
    }
    // Reached only by a value outside the enumeration, which is treated as the white stage, as in
    // stageColour.
    return "Белый";
}

// The share of a change that remains after resistance: 0 gives 1, 0.3 gives 0.7, and 1 or more
// gives 0. ОбновитьПараметр applies it to drift and to the natural decrease; restores,
// УвеличитьПараметр and damage do not use it.
float SurvivalStats::resistanceFactor(const КонфигурацияПараметра& p) const {
    if (p.Сопротивление < 0) return 1;
    return 1 - std::min(p.Сопротивление, 1.0f);
}

Color SurvivalStats::stageColour(СтадияПараметра stage) const {
    const НастройкиHUD& c = НастройкиИнтерфейса;
    switch (stage) {
        case СтадияПараметра::Белый:
            return c.ЦветБелый;
        case СтадияПараметра::Желтый:
            return c.ЦветЖелтый;
        case СтадияПараметра::Оранжевый:
            return c.ЦветОранжевый;
        case СтадияПараметра::Красный:
            return c.ЦветКрасный;
        case СтадияПараметра::МигающийКрасный:
            return c.ЦветМигающийКрасный;
    }
    return c.ЦветБелый;
}

// Sorts the value into a stage by its percentage, stores the stage for the damage check and raises
// the event even when the stage is unchanged. Listeners that care only about changes must compare
// for themselves.
void SurvivalStats::ОбновитьСтадиюПараметра(КонфигурацияПараметра& параметр) {
    using S = СтадияПараметра;
    // A maximum of 0 or less avoids the division and counts as 0 %, which is blinking red for
    // hunger and thirst but white for radiation and toxins.
    const float p = параметр.МаксимальноеЗначение > 0
                        ? параметр.ТекущееЗначение / параметр.МаксимальноеЗначение * 100
                        : 0.0f;
    S stage;
    if (hungerLike(параметр)) {
        // A value on a limit belongs to the worse stage: exactly 75 % is yellow and exactly 10 %
        // is blinking red.
        stage = p > 75   ? S::Белый
                : p > 50 ? S::Желтый
                : p > 25 ? S::Оранжевый
                : p > 10 ? S::Красный
                         : S::МигающийКрасный;
    } else {
        // Limits also go to the worse stage here: exactly 15 % is yellow and exactly 90 % is
        // blinking red.
        stage = p < 15   ? S::Белый
                : p < 40 ? S::Желтый
                : p < 70 ? S::Оранжевый
                : p < 90 ? S::Красный
                         : S::МигающийКрасный;
    }
    параметр.ТекущаяСтадия = stage;
    ПриИзмененииПараметра.invoke(параметр, stage, stageColour(stage));
    log(survivalFormat("Стадия %s: %s (%.1f%%)", параметр.Название.c_str(), stageName(stage), p));
}

// Moves one value by one tick and then sorts it again. With the default hunger rate of 0.1, no
// resistance and an interval of 1 s, 100 becomes 99.9.
void SurvivalStats::ОбновитьПараметр(КонфигурацияПараметра& параметр) {
    const float f = resistanceFactor(параметр);
    const float interval = ИнтервалОбновления;
    const float max = параметр.МаксимальноеЗначение;
    // The upper bound is kept at 0 or more because std::clamp requires that it is not below the
    // lower one.
    auto clampValue = [max](float v) { return std::clamp(v, 0.0f, std::max(max, 0.0f)); };
    if (hungerLike(параметр)) {
        параметр.ТекущееЗначение =
            clampValue(параметр.ТекущееЗначение - параметр.СкоростьИзменения * f * interval);
    } else if ((&параметр == &Радиация && ВРадиационнойЗоне) ||
               (&параметр == &Токсины && ВТоксичнойЗоне)) {
        параметр.ТекущееЗначение =
            clampValue(параметр.ТекущееЗначение + параметр.СкоростьИзменения * f * interval);
    } else if (&параметр == &Радиация || &параметр == &Токсины) {
        ПрименитьЕстественноеСнижение(параметр, параметр.СкоростьСнижения * f);
    }
    ОбновитьСтадиюПараметра(параметр);
}

// Lowers radiation or toxins outside their zone, with a floor that depends on the band the value
// is in. With a maximum of 100, a value of 50 sinks step by step to 40, then on to 30, and stays
// there. From 70 % up no branch applies, so the value holds until something else lowers it.
void SurvivalStats::ПрименитьЕстественноеСнижение(КонфигурацияПараметра& параметр, float d) {
    const float max = параметр.МаксимальноеЗначение;
    if (max <= 0) return;
    const float p = параметр.ТекущееЗначение / max * 100;
    const float s = ИнтервалОбновления * d;
    float& value = параметр.ТекущееЗначение;
    if (p <= 15) {
        value = std::max(0.0f, value - s);
    } else if (p <= 40) {
        // The band settles at 30 % of the maximum: values below it are lifted to it.
        value = std::max(0.3f * max, value - s);
    } else if (p < 70) {
        value = std::max(15.0f, std::min(max, value - s));
    }
}

// Uses the stages that ОбновитьПараметр has just stored, so it has to run after the drift.
void SurvivalStats::ПроверитьКритическиеПараметры() {
    for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины})
        ПроверитьУронОтПараметра(*p);
}

// Adds the tick length to a timer and hits when the stage's interval is reached. Red hunger by
// default does 10 % every 10 s, so with ticks of 1 s the tenth tick takes 20 from a maximum health
// of 200. The timer is kept between two hurting stages: 12 s gathered in yellow already exceed the
// 10 s of red, and the next tick hits.
void SurvivalStats::ПроверитьУронОтПараметра(КонфигурацияПараметра& параметр) {
    using S = СтадияПараметра;
    float damage = 0, interval = 0;
    switch (параметр.ТекущаяСтадия) {
        case S::Белый:
            break;
        case S::Желтый:
            damage = параметр.УронЖелтый, interval = параметр.ИнтервалЖелтый;
            break;
        case S::Оранжевый:
            damage = параметр.УронОранжевый, interval = параметр.ИнтервалОранжевый;
            break;
        case S::Красный:
            damage = параметр.УронКрасный, interval = параметр.ИнтервалКрасный;
            break;
        case S::МигающийКрасный:
            damage = параметр.УронМигающийКрасный, interval = параметр.ИнтервалМигающийКрасный;
            break;
    }
    // Zero damage switches a stage off; with an interval of 0 the hit comes on every tick.
    bool hurts = параметр.ТекущаяСтадия != S::Белый && damage > 0;
    // Mild radiation or toxins only hurt while the character stands in a hazard zone.
    const bool hazard = &параметр == &Радиация || &параметр == &Токсины;
    const bool mild = параметр.ТекущаяСтадия == S::Желтый || параметр.ТекущаяСтадия == S::Оранжевый;
    // Either kind of zone is enough for both parameters: mild radiation also hurts inside a toxic
    // zone.
    if (hazard && mild && !ВРадиационнойЗоне && !ВТоксичнойЗоне) hurts = false;
    if (!hurts) {
        // The next hurting spell starts with a full interval.
        параметр.ТаймерУрона = 0;
        if (параметр.НаноситУрон) {
            параметр.НаноситУрон = false;
            ПриИзмененииСостоянияУрона.invoke(параметр.Название, false);
        }
        return;
    }
    параметр.ТаймерУрона += ИнтервалОбновления;
    if (параметр.ТаймерУрона < interval) return;
    if (Здоровье) {
        const float amount = damage / 100 * Здоровье->maxHealthAmount;
        // Through the damage entry point, with this component's object as the attacker.
        const bool delivered = applyDamage::checkCanBeDamaged(
            nullptr, &Здоровье->sceneObject(), amount, transform().forward(),
            transform().position(), &sceneObject(), false, false, false, false, true, false, -1,
            -1);
        // When the entry point reports that nothing was delivered, the same hit goes straight to
        // the health component.
        if (!delivered)
            Здоровье->setDamage(amount, transform().forward(), transform().position(),
                                &sceneObject(), nullptr, false, false, false, false, true, false,
                                -1, -1);
        log(survivalFormat("Урон от %s: %g", параметр.Название.c_str(), amount));
    }
    параметр.ТаймерУрона = 0;
    // The event is raised at the first hit, one interval after the hurting stage begins, and not
    // again until the hurting has stopped.
    if (!параметр.НаноситУрон) {
        параметр.НаноситУрон = true;
        ПриИзмененииСостоянияУрона.invoke(параметр.Название, true);
    }
}

// Moves a parameter towards its good end: up for hunger and thirst, down for radiation and toxins.
// The amount is in units and expected to be positive. Hunger at 90 restored by 25 stops at 100;
// radiation at 10 lowered by 25 stops at 0.
void SurvivalStats::ВосстановитьПараметр(КонфигурацияПараметра& параметр, float количество) {
    const float before = параметр.ТекущееЗначение;
    bool moved;
    if (hungerLike(параметр)) {
        параметр.ТекущееЗначение = std::min(параметр.МаксимальноеЗначение, before + количество);
        moved = параметр.ТекущееЗначение > before;
    } else {
        параметр.ТекущееЗначение = std::max(0.0f, before - количество);
        moved = параметр.ТекущееЗначение < before;
    }
    // A parameter already at its good end does not move, so the HUD shows no restore, but the
    // stage and value events below are still raised.
    if (moved) {
        if (_survivalHUD) _survivalHUD->ПриВосстановленииПараметра(параметр.Название);
        log(survivalFormat("Восстановлен %s на %g.", параметр.Название.c_str(), количество));
    }
    ОбновитьСтадиюПараметра(параметр);
    ОповеститьОПараметре(параметр);
}

// Serves radiation and toxins only; a call with hunger or thirst is ignored without a message. The
// result is capped at the maximum, with no lower bound, so the amount should not be negative.
void SurvivalStats::УвеличитьПараметр(КонфигурацияПараметра& параметр, float количество) {
    if (&параметр != &Радиация && &параметр != &Токсины) return;
    параметр.ТекущееЗначение =
        std::min(параметр.МаксимальноеЗначение, параметр.ТекущееЗначение + количество);
    ОбновитьСтадиюПараметра(параметр);
    ОповеститьОПараметре(параметр);
}

void SurvivalStats::ВосстановитьПараметрПоНазванию(const std::string& названиеПараметра,
                                                   float количество) {
    // The table is filled by InitializeParameters, so before start has run every name is reported
    // as not found.
    auto found = СловарьПараметров.find(названиеПараметра);
    if (found == СловарьПараметров.end()) {
        warn("Параметр '" + названиеПараметра + "' не найден!");
        return;
    }
    ВосстановитьПараметр(*found->second, количество);
}

void SurvivalStats::ОповеститьОПараметре(const КонфигурацияПараметра& параметр) {
    ПриОбновленииЗначения.invoke(параметр.Название, параметр.fill());
}

void SurvivalStats::ОповеститьHUDОЗначениях() {
    for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины}) ОповеститьОПараметре(*p);
}

void SurvivalStats::ОбработкаЗоны(SceneObject* объект, const std::string& тип, float скорость,
                                  bool входит) {
    // The zone event is shared, so an object that does not belong to this component's character is
    // ignored.
    if (!объект || объект->getComponentInParent<SurvivalStats>() != this) return;
    // Entering replaces the rate with the zone's, and leaving sets it to 0. The value itself does
    // not move here; the next tick reads the flag and the rate.
    const float rate = входит ? скорость : 0.0f;
    КонфигурацияПараметра* record = nullptr;
    const char* prefix = "";
    if (тип == "Радиация") {
        ВРадиационнойЗоне = входит;
        Радиация.СкоростьИзменения = rate;
        record = &Радиация;
        prefix = "Радиационная зона: ";
    } else if (тип == "Токсины") {
        ВТоксичнойЗоне = входит;
        Токсины.СкоростьИзменения = rate;
        record = &Токсины;
        prefix = "Токсичная зона: ";
    } else {
        return;
    }
    ОповеститьОПараметре(*record);
    log(std::string(prefix) + (входит ? "вход" : "выход"));
}

}  // namespace Varnhold
