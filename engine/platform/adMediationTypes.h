// Ad types, show styles and the revenue record of the ad mediation service.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Flags: `initialize` takes a combination (AdType::Interstitial | AdType::RewardedVideo).
enum class AdType : int { None = 0, Interstitial = 1, RewardedVideo = 2, Banner = 4 };

constexpr int operator|(AdType a, AdType b) {
    return static_cast<int>(a) | static_cast<int>(b);
}
constexpr int operator|(int a, AdType b) {
    return a | static_cast<int>(b);
}
constexpr bool hasAdType(int types, AdType t) {
    return (types & static_cast<int>(t)) != 0;
}

enum class AdShowStyle { Interstitial, RewardedVideo, BannerBottom, BannerTop };

enum class AdLogLevel { None, Debug, Verbose };

std::string_view adTypeName(AdType type);

// One impression's revenue, as the service reports it after an ad is shown.
struct AdRevenueInfo {
    std::string networkName;
    std::string adUnitName;
    std::string placement;
    double revenue = 0;
    std::string currency;
    std::string adType;
    std::string revenuePrecision;
};

}  // namespace engine
