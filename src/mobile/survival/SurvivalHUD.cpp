/*
 * Shows the four parameters of a SurvivalStats object, which is looked up again on each enable.
 * Its events arrive through three listeners and find their bar by parameter name; they set
 * colours, icon visibility and target fills. A repeating task then eases the fills, runs down
 * restore timers and blinks the icons. A restore covers the stage colour for a while, and
 * СтандартныйЦвет keeps the colour to return to. Disabling stops the task and removes the
 * listeners, so each enable starts from a fresh binding.
 */
#include "src/mobile/survival/SurvivalHUD.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/image.h"
#include "src/mobile/survival/SurvivalNotifications.h"

namespace Varnhold {

namespace {
// Ping-pong of t between 0 and 1 with period 2.
float pingPong(float t) {
    // Rises from 0 to 1 and falls back: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2.25 gives
    // 0.25. fmod keeps the sign of t, so a negative remainder is moved up by one period.
    float r = std::fmod(t, 2.0f);
    if (r < 0) r += 2.0f;
    return 1.0f - std::fabs(r - 1.0f);
}
}  // namespace

void SurvivalHUD::onEnable() {
    ИнициализироватьHUD();
}

void SurvivalHUD::onDisable() {
    stopTask(_корутинаОбновления);
    unbind();
}

void SurvivalHUD::ИнициализироватьHUD() {
    ПараметрыВыживания = engine::findObjectOfType<SurvivalStats>();
    if (!ПараметрыВыживания) {
        if (ВключитьЛоги) engine::Debug::logError("SurvivalStats не найден в сцене!", this);
        setEnabled(false);
        return;
    }
    // Drops any earlier registration first, so no event is handled twice.
    unbind();
    SurvivalStats& s = *ПараметрыВыживания;
    // Remembers where the tokens belong: the public ПараметрыВыживания can be reassigned, and
    // unbind() must remove them from the object that issued them.
    boundTo_ = ПараметрыВыживания;
    stageToken_ = s.ПриИзмененииПараметра.addListener(
        [this](const Параметр& p, SurvivalStats::СтадияПараметра stage, const Color& colour) {
            ОбновитьОтображениеПараметра(p, stage, colour);
        });
    damageToken_ = s.ПриИзмененииСостоянияУрона.addListener(
        [this](const std::string& name, bool hurts) { ОбновитьИконкуУрона(name, hurts); });
    valueToken_ = s.ПриОбновленииЗначения.addListener(
        [this](const std::string& name, float fill) { УстановитьЦелевоеЗначение(name, fill); });
    // These calls copy the names that ПолучитьОтображение() searches by, so they have to come
    // before the forced update below.
    ИнициализироватьОтображениеПараметра(Голод, s.Голод);
    ИнициализироватьОтображениеПараметра(Жажда, s.Жажда);
    ИнициализироватьОтображениеПараметра(Радиация, s.Радиация);
    ИнициализироватьОтображениеПараметра(Токсины, s.Токсины);
    for (const Параметр* p : {&s.Голод, &s.Жажда, &s.Радиация, &s.Токсины})
        ФорсироватьОбновление(*p);
    stopTask(_корутинаОбновления);
    _корутинаОбновления = startTask(КорутинаОбновленияHUD());
    log("SurvivalHUD: инициализирован.");
}

// Can be called repeatedly: with nothing bound it only clears the tokens.
void SurvivalHUD::unbind() {
    if (boundTo_) {
        boundTo_->ПриИзмененииПараметра.removeListener(stageToken_);
        boundTo_->ПриИзмененииСостоянияУрона.removeListener(damageToken_);
        boundTo_->ПриОбновленииЗначения.removeListener(valueToken_);
    }
    boundTo_ = nullptr;
    stageToken_ = damageToken_ = valueToken_ = {};
}

void SurvivalHUD::ИнициализироватьОтображениеПараметра(ОтображениеПараметра& d, const Параметр& p) {
    // A bar needs both images to be set up. If one is missing, its name, colours and target are
    // left untouched.
    if (!d.Заполнение || !d.МигающаяИконка) {
        if (ВключитьЛоги)
            engine::Debug::logError("Компоненты для " + p.Название + " не настроены!", this);
        return;
    }
    d.Название = p.Название;
    d.Заполнение->setFillAmount(p.fill());
    d.ЦелевоеЗначение = p.fill();
    d.СтандартныйЦвет = Color(1, 1, 1, 1);
    d.Заполнение->color = d.СтандартныйЦвет;
    d.МигающаяИконка->color = d.СтандартныйЦвет;
    d.МигающаяИконка->setEnabled(true);
}

// Returns null for an unknown name, which every caller tests for.
SurvivalHUD::ОтображениеПараметра* SurvivalHUD::ПолучитьОтображение(const std::string& название) {
    for (ОтображениеПараметра* d : {&Голод, &Жажда, &Радиация, &Токсины})
        if (d->Название == название) return d;
    return nullptr;
}

// Sets the shown fill and the target together, so the bar starts at its value without easing.
void SurvivalHUD::ФорсироватьОбновление(const Параметр& p) {
    ОтображениеПараметра* d = ПолучитьОтображение(p.Название);
    if (!d || !d->Заполнение) return;
    d->Заполнение->setFillAmount(p.fill());
    d->ЦелевоеЗначение = p.fill();
}

void SurvivalHUD::paint(ОтображениеПараметра& d, Color colour) {
    if (d.Заполнение) d.Заполнение->color = colour;
    if (d.МигающаяИконка) d.МигающаяИконка->color = colour;
}

void SurvivalHUD::ОбновитьОтображениеПараметра(const Параметр& p,
                                               SurvivalStats::СтадияПараметра stage, Color colour) {
    ОтображениеПараметра* d = ПолучитьОтображение(p.Название);
    if (!d || !d->Заполнение) return;
    // Stored even during a restore, so the end of the restore paints the newest stage colour.
    d->СтандартныйЦвет = colour;
    // During a restore the new colour waits until the restore ends.
    if (!d->Восстанавливается) paint(*d, colour);
    // A stage change in the middle of a restore must not stop the restore's blinking.
    d->Мигает = stage == SurvivalStats::СтадияПараметра::МигающийКрасный || d->Восстанавливается;
    log("HUD: " + p.Название + " стадия → " + SurvivalStats::stageName(stage));
}

void SurvivalHUD::ОбновитьИконкуУрона(const std::string& название, bool наноситУрон) {
    ОтображениеПараметра* d = ПолучитьОтображение(название);
    if (!d || !d->МигающаяИконка) return;
    // A blinking icon stays visible even when the parameter does no damage.
    d->МигающаяИконка->setEnabled(наноситУрон || d->Мигает);
}

void SurvivalHUD::УстановитьЦелевоеЗначение(const std::string& название, float fill) {
    ОтображениеПараметра* d = ПолучитьОтображение(название);
    if (!d || !d->Заполнение) return;
    // Only the target changes; the update task moves the bar towards it.
    d->ЦелевоеЗначение = fill;
}

void SurvivalHUD::ПриВосстановленииПараметра(const std::string& названиеПараметра) {
    ОтображениеПараметра* d = ПолучитьОтображение(названиеПараметра);
    if (d && d->Заполнение) {
        d->Восстанавливается = true;
        d->Мигает = true;
        // A further restore while one is running starts the full time again.
        d->ТаймерВосстановления = ДлительностьВосстановления;
        paint(*d, ЦветВосстановления);
    }
    // The panel is told even if this HUD has no bar for the name.
    if (auto* panel = engine::findObjectOfType<SurvivalNotifications>())
        panel->ПриВосстановленииПараметра(названиеПараметра);
}

engine::Task SurvivalHUD::КорутинаОбновленияHUD() {
    // At the default 30 updates dt is 1/30 s. The lower limit of 1 prevents a division by zero,
    // and this nominal step, not measured time, drives all the timers below.
    const float dt = 1.0f / static_cast<float>(std::max(ЧастотаОбновленияHUD, 1));
    const engine::WaitForSeconds wait{dt};
    for (;;) {
        for (ОтображениеПараметра* d : {&Голод, &Жажда, &Радиация, &Токсины})
            ОбновитьFillПлавно(*d, dt);
        for (ОтображениеПараметра* d : {&Голод, &Жажда, &Радиация, &Токсины})
            ОбновитьТаймерВосстановления(*d, dt);
        for (ОтображениеПараметра* d : {&Голод, &Жажда, &Радиация, &Токсины})
            ОбновитьМигающуюИконку(*d, dt);
        co_await wait;
    }
}

void SurvivalHUD::ОбновитьFillПлавно(ОтображениеПараметра& d, float dt) {
    if (!d.Заполнение) return;
    const float c = d.Заполнение->fillAmount();
    const float t = d.ЦелевоеЗначение;
    // Easing only ever covers part of the gap, so a tiny remainder is closed by snapping to the
    // target.
    if (std::fabs(c - t) < 0.0005f) {
        d.Заполнение->setFillAmount(t);
        return;
    }
    // With the defaults k is 4/30, about 0.133: a bar going from 0 to 1 shows 0.133 and then
    // 0.249. The clamp stops overshoot at low rates; at one update per second k would be 4 and
    // becomes 1.
    const float k = std::clamp(СкоростьАнимации * dt, 0.0f, 1.0f);
    d.Заполнение->setFillAmount(c + (t - c) * k);
}

void SurvivalHUD::ОбновитьТаймерВосстановления(ОтображениеПараметра& d, float dt) {
    if (!d.Заполнение || !d.Восстанавливается) return;
    d.ТаймерВосстановления -= dt;
    if (d.ТаймерВосстановления > 0) return;
    d.Восстанавливается = false;
    d.Мигает = false;
    paint(d, d.СтандартныйЦвет);
    log("HUD: Восстановление " + d.Название + " завершено.");
}

void SurvivalHUD::ОбновитьМигающуюИконку(ОтображениеПараметра& d, float dt) {
    if (!d.МигающаяИконка || !d.Мигает) return;
    // At the default speed 2 and 30 updates the timer gains 0.067 per tick, so a full fade in and
    // out takes 30 ticks.
    d.ТаймерМигания += СкоростьМигания * dt;
    d.МигающаяИконка->color.a = pingPong(d.ТаймерМигания);
}

void SurvivalHUD::log(const std::string& line) const {
    if (ВключитьЛоги) engine::Debug::log(line, this);
}

}  // namespace Varnhold
