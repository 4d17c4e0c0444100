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
    Level& level = levels_.back();
    // Designer objects hold a handful of keys: a scan beats hashing each one.
    if (std::find(level.keys.begin(), level.keys.end(), key) != level.keys.end())
      throw AssetError(file_, "", "",
                       "the key '" + key + "' is written twice in the object at " + Pointer());
    level.keys.push_back(key);
    return builder_.key(key);
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
    throw AssetError(file_, "", "", error.what());
  }

 private:
  struct Level {
    bool object;
    std::size_t index;              // in an array: elements begun so far
    std::vector<std::string> keys;  // in an object: read so far, the last one being read
  };

  bool Element() {
    if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
    return true;
  }
  bool Open(bool object) {
    Element();
    levels_.push_back({object, 0, {}});
    return true;
  }
  bool Close() {
    levels_.pop_back();
    return true;
  }

  // The JSON pointer of the object being read: "/objects/3/components/0".
  std::string Pointer() const {
    std::string pointer;
    for (std::size_t i = 0; i + 1 < levels_.size(); ++i)
      pointer +=
          "/" + (levels_[i].object ? levels_[i].keys.back() : std::to_string(levels_[i].index - 1));
    return pointer.empty() ? "the top of the file" : pointer;
  }

  nlohmann::detail::json_sax_dom_parser<Json> builder_;
  const std::string& file_;
  std::vector<Level> levels_;
};

}  // namespace

// A scan of the text is cheaper than tracking depth in the parser's callback; brackets inside
// strings do not count.
bool JsonText::NestsDeeperThan(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

nlohmann::json JsonText::Parse(const std::string& text, const std::string& file) {
  if (NestsDeeperThan(text, DesignerValue::kMaxDepth))
    throw AssetError(file, "", "",
                     "nested deeper than " + std::to_string(DesignerValue::kMaxDepth) +
                         " levels of arrays and objects");
  // Valid JSON has no raw NUL anywhere: inside a string it must be escaped.
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
    throw AssetError(file, "", "", "a NUL byte at byte " + std::to_string(nul));
  nlohmann::json result;
  CheckedBuilder builder(result, file);
  nlohmann::json::sax_parse(text, &builder);
  return result;
}

}  // namespace engine
