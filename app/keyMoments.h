// The moments of the demo's mission worth a picture: each is recognised by the journal line
// that reports it, and its screenshot is named after it ("mission-given.png", ...), once per
// run, beside the periodic frames.
#pragma once

#include <string>
#include <vector>

namespace app {

// Where a moment's picture is taken from when the game's own camera would not show it: a view
// of `subject` (a scene object's name, else a tag) from a point `right`, `up` and `forward`
// metres along the subject's own directions, looking at the middle of what it draws. With
// `toward` (another object) the view looks at the middle of both, and forward runs from the
// subject to the other one. `lift` raises (or lowers) the point looked at. Without a subject
// the picture is the game's own view.
struct ShotView {
    const char* subject = nullptr;
    float right = 0, up = 0, forward = 0;
    const char* toward = nullptr;
    float lift = 0;
};

struct KeyMoment {
    const char* line;  // a part of the journal line that marks the moment
    const char* name;  // the screenshot's file name without ".png"
    // Frames to wait after the line before the picture, for a moment that happens while the
    // screen is still fading in, or an effect that needs a moment to show.
    int afterFrames = 0;
    ShotView view = {};
};

// The demo level's key moments in the order the scripted run meets them.
const std::vector<KeyMoment>& demoKeyMoments();

// Follows the journal and says which moments a new line marks, each moment only the first time.
class KeyMomentWatcher {
  public:
    explicit KeyMomentWatcher(std::vector<KeyMoment> moments) : moments_(std::move(moments)) {
        seen_.assign(moments_.size(), false);
    }
    // The names of the moments `line` marks for the first time.
    std::vector<std::string> marked(const std::string& line);
    // The frames the named moment's picture waits after its line (0 for an unknown name).
    int afterFrames(const std::string& name) const;

  private:
    std::vector<KeyMoment> moments_;
    std::vector<bool> seen_;
};

}  // namespace app
