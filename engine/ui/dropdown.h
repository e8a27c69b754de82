// A drop-down list of text options. A click or submit opens the list; the list shows one item
// per option below the drop-down, drawn over the rest of the UI, with a full-screen blocker
// behind it that closes the list when clicked. An item picks its option by a click or a submit
// (the list opens with the current option selected, so a gamepad or the keys move along the
// items); cancel closes the list. The list is drawn as `listStyle` says, its item labels in the
// caption's font, size and alignment, the current option's item marked. Indices are clamped to the
// options (0 when there are none).
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/ui/selectable.h"

namespace engine {

class SceneObject;
class Text;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
  public:
    struct OptionData {
        std::string text;
        Ref<Object> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Event<int> onValueChanged;
    // Height of one list item, in canvas units.
    float itemHeight = 30;
    // The open list's colours: its back, each item, the current option's item, and the items'
    // text.
    struct ListStyle {
        Color back{0.08f, 0.09f, 0.12f, 0.97f};
        Color item{0.15f, 0.18f, 0.24f, 1};
        Color current{0.26f, 0.31f, 0.4f, 1};
        Color text{0.92f, 0.92f, 0.92f, 1};
    };
    ListStyle listStyle;

    int value() const { return value_; }
    void setValue(int index) { set(index, true); }
    void setValueWithoutNotify(int index) { set(index, false); }
    void refreshShownValue();
    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<OptionData>& more);
    void clearOptions();

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list's items, in option order (empty while closed).
    std::vector<SceneObject*> items() const;

    void onPointerClick(PointerEventData& eventData) override;
    void onSubmit(BaseEventData& eventData) override;
    void onCancel(BaseEventData& eventData) override;
    void onDisable() override;

    // Called by the list's items.
    void pick(int index);

  private:
    void set(int index, bool notify);

    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace engine
