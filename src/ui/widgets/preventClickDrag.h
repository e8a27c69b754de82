// A scroll view that ignores dragging: it still moves by the scroll wheel and its scroll bars.
#pragma once

#include "engine/ui/scrollRect.h"

class preventClickDrag : public engine::ScrollRect {
  public:
    void onBeginDrag(engine::PointerEventData&) override {}
    void onDrag(engine::PointerEventData&) override {}
    void onEndDrag(engine::PointerEventData&) override {}
};
