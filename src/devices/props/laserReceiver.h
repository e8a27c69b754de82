// The target of a laser puzzle: powered by a beam of exactly its colour, it tells its target
// object through the configured message (true on connection, false on disconnection) and spins
// its first child while connected.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class laserReceiver : public engine::Behaviour {
  public:
    engine::Color colorNeeded = engine::Color::white();
    bool connected = false;
    Ref<SceneObject> objectToConnect;
    std::string activeFunctionName;
    Ref<SceneObject> children;

    void start() override;
    void update() override;

    // Whether `color` is the needed colour (four channels, squared difference below 1e-10).
    bool colorMatches(engine::Color color) const;
    void laserConnected(engine::Color color);
    void laserDisconnected();
};
