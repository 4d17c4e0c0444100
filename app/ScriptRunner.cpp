/*
 * Runs a text script against a game session, one line at a time. Run reads a line, splits it into
 * words and passes them to Execute, which picks the handler by the first word. Handlers check
 * their arguments, then run frames, queue input or compare values taken from a fresh state dump.
 * They report trouble by throwing, and Run turns the two exception types into a message with the
 * line number and an exit code. The first such error ends the script.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "app/DriverInput.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/StateHash.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/Game.h"

namespace app {
namespace {

// A word in double quotes keeps its spaces and its quotes: `expect texts.X has "TAP SHOOT!"`.
std::vector<std::string> Words(const std::string& line) {
  // The carriage return counts as a blank, so a script with Windows line ends gives the same
  // words.
  constexpr const char* kBlanks = " \t\r";
  const std::string text = line.substr(0, line.find('#'));
  std::vector<std::string> words;
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string::npos;
       at = text.find_first_not_of(kBlanks, at)) {
    // A quoted word ends at the next quote and the step below takes that quote in, so `a has "b
    // c"` gives three words, the last with its quotes. Without a closing quote the word is the
    // rest of the line, and the search from npos then ends the loop.
    std::size_t end = text[at] == '"' ? text.find('"', at + 1) : text.find_first_of(kBlanks, at);
    if (text[at] == '"' && end != std::string::npos) ++end;
    words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end;
  }
  return words;
}

// Deep enough for anything a dump holds; deeper values would only cost stack.
constexpr int kMaxValueDepth = 32;

// How deep brackets nest outside quoted strings.
int Depth(const std::string& text) {
  // Tracks the current nesting and remembers its peak: `[[1],{"a":"["}]` goes 1, 2, 1, 2, 1, 0 and
  // gives 2, as the bracket inside the string is not counted.
  int depth = 0;
  int deepest = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? "none" : joined;
}

std::vector<std::string> StateNames() {
  const auto& names = engine::EnumNames<game::Game::States>::names;
  return {names.begin(), names.end()};
}

// Numbers match within a millionth, so a float 0.1 widened to double still equals a written 0.1.
// Numbers inside an array or object are compared by the JSON library's own equality, without this
// margin.
bool Same(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number())
    return std::abs(actual.get<double>() - expected.get<double>()) < 1e-6;
  return actual == expected;
}

// A number strictly above (">") or below ("<") the bound.
bool Beyond(const nlohmann::json& actual, const std::string& op, float bound) {
  // A path that leads nowhere gives null, which is beyond no bound: an `until` goes on waiting and
  // an `expect` fails.
  if (!actual.is_number()) return false;
  const double value = actual.get<double>();
  // Both callers pass either ">" or "<", so whatever is not ">" is taken as "<".
  return op == ">" ? value > bound : value < bound;
}

}  // namespace

// Reads through a buffer of fixed size, so the bounds hold before a long line can take up memory.
// The order of the checks matters, since several stream flags can be set by the same read.
bool ScriptRunner::ReadLine(std::istream& script, std::string& line) {
  // One byte more than the longest line: a longer one fills it and sets failbit.
  buffer_.resize(kMaxLineBytes + 1);
  script.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const auto got = static_cast<std::size_t>(script.gcount());
  read_ += got;
  // A failed read is no end of the script: what it held would go unchecked.
  if (script.bad()) throw ScriptError("the script could not be read");
  if (read_ > kMaxScriptBytes)
    throw ScriptError("the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes");
  // fail() is also true for a bad stream, which was dealt with above, and for a read at the very
  // end, which eof() rules out here. What remains is a line that filled the buffer.
  if (script.fail() && !script.eof())
    throw ScriptError("a line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
  // An empty line still counts its newline, so zero bytes means the end and not a blank line.
  if (got == 0) return false;
  // The count includes the newline, unless the script ended first.
  line.assign(buffer_.data(), script.eof() ? got : got - 1);
  return true;
}

// Line numbers start at 1 and count blank and comment lines too, so a message points at the line
// as an editor shows it. Exceptions of other types pass through to the caller.
int ScriptRunner::Run(std::istream& script) {
  std::string line;
  for (int number = 1;; ++number) {
    try {
      if (!ReadLine(script, line)) break;
      const std::vector<std::string> words = Words(line);
      if (!words.empty()) Execute(words);
    } catch (const ScriptError& error) {
      errors_ << "script line " << number << ": " << error.what() << "\n";
      return kBadScript;
    } catch (const ExpectationFailed& error) {
      errors_ << "script line " << number << ": " << error.what() << "\n";
      return kExpectationFailed;
    }
  }
  return kOk;
}

// Needs at least one word, which Run makes sure of. A new command needs a branch here, and its
// handler should check the word count before it indexes into the words.
void ScriptRunner::Execute(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  if (command == "wait") return Wait(words);
  if (command == "until") return Until(words);
  if (command == "tap") return Tap(words);
  if (command == "drag") return Drag(words);
  if (command == "key") return Key(words);
  if (command == "focus") return Focus(words);
  if (command == "advert") return Advert(words);
  if (command == "expect") return Expect(words);
  if (command == "hash") {
    Arity(words, 1, 1);
    // The endl flushes, so a program at the other end of a pipe gets the answer before the next
    // command is read.
    out_ << "hash " << StateHash::Of(StateDump::Capture(session_)) << std::endl;
    return;
  }
  if (command == "dump") {
    Arity(words, 1, 1);
    out_ << StateDump::Text(StateDump::Capture(session_)) << std::endl;
    // Sounds are cleared once they have been printed, so the next dump lists those played since. A
    // hash or an expectation leaves them in place.
    StateDump::ForgetSounds(session_.engine());
    return;
  }
  throw ScriptError("unknown command '" + command + "'");
}

// The bounds count the command word itself, while the message does not: bounds of 3 and 4 read
// "takes 2 to 3 arguments".
void ScriptRunner::Arity(const std::vector<std::string>& words, std::size_t min, std::size_t max) {
  if (words.size() < min || words.size() > max)
    throw ScriptError("'" + words[0] + "' takes " + std::to_string(min - 1) +
                      (max > min ? " to " + std::to_string(max - 1) : "") + " arguments");
}

float ScriptRunner::Number(const std::string& text) {
  try {
    std::size_t used = 0;
    // stof stops at the first character it cannot use, so "1.5s" gives 1.5 with three characters
    // used and is refused by the length test. Text without a number or out of range throws, and
    // ends in the same error. The finite test turns away "inf" and "nan", which stof accepts.
    const float value = std::stof(text, &used);
    if (used == text.size() && std::isfinite(value)) return value;
  } catch (const std::exception&) {
  }
  throw ScriptError("not a number: '" + text + "'");
}

float ScriptRunner::Seconds(const std::string& text) {
  const float seconds = Number(text);
  if (seconds < 0 || seconds > kMaxSeconds)
    throw ScriptError("a time must be from 0 to " + std::to_string(int(kMaxSeconds)) +
                      " seconds, got '" + text + "'");
  return seconds;
}

nlohmann::json ScriptRunner::Value(const std::string& text) {
  // Checked before parsing, so a deeply nested value is refused before the parser builds it.
  if (Depth(text) > kMaxValueDepth)
    throw ScriptError("the value nests deeper than " + std::to_string(kMaxValueDepth) + " levels");
  // Parsing without exceptions gives a discarded value for text that is not JSON, and the text
  // itself is then used. So 7 is a number, "7" in quotes is a string, and a bare PLAY is a string
  // too.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return value.is_discarded() ? nlohmann::json(text) : value;
}

void ScriptRunner::Wait(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  session_.driver().RunFor(Seconds(words[1]));
}

// Captures the whole state at each call, and Until calls it as its condition while the session
// runs.
bool ScriptRunner::Holds(const std::string& kind, const std::string& name) {
  const nlohmann::json dump = StateDump::Capture(session_);
  if (kind == "state") return dump["state"] == name;
  if (kind == "screen") {
    for (const auto& screen : dump["screens"])
      if (screen == name) return true;
    return false;
  }
  return DriverInput::ActiveButton(session_, name) != nullptr;
}

void ScriptRunner::Until(const std::vector<std::string>& words) {
  // This form has its own grammar and word count, so it must branch off before the check below.
  if (words.size() > 1 && words[1] == "value") return UntilValue(words);
  Arity(words, 3, 4);
  const std::string& kind = words[1];
  if (kind != "state" && kind != "screen" && kind != "button")
    throw ScriptError("unknown condition '" + kind + "' (state, screen, button or value)");
  const std::vector<std::string> states = StateNames();
  // A misspelled state fails at once instead of using up the timeout. Screen and button names are
  // not checked beforehand, so a wrong one shows up as a condition that did not hold.
  if (kind == "state" && std::find(states.begin(), states.end(), words[2]) == states.end())
    throw ScriptError("no state named '" + words[2] + "' (states: " + Joined(states) + ")");
  const float timeout = words.size() == 4 ? Seconds(words[3]) : 10.0f;
  const bool held = session_.driver().RunUntil([&] { return Holds(kind, words[2]); }, timeout);
  if (!held)
    throw ExpectationFailed("'" + kind + " " + words[2] + "' did not hold within " + words.back() +
                            " s");
}

// "until value PATH VALUE [TIMEOUT]": runs until the dumped value at PATH equals VALUE;
// "until value PATH < NUMBER [TIMEOUT]" and "> NUMBER" until it is a number beyond the bound.
void ScriptRunner::UntilValue(const std::vector<std::string>& words) {
  // The operator shifts what follows by one word. `until value level 3 20` has five words with
  // condition 2, so 20 is the timeout; `until value level > 3` also has five, but with condition
  // 3, so no timeout is given and 10 seconds apply.
  const bool beyond = words.size() > 3 && (words[3] == "<" || words[3] == ">");
  const std::size_t condition = beyond ? 3 : 2;
  Arity(words, condition + 2, condition + 3);
  const std::string& path = words[2];
  std::function<bool(const nlohmann::json&)> holds;
  if (beyond) {
    // The bound is parsed once, as the lambda is made, so a malformed number is a script error
    // before any frame runs. The plain value below is likewise parsed once.
    holds = [op = words[3], bound = Number(words[4])](const nlohmann::json& actual) {
      return Beyond(actual, op, bound);
    };
  } else {
    holds = [expected = Value(words[3])](const nlohmann::json& actual) {
      return Same(actual, expected);
    };
  }
  const bool timed = words.size() == condition + 3;
  const float timeout = timed ? Seconds(words.back()) : 10.0f;
  if (session_.driver().RunUntil([&] { return holds(DumpedAt(path)); }, timeout)) return;
  const std::string wanted = beyond ? words[3] + " " + words[4] : "= " + words[3];
  throw ExpectationFailed("'" + path + " " + wanted + "' did not hold within " +
                          (timed ? words.back() : "10") + " s");
}

void ScriptRunner::Tap(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  if (!DriverInput(session_).Tap(words[1]))
    throw ScriptError("no active button named '" + words[1] +
                      "' (active: " + DriverInput::ActiveButtonNames(session_) + ")");
}

void ScriptRunner::Drag(const std::vector<std::string>& words) {
  Arity(words, 4, 4);
  // The numbers are parsed before any input is made, so a bad argument leaves the session
  // untouched.
  const glm::vec2 offset{Number(words[1]), Number(words[2])};
  const float seconds = Seconds(words[3]);
  DriverInput(session_).Drag(offset, session_.driver().FramesFor(seconds));
}

void ScriptRunner::Key(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  const std::string& key = words[1];
  engine::InputSystem& input = engine::InputSystem::Of(session_.engine());
  if (key == "escape") {
    input.PushBack();
  } else {
    // Throws for a key that would do nothing, so such a key never reaches the input queue.
    DeveloperKey(key);
    input.PushKey(key[0]);
  }
  // Runs a frame after the push, so the next command finds the session past it.
  session_.driver().RunFrames(1);
}

// A key other than the back button is a developer key: refused without --dev.
void ScriptRunner::DeveloperKey(const std::string& key) const {
  // The length is tested first, so the rest may rely on key[0] being the whole key.
  if (key.size() != 1 || !engine::InputSystem::IsKey(key[0]))
    throw ScriptError("key takes one printable character or 'escape'");
  using game::DeveloperKeys;
  if (!session_.developerKeys())
    throw ScriptError("key '" + key + "' does nothing without --dev (with --dev: " +
                      DeveloperKeys::kDescription + ")");
  // tolower is undefined for negative values, hence the cast to unsigned char. The lower case
  // serves the lookup; Key pushes the character as it was typed.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
  if (!DeveloperKeys::Handles(lower))
    throw ScriptError("key '" + key + "' does nothing (" + DeveloperKeys::kDescription + ")");
}

// As the window host does when the window goes to the background and comes back.
void ScriptRunner::Focus(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  if (words[1] != "lost" && words[1] != "gained") throw ScriptError("focus takes lost or gained");
  session_.engine().SetFocused(words[1] == "gained");
}

void ScriptRunner::Advert(const std::vector<std::string>& words) {
  using Result = DriverInput::AdvertResult;
  Arity(words, 2, 2);
  // Sets up how an advert will end and runs no frames itself, so the line belongs before the step
  // that brings the advert up.
  DriverInput::AdvertOutcome outcome;
  if (words[1] == "reward") {
    outcome = {Result::Reward, 1.0f};
  } else if (words[1] == "close") {
    outcome = {Result::CloseEarly, 0.5f};
  } else if (words[1] == "unavailable") {
    outcome = {Result::Unavailable, 0};
  } else {
    throw ScriptError("advert takes reward, close or unavailable");
  }
  if (!DriverInput::QueueAdvert(outcome))
    throw ScriptError("the adverts are not scripted in this run");
}

nlohmann::json ScriptRunner::DumpedAt(const std::string& path) {
  try {
    // Takes a fresh capture at each call, so a value is never left over from an earlier frame. A
    // path that finds nothing gives null and no error; At throws for an index too large to
    // represent.
    return StateDump::At(StateDump::Capture(session_), path);
  } catch (const std::invalid_argument& error) {
    throw ScriptError("bad path '" + path + "': " + error.what());
  }
}

// "expect PATH > NUMBER" and "expect PATH < NUMBER" compare numbers strictly.
void ScriptRunner::ExpectBeyond(const std::vector<std::string>& words) {
  Arity(words, 4, 4);
  const nlohmann::json actual = DumpedAt(words[1]);
  if (Beyond(actual, words[2], Number(words[3]))) return;
  throw ExpectationFailed("expected " + words[1] + " " + words[2] + " " + words[3] + ", got " +
                          StateDump::Text(actual));
}

// "expect PATH has VALUE": the list at PATH holds VALUE (a sound among those heard, say).
void ScriptRunner::ExpectHas(const std::vector<std::string>& words) {
  Arity(words, 4, 4);
  const nlohmann::json expected = Value(words[3]);
  const nlohmann::json actual = DumpedAt(words[1]);
  // A value that is not a list fails the expectation like a list without the item, since the state
  // may simply not have got there.
  if (actual.is_array() &&
      std::any_of(actual.begin(), actual.end(),
                  [&](const nlohmann::json& item) { return Same(item, expected); }))
    return;
  throw ExpectationFailed("expected " + words[1] + " to hold " + StateDump::Text(expected) +
                          ", got " + StateDump::Text(actual));
}

void ScriptRunner::Expect(const std::vector<std::string>& words) {
  if (words.size() < 3) throw ScriptError("expect takes a path and a value");
  // The operators are looked for before the words are joined, so a third word of <, > or has is
  // not taken as plain text.
  if (words[2] == ">" || words[2] == "<") return ExpectBeyond(words);
  if (words[2] == "has") return ExpectHas(words);
  std::string text = words[2];
  // Puts a value back together that was split at its blanks: `[1, 2]` arrives as two words and is
  // joined again before parsing. A run of blanks outside quotes becomes one space.
  for (std::size_t i = 3; i < words.size(); ++i) text += " " + words[i];
  const nlohmann::json expected = Value(text);
  const nlohmann::json actual = DumpedAt(words[1]);
  if (!Same(actual, expected))
    throw ExpectationFailed("expected " + words[1] + " = " + StateDump::Text(expected) + ", got " +
                            StateDump::Text(actual));
}

}  // namespace app
