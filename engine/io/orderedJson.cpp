#include "engine/io/orderedJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/io/jsonError.h"
#include "engine/io/jsonKeyIndex.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<std::pair<const std::string, Json>>;

// Objects up to this many keys are searched in place; past it they get an index.
constexpr std::size_t kUnindexedKeys = 8;

// One array or object being read, and for an object its pending key and key index.
struct Open {
    Json* value;
    std::string key;
    JsonKeyIndex index;
};

// Builds the value from the parser's events without the library's per-insert key search.
class Builder {
  public:
    Builder(int maxDepth, std::string& error) : maxDepth_(maxDepth), error_(error) {}

    Json& root() { return root_; }

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(Json::number_integer_t v) { return add(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return add(v); }
    bool string(Json::string_t& v) { return add(std::move(v)); }
    bool binary(Json::binary_t& v) { return add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& k) {
        stack_.back().key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = JsonError::describe(e);
        return false;
    }

  private:
    int maxDepth_;
    std::string& error_;
    Json root_;
    std::vector<Open> stack_;

    // Stores `v` where the parse stands and returns where it went. A parent never grows while
    // a child of it is open, so the pointers on the stack stay valid.
    Json* place(Json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& top = stack_.back();
        if (top.value->is_array()) {
            auto& array = top.value->get_ref<Json::array_t&>();
            array.push_back(std::move(v));
            return &array.back();
        }
        Members& members = top.value->get_ref<Json::object_t&>();
        if (Json* old = find(top, members)) {
            *old = std::move(v);
            return old;
        }
        members.emplace_back(std::move(top.key), std::move(v));
        if (members.size() > kUnindexedKeys) top.index.addLast(members);
        return &members.back().second;
    }

    static Json* find(const Open& top, Members& members) {
        if (!top.index.empty()) {
            const std::optional<std::size_t> at = top.index.find(members, top.key);
            return at ? &members[*at].second : nullptr;
        }
        for (auto& member : members)
            if (member.first == top.key) return &member.second;
        return nullptr;
    }

    bool add(Json&& v) {
        place(std::move(v));
        return true;
    }

    bool open(Json&& v) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            error_ = "values are nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        Json* at = place(std::move(v));
        stack_.push_back(Open{at, std::string(), JsonKeyIndex()});
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }
};

}  // namespace

std::optional<Json> OrderedJson::parse(std::string_view text, int maxDepth, std::string& error) {
    Builder builder(maxDepth, error);
    if (!Json::sax_parse(text.data(), text.data() + text.size(), &builder)) return std::nullopt;
    return std::move(builder.root());
}

}  // namespace engine
