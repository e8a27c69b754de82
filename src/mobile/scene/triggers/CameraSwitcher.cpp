/*
 * Hands the view over by giving the second camera the first one's old state, so exactly one of
 * them is on after a swap.
 */
#include "src/mobile/scene/triggers/CameraSwitcher.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

void CameraSwitcher::start() {
    if (camera1) camera1->setEnabled(true);
    if (camera2) camera2->setEnabled(false);
}

void CameraSwitcher::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player" || !camera1 || !camera2) return;
    const bool firstOn = camera1->enabled();
    camera1->setEnabled(!firstOn);
    camera2->setEnabled(firstOn);
}
