/*
 * Pays the coin's value into the pocket found on the character, then destroys the coin object if
 * one is set.
 */
#include "src/items/vendors/simpleCoinPickup.h"

#include "engine/core/sceneObject.h"
#include "src/items/vendors/coinPocketSystem.h"

void simpleCoinPickup::checkToPickCoin(SceneObject* character) {
    if (!character) return;
    auto* pocket = character->getComponentInChildren<coinPocketSystem>();
    if (!pocket || !pocket->canPickCoins()) return;
    pocket->addCoinAmount(coinAmount);
    if (SceneObject* coin = coinPickupGameObject.get()) SceneObject::destroy(*coin);
}
