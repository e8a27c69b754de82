/*
 * Preloads the pool of each listed template at scene start, when enabled.
 */
#include "src/core/pooling/QRN_SimplePoolPreloadSystem.h"

#include "src/core/pooling/QRN_PoolingSystem.h"

void QRN_SimplePoolPreloadSystem::start() {
    if (preloadObjectsEnabled) preloadObjects();
}

void QRN_SimplePoolPreloadSystem::preloadObjects() {
    // By index: a preloaded instance's start-up may edit the list.
    for (std::size_t i = 0; i < poolObjectPreloadInfoList.size(); ++i) {
        // The record is copied because a reference into the vector could dangle if preloading
        // changes the list.
        const poolObjectPreloadInfo info = poolObjectPreloadInfoList[i];
        if (SceneObject* prefab = info.prefabObject.get())
            QRN_PoolingSystem::Preload(prefab, info.objectAmount);
    }
}
