// One item of an open drop-down list: picks its option on a click or submit, closes the list on
// cancel.
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Dropdown;

class DropdownItem : public Selectable,
                     public IPointerClickHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  public:
    Ref<Dropdown> dropdown;
    int index = 0;

    void onPointerClick(PointerEventData& eventData) override;
    void onSubmit(BaseEventData& eventData) override;
    void onCancel(BaseEventData& eventData) override;
};

}  // namespace engine
