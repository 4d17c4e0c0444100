#include "engine/assets/JsonText.h"

#include <unordered_set>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/DesignerValue.h"

namespace engine {
namespace {

// A pass over the text that keeps only what a message about a repeated key needs. The
// library's callback parser would do, but it costs time quadratic in a list's length.
class KeyTracker : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit KeyTracker(const std::string& file) : file_(file) {}

  bool null() override { return Element(); }
  bool boolean(bool) override { return Element(); }
  bool number_integer(number_integer_t) override { return Element(); }
  bool number_unsigned(number_unsigned_t) override { return Element(); }
  bool number_float(number_float_t, const string_t&) override { return Element(); }
  bool string(string_t&) override { return Element(); }
  bool binary(binary_t&) override { return Element(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& key) override {
    Level& level = levels_.back();
    if (!level.keys.insert(key).second)
      throw AssetError(file_, "", "",
                       "the key '" + key + "' is written twice in the object at " + Pointer());
    level.key = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    throw AssetError(file_, "", "", error.what());
  }

 private:
  struct Level {
    bool object;
    std::string key;    // in an object: the key being read
    std::size_t index;  // in an array: elements begun so far
    std::unordered_set<std::string> keys;
  };

  bool Element() {
    if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
    return true;
  }
  bool Open(bool object) {
    Element();
    levels_.push_back({object, {}, 0, {}});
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
      pointer += "/" + (levels_[i].object ? levels_[i].key : std::to_string(levels_[i].index - 1));
    return pointer.empty() ? "the top of the file" : pointer;
  }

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
  KeyTracker tracker(file);
  nlohmann::json::sax_parse(text, &tracker);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw AssetError(file, "", "", error.what());
  }
}

}  // namespace engine
