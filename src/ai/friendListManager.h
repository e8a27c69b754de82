// The character's companions and their on-screen list.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class friendListManager : public engine::Behaviour {
  public:
    // The on-screen element of each companion.
    std::vector<Ref<SceneObject>> friendsList;
    // The player whose companions these are; the component's own transform when not set.
    Ref<Transform> playerTransform;

    // Destroys every on-screen element and empties the list.
    void removeAllFriends();
    // The companion nearest to the player (the first one on a tie); none for an empty list.
    Transform* getClosestByDistanceFriend() const;
    // True when at least one companion still exists.
    bool anyFriendOnList() const;
    // A new list of the companions that still exist; none when there is none.
    std::optional<std::vector<Ref<SceneObject>>> getAllFriendList() const;
};
