/*
 * A single task drives the list: it switches everything off, plays the opening entry if one is
 * marked, and then repeats a draw, a pause and a working period. The active flag guards against a
 * second start and ends the loop, while stopping also cancels the task and clears up whatever it
 * had switched on.
 */
#include "src/mobile/scene/sequences/RandomObjectSequencer.h"

#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"

namespace QRN::Custom {

namespace {
// The format must take exactly one floating-point value: "%g" turns 5 into "5" and "%.2f" turns
// 2.5 into "2.50". Text beyond 31 characters is cut.
std::string seconds(const char* fmt, float value) {
    char text[32];
    std::snprintf(text, sizeof text, fmt, value);
    return text;
}
}  // namespace

void RandomObjectSequencer::лог(const std::string& line) const {
    if (показыватьЛоги) engine::Debug::log(line);
}

void RandomObjectSequencer::onEnable() {
    if (запускПриСтарте)
        ЗапуститьСистему();
    else
        ВыключитьВсе();
}

void RandomObjectSequencer::onDisable() {
    ОстановитьСистему();
}

void RandomObjectSequencer::ЗапуститьСистему() {
    // A second start during a cycle is ignored; two tasks would break the rule of one object at a
    // time.
    if (системаАктивна || списокОбъектов.empty()) return;
    системаАктивна = true;
    startTask(ЛогикаПоследовательности());
}

void RandomObjectSequencer::ОстановитьСистему() {
    системаАктивна = false;
    stopAllTasks();
    // Needed because the task may have been cancelled while its object was on.
    ВыключитьВсе();
}

void RandomObjectSequencer::ВыключитьВсе() {
    for (ObjectTimerInfo& entry : списокОбъектов)
        if (entry.объектДляВключения) entry.объектДляВключения->setActive(false);
}

engine::Task RandomObjectSequencer::ЛогикаПоследовательности() {
    ВыключитьВсе();
    for (ObjectTimerInfo& entry : списокОбъектов) {
        // Entries without an object are passed over, and the break below means that only the first
        // usable marked entry opens the cycle.
        if (!entry.запуститьПервым || !entry.объектДляВключения) continue;
        const Ref<SceneObject> object = entry.объектДляВключения;
        лог("<color=orange>[Рандомайзер]</color> ПЕРВЫЙ ЗАПУСК: Ожидание " +
            seconds("%g", entry.задержкаПервогоЗапуска) + " сек. для " + object->name());
        co_await engine::waitForSeconds(entry.задержкаПервогоЗапуска);
        if (object) object->setActive(true);
        co_await engine::waitForSeconds(entry.времяРаботы);
        if (object) object->setActive(false);
        лог("<color=orange>[Рандомайзер]</color> Первый запуск завершен. Переход к случайному "
            "циклу.");
        break;
    }
    while (системаАктивна && !списокОбъектов.empty()) {
        const int index = engine::Random::range(0, static_cast<int>(списокОбъектов.size()));
        // A copy, so edits to the list during the waits do not affect the round in progress.
        const ObjectTimerInfo entry = списокОбъектов[static_cast<size_t>(index)];
        const Ref<SceneObject> object = entry.объектДляВключения;
        if (!object) {
            // Waiting a frame before drawing again keeps a list of empty entries from looping for
            // ever within one frame.
            co_await engine::nextFrame();
            continue;
        }
        const float pause = engine::Random::range(entry.минВремяОжидания, entry.максВремяОжидания);
        лог("<color=cyan>[Рандомайзер]</color> Ожидание " + seconds("%.2f", pause) +
            " сек. перед включением: " + object->name());
        co_await engine::waitForSeconds(pause);
        // The object may have been destroyed during the pause; another entry is then drawn at
        // once.
        if (!object) continue;
        object->setActive(true);
        лог("<color=green>[Рандомайзер]</color> Объект " + object->name() + " ВКЛЮЧЕН на " +
            seconds("%g", entry.времяРаботы) + " сек.");
        co_await engine::waitForSeconds(entry.времяРаботы);
        if (object) {
            // Switched off before the next draw, so the coming pause passes with nothing on, even
            // if the same entry is drawn again.
            object->setActive(false);
            лог("<color=red>[Рандомайзер]</color> Объект " + object->name() +
                " ВЫКЛЮЧЕН. Ищем следующий...");
        }
    }
}

}  // namespace QRN::Custom
