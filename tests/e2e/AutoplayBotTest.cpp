#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "AppRunSupport.h"
#include "engine/store/KeyValueStore.h"

namespace {

using app_test::Outcome;

class AutoplayBotTest : public app_test::AppRunTest {
 protected:
  struct Tally {
    int levels = 0;
    int won = 0;
    int skipped = 0;
    int firstLevel = 0;
  };

  Outcome Autoplay(std::vector<std::string> flags) {
    flags.insert(flags.begin(), {"--headless", "--store", store().string()});
    return RunArguments(flags);
  }

  // Counts the bot's lines, one per level played.
  static Tally Count(const std::string& out) {
    static const std::regex line(R"(^level +(\d+) +\S+ +\S+ +(won|lost|skipped|gave up) )");
    Tally tally;
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
      std::smatch match;
      if (!std::regex_search(text, match, line)) continue;
      if (tally.levels++ == 0) tally.firstLevel = std::stoi(match[1]);
      tally.won += match[2] == "won";
      tally.skipped += match[2] == "skipped";
    }
    return tally;
  }

  int StoredLevel() { return engine::KeyValueStore::Open(store())->GetInt("LEVEL1", 1); }
};

// The first ten levels as a new player meets them, adverts watched: most are won, a level the
// bot cannot win is skipped by the rewarded advert, and the store has counted every one.
TEST_F(AutoplayBotTest, TenLevelsFromAFreshStoreAreMostlyWonAndAllCounted) {
  const Outcome run = Autoplay({"--autoplay", "10", "--seed", "5", "--adverts", "accept"});
  ASSERT_EQ(run.code, 0) << run.err << run.out;
  const Tally tally = Count(run.out);
  EXPECT_EQ(tally.levels, 10) << run.out;
  EXPECT_EQ(tally.firstLevel, 1) << run.out;
  EXPECT_GE(tally.won, 8) << run.out;
  EXPECT_EQ(StoredLevel(), 1 + tally.won + tally.skipped) << run.out;
  EXPECT_NE(run.out.find("stored level now " + std::to_string(StoredLevel())), std::string::npos)
      << run.out;
}

// Declining adverts, a lost level is retried rather than skipped; the store moves by the wins.
TEST_F(AutoplayBotTest, DecliningAdvertsRetriesInsteadOfSkipping) {
  const Outcome run = Autoplay({"--autoplay", "6", "--seed", "2", "--level", "5"});
  ASSERT_EQ(run.code, 0) << run.err << run.out;
  const Tally tally = Count(run.out);
  EXPECT_EQ(tally.levels, 6) << run.out;
  EXPECT_EQ(tally.firstLevel, 5) << run.out;
  EXPECT_EQ(tally.skipped, 0) << run.out;
  EXPECT_GE(tally.won, 5) << run.out;
  EXPECT_EQ(StoredLevel(), 5 + tally.won) << run.out;
}

// The whole run replays from its seed, a person's slips too: the same levels, lines and final
// state.
TEST_F(AutoplayBotTest, TheSameSeedPlaysTheSameGame) {
  const struct {
    const char* skill;
    const char* levels;
  } runs[] = {{"expert", "2"}, {"novice", "1"}};
  for (const auto& run : runs) {
    const std::vector<std::string> flags{"--autoplay", run.levels, "--seed",  "11",
                                         "--adverts",  "accept",   "--skill", run.skill};
    std::filesystem::remove(store());
    const Outcome first = Autoplay(flags);
    std::filesystem::remove(store());
    const Outcome second = Autoplay(flags);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("final state hash "), std::string::npos) << first.out;
    EXPECT_EQ(first.out, second.out) << run.skill;
  }
}

// The driver's hash follows the state and nothing else: two runs of one script agree at
// every step, and the steps differ from one another.
TEST_F(AutoplayBotTest, TheDriverHashesTheStateTheSameWayEachRun) {
  const std::string script = R"(until state Home 5
hash
tap bPlay
until state Playing 5
drag -300 0 0.5
wait 1
hash
)";
  const Outcome first = Run(script, {"--seed", "4"});
  std::filesystem::remove(store());
  const Outcome second = Run(script, {"--seed", "4"});
  ASSERT_EQ(first.code, 0) << first.err;
  const std::regex hash(R"(hash ([0-9a-f]{16}))");
  std::vector<std::string> hashes;
  for (std::sregex_iterator it(first.out.begin(), first.out.end(), hash), end; it != end; ++it)
    hashes.push_back((*it)[1]);
  ASSERT_EQ(hashes.size(), 2u) << first.out;
  EXPECT_NE(hashes[0], hashes[1]);
  EXPECT_EQ(first.out, second.out);
}

// Late levels with every move a player has by then: a pass to an ally alongside or behind
// would swap the player back among the opponents it has just got past, and the catch's new
// line must not let the next pan steer it off the court.
TEST_F(AutoplayBotTest, LateLevelsAreWonWithTheMovesUnlockedByThen) {
  const struct {
    int level;
    std::vector<const char*> moves;
  } levels[] = {
      {21,
       {"PassAlly", "ReverseDribble", "ShootBasket", "SuperDunk", "KillOpponent", "Jump",
        "BehindTheBack"}},
      {23,
       {"PassAlly", "ReverseDribble", "ShootBasket", "SuperDunk", "KillOpponent", "Jump",
        "BehindTheBack", "Shock"}},
  };
  for (const auto& at : levels) {
    std::filesystem::remove(store());
    {
      auto kept = engine::KeyValueStore::Open(store());
      kept->SetInt("LEVEL1", at.level);
      for (const char* move : at.moves) kept->SetInt(std::string("ABILITY") + move + "1", 1);
      kept->Flush();
    }
    const Outcome run = Autoplay({"--autoplay", "1", "--seed", "1"});
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(Count(run.out).firstLevel, at.level) << run.out;
    EXPECT_EQ(Count(run.out).won, 1) << run.out;
  }
}

TEST_F(AutoplayBotTest, BadBotFlagsAreRefusedByName) {
  const struct {
    std::vector<std::string> flags;
    const char* message;
  } cases[] = {
      {{"--autoplay", "0"}, "--autoplay must be a number from 1 to 1000000, got '0'"},
      {{"--autoplay", "many"}, "--autoplay must be a number"},
      {{"--adverts", "maybe"}, "--adverts takes accept or decline, got 'maybe'"},
      {{"--adverts"}, "--adverts needs a value"},
      {{"--level", "0"}, "--level must be a number from 1"},
      {{"--skill", "pro"}, "--skill takes novice|casual|expert|steer|idle, got 'pro'"},
  };
  for (const auto& bad : cases) {
    const Outcome run = RunArguments(bad.flags);
    EXPECT_EQ(run.code, 2) << bad.message;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
  }
}

}  // namespace
