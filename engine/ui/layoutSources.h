// The layout sources on one UI object (layout elements, layout groups and texts, in component
// order), kept on its RectTransform so that layout queries look through a short list instead of
// testing the class of every component each time. The list is taken again whenever the object's
// components change; whether each source is enabled is read when it is used.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class LayoutSources {
  public:
    enum class Kind : std::uint8_t { Element, Group, Text };
    struct Entry {
        const Component* component;
        Kind kind;
    };

    LayoutSources() = default;
    // A copy belongs to another object: it takes its own list at first use.
    LayoutSources(const LayoutSources&) {}
    LayoutSources& operator=(const LayoutSources&) {
        known_ = false;
        return *this;
    }

    // The sources of `object`, the object this list belongs to.
    const std::vector<Entry>& of(const SceneObject& object) const;
    bool hasKind(const SceneObject& object, Kind kind) const;

  private:
    mutable std::vector<Entry> entries_;
    mutable std::uint32_t version_ = 0;
    mutable std::uint8_t kinds_ = 0;  // bit per Kind present
    mutable bool known_ = false;
};

}  // namespace engine
