#include "src/mobile/scene/DoorDirectionFixMobile.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/devices/doors/doorSystem.h"

void DoorDirectionFixMobile::awake() {
    door = sceneObject().getComponent<doorSystem>();
    if (!door) {
        engine::Debug::logWarning("[DoorDirectionFixMobile] Не найден doorSystem на объекте " +
                                  sceneObject().name());
        setEnabled(false);
        return;
    }
    if (door->movementType != doorSystem::doorMovementType::rotate) {
        // Sliding or other non-rotating doors have no swing side to fix, so the component turns
        // itself off.
        setEnabled(false);
        return;
    }
    if (alwaysForward && alwaysBackward) {
        engine::Debug::logWarning("[DoorDirectionFixMobile] Обе галочки включены на " +
                                  sceneObject().name() + " → используется only alwaysForward");
        alwaysBackward = false;
    }
}

void DoorDirectionFixMobile::start() {
    if (!alwaysForward && !alwaysBackward) return;
    // Scenes are built in code and never saved, so the stand-ins need no hiding from either.
    const Vector3 at = transform().position();
    const Vector3 forward = transform().forward();
    SceneObject& front = SceneObject::create("FakePlayer_Front");
    front.transform().setPosition(at + forward * 3);
    front.transform().setParent(&transform(), true);
    SceneObject& back = SceneObject::create("FakePlayer_Back");
    back.transform().setPosition(at - forward * 3);
    back.transform().setParent(&transform(), true);
    fakePlayerForward = &front.transform();
    fakePlayerBackward = &back.transform();
}

void DoorDirectionFixMobile::lateUpdate() {
    doorSystem* d = door.get();
    if (!d || d->doorState != doorSystem::doorCurrentState::closed || d->moving ||
        !d->currentPlayerTransform)
        return;
    if (alwaysForward && fakePlayerForward)
        d->currentPlayerTransform = fakePlayerForward;
    else if (alwaysBackward && fakePlayerBackward)
        d->currentPlayerTransform = fakePlayerBackward;
}

void DoorDirectionFixMobile::onDestroy() {
    // The references are empty if start() created nothing.
    if (fakePlayerForward) engine::Object::destroy(&fakePlayerForward->sceneObject());
    if (fakePlayerBackward) engine::Object::destroy(&fakePlayerBackward->sceneObject());
}
