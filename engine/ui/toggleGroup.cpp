/*
 * Tracks the registered toggles and switches the others off when one goes on. It writes their
 * state directly instead of calling their set(), so the change does not come back to the group.
 */
#include "engine/ui/toggleGroup.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle& toggle) {
    for (const Ref<Toggle>& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.push_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    // Drops references that have gone null along with the toggle.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
    // Iterates a copy, because a callback may register or unregister toggles and so change
    // toggles_ during the loop.
    const std::vector<Ref<Toggle>> all = toggles_;
    for (const Ref<Toggle>& t : all) {
        Toggle* other = t.get();
        if (!other || other == &toggle || !other->isOn()) continue;
        other->isOn_ = false;
        other->updateGraphic();
        if (notify) other->onValueChanged.invoke(false);
    }
}

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::getFirstActiveToggle() const {
    const auto on = activeToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Otherwise the last toggle on would switch itself back on in Toggle::set(). The earlier
    // setting returns after the loop.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> all = toggles_;
    for (const Ref<Toggle>& t : all)
        if (t) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

}  // namespace engine
