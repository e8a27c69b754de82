// An area that heals what it detects until its health is full, then forgets it.
#pragma once

#include "src/combat/damage/applyEffectOnArea.h"

class applyHealOnArea : public applyEffectOnArea {
  public:
    void applyEffect(SceneObject* objectToAffect) override;
};
