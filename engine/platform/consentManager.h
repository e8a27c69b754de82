// The consent manager stand-in that comes with the ad service: it asks (scripted) whether the
// player must be offered privacy options, and shows the privacy options form. Reports arrive on
// the ad service's thread. Until an information update succeeded, the ad service loads only
// non-personalised ads.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/serviceEvent.h"

namespace engine {

class AdServiceThread;

class ConsentManager {
  public:
    enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

    struct Error {
        int code = 0;
        std::string message;
    };
    struct UpdateRequest {
        std::string appKey;  // never stored or logged
        bool tagForUnderAgeOfConsent = false;
        std::string sdkName;
        std::string sdkVersion;
    };

    // Scripted answers.
    struct UpdateOutcome {
        bool succeeds = true;
        std::optional<Error> error;  // for a failure; a network failure when offline
        PrivacyOptionsRequirementStatus status = PrivacyOptionsRequirementStatus::NotRequired;
        int delayMs = 0;
    };
    struct FormOutcome {
        std::optional<Error> error;  // dismissed with an error
        int delayMs = 0;
    };

    explicit ConsentManager(AdServiceThread& thread);

    ServiceEvent<> onConsentInfoUpdateSucceeded;
    ServiceEvent<std::optional<Error>> onConsentInfoUpdateFailed;
    ServiceEvent<std::optional<Error>> onConsentFormDismissed;

    void requestConsentInfoUpdate(const UpdateRequest& request);
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const;
    // Shows the form when an update said options are required; false (no report) otherwise.
    bool showPrivacyOptionsForm();
    bool formShowing() const;
    // True once an information update succeeded.
    bool canRequestPersonalizedAds() const;

    void setUpdateOutcome(UpdateOutcome outcome);
    void setFormOutcome(FormOutcome outcome);
    std::vector<std::string> calls() const;

  private:
    AdServiceThread& thread_;
    mutable std::mutex mutex_;
    UpdateOutcome update_;
    FormOutcome form_;
    PrivacyOptionsRequirementStatus status_ = PrivacyOptionsRequirementStatus::Unknown;
    bool updated_ = false;
    bool formShowing_ = false;
    std::vector<std::string> calls_;
};

}  // namespace engine
