// SurvivalStats: creation, set-up on the first frame, the hand-over to the carry-over store and
// the timed tasks. The parameter rules are in SurvivalStatsParameters.cpp, the item and
// quick-slot effects in SurvivalStatsItems.cpp.
#include "src/mobile/survival/SurvivalStats.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/survival/SurvivalHUD.h"
#include "src/mobile/survival/SurvivalSessionData.h"
#include "src/mobile/survival/ZoneTrigger.h"
#include "src/mobile/survival/survivalFormat.h"

namespace Varnhold {

// Fills a record from positional numbers: four damages from yellow to blinking red, then five
// intervals from white to blinking red. Fields not passed in, such as Сопротивление and УронБелый,
// keep their initial values from the struct. The maximum is fixed at 100, so a start of 100 means
// a full parameter and 0 an empty one.
SurvivalStats::КонфигурацияПараметра SurvivalStats::defaults(const char* name, float start,
                                                             float rate, float decrease,
                                                             float yellow, float orange, float red,
                                                             float blinking, float iWhite,
                                                             float iYellow, float iOrange,
                                                             float iRed, float iBlinking) {
    КонфигурацияПараметра p;
    p.Название = name;
    p.НачальноеЗначение = start;
    p.МаксимальноеЗначение = 100;
    p.СкоростьИзменения = rate;
    p.СкоростьСнижения = decrease;
    p.УронЖелтый = yellow;
    p.УронОранжевый = orange;
    p.УронКрасный = red;
    p.УронМигающийКрасный = blinking;
    p.ИнтервалБелый = iWhite;
    p.ИнтервалЖелтый = iYellow;
    p.ИнтервалОранжевый = iOrange;
    p.ИнтервалКрасный = iRed;
    p.ИнтервалМигающийКрасный = iBlinking;
    p.ТекущееЗначение = start;
    return p;
}

void SurvivalStats::awake() {
    // The carry-over store is made on demand; it outlives this scene.
    if (!SurvivalSessionData::Instance) {
        SceneObject& holder = SceneObject::create("SurvivalSessionData");
        holder.addComponent<SurvivalSessionData>();
    }
    SurvivalSessionData* store = SurvivalSessionData::Instance.get();
    // Hunger alone decides whether the store holds data: at -1 the four parameters take their
    // initial values, at 0 or more the four stored values are taken together.
    if (store && store->ЕстьСохранённыеДанные()) {
        Голод.ТекущееЗначение = store->Голод;
        Жажда.ТекущееЗначение = store->Жажда;
        Радиация.ТекущееЗначение = store->Радиация;
        Токсины.ТекущееЗначение = store->Токсины;
    } else {
        for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины})
            p->ТекущееЗначение = p->НачальноеЗначение;
    }
}

void SurvivalStats::onEnable() {
    // A non-zero id means the listener is already registered, so a repeated enable does not add a
    // second one.
    if (!zoneToken_.id) {
        zoneToken_ = ZoneTrigger::ПриВзаимодействииСЗоной.addListener(
            [this](SceneObject* объект, const std::string& тип, float скорость, bool входит) {
                ОбработкаЗоны(объект, тип, скорость, входит);
            });
    }
    // On the first enable БыстрыеСлоты is still empty, because start looks it up; start subscribes
    // then, and this line serves later enables.
    if (БыстрыеСлоты) subscribeQuickSlots();
}

void SurvivalStats::onDisable() {
    if (zoneToken_.id) ZoneTrigger::ПриВзаимодействииСЗоной.removeListener(zoneToken_);
    zoneToken_ = {};
    unsubscribeQuickSlots();
    СохранитьВСессию();
}

// Repeats the work of onDisable. If that has already run, the tokens are empty and the removals
// are skipped, and the same values are simply written again.
void SurvivalStats::onDestroy() {
    if (zoneToken_.id) ZoneTrigger::ПриВзаимодействииСЗоной.removeListener(zoneToken_);
    zoneToken_ = {};
    unsubscribeQuickSlots();
    СохранитьВСессию();
}

void SurvivalStats::subscribeQuickSlots() {
    // Removed before it is added, so the handler is never registered twice.
    unsubscribeQuickSlots();
    if (!БыстрыеСлоты) return;
    quickSlotSource_ = БыстрыеСлоты;
    quickSlotToken_ = БыстрыеСлоты->OnQuickSlotsChanged.addListener(
        [this] { ПроверитьИзмененияБыстрыхСлотов(); });
}

// Unsubscribes from the object that was subscribed to, kept in quickSlotSource_, and not from
// whatever БыстрыеСлоты points to now. Token and source are cleared together, so a second call
// does nothing.
void SurvivalStats::unsubscribeQuickSlots() {
    if (quickSlotToken_.id && quickSlotSource_)
        quickSlotSource_->OnQuickSlotsChanged.removeListener(quickSlotToken_);
    quickSlotToken_ = {};
    quickSlotSource_ = nullptr;
}

void SurvivalStats::start() {
    if (_started) return;
    // Set before the lookups, so set-up is tried once: a start that fails validation is not
    // repeated when the component is enabled again.
    _started = true;
    SceneObject& character = ОбъектИгрока ? *ОбъектИгрока : sceneObject();
    МенеджерКомпонентов = character.getComponentInParent<playerComponentsManager>();
    Здоровье = character.getComponentInParent<health>();
    // The parents of the character are searched first; the components manager is the second
    // source, which is why it has to be looked up before health and inventory.
    if (!Здоровье && МенеджерКомпонентов) Здоровье = МенеджерКомпонентов->getHealth();
    Инвентарь = character.getComponentInParent<inventoryManager>();
    if (!Инвентарь && МенеджерКомпонентов) Инвентарь = МенеджерКомпонентов->getInventoryManager();
    _survivalHUD = engine::findObjectOfType<SurvivalHUD>();
    // When a slots object is assigned, only that object is searched; the scene-wide search is used
    // only when none is assigned.
    if (ОбъектБыстрыхСлотов) {
        БыстрыеСлоты = ОбъектБыстрыхСлотов->getComponent<inventoryQuickAccessSlotsSystem>();
        if (!БыстрыеСлоты)
            warn("На " + ОбъектБыстрыхСлотов->name() + " нет inventoryQuickAccessSlotsSystem!");
    } else {
        БыстрыеСлоты = engine::findObjectOfType<inventoryQuickAccessSlotsSystem>();
    }
    МенеджерИгры = gameManager::Instance();
    // A failed check leaves before the parameter table is filled and before either task starts.
    if (!ValidateComponents()) {
        setEnabled(false);
        return;
    }
    // The subscription is made here because БыстрыеСлоты has only just been found.
    // InitializeParameters must come before the tasks, since it fills the name table, sets the
    // first stages and takes the first inventory count.
    subscribeQuickSlots();
    InitializeParameters();
    startTask(ОбновлениеИЭффекты());
    startTask(КорутинаПроверкиИнвентаря());
}

// Tests the four required components before giving up, so that one run logs each missing one. The
// HUD and the quick slots are optional: without them there is only a warning, and the code that
// uses them checks for null.
bool SurvivalStats::ValidateComponents() {
    bool ok = true;
    auto missing = [&](const char* line) {
        ok = false;
        if (ВключитьЛоги) engine::Debug::logError(line, this);
    };
    if (!МенеджерКомпонентов) missing("МенеджерКомпонентов не найден!");
    if (!Здоровье) missing("Здоровье не найдено!");
    if (!Инвентарь) missing("Инвентарь не найден!");
    if (!МенеджерИгры) missing("МенеджерИгры не найден!");
    if (!ok) return false;
    if (!_survivalHUD) warn("SurvivalHUD не найден!");
    if (!БыстрыеСлоты) warn("БыстрыеСлоты не найдены!");
    return true;
}

void SurvivalStats::InitializeParameters() {
    СловарьПараметров.clear();
    СловарьПараметров.reserve(4);
    // The table points at the member records themselves, so a restore by name changes the same
    // values that the timed task updates. The names must differ, because a repeated name would
    // replace the earlier entry.
    for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины})
        СловарьПараметров[p->Название] = p;
    log(survivalFormat("SurvivalStats: Голод=%g, Жажда=%g, Радиация=%g, Токсины=%g",
                       Голод.ТекущееЗначение, Жажда.ТекущееЗначение, Радиация.ТекущееЗначение,
                       Токсины.ТекущееЗначение));
    // Cleared so that the next quick-slot check sees a filled slot as newly activated and applies
    // its bonuses.
    for (ЭффектБыстрогоСлота& effect : ЭффектыБыстрыхСлотов) effect.Активен = false;
    // Raises the stage event once per parameter, so listeners already registered learn the
    // starting stages without waiting for the first tick.
    for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины})
        ОбновитьСтадиюПараметра(*p);
    ОбновитьКоличествоПредметов();
}

// One tick runs in a fixed order: drift sets the values and stages, damage reads those stages,
// passive slot effects then change the values, and the HUD gets the final fills. A passive restore
// therefore affects damage from the next tick on.
engine::Task SurvivalStats::ОбновлениеИЭффекты() {
    // The wait is built once, while the steps below read ИнтервалОбновления again to scale their
    // amounts, so the setting should be fixed before start.
    const engine::WaitForSeconds wait{ИнтервалОбновления};
    for (;;) {
        while (МенеджерИгры && МенеджерИгры->gamePaused) co_await engine::nextFrame();
        for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины}) ОбновитьПараметр(*p);
        ПроверитьКритическиеПараметры();
        ПрименитьПассивныеЭффекты();
        ОповеститьHUDОЗначениях();
        co_await wait;
    }
}

engine::Task SurvivalStats::КорутинаПроверкиИнвентаря() {
    // The lower bound of 0.1 s keeps a zero or negative setting from counting the inventory every
    // frame.
    const engine::WaitForSeconds wait{std::max(ИнтервалПроверкиИнвентаря, 0.1f)};
    for (;;) {
        // Waits first, because InitializeParameters has just taken a count.
        co_await wait;
        ОбновитьКоличествоПредметов();
    }
}

void SurvivalStats::СохранитьВСессию() {
    if (_сессияОставлена) return;
    // Every hand-over writes the latest values, so changes made after a disable-enable cycle
    // are not lost on the way to the next level.
    _ужеСохранено = true;
    SurvivalSessionData* store = SurvivalSessionData::Instance.get();
    if (!store) return;
    store->Сохранить(Голод.ТекущееЗначение, Жажда.ТекущееЗначение, Радиация.ТекущееЗначение,
                     Токсины.ТекущееЗначение);
    log("SurvivalStats: Данные сохранены в сессию.");
}

void SurvivalStats::СброситьСессию() {
    if (SurvivalSessionData* store = SurvivalSessionData::Instance.get()) store->Сбросить();
    _ужеСохранено = false;
    for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины})
        p->ТекущееЗначение = p->НачальноеЗначение;
    // A second loop, so that the listeners of the first stage event already find the four values
    // reset.
    for (КонфигурацияПараметра* p : {&Голод, &Жажда, &Радиация, &Токсины})
        ОбновитьСтадиюПараметра(*p);
}

void SurvivalStats::СброситьСессиюНовойИгры() {
    for (SurvivalStats* stats : engine::findObjectsOfType<SurvivalStats>(true)) {
        stats->СброситьСессию();
        // Stops the onDisable and onDestroy of the level being left from writing to the store.
        // Without it the reset hunger of 100 would be stored and taken by the next level as
        // carried-over data.
        stats->_сессияОставлена = true;
    }
    // Covers the case where no SurvivalStats is live and the loop has not touched the store.
    if (SurvivalSessionData* store = SurvivalSessionData::Instance.get()) store->Сбросить();
}

void SurvivalStats::log(const std::string& line) const {
    if (ВключитьЛоги) engine::Debug::log(line, this);
}

void SurvivalStats::warn(const std::string& line) const {
    if (ВключитьЛоги) engine::Debug::logWarning(line, this);
}

}  // namespace Varnhold
