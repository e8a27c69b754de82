/*
 * Forwards calls to a persistent element held elsewhere, so an object can report its state without
 * carrying the element itself. Each method goes through element(), so calls do nothing when the
 * check is off or no element is linked.
 */
#include "src/save/sceneElements/elementOnSceneHelper.h"

#include "src/save/sceneElements/elementOnScene.h"

elementOnScene* elementOnSceneHelper::element() const {
    return checkElementOnSceneEnabled ? mainElementOnScene.get() : nullptr;
}

void elementOnSceneHelper::setElementActiveStateToMainElementOnSceneManager(bool state) {
    if (elementOnScene* e = element()) e->setElementActiveStateToMainElementOnSceneManager(state);
}

void elementOnSceneHelper::setNewInstantiatedElementOnSceneManagerIngameWithInfo() {
    if (elementOnScene* e = element()) e->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
}

void elementOnSceneHelper::setElementActiveState(bool state) {
    if (elementOnScene* e = element()) e->setElementActiveState(state);
}

void elementOnSceneHelper::setStatsSearchingByInfo(int newScene, int newID) {
    if (elementOnScene* e = element()) e->setStatsSearchingByInfo(newScene, newID);
}

int elementOnSceneHelper::getElementScene() const {
    const elementOnScene* e = element();
    // 0 is the default scene number and ID of an element, so -1 is what tells a caller that there
    // is none.
    return e ? e->elementScene : -1;
}

int elementOnSceneHelper::getElementID() const {
    const elementOnScene* e = element();
    return e ? e->elementID : -1;
}
