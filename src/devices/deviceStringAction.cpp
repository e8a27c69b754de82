/*
 * Keeps the action text of a usable object's prompt in step with its state and works out where the
 * prompt's icon is anchored. The main and secondary texts are the sources, and currentDeviceAction
 * is the copy that is shown, filled at start and rewritten by the two text setters. The anchor
 * comes from per-view transforms, one shared transform or the object itself. The message table
 * lets some of these operations be called by name.
 */
#include "src/devices/deviceStringAction.h"

#include "engine/core/messageTable.h"
#include "engine/core/transform.h"

void deviceStringAction::start() {
    currentDeviceAction = deviceAction;
}

void deviceStringAction::changeActionName(bool state) {
    // The flag records the requested state even when there is no secondary text; in that case the
    // main text stays on show.
    showingSecondaryAction = state;
    currentDeviceAction =
        state && !secondaryDeviceAction.empty() ? secondaryDeviceAction : deviceAction;
}

Transform* deviceStringAction::getRegularTransformForIcon() {
    // The switch alone is not enough: with no transform set, the object's own transform is the
    // fallback, so the result is not null.
    if (useTransformForStringAction && transformForStringAction)
        return transformForStringAction.get();
    return &transform();
}

bool deviceStringAction::useSeparatedTransformForEveryViewEnabled() const {
    return useTransformForStringAction && useSeparatedTransformForEveryView;
}

void deviceStringAction::setDeviceAction(const std::string& newDeviceAction) {
    deviceAction = newDeviceAction;
    // The shown text is replaced at once, whichever of the two action texts was on show.
    currentDeviceAction = newDeviceAction;
}

void deviceStringAction::checkSetUsingDeviceState() {
    if (setUsingDeviceState) usingDevice = !usingDevice;
}

void deviceStringAction::checkSetUsingDeviceState(bool state) {
    if (setUsingDeviceState) usingDevice = state;
}

bool deviceStringAction::iconAnchorPoint(bool firstPersonView, Vector3& point) {
    Transform* anchor = nullptr;
    // The per-view branch has no fallback: a missing anchor for the requested view makes the
    // result false and leaves point untouched.
    if (useSeparatedTransformForEveryViewEnabled())
        anchor = firstPersonView ? transformForFirstPerson.get() : transformForThirdPerson.get();
    else
        anchor = getRegularTransformForIcon();
    if (!anchor) return false;
    point = anchor->position();
    // The offset depends on the switch, not on which transform was found. With the switch off, an
    // object at height 2 with world up and an offset of 1 gives an icon at height 3.
    if (!useTransformForStringAction)
        point += (useLocalOffset ? anchor->up() : Vector3::up()) * actionOffset;
    return true;
}

const engine::MessageTable* deviceStringAction::messageTable() const {
    using self = deviceStringAction;
    // Built once, on the first call, from a copy of the base class's table, so the base messages
    // stay available.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeActionName", &self::changeActionName)
            .add("setIconEnabledState", &self::setIconEnabledState)
            .add("enableIcon", &self::enableIcon)
            .add("disableIcon", &self::disableIcon)
            .add("setDeviceAction", &self::setDeviceAction)
            .add("setNewDeviceName", &self::setNewDeviceName);
    return &table;
}
