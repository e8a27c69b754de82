/*
 * Carries calls in two directions: setters write into the panel's widgets, and button handlers
 * pass presses on to the player's map. Opening or closing the panel first makes sure the map has
 * been looked up, then hands it the new state. Widgets and the map are checked before use, so a
 * panel with some of them unset still works with the rest. Most show and hide calls go through one
 * helper that acts only on a real change.
 */
#include "src/progression/map/mapUISystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Compares the object's own flag, not whether it is visible on screen, so an object under a hidden
// parent still gets the state it should have when that parent is shown.
void setActiveIfChanged(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

void mapUISystem::start() {
    // A map set beforehand has to raise the flag too, since openOrCloseMenuPanel tests the flag
    // before it reaches for the map.
    if (mainMapSystem) mainMapSystemAssigned = true;
}

void mapUISystem::initializeMenuPanel() {
    if (!mainMapSystem) checkMenuComponents();
}

// Walks from the pause manager to the player's controller, then to the components beside it, and
// takes the map from there. The pause manager and its player must be in place before the first
// call.
void mapUISystem::checkMenuComponents() {
    if (componentsAssigned) return;
    if (menuPause* hub = pauseManager.get()) {
        if (playerController* controller = hub->playerControllerManager.get())
            if (auto* components =
                    controller->sceneObject().getComponent<playerComponentsManager>()) {
                // Replaces a map set beforehand, even with null when the player's components hold
                // none; the flag is recomputed to match.
                mainMapSystem = components->mainMapSystem.get();
                mainMapSystemAssigned = mainMapSystem != nullptr;
            }
    }
    // Set even when a link of the chain was missing, so the search is not repeated on later calls.
    componentsAssigned = true;
}

void mapUISystem::openOrCloseMenuPanel(bool state) {
    // Only opening asks for permission. A refusal returns before the base class and menuOpened are
    // touched, so the panel's state stays as it was.
    if (state)
        if (menuPause* hub = pauseManager.get())
            if (!hub->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    ingameMenuPanel::openOrCloseMenuPanel(state);
    menuOpened = state;
    // The lookup comes before the flag is tested, so the very first opening already reaches the
    // map.
    checkMenuComponents();
    if (mainMapSystemAssigned)
        if (mapSystem* m = map()) m->openOrCloseMap(menuOpened);
}

void mapUISystem::setMapContentActiveState(bool state) {
    setActiveIfChanged(mapContent.get(), state);
}

void mapUISystem::setMapMenuActiveState(bool state) {
    setActiveIfChanged(mapMenu.get(), state);
}

void mapUISystem::setMapIndexWindowActiveState(bool state) {
    setActiveIfChanged(mapIndexWindow.get(), state);
}

void mapUISystem::currenMapIconPressedActiveState(bool state) {
    setActiveIfChanged(currenMapIconPressed.get(), state);
}

void mapUISystem::setMapCursorActiveState(bool state) {
    setActiveIfChanged(mapCursor.get(), state);
}

// The last sibling is drawn over the others, which keeps the cursor on top of whatever shares its
// parent.
void mapUISystem::setMapCursorAsLastSibling() {
    if (SceneObject* cursor = mapCursor.get()) cursor->transform().setAsLastSibling();
}

void mapUISystem::enableOrDisableCompass(bool state) {
    if (engine::RectTransform* strip = compassWindow.get())
        setActiveIfChanged(&strip->sceneObject(), state);
}

// Hides the four diagonal letters; north, south, east and west are left as they are.
void mapUISystem::disableMainCompassDirections() {
    for (const Ref<engine::RectTransform>& letter : {northEast, southWest, southEast, northWest})
        if (letter) setActiveIfChanged(&letter->sceneObject(), false);
}

// The description comes first and the name second. Both are strings, so swapped arguments would
// compile and land in the wrong fields.
void mapUISystem::setMapObjectInfoText(const std::string& description, const std::string& name) {
    if (engine::Text* t = mapObjectInfoField.get()) t->text = description;
    if (engine::Text* t = mapObjectNameField.get()) t->text = name;
}

void mapUISystem::setCurrentFloorNumberText(const std::string& text) {
    if (engine::Text* t = currentFloorNumberText.get()) t->text = text;
}

void mapUISystem::setCurrentMapZoneText(const std::string& text) {
    if (engine::Text* t = currentMapZoneText.get()) t->text = text;
}

void mapUISystem::setMapIndexWindowScrollerValue(int value) {
    if (engine::Scrollbar* bar = mapIndexWindowScroller.get())
        bar->setValue(static_cast<float>(value));
}

void mapUISystem::setZoomScrollbarValue(float value) {
    if (engine::Scrollbar* bar = zoomScrollbar.get()) bar->setValue(value);
}

void mapUISystem::setRemoveMarkButtonImageColor(engine::Color color) {
    if (engine::Image* image = removeMarkButtonImage.get()) image->color = color;
}

void mapUISystem::setQuickTravelButtonImageColor(engine::Color color) {
    if (engine::Image* image = quickTravelButtonImage.get()) image->color = color;
}

// Without an icon a true state counts as false: the marker is hidden and keeps its present parent.
// Hiding does not move it either; checkCurrentMapIconPressedParent does that.
void mapUISystem::checkCurrentIconPressed(bool state, Transform* icon) {
    SceneObject* marker = currenMapIconPressed.get();
    if (!marker) return;
    if (state && icon) {
        marker->transform().setParent(icon, false);
        // Zeroed after the reparenting, since a local position is measured from the new parent;
        // this puts the marker right on the icon.
        marker->transform().setLocalPosition(Vector3());
        // Behind the icon, so the icon stays readable over its highlight.
        marker->transform().setAsFirstSibling();
    }
    marker->setActive(state && icon);
}

// A marker left under an icon would be lost if that icon were destroyed, so it goes back to the
// window. With no window it is still hidden, but stays under the icon.
void mapUISystem::checkCurrentMapIconPressedParent() {
    SceneObject* marker = currenMapIconPressed.get();
    if (!marker) return;
    if (engine::RectTransform* window = mapWindow.get())
        marker->transform().setParent(window, false);
    marker->setActive(false);
}

Transform* mapUISystem::getMapMenuTransform() const {
    return mapMenu ? &mapMenu->transform() : nullptr;
}

// Without a cursor this gives the default vector, which a caller cannot tell from a real cursor at
// that position.
Vector3 mapUISystem::getMapCursorRectTransformPosition() const {
    return mapCursorRectTransform ? mapCursorRectTransform->position() : Vector3();
}

void mapUISystem::changeMapIndexWindowState() {
    // The map is fetched again on each press here and in the handlers below, so a map found or
    // replaced later is used without any rewiring. They test the pointer itself, not
    // mainMapSystemAssigned.
    if (mapSystem* m = map()) m->changeMapIndexWindowState();
}

void mapUISystem::enableOrDisableAllMapIconType(engine::Slider* slider) {
    // The slider is handed on as it is, null included; only the map is checked here.
    if (mapSystem* m = map()) m->enableOrDisableAllMapIconType(slider);
}

void mapUISystem::enableOrDisableMapIconType(engine::Slider* slider) {
    if (mapSystem* m = map()) m->enableOrDisableMapIconType(slider);
}

void mapUISystem::zoomInEnabled() {
    if (mapSystem* m = map()) m->zoomInEnabled();
}

void mapUISystem::zoomInDisabled() {
    if (mapSystem* m = map()) m->zoomInDisabled();
}

void mapUISystem::zoomOutEnabled() {
    if (mapSystem* m = map()) m->zoomOutEnabled();
}

void mapUISystem::zoomOutDisabled() {
    if (mapSystem* m = map()) m->zoomOutDisabled();
}

void mapUISystem::checkNextFloor() {
    if (mapSystem* m = map()) m->checkNextFloor();
}

void mapUISystem::checkPrevoiusFloor() {
    if (mapSystem* m = map()) m->checkPrevoiusFloor();
}

void mapUISystem::checkNextBuilding() {
    if (mapSystem* m = map()) m->checkNextBuilding();
}

void mapUISystem::checkPrevoiusBuilding() {
    if (mapSystem* m = map()) m->checkPrevoiusBuilding();
}

void mapUISystem::placeMark() {
    if (mapSystem* m = map()) m->placeMark();
}

void mapUISystem::removeMark() {
    if (mapSystem* m = map()) m->removeMark();
}

void mapUISystem::activateQuickTravel() {
    if (mapSystem* m = map()) m->activateQuickTravel();
}

void mapUISystem::set2dOr3ddMapView(bool state) {
    if (mapSystem* m = map()) m->set2dOr3ddMapView(state);
}

void mapUISystem::recenterCameraPosition() {
    if (mapSystem* m = map()) m->recenterCameraPosition();
}

void mapUISystem::setUsingScrollbarZoomState(bool state) {
    if (mapSystem* m = map()) m->setUsingScrollbarZoomState(state);
}

void mapUISystem::setZoomByScrollBar(engine::Scrollbar* scrollbar) {
    // The map receives the bar's current value, not the bar, so a missing bar has to be caught
    // here.
    if (mapSystem* m = map(); m && scrollbar) m->setZoomByScrollBar(scrollbar->value());
}
