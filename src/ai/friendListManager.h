// The character's companions and their on-screen list.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class friendListManager : public engine::Behaviour {
  public:
    // The on-screen element of each companion.
    std::vector<Ref<SceneObject>> friendsList;

    // Destroys every on-screen element and empties the list.
    void removeAllFriends();
};
