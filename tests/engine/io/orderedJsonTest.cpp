/*
 * Feeds short literal texts and generated objects to OrderedJson::parse and checks member order,
 * repeated keys, the nesting limit given as the second argument, and the exact error text. A call
 * gives either a value or a reason in the error string, and the tests look at both.
 */
#include "engine/io/orderedJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// An object of keys "k0".."k<n-1>" valued by their number, then "k1" again with -1.
std::string keys(int n) {
    std::string text = "{";
    // The comma after each member is valid only because the repeated k1 follows. With n = 3 the
    // text is {"k0": 0,"k1": 1,"k2": 2,"k1": -1}.
    for (int i = 0; i < n; ++i)
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    return text + "\"k1\": -1}";
}

TEST(OrderedJson, KeysKeepTheirOrderAndARepeatedKeyTakesItsLastValueInItsFirstPlace) {
    // Below and past the size at which an object gets an index, and far past it.
    for (const int n : {3, 8, 9, 1000}) {
        SCOPED_TRACE(n);
        std::string error;
        const auto json = OrderedJson::parse(keys(n), 8, error);
        ASSERT_TRUE(json) << error;
        ASSERT_EQ(json->size(), static_cast<std::size_t>(n));
        int i = 0;
        for (const auto& [key, value] : json->items()) {
            ASSERT_EQ(key, "k" + std::to_string(i));
            // For n = 3 the values come out as 0, -1, 2: the repeat changes k1 in place and adds
            // no fourth member.
            ASSERT_EQ(value, i == 1 ? -1 : i);
            ++i;
        }
    }
    std::string error;
    const auto nested =
        OrderedJson::parse(R"({"b": [1, {"z": null, "a": true}], "a": "x"})", 8, error);
    ASSERT_TRUE(nested) << error;
    EXPECT_EQ(nested->dump(), R"({"b":[1,{"z":null,"a":true}],"a":"x"})");
}

TEST(OrderedJson, DeepNestingAndBadTextAreRefusedWithTheReason) {
    struct Case {
        std::string text;
        std::string error;  // empty: read
    };
    // With a limit of 3, two arrays around an object just fit, and the inner [] is the fourth
    // level. The million brackets are also unterminated, yet the depth is what gets reported.
    const Case cases[] = {
        {"[[{\"a\": 1}]]", ""},
        {"[[{\"a\": []}]]", "values are nested deeper than 3 levels"},
        {std::string(1000000, '['), "values are nested deeper than 3 levels"},
        {"[1, 2",
         "parse error at line 1, column 6: syntax error while parsing array - "
         "unexpected end of input; expected ']'"},
        {"{} x",
         "parse error at line 1, column 4: syntax error while parsing value - invalid "
         "literal; last read: '{} x'; expected end of input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        std::string error;
        const auto json = OrderedJson::parse(c.text, 3, error);
        EXPECT_EQ(json.has_value(), c.error.empty());
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace engine
