// The camera rig's distance moved by the mouse wheel, and the distance states that switch the
// camera state (or the view) as the distance crosses their ranges.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerCameraDistanceState {
    // ---- Camera distance by mouse wheel ----
    struct cameraMouseWheelStates {
        std::string Name;
        // Minimum and maximum of the camera's distance behind the pivot, metres.
        Vector2 cameraDistanceRange;
        bool changeCameraIfDistanceChanged = false;
        float minCameraDistanceToChange = 0;
        bool changeToAboveCameraState = false;
        bool changeCameraFromAboveStateWithName = false;
        bool changeCameraFromBelowStateWithName = false;
        bool isFirstPerson = false;
        bool isCurrentCameraState = false;
        Event<> eventFromAboveCameraState;
        Event<> eventFromBelowCameraState;
    };
    bool moveCameraPositionWithMouseWheelActive = false;
    bool originalMoveCameraPositionWithMouseWheelActive = false;
    bool cameraPositionMouseWheelEnabled = true;
    float moveCameraPositionBackwardWithMouseWheelSpeed = 0.3f;
    float moveCameraPositionForwardWithMouseWheelSpeed = 0.3f;
    float minDistanceToChangeToFirstPerson = 0.1f;
    float maxExtraDistanceOnThirdPerson = 1;
    bool reverseMouseWheelDirectionEnabled = false;
    bool useCameraMouseWheelStates = false;
    std::vector<cameraMouseWheelStates> cameraMouseWheelStatesList;
    int currentMouseWheelStateIndex = 0;
};
