// The shop's coins: amounts of currencies named by a string, kept in the preferences store
// ("ShopCurrency_<id>"). The rewards only ever add to it; what the shop sells is its own.
#pragma once

#include <string>

class ShopCurrencyStore {
  public:
    // False (nothing changed) for an empty currency name or a total that would overflow.
    static bool add(const std::string& currency, int amount, std::string* error = nullptr);
    static int balance(const std::string& currency);
};
