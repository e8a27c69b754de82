/*
 * Resets an object's highlight state to off; repeating the call changes nothing.
 */
#include "src/combat/outlineObjectSystem.h"

void outlineObjectSystem::disableOutlineAndRemoveUsers() {
    userList.clear();
    useOutlineEnabled = false;
    outlineActive = false;
    useTransparencyActive = false;
    transparencyActive = false;
}
