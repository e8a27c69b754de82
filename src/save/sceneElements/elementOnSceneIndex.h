// The scene's elements found by their identity (scene number and ID) in constant time, for a
// load that applies many records at once: a manager's own lookup walks its whole list, which a
// slot of thousands of records made quadratic. It answers as the manager's lookup does (the
// first listed element that still exists, saves and has that identity) and follows the list as
// elements join it while the records are applied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "src/prelude.h"

class elementOnScene;
class elementOnSceneManager;

class elementOnSceneIndex {
  public:
    explicit elementOnSceneIndex(elementOnSceneManager& manager);

    // The manager's element of that identity, or null.
    elementOnScene* find(int elementID, int elementScene);

  private:
    static std::uint64_t keyOf(int elementScene, int elementID);
    // Indexes the list's entries from `indexed_` on, or the whole list again when it shrank.
    void catchUp();

    elementOnSceneManager& manager_;
    std::unordered_map<std::uint64_t, Ref<elementOnScene>> byIdentity_;
    std::size_t indexed_ = 0;
};
