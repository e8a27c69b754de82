// The ad manager as the game's start makes it (before the first scene, living through every
// scene), over the ad service's stand-in in its stepped mode: the test hands over the service's
// reports after each frame (`deliverAds`), so every run sees them on the same frames.
#pragma once

#include <optional>

#include "engine/core/sceneObject.h"
#include "engine/platform/adMediationService.h"
#include "engine/platform/network.h"
#include "src/mobile/ads/AdMediationManager.h"

namespace testing_support {

struct AdStandIn {
    // `privacyRequired`: the consent service says the player must be offered privacy options.
    explicit AdStandIn(bool privacyRequired = false) {
        engine::Network::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::AdMediationService& service = engine::AdMediationService::instance();
        service.setDeliveryMode(engine::AdServiceThread::Mode::Stepped);
        using Status = engine::ConsentManager::PrivacyOptionsRequirementStatus;
        if (engine::ConsentManager* consent = service.consentManager())
            consent->setUpdateOutcome(
                {true, std::nullopt, privacyRequired ? Status::Required : Status::NotRequired, 0});
        engine::SceneObject& holder = engine::SceneObject::create("Ads");
        holder.setActive(false);
        manager = &holder.addComponent<AdMediationManager>();
        manager->appKey = "test-key";
        manager->enableBanner = true;
        holder.setActive(true);
    }
    ~AdStandIn() { engine::Network::resetOverride(); }
    AdStandIn(const AdStandIn&) = delete;
    AdStandIn& operator=(const AdStandIn&) = delete;

    static void deliverAds() { engine::AdMediationService::instance().drain(); }
    static engine::AdMediationService& service() { return engine::AdMediationService::instance(); }

    AdMediationManager* manager = nullptr;
};

}  // namespace testing_support
