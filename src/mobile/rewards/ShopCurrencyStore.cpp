/*
 * Keeps one integer per currency in the preferences; a currency never stored reads as 0.
 */
#include "src/mobile/rewards/ShopCurrencyStore.h"

#include <limits>

#include "engine/io/preferences.h"

namespace {

std::string keyOf(const std::string& currency) {
    return "ShopCurrency_" + currency;
}

}  // namespace

bool ShopCurrencyStore::add(const std::string& currency, int amount, std::string* error) {
    if (currency.empty()) {
        if (error) *error = "no currency name";
        return false;
    }
    // Summed in 64 bits so that the range check sees the true total: 2147483600 + 50 gives
    // 2147483650, above the int maximum of 2147483647, and is refused before anything is written.
    const long long total = static_cast<long long>(balance(currency)) + amount;
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
        if (error) *error = "the total of " + currency + " would overflow";
        return false;
    }
    engine::Preferences::setInt(keyOf(currency), static_cast<int>(total));
    engine::Preferences::save();
    return true;
}

int ShopCurrencyStore::balance(const std::string& currency) {
    return engine::Preferences::getInt(keyOf(currency), 0);
}
