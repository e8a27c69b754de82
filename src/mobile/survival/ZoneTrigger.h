// A radiation or toxic zone. When a collider tagged "Player" enters or leaves it, the zone raises
// one static event that every SurvivalStats hears (each filters by the object that entered) and
// shows or hides up to two scene objects, such as an effect.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace Varnhold {

class ZoneTrigger : public engine::Behaviour {
  public:
    enum class ТипЗоныEnum { Радиация = 0, Токсины = 1 };
    // (объект, тип, скорость, входит)
    using ВзаимодействиеСЗоной = engine::Event<SceneObject*, std::string, float, bool>;

    // One list shared by every zone of the scene.
    static inline ВзаимодействиеСЗоной ПриВзаимодействииСЗоной;

    ТипЗоныEnum ТипЗоны = ТипЗоныEnum::Радиация;
    // Rise rate, units per second, handed to the parameter while the player is inside.
    float СкоростьИзменения = 2.0f;
    Ref<SceneObject> Префаб1;
    Ref<SceneObject> Префаб2;
    bool ВключитьЛоги = false;

    static const char* typeName(ТипЗоныEnum type);
    const std::string& zoneTypeString() const { return _cachedZoneTypeString; }

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    void report(engine::Collider& other, bool входит);
    void log(const std::string& line) const;

    std::string _cachedZoneTypeString;
};

}  // namespace Varnhold
