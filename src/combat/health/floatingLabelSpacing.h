// Keeps the floating bars and names over characters apart on the screen: where two would cover
// each other, the farther one is lifted above the nearer one, which reads in full.
#pragma once

#include <vector>

namespace engine {
class RectTransform;
}

class floatingLabelSpacing {
  public:
    // Starts the set of labels placed this step: by their anchored positions (all under one
    // parent), or else by their positions in the world.
    void clear(bool byAnchoredPosition) {
        labels.clear();
        anchored = byAnchoredPosition;
    }
    // A label shown this step, already at its place over its owner; `distance` is the owner's
    // from the viewer.
    void add(engine::RectTransform& label, float distance);
    // Lifts each label clear of the nearer ones, `gap` units above them.
    void separate(float gap = 2);

  private:
    struct box {
        float xmin, ymin, xmax, ymax;
    };
    struct label {
        engine::RectTransform* rect;
        float distance;
        box area;
    };
    // Kept between steps, so a step allocates nothing once the labels have been seen.
    std::vector<label> labels;
    bool anchored = false;

    box areaOf(engine::RectTransform& rect) const;
};
