// The removal of a folder a test made for its own data, held back until the engine of the
// running scene fixture has gone down: the engine's teardown still writes the settings files
// (the objects going down save their preferences), so a folder removed with the fixture's own
// members, which go before the fixture's base and its engine, came back with those files and
// was left behind. A scene fixture holds one of these ahead of its engine; a removal given while
// none is alive runs at once. Header-only, and without the file layer: the caller's removal does
// the work.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

class LateFolderRemoval {
  public:
    LateFolderRemoval() { open().push_back(this); }
    ~LateFolderRemoval() {
        std::erase(open(), this);
        for (const std::function<void()>& removal : removals_) removal();
    }
    LateFolderRemoval(const LateFolderRemoval&) = delete;
    LateFolderRemoval& operator=(const LateFolderRemoval&) = delete;

    // Runs `removal` once the innermost fixture's engine is gone, or now when no fixture runs.
    static void schedule(std::function<void()> removal) {
        if (open().empty())
            removal();
        else
            open().back()->removals_.push_back(std::move(removal));
    }

  private:
    std::vector<std::function<void()>> removals_;

    static std::vector<LateFolderRemoval*>& open() {
        static std::vector<LateFolderRemoval*> alive;
        return alive;
    }
};

}  // namespace testing_support
