// The outline and see-through highlight of a grabbable or usable object. This declaration holds
// what the framework core calls: the dissolve component switches the highlight off before an
// object dissolves.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class outlineObjectSystem : public engine::Behaviour {
  public:
    bool useOutlineEnabled = true;
    bool outlineActive = false;
    bool useTransparencyActive = false;
    bool transparencyActive = false;
    // Characters currently showing the outline.
    std::vector<Ref<SceneObject>> userList;

    // Forgets every user, switches the outline off and clears the four switches.
    void disableOutlineAndRemoveUsers();
};
