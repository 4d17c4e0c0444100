#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManager.h"
#include "game/services/ScriptedAdProvider.h"
#include "game/services/VantorManager.h"

namespace app {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line.substr(0, line.find('#')));
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The value as data: a number, true/false/null, a quoted string, or else the bare text.
nlohmann::json Parse(const std::string& text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return value.is_discarded() ? nlohmann::json(text) : value;
}

bool Same(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number())
    return std::abs(actual.get<double>() - expected.get<double>()) < 1e-6;
  return actual == expected;
}

engine::Button* ActiveButton(engine::Engine& engine, const std::string& name) {
  for (const auto& root : engine.scene().roots())
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(false))
      if (button->gameObject().name == name) return button;
  return nullptr;
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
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

void ScriptRunner::Execute(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  if (command == "wait") return Wait(words);
  if (command == "until") return Until(words);
  if (command == "tap") return Tap(words);
  if (command == "drag") return Drag(words);
  if (command == "key") return Key(words);
  if (command == "advert") return Advert(words);
  if (command == "expect") return Expect(words);
  if (command == "dump") {
    Arity(words, 1, 1);
    out_ << StateDump::Capture(session_).dump() << std::endl;
    StateDump::ForgetSounds(session_.engine());
    return;
  }
  throw ScriptError("unknown command '" + command + "'");
}

void ScriptRunner::Arity(const std::vector<std::string>& words, std::size_t min, std::size_t max) {
  if (words.size() < min || words.size() > max)
    throw ScriptError("'" + words[0] + "' takes " + std::to_string(min - 1) +
                      (max > min ? " to " + std::to_string(max - 1) : "") + " arguments");
}

float ScriptRunner::Number(const std::string& text) {
  try {
    std::size_t used = 0;
    const float value = std::stof(text, &used);
    if (used == text.size() && std::isfinite(value)) return value;
  } catch (const std::exception&) {
  }
  throw ScriptError("not a number: '" + text + "'");
}

void ScriptRunner::Wait(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  const float seconds = Number(words[1]);
  if (seconds < 0) throw ScriptError("wait needs a time of 0 or more");
  session_.driver().RunFor(seconds);
}

bool ScriptRunner::Holds(const std::string& kind, const std::string& name) {
  const nlohmann::json dump = StateDump::Capture(session_);
  if (kind == "state") return dump["state"] == name;
  if (kind == "screen") {
    for (const auto& screen : dump["screens"])
      if (screen == name) return true;
    return false;
  }
  return ActiveButton(session_.engine(), name) != nullptr;
}

void ScriptRunner::Until(const std::vector<std::string>& words) {
  Arity(words, 3, 4);
  const std::string& kind = words[1];
  if (kind != "state" && kind != "screen" && kind != "button")
    throw ScriptError("unknown condition '" + kind + "' (state, screen or button)");
  const float timeout = words.size() == 4 ? Number(words[3]) : 10.0f;
  const bool held = session_.driver().RunUntil([&] { return Holds(kind, words[2]); }, timeout);
  if (!held)
    throw ExpectationFailed("'" + kind + " " + words[2] + "' did not hold within " + words.back() +
                            " s");
}

void ScriptRunner::Tap(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  engine::Button* button = ActiveButton(session_.engine(), words[1]);
  auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) throw ScriptError("no active button named '" + words[1] + "'");
  const glm::vec2 at = rect->screenRect().center();
  auto& input = engine::InputSystem::Of(session_.engine());
  input.Push({engine::PointerEvent::Kind::Down, at, 0});
  session_.driver().RunFrames(1);
  input.Push({engine::PointerEvent::Kind::Up, at, 0});
  session_.driver().RunFrames(1);
}

void ScriptRunner::Drag(const std::vector<std::string>& words) {
  Arity(words, 4, 4);
  const glm::vec2 offset{Number(words[1]), Number(words[2])};
  const float seconds = Number(words[3]);
  // Starts low in the middle of the screen, where the court is and no button sits.
  const glm::vec2 start{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.62f};
  const int frames =
      std::max(1, static_cast<int>(std::ceil(seconds / session_.driver().frameDelta())));
  auto& input = engine::InputSystem::Of(session_.engine());
  input.Push({engine::PointerEvent::Kind::Down, start, 0});
  session_.driver().RunFrames(1);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    input.Push({engine::PointerEvent::Kind::Move, start + offset * t, 0});
    session_.driver().RunFrames(1);
  }
  input.Push({engine::PointerEvent::Kind::Up, start + offset, 0});
  session_.driver().RunFrames(1);
}

void ScriptRunner::Key(const std::vector<std::string>& words) {
  Arity(words, 2, 2);
  const std::string& key = words[1];
  if (key.size() != 1 || !engine::InputSystem::IsKey(key[0]))
    throw ScriptError("key takes one printable character");
  engine::InputSystem::Of(session_.engine()).PushKey(key[0]);
  session_.driver().RunFrames(1);
}

void ScriptRunner::Advert(const std::vector<std::string>& words) {
  using Provider = Vantor::GameUtils::ScriptedAdProvider;
  Arity(words, 2, 2);
  Provider::Outcome outcome;
  if (words[1] == "reward") {
    outcome = {Provider::Result::Reward, 1.0f};
  } else if (words[1] == "close") {
    outcome = {Provider::Result::CloseEarly, 0.5f};
  } else if (words[1] == "unavailable") {
    outcome = {Provider::Result::Unavailable, 0};
  } else {
    throw ScriptError("advert takes reward, close or unavailable");
  }
  auto* toolkit = Vantor::GameUtils::VantorManager::instance.get();
  auto* provider = toolkit && toolkit->adsManager
                       ? dynamic_cast<Provider*>(&toolkit->adsManager->provider())
                       : nullptr;
  if (!provider) throw ScriptError("the adverts are not scripted in this run");
  provider->Queue(outcome);
}

// "expect PATH > NUMBER" and "expect PATH < NUMBER" compare numbers strictly.
void ScriptRunner::ExpectBeyond(const std::vector<std::string>& words) {
  Arity(words, 4, 4);
  const float bound = Number(words[3]);
  const nlohmann::json actual = StateDump::At(StateDump::Capture(session_), words[1]);
  const bool above = words[2] == ">";
  if (actual.is_number() && (above ? actual.get<double>() > bound : actual.get<double>() < bound))
    return;
  throw ExpectationFailed("expected " + words[1] + " " + words[2] + " " + words[3] + ", got " +
                          actual.dump());
}

void ScriptRunner::Expect(const std::vector<std::string>& words) {
  if (words.size() < 3) throw ScriptError("expect takes a path and a value");
  if (words[2] == ">" || words[2] == "<") return ExpectBeyond(words);
  std::string text = words[2];
  for (std::size_t i = 3; i < words.size(); ++i) text += " " + words[i];
  const nlohmann::json expected = Parse(text);
  const nlohmann::json actual = StateDump::At(StateDump::Capture(session_), words[1]);
  if (!Same(actual, expected))
    throw ExpectationFailed("expected " + words[1] + " = " + expected.dump() + ", got " +
                            actual.dump());
}

}  // namespace app
