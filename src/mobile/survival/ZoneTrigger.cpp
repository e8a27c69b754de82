/*
 * Turns trigger callbacks into one report. Enter and exit both go through report, which drops
 * colliders without the "Player" tag, raises the shared event with the cached type text, and then
 * switches the optional objects to match.
 */
#include "src/mobile/survival/ZoneTrigger.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"

namespace Varnhold {

// Any value but Токсины comes out as "Радиация".
const char* ZoneTrigger::typeName(ТипЗоныEnum type) {
    return type == ТипЗоныEnum::Токсины ? "Токсины" : "Радиация";
}

void ZoneTrigger::awake() {
    _cachedZoneTypeString = typeName(ТипЗоны);
}

// The type text is taken again, so a ТипЗоны changed since awake still counts; a change after
// start does not reach the event.
void ZoneTrigger::start() {
    _cachedZoneTypeString = typeName(ТипЗоны);
    if (auto* collider = sceneObject().getComponent<engine::Collider>();
        collider && !collider->isTrigger()) {
        collider->setIsTrigger(true);
        log("Коллайдер на " + sceneObject().name() + " установлен как триггер.");
    }
    log("Зона " + sceneObject().name() + " инициализирована с типом " + _cachedZoneTypeString +
        ".");
}

void ZoneTrigger::onTriggerEnter(engine::Collider& other) {
    report(other, true);
}

void ZoneTrigger::onTriggerExit(engine::Collider& other) {
    report(other, false);
}

void ZoneTrigger::report(engine::Collider& other, bool входит) {
    if (!other.sceneObject().compareTag("Player")) return;
    // Leaving sends the same type and rate as entering, so a listener must read the last argument
    // to tell them apart.
    ПриВзаимодействииСЗоной.invoke(&other.sceneObject(), _cachedZoneTypeString, СкоростьИзменения,
                                   входит);
    const std::string zone = sceneObject().name();
    const char* state = входит ? "активирован" : "деактивирован";
    if (Префаб1) {
        Префаб1->setActive(входит);
        log(std::string("Первый префаб ") + state + " в зоне " + zone + ".");
    }
    if (Префаб2) {
        Префаб2->setActive(входит);
        log(std::string("Второй префаб ") + state + " в зоне " + zone + ".");
    }
    log(std::string(входит ? "Игрок вошел в зону " : "Игрок вышел из зоны ") + zone + " типа " +
        _cachedZoneTypeString + ".");
}

void ZoneTrigger::log(const std::string& line) const {
    if (ВключитьЛоги) engine::Debug::log(line, this);
}

}  // namespace Varnhold
