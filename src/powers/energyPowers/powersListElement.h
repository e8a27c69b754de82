// Marks a power-wheel element as a list element or a slot; read by no code, kept for the scene.
#pragma once

#include "engine/core/behaviour.h"

class powersListElement : public engine::Behaviour {
  public:
    enum class powerListType { list = 0, slot = 1 };
    powerListType listType = powerListType::list;
};
