#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/DriverInput.h"
#include "app/GameSession.h"
#include "e2e/AssetCopy.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;

// What the game made of one change: refused at start, or started, with any content error that
// surfaced only in play.
struct Outcome {
  bool started = false;
  std::string startError;  // the load error at start
  std::string playError;   // a content error thrown or logged after the start
};

// The level that plays a map template; every other file is reached from the start (or not at
// all) and is tried on level 1.
int LevelOf(const std::string& file) {
  if (file == "Maps/MapVersus") return 5;
  if (file.rfind("Maps/Map", 0) != 0) return 1;
  const int index = std::atoi(file.c_str() + 8);
  // Every fifth level is the duel: four templates to a block of five levels.
  return index + index / 4 + 1;
}

// The game on the data under `root`, started as the executable starts it at the level that
// plays `changed`, then a moment at Home and a moment of that level.
Outcome Play(const std::filesystem::path& root, const std::string& changed = "") {
  app::CommandLine line;
  line.assetRoot = root.string();
  line.autoplay = true;  // a store in memory, no journal
  line.seed = 7;
  line.level = LevelOf(changed);
  Outcome outcome;
  auto previous = engine::Log::SetSink([&outcome](engine::Log::Level level, std::string_view text) {
    if (outcome.started && level == engine::Log::Level::Error &&
        text.find(".json") != std::string_view::npos && outcome.playError.empty())
      outcome.playError = text;
  });
  try {
    app::GameSession session(line);
    outcome.started = true;
    session.RunFrames(10);
    app::DriverInput(session).Tap("bPlay|bNoThanks");
    session.RunFrames(40);
  } catch (const engine::AssetError& failure) {
    (outcome.started ? outcome.playError : outcome.startError) = failure.what();
  }
  engine::Log::SetSink(std::move(previous));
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

// The kinds of designer file, each given its share of the cases.
const std::vector<std::string> kKinds = {"scene",      "map",        "character", "clip",
                                         "controller", "sound bank", "other"};

std::string KindOf(const std::string& file) {
  const auto under = [&file](const char* folder) { return file.rfind(folder, 0) == 0; };
  if (under("Scenes/")) return "scene";
  if (under("Maps/")) return "map";
  if (under("Characters/")) return "character";
  if (under("Animations/"))
    return file.find('/', sizeof "Animations/" - 1) == std::string::npos ? "controller" : "clip";
  if (file == "Sounds/Bank") return "sound bank";
  return "other";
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
    const std::string file = PickFile(seed, random);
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
      if (!data[json::json_pointer(at)].is_object()) return Retry(seed);
      at += Draw(random, 2) ? "/active" : "/enabled";
      raw = "false";
    } else if (!at.empty()) {
      copy_.Replace(file, data, at, "");
      return file + " " + at + " removed";
    }
    if (at.empty()) return Retry(seed);
    copy_.Replace(file, data, at, raw);
    return file + " " + at + " = " + raw.substr(0, 60);
  }
  void Undo() { copy_.Restore(changed_); }
  // Another draw for a case whose first made no change, on a file of the same kind.
  std::string Retry(unsigned seed) {
    return Apply(seed + static_cast<unsigned>(kKinds.size()) * 1000);
  }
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
  // Case `seed` changes a file of kind seed % kinds, so that every kind gets its share.
  std::string PickFile(unsigned seed, std::mt19937& random) const {
    const std::string& kind = kKinds[seed % kKinds.size()];
    std::vector<const std::string*> ofKind;
    for (const std::string& file : files_)
      if (KindOf(file) == kind) ofKind.push_back(&file);
    return *ofKind[Draw(random, ofKind.size())];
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

// A number from the environment, for a longer run by hand: HOOPS_FUZZ_CASES=2100.
unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST(AssetFuzzTest, EveryBrokenFileIsRefusedAtStartWhateverLevelReachesIt) {
  testing_e2e::AssetCopy copy("fuzz");
  const Outcome shipped = Play(copy.root());
  ASSERT_TRUE(shipped.started) << "the shipped data itself must load: " << shipped.startError;
  ASSERT_EQ(shipped.playError, "");
  Mutator mutator(copy, ShippedFiles(copy.root()));
  const unsigned cases = FromEnvironment("HOOPS_FUZZ_CASES", 42);
  const unsigned first = FromEnvironment("HOOPS_FUZZ_SEED", 1);
  std::map<std::string, std::pair<int, int>> counts;  // by kind: cases, refused at start
  for (unsigned seed = first; seed < first + cases; ++seed) {
    const std::string change = mutator.Apply(seed);
    // Printed before the run: a crash leaves the case that caused it as the last line.
    std::cerr << "case " << seed << ": " << change << "\n";
    const Outcome outcome = Play(copy.root(), mutator.changed());
    auto& [tried, refused] = counts[KindOf(mutator.changed())];
    ++tried;
    if (!outcome.started) {
      ++refused;
      EXPECT_NE(outcome.startError.find(".json"), std::string::npos) << change << "\n"
                                                                     << outcome.startError;
    }
    EXPECT_EQ(outcome.playError, "") << change << ": found in play, not at start";
    mutator.Undo();
  }
  for (const auto& [kind, count] : counts)
    std::cerr << kind << ": " << count.second << " of " << count.first
              << " changes refused at start\n";
}

}  // namespace
