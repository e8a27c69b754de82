// The smallest body-part effect: a head shrunk away, with a short slow motion.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class headExplodeExample : public engine::Behaviour {
  public:
    bool useTimeBullet = true;
    float timeBulletDuration = 3;
    float timeScale = 0.2f;
    Ref<Transform> headTransform;

    void explode();
    void explodeBodyPart(Transform* objectToExplode);
};
