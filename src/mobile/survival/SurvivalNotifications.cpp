/*
 * Turns stage changes from SurvivalStats into warning cards that take turns through a queue.
 * ОбработатьСтадию() drops repeats and queues a card, and КорутинаОчереди() shows the front one
 * for ДлительностьПоказа, putting persistent ones back while their stage lasts. _постоянные holds
 * the newest data of each persistent warning, _вОчереди prevents queuing it twice, and
 * _показывается tells whether a runner is active. Restores bypass the queue: they light their card
 * directly and run a timer of their own.
 */
#include "src/mobile/survival/SurvivalNotifications.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Varnhold {

namespace {
void showObject(engine::Text* text, bool on) {
    if (text) text->sceneObject().setActive(on);
}
}  // namespace

void SurvivalNotifications::onEnable() {
    _stats = engine::findObjectOfType<SurvivalStats>();
    if (!_stats) {
        engine::Debug::logError("[Notifications] SurvivalStats не найден!", this);
        setEnabled(false);
        return;
    }
    stageToken_ = _stats->ПриИзмененииПараметра.addListener(
        [this](const SurvivalStats::КонфигурацияПараметра& p, Stage s, const Color& c) {
            ОбработатьСтадию(p, s, c);
        });
}

void SurvivalNotifications::onDisable() {
    if (_stats) _stats->ПриИзмененииПараметра.removeListener(stageToken_);
    stageToken_ = {};
    stopAllTasks();
    // The stopped runner can no longer clear this flag itself; left set, it would keep
    // ОбработатьСтадию() from starting a new runner.
    _показывается = false;
    _очередь.clear();
    _постоянные.clear();
    _вОчереди.clear();
    // The stopped countdowns would otherwise block their one-shot warnings for good.
    _кулдауны.clear();
    ВыключитьВсе();
}

// Gives the first card with the name, or -1. Cards without a name are never matched. The index is
// what the queue and tasks keep, so the list must not be reordered or shortened while they run.
int SurvivalNotifications::findCard(const std::string& name) const {
    for (std::size_t i = 0; i < Уведомления.size(); ++i)
        if (!Уведомления[i].НазваниеПараметра.empty() && Уведомления[i].НазваниеПараметра == name)
            return static_cast<int>(i);
    return -1;
}

std::string SurvivalNotifications::shownCard() const {
    // shown_ is -1 while no queued card is up; a card lit by a restore does not set it.
    return shown_ >= 0 ? Уведомления[static_cast<std::size_t>(shown_)].НазваниеПараметра : "";
}

void SurvivalNotifications::ОбработатьСтадию(const SurvivalStats::КонфигурацияПараметра& параметр,
                                             Stage стадия, Color цвет) {
    const std::string& name = параметр.Название;
    auto last = _последняяСтадия.find(name);
    // Only a change of stage goes further, so an event repeated for the same stage cannot queue
    // another card.
    if (last != _последняяСтадия.end() && last->second == стадия) return;
    _последняяСтадия[name] = стадия;
    // The two red stages are persistent and come round again; other stages get a single showing.
    const bool persistent = стадия == Stage::Красный || стадия == Stage::МигающийКрасный;
    if (!persistent) {
        // Leaving the red stages removes the entry, which the runner reads as the sign not to
        // requeue the card.
        if (_постоянные.erase(name)) _вОчереди.erase(name);
        // White needs no warning, so it only ends a persistent one.
        if (стадия == Stage::Белый) return;
    }
    const int card = findCard(name);
    if (card < 0 || !Уведомления[static_cast<std::size_t>(card)].ОбъектУведомления) return;
    const ДанныеУведомления data{card, стадия, persistent, цвет};
    if (persistent) {
        // Going from Красный to МигающийКрасный replaces the data here, but the insert below
        // fails, so the card keeps its one place in the queue and the runner picks up the new
        // colour.
        _постоянные[name] = data;
        if (_вОчереди.insert(name).second) _очередь.push_back(data);
    } else {
        auto shown = _уведомлённая.find(name);
        auto cooldown = _кулдауны.find(name);
        // A one-shot warning is held back only if the cooldown still runs and the last one shown
        // was of the same or a later stage. A worse stage therefore gets through during the
        // cooldown.
        const bool blocked = shown != _уведомлённая.end() && shown->second >= стадия &&
                             cooldown != _кулдауны.end() && cooldown->second > 0;
        if (blocked) return;
        _уведомлённая[name] = стадия;
        _очередь.push_back(data);
        startTask(КорутинаКулдауна(name));
    }
    if (!_показывается) startTask(КорутинаОчереди());
}

// The name is taken by value because the task outlives the call that started it, and a reference
// could dangle across the waits.
engine::Task SurvivalNotifications::КорутинаКулдауна(std::string name) {
    float left = КулдаунОдноразового;
    _кулдауны[name] = left;
    while (left > 0) {
        co_await engine::waitForSeconds(1);
        // Counts in whole seconds and stops at zero: 2.5 goes to 1.5, 0.5 and 0, which takes three
        // waits. The entry stays in the map at 0, which counts as expired.
        left = std::max(left - 1, 0.0f);
        _кулдауны[name] = left;
    }
}

// Runs until the queue is empty. The inner loop repeats without hiding anything while one
// persistent card is alone; otherwise all cards go dark for a pause before the next.
engine::Task SurvivalNotifications::КорутинаОчереди() {
    _показывается = true;
    for (;;) {
        if (_очередь.empty()) break;
        bool again = true;
        while (again) {
            // Copied out, because pop_front() destroys the queue's element.
            ДанныеУведомления data = _очередь.front();
            _очередь.pop_front();
            const std::string name =
                Уведомления[static_cast<std::size_t>(data.Настройка)].НазваниеПараметра;
            // The queued copy may be old, so the newest stage and colour are taken from
            // _постоянные.
            if (data.Постоянное) {
                auto latest = _постоянные.find(name);
                if (latest != _постоянные.end()) data = latest->second;
            }
            ПоказатьУведомление(data);
            co_await АнимацияМигания(data.Настройка, ДлительностьПоказа);
            if (data.Постоянное) {
                // Tested after the wait, since the stage can change while the card is up. If the
                // warning still holds, the card goes to the back, so others get their turn.
                if (_постоянные.count(name)) {
                    _очередь.push_back(data);
                } else {
                    _вОчереди.erase(name);
                }
            }
            // A lone persistent card stays up with no gap.
            again = _очередь.size() == 1 && data.Постоянное && _постоянные.count(name) &&
                    _очередь.front().Настройка == data.Настройка;
        }
        ВыключитьВсе();
        if (_очередь.empty()) break;
        // _показывается stays set during the pause, so a warning arriving now joins the queue
        // without starting a second runner.
        co_await engine::waitForSeconds(ПаузаМеждуУведомлениями);
    }
    ВыключитьВсе();
    _показывается = false;
}

// Switches the card to its warning look, hiding the restore text an earlier restore may have left.
void SurvivalNotifications::ПоказатьУведомление(const ДанныеУведомления& data) {
    УведомлениеПараметра& card = Уведомления[static_cast<std::size_t>(data.Настройка)];
    shown_ = data.Настройка;
    if (card.ОбъектУведомления) card.ОбъектУведомления->setActive(true);
    if (card.ИконкаЗаполнения) card.ИконкаЗаполнения->color = data.ЦветСтадии;
    if (card.МигающаяИконка) card.МигающаяИконка->color = data.ЦветСтадии;
    showObject(card.ТекстПредупреждения.get(), true);
    showObject(card.ТекстВосстановления.get(), false);
}

void SurvivalNotifications::ВыключитьВсе() {
    shown_ = -1;
    for (УведомлениеПараметра& card : Уведомления)
        if (card.ОбъектУведомления) card.ОбъектУведомления->setActive(false);
}

engine::Task SurvivalNotifications::АнимацияМигания(int index, float duration) {
    // A card without a blinking icon is still shown for its time: ending at once would spin
    // the queue runner on a lone persistent card within one frame.
    if (!Уведомления[static_cast<std::size_t>(index)].МигающаяИконка) {
        co_await engine::waitForSeconds(duration);
        co_return;
    }
    // Rates below 10 are raised to 10, so a step lasts at most 0.1 s and the divisor is never
    // zero.
    const float step = 1.0f / static_cast<float>(std::max(ЧастотаМигания, 10));
    const engine::WaitForSeconds wait{step};
    for (float elapsed = 0; duration > elapsed; elapsed += step) {
        // Fetched again after every wait, as the icon may be gone by then.
        if (engine::Image* live =
                Уведомления[static_cast<std::size_t>(index)].МигающаяИконка.get()) {
            // A triangle wave of period 2 for the alpha: with a speed of 2 it is 0 at the start, 1
            // after 0.5 s and 0 again after 1 s.
            float r = std::fmod(elapsed * СкоростьМигания, 2.0f);
            if (r < 0) r += 2.0f;
            live->color.a = 1.0f - std::fabs(r - 1.0f);
        }
        co_await wait;
    }
}

void SurvivalNotifications::ПриВосстановленииПараметра(const std::string& названиеПараметра) {
    const int index = findCard(названиеПараметра);
    if (index < 0) return;
    УведомлениеПараметра& card = Уведомления[static_cast<std::size_t>(index)];
    card.Восстанавливается = true;
    // Set before the timer task starts, because the task ends at once when it finds no time left.
    card.ТаймерВосстановления = ДлительностьВосстановления;
    if (card.ОбъектУведомления) card.ОбъектУведомления->setActive(true);
    ПрименитьСостояниеВосстановления(card, true);
    startTask(ТаймерВосстановления(index));
}

// Turning it off restores white and the warning text, not the stage colour; a queued showing
// paints that again.
void SurvivalNotifications::ПрименитьСостояниеВосстановления(УведомлениеПараметра& card, bool on) {
    const Color colour = on ? ЦветВосстановления : Color(1, 1, 1, 1);
    if (card.ИконкаЗаполнения) card.ИконкаЗаполнения->color = colour;
    if (card.МигающаяИконка) card.МигающаяИконка->color = colour;
    showObject(card.ТекстПредупреждения.get(), !on);
    showObject(card.ТекстВосстановления.get(), on);
    if (on && card.ТекстВосстановления) card.ТекстВосстановления->color = ЦветВосстановления;
}

engine::Task SurvivalNotifications::ТаймерВосстановления(int index) {
    for (;;) {
        // The reference lives only until the wait; afterwards the card is looked up by index, so a
        // reallocated list does no harm.
        УведомлениеПараметра& card = Уведомления[static_cast<std::size_t>(index)];
        if (!card.Восстанавливается || card.ТаймерВосстановления <= 0) break;
        co_await engine::nextFrame();
        Уведомления[static_cast<std::size_t>(index)].ТаймерВосстановления -=
            engine::Time::deltaTime();
    }
    УведомлениеПараметра& card = Уведомления[static_cast<std::size_t>(index)];
    card.Восстанавливается = false;
    ПрименитьСостояниеВосстановления(card, false);
    // The card stays up if its parameter is still reported as critical; otherwise it is hidden
    // with the end of the restore.
    if (!ЕстьАктивнаяКритическаяСтадия(card.НазваниеПараметра) && card.ОбъектУведомления)
        card.ОбъектУведомления->setActive(false);
}

}  // namespace Varnhold
