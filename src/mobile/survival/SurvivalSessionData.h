// Keeps the four survival values in memory while one level scene is unloaded and the next is
// loaded. It survives scene loads; the first instance wins and later ones destroy themselves.
// The values are never written to disk: a new run starts from the initial values.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace Varnhold {

class SurvivalSessionData : public engine::Behaviour {
  public:
    static inline Ref<SurvivalSessionData> Instance;

    // -1 means no value was carried over.
    float Голод = -1;
    float Жажда = -1;
    float Радиация = -1;
    float Токсины = -1;

    void awake() override;
    void onDestroy() override;

    bool ЕстьСохранённыеДанные() const { return Голод >= 0; }
    void Сохранить(float голод, float жажда, float радиация, float токсины);
    void Сбросить();
};

}  // namespace Varnhold
