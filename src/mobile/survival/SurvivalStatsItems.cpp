// SurvivalStats: consumable effects found by counting the inventory, and the lasting effects of
// items standing in active quick-access slots.
#include "engine/core/debug.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/mobile/survival/survivalFormat.h"
#include "src/powers/meters/staminaSystem.h"

namespace Varnhold {

// Finds used items by comparison: the inventory is summed by name, set against the sums of the
// previous call, and a fall triggers the item's effect. InitializeParameters makes the first call,
// the timed inventory task the later ones.
void SurvivalStats::ОбновитьКоличествоПредметов() {
    if (!Инвентарь) return;
    _текущиеКоличества.clear();
    for (const inventoryInfo& entry : Инвентарь->getInventoryList()) {
        if (entry.Name.empty()) continue;
        // Stacks with the same name are added up, so splitting 5 units into 3 and 2 is not seen as
        // a use.
        _текущиеКоличества[entry.Name] += entry.amount;
    }
    // Slots rebuilt from a stored list (a loaded game) hold the saved counts: nothing was used,
    // so the new counts become the baseline without any item effect.
    if (Инвентарь->inventoryRebuildCount != seenInventoryRebuild_) {
        // The counter starts at -1, so the first call normally just takes the baseline; only a
        // later rebuild is logged as a load.
        const bool loaded = seenInventoryRebuild_ >= 0;
        seenInventoryRebuild_ = Инвентарь->inventoryRebuildCount;
        std::swap(_текущиеКоличества, ПредыдущиеКоличествоПредметов);
        if (loaded) log("Инвентарь загружен: количества предметов приняты без эффектов");
        return;
    }
    // A fall in an item's count counts as one use, however many units went.
    for (const auto& [name, count] : _текущиеКоличества) {
        auto previous = ПредыдущиеКоличествоПредметов.find(name);
        // New items and rising counts are skipped. A fall from 5 to 3 passes and gives one effect,
        // not two.
        if (previous == ПредыдущиеКоличествоПредметов.end() || count >= previous->second) continue;
        ИспользоватьПредметСЕффектом(name);
        log(survivalFormat("Использован предмет: %s, было %d, стало %d", name.c_str(),
                           previous->second, count));
    }
    // An item whose last unit went has no entry in the new counts, so it can only be found by
    // walking the old ones.
    for (const auto& [name, count] : ПредыдущиеКоличествоПредметов) {
        if (_текущиеКоличества.count(name)) continue;
        ИспользоватьПредметСЕффектом(name);
        log("Использован/удалён предмет: " + name);
    }
    // The new counts become the baseline; the old map is cleared at the start of the next call.
    std::swap(_текущиеКоличества, ПредыдущиеКоличествоПредметов);
}

// The first record with the name is used and later duplicates are ignored; an item without a
// record does nothing. Amounts are percentages of each parameter's maximum: 25 gives 25 units with
// a maximum of 100 and 50 units with 200.
void SurvivalStats::ИспользоватьПредметСЕффектом(const std::string& названиеПредмета) {
    const ЭффектПредметаВыживания* effect = nullptr;
    for (const ЭффектПредметаВыживания& e : ЭффектыПредметов) {
        if (e.НазваниеПредмета == названиеПредмета) {
            effect = &e;
            break;
        }
    }
    if (!effect) return;
    // Copied: a listener of the restores may edit the list.
    const ЭффектПредметаВыживания e = *effect;
    if (e.ВосстановлениеГолода > 0)
        ВосстановитьПараметр(Голод, e.ВосстановлениеГолода * Голод.МаксимальноеЗначение / 100);
    if (e.ВосстановлениеЖажды > 0)
        ВосстановитьПараметр(Жажда, e.ВосстановлениеЖажды * Жажда.МаксимальноеЗначение / 100);
    if (e.УменьшениеРадиации > 0)
        ВосстановитьПараметр(Радиация, e.УменьшениеРадиации * Радиация.МаксимальноеЗначение / 100);
    if (e.УменьшениеТоксинов > 0)
        ВосстановитьПараметр(Токсины, e.УменьшениеТоксинов * Токсины.МаксимальноеЗначение / 100);
    ОповеститьHUDОЗначениях();
}

// Reports the amount in the first active slot holding the item; further slots with the same item
// are not added. The amount is 0 when the result is false.
bool SurvivalStats::ПредметВБыстромСлоте(const std::string& название, int& количество) const {
    количество = 0;
    if (!БыстрыеСлоты) return false;
    for (const auto& slot : БыстрыеСлоты->quickAccessSlotInfoList) {
        if (!slot.slotActive || !slot.inventoryInfoAssigned) continue;
        if (slot.inventoryInfoAssigned->Name != название) continue;
        количество = slot.inventoryInfoAssigned->amount;
        return true;
    }
    return false;
}

// Compares each effect's Активен flag with the slots and acts only on a change, so a bonus is
// added once and taken back once however often the slot event is raised. An effect is on while its
// item is in an active slot with at least one unit.
void SurvivalStats::ПроверитьИзмененияБыстрыхСлотов() {
    if (!Инвентарь || !БыстрыеСлоты) return;
    for (ЭффектБыстрогоСлота& effect : ЭффектыБыстрыхСлотов) {
        int amount = 0;
        const bool found = ПредметВБыстромСлоте(effect.НазваниеПредмета, amount);
        if (found && amount >= 1 && !effect.Активен) {
            // The flag changes before the effect is applied, so a check started from inside the
            // calls below would not apply it twice.
            effect.Активен = true;
            ПрименитьЭффектБыстрогоСлота(effect, true);
            log("Эффект " + effect.НазваниеПредмета + " активирован.");
        } else if (found && amount < 1 && effect.Активен) {
            effect.Активен = false;
            ПрименитьЭффектБыстрогоСлота(effect, false);
            log("Эффект " + effect.НазваниеПредмета + " деактивирован.");
        } else if (!found && effect.Активен) {
            effect.Активен = false;
            ПрименитьЭффектБыстрогоСлота(effect, false);
        }
    }
}

void SurvivalStats::ПрименитьЭффектБыстрогоСлота(const ЭффектБыстрогоСлота& эффект,
                                                 bool применить) {
    const float sign = применить ? 1.0f : -1.0f;
    // The sum is stored without an upper limit, and resistanceFactor caps it on reading. Two items
    // of 0.7 and 0.6 give 1.3, which counts as full resistance; taking the second away leaves 0.7,
    // not the 0.4 that a stored cap would leave.
    Радиация.Сопротивление =
        std::max(0.0f, Радиация.Сопротивление + sign * эффект.СопротивлениеРадиации);
    Токсины.Сопротивление =
        std::max(0.0f, Токсины.Сопротивление + sign * эффект.СопротивлениеТоксинов);
    if (эффект.БонусПереносимогоВеса != 0 && МенеджерКомпонентов) {
        if (inventoryWeightManager* weight = МенеджерКомпонентов->getInventoryWeightManager())
            weight->increaseInventoryBagWeight(sign * эффект.БонусПереносимогоВеса);
    }
    if (эффект.БонусРегенерацииВыносливости != 0 && МенеджерКомпонентов) {
        if (staminaSystem* stamina = МенеджерКомпонентов->getStaminaSystem())
            stamina->increaseTotalRefillStaminaRate(sign * эффект.БонусРегенерацииВыносливости);
    }
    // Extra cells are added and removed by separate calls that both get the configured count, so
    // no sign is used here.
    if (эффект.БонусЯчеекИнвентаря != 0 && Инвентарь) {
        if (применить)
            Инвентарь->addInventoryExtraSpace(эффект.БонусЯчеекИнвентаря);
        else
            Инвентарь->removeInventoryExtraSpace(эффект.БонусЯчеекИнвентаря);
    }
}

// Applies one tick of each active effect, with per-second rates multiplied by the interval. Hunger
// and thirst rates are units, radiation and toxin reductions are percentages: with an interval of
// 2 s, a rate of 0.5 gives 1 unit of hunger, but 2 units of radiation if its maximum is 200.
void SurvivalStats::ПрименитьПассивныеЭффекты() {
    const float I = ИнтервалОбновления;
    for (std::size_t i = 0; i < ЭффектыБыстрыхСлотов.size(); ++i) {
        // Works on a copy and by index, because the restores below raise events whose listeners
        // might change the list.
        const ЭффектБыстрогоСлота e = ЭффектыБыстрыхСлотов[i];
        if (!e.Активен) continue;
        if (e.ВосстановлениеЗдоровья > 0 && Здоровье)
            Здоровье->getHealth(e.ВосстановлениеЗдоровья * I);
        if (e.УменьшениеГолода > 0) ВосстановитьПараметр(Голод, e.УменьшениеГолода * I);
        if (e.УменьшениеЖажды > 0) ВосстановитьПараметр(Жажда, e.УменьшениеЖажды * I);
        if (e.УменьшениеРадиации > 0)
            ВосстановитьПараметр(Радиация,
                                 I * e.УменьшениеРадиации * Радиация.МаксимальноеЗначение / 100);
        if (e.УменьшениеТоксинов > 0)
            ВосстановитьПараметр(Токсины,
                                 I * e.УменьшениеТоксинов * Токсины.МаксимальноеЗначение / 100);
        // Increases come after reductions, and the clamp at 0 makes the order matter: radiation 1,
        // reduced by 3 and raised by 2, ends at 2; the other way round it would end at 0.
        if (e.УвеличениеРадиации > 0) УвеличитьПараметр(Радиация, e.УвеличениеРадиации * I);
        if (e.УвеличениеТоксинов > 0) УвеличитьПараметр(Токсины, e.УвеличениеТоксинов * I);
    }
}

}  // namespace Varnhold
