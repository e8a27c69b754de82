// The base of the components that size or place rectangles: layout groups (their children) and
// content size fitters (their own rectangle). The layout rebuilder drives them: horizontally for
// a whole layout tree first, then vertically, parents before children, and on one object a self
// controller (a fitter) before the others.
//
// Each controller hashes what its layout depends on (settings, its own size, the children's
// presence and layout sizes). The rebuilder compares the hash with the one taken after the last
// rebuild, so adding, removing, activating or resizing children, or changing a setting, marks
// the layout dirty without any call. Late updates run early (order -500), so other behaviours'
// late updates see settled layouts.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/core/behaviour.h"

namespace engine {

class RectTransform;

// Order-sensitive hash of layout inputs.
struct LayoutHash {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint64_t v) { value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); }
    void add(float f) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void add(int i) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(i))); }
    void add(bool b) { add(static_cast<std::uint64_t>(b ? 1 : 2)); }
    void add(const void* p) {
        add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
};

class LayoutController : public Behaviour {
  public:
    LayoutController();
    LayoutController(const LayoutController& other);

    // Sizes or places along one axis (0 horizontal, 1 vertical).
    virtual void setLayout(int axis) = 0;
    // Fitters size their own object and go before the other controllers on it.
    virtual bool isSelfController() const { return false; }
    // What the layout depends on now.
    virtual std::uint64_t inputsHash() const = 0;

    RectTransform* rectTransform() const;
    // Asks for a rebuild at the next check even if nothing visible changed.
    void setDirty() { dirty_ = true; }
    bool needsRebuild() const { return dirty_ || inputsHash() != builtHash_; }
    // Called by the rebuilder after it laid this controller out.
    void markBuilt() {
        dirty_ = false;
        builtHash_ = inputsHash();
    }

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    bool dirty_ = true;
    std::uint64_t builtHash_ = 0;
};

}  // namespace engine
