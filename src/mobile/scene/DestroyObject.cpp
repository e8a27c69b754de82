/*
 * Notes the game time at start and compares against it in every update.
 */
#include "src/mobile/scene/DestroyObject.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"

void DestroyObject::start() {
    m_Time = engine::Time::time();
}

void DestroyObject::update() {
    if (engine::Time::time() > m_Time + m_DestroytTime) engine::Object::destroy(&sceneObject());
}
