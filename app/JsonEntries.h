#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace app {

// Puts entries into a JSON object at its end, for dumps a script may ask for every frame: keys
// given in ascending order each go in without a search of the object, and no key or value is
// made twice. A key out of order still lands in its place.
class JsonEntries {
 public:
  explicit JsonEntries(nlohmann::json& object)
      : entries_(object.get_ref<nlohmann::json::object_t&>()) {}

  template <class Value>
  JsonEntries& Put(std::string_view key, Value&& value) {
    entries_.emplace_hint(entries_.end(), key, std::forward<Value>(value));
    return *this;
  }

 private:
  nlohmann::json::object_t& entries_;
};

}  // namespace app
