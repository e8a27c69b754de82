/*
 * Collapses a body part by setting its local scale to zero, skipping null transforms; explode may
 * start the time effect even without a head.
 */
#include "src/character/body/headExplodeExample.h"

#include "engine/core/transform.h"
#include "src/core/utils/QRN_Utils.h"

void headExplodeExample::explode() {
    if (useTimeBullet) QRN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    if (Transform* head = headTransform.get()) head->setLocalScale(Vector3::zero());
}

void headExplodeExample::explodeBodyPart(Transform* objectToExplode) {
    if (objectToExplode) objectToExplode->setLocalScale(Vector3::zero());
}
