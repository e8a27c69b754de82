#include "src/camera/setTransparentSurfaces.h"

void setTransparentSurfaces::setCheckSurfaceActiveState(bool state) {
    if (!checkSurfaceEnabled) return;
    checkSurfaceActive = state;
    if (state) {
        if (useEventsOnStartCheckSurface) eventOnStartCheckSurface.invoke();
    } else if (useEventsOnStopCheckSurface) {
        eventOnStopCheckSurface.invoke();
    }
}
