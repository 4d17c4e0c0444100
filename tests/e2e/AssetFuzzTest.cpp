#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/AssetCopy.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/Game.h"
#include "game/core/SceneSpine.h"
#include "game/menus/MenuHome.h"

namespace {

using nlohmann::json;

// A press and a release on the home screen's play button, when the data still has one.
void TapPlay(engine::Engine& engine, engine::HeadlessDriver& driver) {
  auto* home = engine.scene().FindComponent<game::MenuHome>();
  engine::Button* play = home ? home->bPlay.get() : nullptr;
  auto* rect = play ? play->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  const glm::vec2 at = rect->screenRect().center();
  auto& input = engine::InputSystem::Of(engine);
  input.Push({engine::PointerEvent::Kind::Down, at, 0});
  driver.RunFrames(1);
  input.Push({engine::PointerEvent::Kind::Up, at, 0});
}

struct Outcome {
  std::string error;  // the load error; empty when the game ran
  game::Game::States state = game::Game::States::None;
};

// The data the game reads only when a character moves or a frame is drawn, read at once when
// `changed` is part of it, so that every case reaches its reader.
void LoadOnDemandData(engine::Engine& engine, const std::filesystem::path& changed) {
  if (*changed.begin() == "Animations") {
    // A clip is read with its controller, the file named after its folder.
    const std::filesystem::path controller =
        changed.parent_path() == "Animations" ? changed : changed.parent_path();
    engine::AnimationLibrary::Of(engine).Controller(controller.generic_string());
  }
  if (changed == "UI/Sprites") engine::SpriteLibrary::Of(engine).sprites();
  if (changed == "Textures/Palette") engine::RenderWorld::Of(engine).palette();
}

// The game on the data under `root`, loaded as the executable loads it, a moment at Home and
// then a moment of play, with the on-demand data `changed` belongs to.
Outcome Play(const std::filesystem::path& root, const std::string& changed = "") {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  engine::Random::Seed(7);
  engine::Assets::Of(engine).SetRoot(root);
  Outcome outcome;
  try {
    engine::Assets::Of(engine).LoadScene("Scenes/Main", game::SceneSpine::RequiredTypes());
    driver.RunFrames(10);
    TapPlay(engine, driver);
    driver.RunFrames(20);
    if (!changed.empty()) LoadOnDemandData(engine, changed);
    if (auto* flow = game::VantorBehaviour::GAME.get()) outcome.state = flow->state();
  } catch (const engine::AssetError& failure) {
    outcome.error = failure.what();
  }
  engine.Quit();
  return outcome;
}

// Every value of a file by its JSON pointer, the file itself ("") included.
std::vector<std::string> Pointers(const json& data) {
  std::vector<std::string> found;
  std::vector<std::pair<const json*, json::json_pointer>> pending{{&data, json::json_pointer()}};
  while (!pending.empty()) {
    const auto [value, at] = pending.back();
    pending.pop_back();
    found.push_back(at.to_string());
    if (value->is_object()) {
      for (const auto& item : value->items()) pending.push_back({&item.value(), at / item.key()});
    } else if (value->is_array()) {
      for (std::size_t i = 0; i < value->size(); ++i) pending.push_back({&(*value)[i], at / i});
    }
  }
  return found;
}

std::string Nested(int depth, const char* open, const char* close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// One seeded change to one shipped file: a value replaced by an extreme, by another type, by
// another value of the same file, by deep nesting, removed, or the file cut short.
class Mutator {
 public:
  Mutator(testing_e2e::AssetCopy& copy, std::vector<std::string> files)
      : copy_(copy), files_(std::move(files)) {}

  // Applies the change of case `seed` to one file and describes it; Undo puts the file back.
  std::string Apply(unsigned seed) {
    std::mt19937 random(seed);
    const std::string file = PickFile(random);
    changed_ = file;
    const std::string original = copy_.Original(file);
    if (Draw(random, 20) == 0) {
      const std::size_t cut = Draw(random, original.size());
      copy_.Write(file, original.substr(0, cut));
      return file + " cut at byte " + std::to_string(cut);
    }
    const json& data = Parsed(file);
    const std::vector<std::string>& pointers = pointers_[file];
    std::string at = pointers[Draw(random, pointers.size())];
    std::string raw;
    const std::size_t kind = Draw(random, kRaws.size() + 4);
    if (kind < kRaws.size()) {
      raw = kRaws[kind];
    } else if (kind == kRaws.size()) {
      raw = data[json::json_pointer(pointers[Draw(random, pointers.size())])].dump();
    } else if (kind == kRaws.size() + 1) {
      raw = Nested(20000, "{\"children\": [", "]}");
    } else if (kind == kRaws.size() + 2) {
      if (!data[json::json_pointer(at)].is_object()) return Apply(seed + 7919);
      at += Draw(random, 2) ? "/active" : "/enabled";
      raw = "false";
    } else if (!at.empty()) {
      copy_.Replace(file, data, at, "");
      return file + " " + at + " removed";
    }
    if (at.empty()) return Apply(seed + 7919);
    copy_.Replace(file, data, at, raw);
    return file + " " + at + " = " + raw.substr(0, 60);
  }
  void Undo() { copy_.Restore(changed_); }
  const std::string& changed() const { return changed_; }

 private:
  static inline const std::vector<std::string> kRaws = {"1e400",
                                                        "1e308",
                                                        "-1e308",
                                                        "2147483648",
                                                        "-1",
                                                        "0",
                                                        "0.5",
                                                        "1e9",
                                                        "\"x\"",
                                                        "null",
                                                        "true",
                                                        "{}",
                                                        "[]",
                                                        "[[[[[[[[1]]]]]]]]",
                                                        Nested(20000, "[", "]")};

  static std::size_t Draw(std::mt19937& random, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  }
  // The scene holds most of the objects: it gets a third of the cases.
  std::string PickFile(std::mt19937& random) const {
    if (Draw(random, 3) == 0) return "Scenes/Main";
    return files_[Draw(random, files_.size())];
  }

  const json& Parsed(const std::string& file) {
    auto found = parsed_.find(file);
    if (found != parsed_.end()) return found->second;
    const json& data = parsed_[file] = json::parse(copy_.Original(file));
    pointers_[file] = Pointers(data);
    return data;
  }

  testing_e2e::AssetCopy& copy_;
  std::vector<std::string> files_;
  std::map<std::string, json> parsed_;
  std::map<std::string, std::vector<std::string>> pointers_;
  std::string changed_;
};

std::vector<std::string> ShippedFiles(const std::filesystem::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    files.push_back(
        std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(AssetFuzzTest, EveryMutationOfTheShippedDataRunsOrFailsWithALoadError) {
  testing_e2e::AssetCopy copy("fuzz");
  const Outcome shipped = Play(copy.root());
  ASSERT_EQ(shipped.error, "") << "the shipped data itself must load";
  ASSERT_EQ(shipped.state, game::Game::States::Playing) << "the run reaches the court";
  Mutator mutator(copy, ShippedFiles(copy.root()));
  constexpr unsigned kCases = 250;
  int failed = 0;
  for (unsigned seed = 1; seed <= kCases; ++seed) {
    const std::string change = mutator.Apply(seed);
    // Printed before the run: a crash leaves the case that caused it as the last line.
    std::cerr << "case " << seed << ": " << change << "\n";
    const std::string error = Play(copy.root(), mutator.changed()).error;
    if (!error.empty()) {
      ++failed;
      EXPECT_NE(error.find(".json"), std::string::npos) << change << "\n" << error;
    }
    mutator.Undo();
  }
  std::cerr << failed << " of " << kCases << " changes were refused with a load error\n";
}

}  // namespace
