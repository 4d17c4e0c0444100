/*
 * Drives the real executable as a child process and checks what it shows and saves in play that
 * spans several levels or a restart. A Session sends script lines through one pipe and reads JSON
 * dumps from the other, so a test can choose its next lines from the last answer. The fixture
 * gives each test a folder of its own with the store inside; values are prepared there before a
 * Session starts, and two Sessions in turn on one store stand for closing and reopening the game.
 * A Session ends with Finish or KillHard, after which it takes no more lines.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace {

// One run of the shipped game fed its script line by line through standard input, so that
// the test can read a dump, answer it and kill the process where it stands.
class Session {
 public:
  Session(const std::filesystem::path& store, const std::string& flags = "--dev --seed 3") {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
    pid_ = fork();
    if (pid_ == 0) {
      // In the child, the script pipe becomes standard input and the output pipe standard output.
      // The child must close its copy of in[1], or it would itself keep the script open and never
      // see its end.
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[1]);
      close(out[0]);
      // exec: the pid is the game itself, so a kill reaches it and not only its shell.
      const std::string command = "exec " + std::string(HOOPS_EXE) + " --headless --store " +
                                  store.string() + " --script - " + flags + " 2>/dev/null";
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      // Reached only when the shell could not be started. _exit leaves without running the exit
      // hooks and buffers copied from the test process.
      _exit(127);
    }
    // The parent gives up the child's ends. If it kept out[1] open, reading would block forever
    // after the game has died instead of reporting the end of the output.
    close(in[0]);
    close(out[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  // Also covers a test that stops early on a failed ASSERT: closing the script lets the game come
  // to its end, and the wait collects the process. After Finish or KillHard the pid is -1, so
  // nothing is waited for twice.
  ~Session() {
    if (to_) fclose(to_);
    if (from_) fclose(from_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  void Send(const std::string& lines) {
    fputs(lines.c_str(), to_);
    // Without the flush the lines could stay in this process's buffer, with the game waiting for
    // them and Dump waiting for the game.
    fflush(to_);
  }
  // Runs `lines` and then a dump, and returns what the dump says.
  nlohmann::json Dump(const std::string& lines = "") {
    Send(lines + "dump\n");
    char buffer[1 << 16];
    std::string line;
    // A dump longer than the buffer arrives in pieces, which are joined until the newline.
    // Complete lines that do not start with a brace are other output and are dropped.
    while (fgets(buffer, sizeof buffer, from_)) {
      line += buffer;
      if (line.empty() || line.back() != '\n') continue;
      if (line.front() == '{') return nlohmann::json::parse(line);
      line.clear();
    }
    throw std::runtime_error("the game ended before dumping");
  }
  // The exit code once the script is over.
  int Finish() {
    // The end of the input is the end of the script. Clearing the pointer keeps the destructor
    // from closing the stream again.
    fclose(to_);
    to_ = nullptr;
    return Wait();
  }
  // Ends the process as a crash would: no exit hooks, no last save.
  void KillHard() {
    // SIGKILL cannot be caught, so only what the game had already saved remains in the store.
    kill(pid_, SIGKILL);
    Wait();
  }

 private:
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A process ended by a signal has no exit code and yields -1, which no test can mistake for
    // the 0 of a clean finish.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

class SkinAndBonusSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests that run at the same time out of each other's store.
    dir_ = std::filesystem::temp_directory_path() /
           ("hoops-session-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left, which would otherwise count as saved
    // progress.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path store() const { return dir_ / "store.db"; }

  // Must run before the Session is created, so that the game finds the value when it starts.
  void Prepare(const std::string& key, int value) {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt(key, value);
    prepared->Save();
  }
  void StartOnLevel(int level) { Prepare("LEVEL1", level); }

  static const nlohmann::json* Find(const nlohmann::json& list, const std::string& field,
                                    const nlohmann::json& value) {
    // The result points into the list passed in, so the dump has to be kept in a variable for as
    // long as it is used. Each entry must have the field.
    for (const auto& entry : list)
      if (entry[field] == value) return &entry;
    return nullptr;
  }

 private:
  std::filesystem::path dir_;
};

TEST_F(SkinAndBonusSessionTest, ASkinUnlockedThroughAnAdvertSurvivesAHardKill) {
  {
    Session game(store());
    // Two taps to the right lead from hair 0 to hair 2, with a pause after each. The advert's
    // outcome is set before the tap that asks for it.
    const nlohmann::json skins = game.Dump(
        "until state Home 5\ntap bSkin\nuntil state Skin 2\n"
        "tap btRightHair\nwait 0.6\ntap btRightHair\nwait 0.6\n"
        "advert reward\ntap btClaimHair\nwait 3\n")["skins"];
    ASSERT_EQ(skins["shown"]["hair"], 2);
    ASSERT_EQ(skins["hair"], 2) << "the claimed hair is worn at once";
    // The inner block ends right after this, so the first process is gone before the second opens
    // the same store.
    game.KillHard();
  }
  Session again(store());
  const nlohmann::json after = again.Dump("until state Home 5\n");
  EXPECT_EQ(after["skins"]["unlocked"]["hair"], nlohmann::json({0, 2}));
  EXPECT_EQ(after["skins"]["hair"], 0) << "the worn item lives in memory only";
  EXPECT_EQ(again.Finish(), 0);
}

TEST_F(SkinAndBonusSessionTest, BackFromTheSkinScreenReturnsHome) {
  Session game(store());
  const nlohmann::json skin = game.Dump("until state Home 5\ntap bSkin\nuntil state Skin 2\n");
  EXPECT_EQ(skin["screens"], nlohmann::json({"UISkin"}));
  const nlohmann::json home = game.Dump("tap bBack\nuntil state Home 2\nwait 0.1\n");
  EXPECT_EQ(home["screens"][0], "MenuHome");
  EXPECT_NE(Find(home["buttons"], "name", "bPlay"), nullptr);
  EXPECT_EQ(game.Finish(), 0);
}

TEST_F(SkinAndBonusSessionTest, ABonusTakenAtHomeIsOnForTheNextLevelsAndCountsDownOnceALevel) {
  StartOnLevel(2);
  Session game(store());
  const nlohmann::json offer = game.Dump("until state Home 5\nwait 0.2\n");
  ASSERT_EQ(Find(offer["buttons"], "name", "bPlay"), nullptr) << "the offer replaces play";
  ASSERT_NE(Find(offer["buttons"], "name", "bNoThanks"), nullptr);
  for (const char* each : {"bActivate1", "bActivate2"})
    EXPECT_NE(Find(offer["buttons"], "name", each), nullptr) << each << offer["buttons"];
  const nlohmann::json taken = game.Dump("advert reward\ntap bActivate1\nwait 3\n");
  // Which bonus lies behind the first button is not assumed. It is recognised by its two levels
  // left and then followed by its key.
  const nlohmann::json* bonus = Find(taken["bonuses"], "levelsLeft", 2);
  ASSERT_NE(bonus, nullptr) << taken["bonuses"];
  const std::string key = (*bonus)["key"];
  EXPECT_TRUE((*bonus)["offered"]) << "its button stays, taken";
  EXPECT_NE(Find(taken["buttons"], "name", "bPlay"), nullptr);

  // Plays two levels: the count must read 1 after the first and 0 after the second.
  for (int left = 1; left >= 0; --left) {
    const nlohmann::json playing = game.Dump("tap bPlay\nuntil state Playing 5\n");
    EXPECT_TRUE((*Find(playing["bonuses"], "key", key))["active"]);
    // The first level is lost and then skipped by an advert: it ends twice, it counts once.
    const nlohmann::json won = game.Dump(
        left == 1 ? "key l\nuntil button bSkip 5\nadvert reward\ntap bSkip\nuntil state Win 2\n"
                  : "key w\nuntil state Win 2\n");
    EXPECT_EQ((*Find(won["bonuses"], "key", key))["levelsLeft"], left);
    const nlohmann::json home = game.Dump("until button bNext 5\ntap bNext\nuntil state Home 5\n");
    // No offer while the bonus lasts; once it has run out the next one comes.
    const bool offered = Find(home["buttons"], "name", "bNoThanks") != nullptr;
    EXPECT_EQ(offered, left == 0) << home["buttons"];
    // Play and the offer exclude each other: with one level left there is a play button, and at 0
    // the offer has taken its place.
    EXPECT_EQ(Find(home["buttons"], "name", "bPlay") != nullptr, left == 1);
  }
  EXPECT_EQ(game.Finish(), 0);
}

TEST_F(SkinAndBonusSessionTest, AnOwnedDogRunsAlongOnTheCourtAndRestsAtHome) {
  // -1 stands for a pet that is owned and not counted down; the home dump below must still show
  // it.
  Prepare("BONUSDog", -1);
  Session game(store());
  const nlohmann::json home = game.Dump("until state Home 5\n");
  EXPECT_EQ(home["pets"], nlohmann::json::array()) << "its flag waits for the level";
  EXPECT_EQ((*Find(home["bonuses"], "key", "Dog"))["levelsLeft"], -1);
  const nlohmann::json playing = game.Dump("tap bPlay\nuntil state Playing 5\nwait 1\n");
  ASSERT_EQ(playing["pets"].size(), 1u);
  EXPECT_EQ(playing["pets"][0]["kind"], "Dog");
  EXPECT_TRUE(playing["pets"][0]["running"]);
  // The dog must be further down the court than the player's starting spot, so it has to have
  // moved with the run and not merely be flagged as running.
  EXPECT_GT(playing["pets"][0]["position"][2].get<float>(), home["player"]["position"][2]);
  const nlohmann::json won =
      game.Dump("key w\nuntil button bNext 5\ntap bNext\nuntil state Home 5\n");
  ASSERT_EQ(won["pets"].size(), 1u);
  EXPECT_FALSE(won["pets"][0]["running"]);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
