// AdMediationManager: the reports that the service's thread queued, handled on the frame loop.
// A report handler on the service thread only appends an immutable record under the lock; the
// frame takes the whole queue at once, so no data is shared while it is read and a second report
// of a kind never overwrites the first.
#include <cstdio>

#include "engine/core/debug.h"
#include "src/mobile/ads/AdMediationManager.h"

void AdMediationManager::publish(Report report) {
    std::lock_guard lock(reports_.mutex);
    reports_.list.push_back(std::move(report));
}

bool AdMediationManager::showOutcomeQueued() const {
    using K = Report::Kind;
    std::lock_guard lock(reports_.mutex);
    for (const Report& r : reports_.list) switch (r.kind) {
            case K::IntShown:
            case K::IntShowFailed:
            case K::IntClosed:
            case K::RewShown:
            case K::RewShowFailed:
            case K::RewClosed:
                return true;
            default:
                break;
        }
    return false;
}

std::size_t AdMediationManager::pendingReportCount() const {
    std::lock_guard lock(reports_.mutex);
    return reports_.list.size();
}

void AdMediationManager::update() {
    std::vector<Report> reports;
    {
        std::lock_guard lock(reports_.mutex);
        reports.assign(std::make_move_iterator(reports_.list.begin()),
                       std::make_move_iterator(reports_.list.end()));
        reports_.list.clear();
    }
    if (reports.empty()) return;
    // Lines the service's thread asked for, in arrival order.
    for (const Report& r : reports) {
        if (r.kind == Report::Kind::Log) Log(r.text);
        if (r.kind == Report::Kind::Warning) LogWarning(r.text);
    }
    HandleSdkInitializedFlag(reports);
    HandleInterstitialFlags(reports);
    HandleRewardedFlags(reports);
    HandleAdRevenueFlag(reports);
    HandleConsentManagerFlags(reports);
}

void AdMediationManager::HandleSdkInitializedFlag(std::vector<Report>& reports) {
    for (const Report& r : reports)
        if (r.kind == Report::Kind::SdkInitialized) MarkInitialized(r.errors);
}

void AdMediationManager::HandleAdRevenueFlag(std::vector<Report>& reports) {
    for (const Report& r : reports) {
        if (r.kind != Report::Kind::AdRevenue) continue;
        const engine::AdRevenueInfo& v = r.revenue;
        char value[64];
        std::snprintf(value, sizeof value, "%.4f", v.revenue);
        Log(std::string("eCPM=") + value + " " + v.currency + " | сеть=" + v.networkName +
            " | тип=" + v.adType + " | unit=" + v.adUnitName + " | placement=" + v.placement +
            " | точность=" + v.revenuePrecision);
    }
}

void AdMediationManager::HandleConsentManagerFlags(std::vector<Report>& reports) {
    using K = Report::Kind;
    auto code = [](const Report& r) { return r.errorCode ? std::to_string(*r.errorCode) : ""; };
    for (K kind : {K::ConsentUpdated, K::ConsentUpdateFailed, K::ConsentFormDismissed}) {
        for (const Report& r : reports) {
            if (r.kind != kind) continue;
            if (kind == K::ConsentUpdated) {
                Log("OnConsentInfoUpdateSucceeded", true);
                RefreshPrivacyOptionsStatus();
            } else if (kind == K::ConsentUpdateFailed) {
                LogWarning("RequestConsentInfoUpdate failed: " + code(r), true);
            } else {
                Log("Form dismissed. Error: " + code(r), true);
            }
        }
    }
}
