// Overrides of the layout sizes of its object, for the layout groups and content size fitters.
// A value below 0 means "not set": the object's other layout sources decide (a nested layout
// group, a text's estimated size). Among the sources that set a value, the highest
// `layoutPriority` wins (groups and texts have 0); at equal priority the largest value wins.
// `ignoreLayout` takes the object out of its parent group's layout altogether.
#pragma once

#include "engine/core/component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

}  // namespace engine
