// The pointer side of a selection wheel of slots (weapons, powers, abilities): the pointers that
// steer it this frame, the tilt of the wheel toward the pointer, and the active slot whose icon
// lies nearest the arrow's tip. Each wheel keeps its own arrow, opening and what a slot does.
#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/ui/rawImage.h"
#include "src/prelude.h"

namespace slotWheel {

// The world position of a UI element with its layout applied (anchored positions included).
Vector3 laidOutPosition(Transform& t);

// The pointers of this frame: the touches on a touch platform; else the mouse as a finger while
// its button is held or released (or pressed, with `countPressFrame`); else, with the wheel
// opened by its input action, the mouse as a moving pointer with no button held.
std::vector<engine::Touch> pointers(bool touchPlatform, bool wheelOpen, bool countPressFrame);

// Eases `tilt` toward the pointer's offset from the screen's centre (each axis in -1..1) and
// returns the wheel's local rotation: `start` turned by the tilt times `range` degrees.
Quaternion tiltToward(Vector2 position, float screenWidth, float screenHeight, float easing,
                      Vector2& tilt, const Quaternion& start, Vector2 range);

// The active slot whose icon (the slot's object without one) lies nearest `tip`; on equal
// distance the earlier wins; null when no active slot has either.
template <class Slot>
Slot* nearestSlot(const std::vector<Slot*>& slots, Ref<engine::RawImage> Slot::*icon, Vector3 tip) {
    Slot* nearest = nullptr;
    float best = 0;
    for (Slot* slot : slots) {
        if (!slot->slotActive) continue;
        const Ref<engine::RawImage>& image = slot->*icon;
        Transform* at =
            image ? &image->transform() : (slot->slot ? &slot->slot->transform() : nullptr);
        if (!at) continue;
        const float d = Vector3::distance(laidOutPosition(*at), tip);
        if (!nearest || d < best) {
            nearest = slot;
            best = d;
        }
    }
    return nearest;
}

}  // namespace slotWheel
