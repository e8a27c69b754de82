/*
 * Sorts an object's components into layout sources in one pass and serves that list until the
 * object's component version changes. A component is tested as a layout element first, then as a
 * group, then as a text; others are dropped. The kind bits come from the same pass.
 */
#include "engine/ui/layoutSources.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/layoutElement.h"
#include "engine/ui/layoutGroup.h"
#include "engine/ui/text.h"

namespace engine {

const std::vector<LayoutSources::Entry>& LayoutSources::of(const SceneObject& object) const {
    if (known_ && version_ == object.componentsVersion()) return entries_;
    known_ = true;
    version_ = object.componentsVersion();
    entries_.clear();
    kinds_ = 0;
    for (const auto& c : object.components()) {
        Kind kind;
        if (dynamic_cast<const LayoutElement*>(c.get()))
            kind = Kind::Element;
        else if (dynamic_cast<const LayoutGroup*>(c.get()))
            kind = Kind::Group;
        else if (dynamic_cast<const Text*>(c.get()))
            kind = Kind::Text;
        else
            continue;
        entries_.push_back({c.get(), kind});
        // A group and a text set bits 1 and 2, so kinds_ becomes 6.
        kinds_ |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    }
    return entries_;
}

bool LayoutSources::hasKind(const SceneObject& object, Kind kind) const {
    // Called for its refresh of kinds_; the list itself is not needed here.
    of(object);
    return (kinds_ >> static_cast<unsigned>(kind)) & 1u;
}

}  // namespace engine
