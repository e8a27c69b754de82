/*
 * Raises the bow's own callback lists on request, one method per list, each going through a shared
 * helper that can also log the event's name.
 */
#include "src/combat/bow/bowHolderSystem.h"

#include "engine/core/debug.h"

namespace {
// Logs before invoking, so the log line comes ahead of whatever the listeners print.
void raise(Event<>& list, bool print, const char* text) {
    if (print) engine::Debug::log(text);
    list.invoke();
}
}  // namespace

void bowHolderSystem::checkEventOnLoadArrow() {
    raise(eventOnLoadArrow, showDebugPrint, "Event On Load Arrow");
}
void bowHolderSystem::checkEventOnFireArrow() {
    raise(eventOnFireArrow, showDebugPrint, "Event On Fire Arrow");
}
void bowHolderSystem::checkEventOnStartAim() {
    raise(eventOnStartAim, showDebugPrint, "Event On Start Aim");
}
void bowHolderSystem::checkEventOnEndAim() {
    raise(eventOnEndAim, showDebugPrint, "Event On End Aim");
}
void bowHolderSystem::checkEventOnCancelBowAction() {
    raise(eventOnCancelBowAction, showDebugPrint, "Event On Cancel Bow Action");
}
