// Moving the camera closer to or farther from the character with the mouse wheel, optionally
// through named distance states that switch the camera state as the distance crosses them.
#include <cmath>

#include "src/camera/playerCamera.h"

// Only player input passes through this gate; a direct call to moveCameraCloserOrFartherFromPlayer
// moves the camera even while input is off.
void playerCamera::inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection) {
    if (cameraActionsInputEnabled) moveCameraCloserOrFartherFromPlayer(movingDirection);
}

void playerCamera::moveCameraCloserOrFartherFromPlayer(bool movingDirection) {
    if (!moveCameraPositionWithMouseWheelActive || !cameraPositionMouseWheelEnabled) return;
    if (cameraType != typeOfCamera::free || !cameraCanBeUsed) return;
    if (fullBodyAwarenessActive && aimingInThirdPerson) return;
    // With the reverse option off, false means closer and true means farther; the option swaps the
    // two.
    const bool closer = movingDirection == reverseMouseWheelDirectionEnabled;
    float& z = lerpState.camPositionOffset.z;
    const float original = lerpState.originalCamPositionOffset.z;
    // The offset is negative behind the pivot, so farther means smaller: an original of -3 with 1
    // extra allows down to -4.
    const float farthest = original - maxExtraDistanceOnThirdPerson;
    const bool viewChangeAllowed = isChangeCameraViewEnabled();

    if (!useCameraMouseWheelStates) {
        if (closer) {
            // The lower bound here is the original offset, so a step in from beyond it lands there
            // at once: from -4, a step of 0.3 gives -3.7, which clamps to -3.
            z = Mathf::clamp(z + moveCameraPositionForwardWithMouseWheelSpeed, original, 0.0f);
            if (!firstPersonActive && viewChangeAllowed &&
                std::fabs(z) <= minDistanceToChangeToFirstPerson)
                changeCameraToThirdOrFirstView(true);
        } else {
            // Any step back leaves first person when view changes are allowed, whatever distance
            // results.
            z = Mathf::clamp(z - moveCameraPositionBackwardWithMouseWheelSpeed, farthest, 0.0f);
            if (firstPersonActive && viewChangeAllowed) changeCameraToThirdOrFirstView(false);
        }
        return;
    }

    z = closer ? z + moveCameraPositionForwardWithMouseWheelSpeed
               : z - moveCameraPositionBackwardWithMouseWheelSpeed;
    // With distance states the original offset is no stop: both directions share the whole range
    // from farthest to zero.
    z = Mathf::clamp(z, farthest, 0.0f);
    const float d = std::fabs(z);
    const int count = static_cast<int>(cameraMouseWheelStatesList.size());
    int chosen = -1;
    bool switched = false;
    // Stops at the first successful switch. An entry whose range holds the distance but isn't
    // current is entered directly. With ranges 0 to 2 and 2 to 5, moving from 1.9 to 2.2 skips the
    // first entry and enters the second.
    for (int i = 0; i < count && chosen < 0; ++i) {
        cameraMouseWheelStates& entry = cameraMouseWheelStatesList[static_cast<size_t>(i)];
        const bool inside = d >= entry.cameraDistanceRange.x && d <= entry.cameraDistanceRange.y;
        if (!inside) {
            // Once a switch happened in this pass, the entries left behind stop being current.
            if (switched) entry.isCurrentCameraState = false;
            continue;
        }
        if (!entry.isCurrentCameraState) {
            if (updateCurrentMousWheelCameraState(i)) chosen = i;
            continue;
        }
        // The current entry can also hand over to its list neighbour while the distance is still
        // inside its range, once the minimum is reached. A neighbour outside the list counts as no
        // switch.
        if (!entry.changeCameraIfDistanceChanged || d < entry.minCameraDistanceToChange) continue;
        const int next = entry.changeToAboveCameraState ? i - 1 : i + 1;
        const bool success = next >= 0 && next < count && updateCurrentMousWheelCameraState(next);
        if (success || switched) {
            entry.isCurrentCameraState = false;
            switched = true;
            if (success) chosen = next;
        } else {
            switched = false;
        }
    }
    if (chosen >= 0)
        cameraMouseWheelStatesList[static_cast<size_t>(chosen)].isCurrentCameraState = true;
}

// False means nothing was changed: the index is out of range, or the entry is first person while
// view changes are disabled.
bool playerCamera::updateCurrentMousWheelCameraState(int index) {
    if (index < 0 || index >= static_cast<int>(cameraMouseWheelStatesList.size())) return false;
    cameraMouseWheelStates& entry = cameraMouseWheelStatesList[static_cast<size_t>(index)];
    if (!isChangeCameraViewEnabled() && entry.isFirstPerson) return false;
    // Direction comes from list order and must be read before the index is overwritten below.
    // Going from 2 to 1 counts as from below, 2 to 3 as from above, and re-entering the same index
    // as from above. Event listeners still see the old index.
    const bool fromBelow = index < currentMouseWheelStateIndex;
    if (fromBelow)
        entry.eventFromBelowCameraState.invoke();
    else
        entry.eventFromAboveCameraState.invoke();
    if (fromBelow ? entry.changeCameraFromBelowStateWithName
                  : entry.changeCameraFromAboveStateWithName)
        setCameraState(entry.Name);
    currentMouseWheelStateIndex = index;
    // Only one distance state is current: one left marked would swallow the way back to it.
    for (cameraMouseWheelStates& other : cameraMouseWheelStatesList)
        other.isCurrentCameraState = &other == &entry;
    return true;
}

// Brings the marks in line with the present distance without firing events or setting a camera
// state. Where ranges overlap, every match is marked and the last one gives the index; with no
// match the index stays as it was.
void playerCamera::updateCurrentMouseWheelCameraStateByDistance() {
    const float d = std::fabs(lerpState.camPositionOffset.z);
    for (size_t i = 0; i < cameraMouseWheelStatesList.size(); ++i) {
        cameraMouseWheelStates& entry = cameraMouseWheelStatesList[i];
        entry.isCurrentCameraState =
            d >= entry.cameraDistanceRange.x && d <= entry.cameraDistanceRange.y;
        if (entry.isCurrentCameraState) currentMouseWheelStateIndex = static_cast<int>(i);
    }
}
