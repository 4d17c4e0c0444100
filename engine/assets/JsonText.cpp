#include "engine/assets/JsonText.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/DesignerValue.h"

namespace engine {
namespace {

// The library's own document builder, watched for keys written twice. One pass: the library's
// callback parser could do the watching too, but costs time quadratic in a list's length.
class CheckedBuilder {
 public:
  using Json = nlohmann::json;
  CheckedBuilder(Json& result, const std::string& file) : builder_(result), file_(file) {}

  bool null() { return Element() && builder_.null(); }
  bool boolean(bool value) { return Element() && builder_.boolean(value); }
  bool number_integer(Json::number_integer_t value) {
    return Element() && builder_.number_integer(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Element() && builder_.number_unsigned(value);
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Element() && builder_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return Element() && builder_.string(value); }
  bool binary(Json::binary_t& value) { return Element() && builder_.binary(value); }
  bool start_object(std::size_t size) { return Open(true) && builder_.start_object(size); }
  bool end_object() { return Close() && builder_.end_object(); }
  bool start_array(std::size_t size) { return Open(false) && builder_.start_array(size); }
  bool end_array() { return Close() && builder_.end_array(); }
  bool key(Json::string_t& key) {
    // Designer objects hold a handful of keys: a scan beats hashing each one.
    const auto read = keys_.begin() + static_cast<std::ptrdiff_t>(levels_.back().firstKey);
    if (std::find(read, keys_.end(), key) != keys_.end())
      throw AssetError(file_, "", "",
                       "the key '" + key + "' is written twice in the object at " + Pointer());
    keys_.push_back(key);
    return builder_.key(key);
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
    throw AssetError(file_, "", "", error.what());
  }

 private:
  struct Level {
    bool object;
    std::size_t index;     // in an array: elements begun so far
    std::size_t firstKey;  // in an object: where its keys begin in keys_
  };

  bool Element() {
    if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
    return true;
  }
  // The depth is checked here, as the parser itself has no limit.
  bool Open(bool object) {
    Element();
    if (levels_.size() >= static_cast<std::size_t>(DesignerValue::kMaxDepth))
      throw AssetError(file_, "", "",
                       "nested deeper than " + std::to_string(DesignerValue::kMaxDepth) +
                           " levels of arrays and objects");
    levels_.push_back({object, 0, keys_.size()});
    return true;
  }
  bool Close() {
    keys_.resize(levels_.back().firstKey);
    levels_.pop_back();
    return true;
  }

  // The JSON pointer of the object being read: "/objects/3/components/0". An enclosing
  // object's last key is the one just before the next level's keys.
  std::string Pointer() const {
    std::string pointer;
    for (std::size_t i = 0; i + 1 < levels_.size(); ++i)
      pointer += "/" + (levels_[i].object ? keys_[levels_[i + 1].firstKey - 1]
                                          : std::to_string(levels_[i].index - 1));
    return pointer.empty() ? "the top of the file" : pointer;
  }

  nlohmann::detail::json_sax_dom_parser<Json> builder_;
  const std::string& file_;
  std::vector<Level> levels_;
  std::vector<std::string> keys_;  // of the objects open now, outermost first
};

}  // namespace

nlohmann::json JsonText::Parse(const std::string& text, const std::string& file) {
  // Valid JSON has no raw NUL anywhere: inside a string it must be escaped.
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
    throw AssetError(file, "", "", "a NUL byte at byte " + std::to_string(nul));
  nlohmann::json result;
  CheckedBuilder builder(result, file);
  nlohmann::json::sax_parse(text, &builder);
  return result;
}

}  // namespace engine
