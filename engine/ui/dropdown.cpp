/*
 * Keeps a chosen option index in step with a caption, and builds the open list from new scene
 * objects each time it is shown. show() makes a blocker under the outermost enabled canvas and a
 * list under the drop-down, and hide() destroys both and clears their references. Items report
 * back through pick(), which closes the list, stores the value and takes the selection back.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdownItem.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Open lists and their blockers draw over the rest of the UI.
constexpr int listSortingOrder = 30000;

RectTransform& rectOf(SceneObject& o) {
    return o.addComponent<RectTransform>();
}

}  // namespace

void Dropdown::set(int index, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // With three options, 7 becomes 2 and -1 becomes 0.
    index = last < 0 ? 0 : std::clamp(index, 0, last);
    const bool changed = index != value_;
    value_ = index;
    refreshShownValue();
    // Listeners run last, so they already read the new value and caption. Choosing the current
    // option again tells them nothing.
    if (changed && notify) onValueChanged.invoke(value_);
}

void Dropdown::refreshShownValue() {
    // The caption is optional. An index past the options, as after clearOptions(), shows an empty
    // text.
    if (Text* caption = captionText.get())
        caption->text =
            value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    // The index stays, but if there were no options, index 0 now names the first added one and the
    // caption must show it.
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options.clear();
    // Set directly rather than through set(), so clearing does not invoke onValueChanged.
    value_ = 0;
    refreshShownValue();
}

std::vector<SceneObject*> Dropdown::items() const {
    std::vector<SceneObject*> out;
    if (SceneObject* list = list_.get())
        for (Transform* child : list->transform().children())
            if (child->sceneObject().getComponent<DropdownItem>())
                out.push_back(&child->sceneObject());
    return out;
}

void Dropdown::show() {
    if (isExpanded() || !isActiveAndEnabled() || !isInteractable() || options.empty()) return;
    Canvas* canvas = nullptr;
    // The walk goes on to the top and keeps the last match, so the outermost enabled canvas wins
    // and the blocker can cover all of it.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled()) canvas = c;
    if (!canvas) return;

    // The blocker covers the root canvas and closes the list when clicked.
    SceneObject& blocker = SceneObject::create("Blocker", &canvas->transform());
    RectTransform& brt = rectOf(blocker);
    brt.anchorMin = {0, 0};
    brt.anchorMax = {1, 1};
    brt.sizeDelta = {0, 0};
    Canvas& blockerCanvas = blocker.addComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    // One below the list, so the blocker lies over the other UI but under the items.
    blockerCanvas.sortingOrder = listSortingOrder - 1;
    // Invisible, but gives the blocker a graphic for ray casts to hit.
    blocker.addComponent<Image>().color = Color::clear();
    Button& close = blocker.addComponent<Button>();
    close.transition = Selectable::Transition::None;
    close.navigation.mode = Navigation::Mode::None;
    // The listener holds a Ref instead of a bare this, so a click after the drop-down is gone does
    // nothing.
    Ref<Dropdown> self = this;
    close.onClick.addListener([self] {
        if (self) self->hide();
    });
    blocker_ = &blocker;

    // The list hangs below the drop-down, as wide as it.
    SceneObject& list = SceneObject::create("Dropdown List", &transform());
    RectTransform& lrt = rectOf(list);
    lrt.anchorMin = {0, 0};
    lrt.anchorMax = {1, 0};
    lrt.pivot = {0.5f, 1};
    // Five options at the default height of 30 make a list 150 high; the width delta of 0 keeps
    // the drop-down's width.
    lrt.sizeDelta = {0, itemHeight * static_cast<float>(options.size())};
    lrt.anchoredPosition = {0, 0};
    Canvas& listCanvas = list.addComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = listSortingOrder;
    list.addComponent<Image>().color = listStyle.back;
    list_ = &list;
    const Text* caption = captionText.get();

    std::vector<DropdownItem*> made;
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject& item =
            SceneObject::create("Item " + std::to_string(i) + ": " + options[i].text, &lrt);
        RectTransform& irt = rectOf(item);
        // One unit of the list's back shows between the items.
        irt.anchorMin = {0, 1};
        irt.anchorMax = {1, 1};
        irt.sizeDelta = {-2, itemHeight - 1};
        // Measured down from the list's top edge: at height 30, item 0 sits at -15 and item 1 at
        // -45.
        irt.anchoredPosition = {0, -itemHeight * (static_cast<float>(i) + 0.5f)};
        Image& face = item.addComponent<Image>();
        face.color = static_cast<int>(i) == value_ ? listStyle.current : listStyle.item;
        DropdownItem& di = item.addComponent<DropdownItem>();
        di.dropdown = this;
        di.index = static_cast<int>(i);
        // Explicit navigation keeps moves inside the list: only the up and down links made below
        // exist, and the ends do not wrap.
        di.navigation.mode = Navigation::Mode::Explicit;
        di.targetGraphic = &face;
        SceneObject& label = SceneObject::create("Item Label", &irt);
        RectTransform& labelRect = rectOf(label);
        labelRect.anchorMin = {0, 0};
        labelRect.anchorMax = {1, 1};
        labelRect.sizeDelta = {-12, 0};
        Text& t = label.addComponent<Text>();
        t.text = options[i].text;
        t.raycastTarget = false;
        t.color = listStyle.text;
        t.alignment = TextAnchor::MiddleCenter;
        if (caption) {
            t.font = caption->font;
            t.fontSize = caption->fontSize;
            t.alignment = caption->alignment;
        }
        made.push_back(&di);
    }
    // Linked in a second pass because selectOnDown needs the next item to exist.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i > 0) made[i]->navigation.selectOnUp = made[i - 1];
        if (i + 1 < made.size()) made[i]->navigation.selectOnDown = made[i + 1];
    }
    if (EventSystem* es = EventSystem::current()) {
        // The event system refuses a nested selection with an error, so none is tried while
        // another is under way.
        if (!es->alreadySelecting()) es->setSelectedGameObject(&made[value_]->sceneObject());
    }
}

void Dropdown::hide() {
    // Hidden at once so the list takes no more events this frame; gone at the frame's end.
    for (Ref<SceneObject>* part : {&list_, &blocker_}) {
        if (SceneObject* o = part->get()) {
            o->setActive(false);
            Object::destroy(o);
        }
        *part = nullptr;
    }
}

void Dropdown::pick(int index) {
    // Closed before the value is set, so onValueChanged listeners find the list shut and may open
    // it again.
    hide();
    setValue(index);
    select();
}

void Dropdown::onPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) show();
}

void Dropdown::onSubmit(BaseEventData&) {
    show();
}

void Dropdown::onCancel(BaseEventData&) {
    hide();
}

void Dropdown::onDisable() {
    // The blocker sits under the canvas, not under this object, so it would stay behind if it were
    // not removed here.
    hide();
    Selectable::onDisable();
}

}  // namespace engine
