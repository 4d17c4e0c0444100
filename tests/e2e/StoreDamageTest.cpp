/*
 * Runs scripted games against progress stores that hold odd values, sit at unusable paths or are
 * held by another process. Prepare writes a store directly, a run plays a script on it, and
 * StoredLevel opens it again to see what was saved. These openings must not overlap a run, because
 * a store held elsewhere makes the game exit with code 5. FirstCopy causes that overlap on
 * purpose, from a forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/e2e/AppRunSupport.h"

namespace {

namespace fs = std::filesystem;
using app_test::Outcome;
using engine::KeyValueStore;

class StoreDamageTest : public app_test::AppRunTest {
 protected:
  // The store is held by a local pointer, so it is closed on return, before the test starts a run
  // on the same file.
  void Prepare(const std::function<void(KeyValueStore&)>& fill) {
    auto prepared = KeyValueStore::Open(store());
    fill(*prepared);
  }
  int StoredLevel() { return KeyValueStore::Open(store())->GetInt("LEVEL1", -1); }
};

const std::string kWin =
    "until state Home 5\ntap bPlay|bNoThanks\nuntil state Playing 5\nkey w\nexpect state Win\n";

TEST_F(StoreDamageTest, StoredLevelsOfAnyValueOrTypePlayAndWinWithoutLosingProgress) {
  struct Case {
    std::function<void(KeyValueStore&)> held;
    std::string script;
    int code;
    std::string message;  // on the error stream, empty for none
    int savedLevel;       // -1: not checked
  };
  const std::string textWarning = "key \"LEVEL1\" holds the text \"seven\", not a whole number";
  // Levels 0 and -5 play as level 1, so the win saves 2; the text "7" and the float 4.0 count as
  // numbers and save 8 and 5. INT_MAX stays as it is after a win, since one more would overflow.
  // The last two cases check the fall back to level 1 and its warning, with no win to save.
  const Case cases[] = {
      {[](KeyValueStore& s) { s.SetInt("LEVEL1", 0); }, "expect level 1\n" + kWin, 0, "", 2},
      {[](KeyValueStore& s) { s.SetInt("LEVEL1", -5); }, "expect level 1\n" + kWin, 0, "", 2},
      {[](KeyValueStore& s) { s.SetInt("LEVEL1", INT_MAX); }, kWin + "expect level 2147483647\n", 0,
       "", INT_MAX},
      {[](KeyValueStore& s) { s.SetString("LEVEL1", "7"); }, "expect level 7\n" + kWin, 0, "", 8},
      {[](KeyValueStore& s) { s.SetFloat("LEVEL1", 4.0f); }, "expect level 4\n" + kWin, 0, "", 5},
      {[](KeyValueStore& s) { s.SetString("LEVEL1", "seven"); }, "expect level 1\n", 0, textWarning,
       -1},
      {[](KeyValueStore& s) { s.SetString("LEVEL1", "7\xff"); }, "dump\nhash\nexpect level 1\n", 0,
       "key \"LEVEL1\" is text that is not UTF-8; ignored", -1},
  };
  for (const Case& c : cases) {
    // A value or type left by the case before must not carry over; removing a file that is not
    // there is no error.
    fs::remove(store());
    Prepare(c.held);
    const Outcome run = Run(c.script, {"--dev"});
    EXPECT_EQ(run.code, c.code) << c.script << run.err;
    if (!c.message.empty()) {
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    if (c.savedLevel != -1) {
      EXPECT_EQ(StoredLevel(), c.savedLevel) << c.script;
    }
  }
}

TEST_F(StoreDamageTest, StorePathsThatCannotHoldAStorePlayInMemoryAndSaySo) {
  fs::create_directories(dir() / "folder");
  fs::create_directories(fs::path(store()).parent_path());
  std::ofstream(store()) << "not a store at all, just some text that fills a page";
  struct Case {
    std::string storePath;
    int code;
    std::string message;
    std::string unsaved;  // what the dump lists as not on disk after a win
  };
  // After the win the first two paths list LEVEL1 as unsaved, while the file of plain text ends
  // with nothing unsaved.
  const Case cases[] = {
      {"/dev/full", 0, "cannot use \"/dev/full\": it is not a regular file", "LEVEL1"},
      {(dir() / "folder").string(), 0, "it is not a regular file", "LEVEL1"},
      {store().string(), 0, "is not a valid store", ""},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(
        kWin + "expect level 2\n" +
            (c.unsaved.empty() ? "expect unsaved []" : "expect unsaved has " + c.unsaved) + "\n",
        {"--dev", "--store", c.storePath});
    EXPECT_EQ(run.code, c.code) << c.storePath << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.storePath << run.err;
  }
  EXPECT_FALSE(fs::exists("/dev/full.lock"));
  EXPECT_FALSE(fs::exists("/dev/events.jsonl"));
  EXPECT_FALSE(fs::exists(dir() / "events.jsonl"));
  EXPECT_TRUE(fs::exists(dataHome() / "hoopsrun" / "events.jsonl"));
}

// A first copy of the game holding the store in another process, killed hard at the end.
class FirstCopy {
 public:
  explicit FirstCopy(const fs::path& store) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // The level is flushed before the byte is sent, so once the parent has read it the store is
      // held and level 4 is written.
      auto held = KeyValueStore::Open(store);
      held->SetInt("LEVEL1", 4);
      held->Flush();
      (void)!write(ready[1], "r", 1);
      // The child keeps the store open until it is killed. _exit would leave without running the
      // exit handlers it inherited from the test program.
      pause();
      _exit(0);
    }
    char signal = 0;
    holding_ = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    close(ready[1]);
  }
  ~FirstCopy() { Kill(); }

  bool holding() const { return holding_; }
  void Kill() {
    // Zero means no child is left, so the destructor may follow an explicit Kill, and -1 is a
    // failed fork. Given to kill, these values would signal a whole process group or every process
    // within reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Waiting ensures the child is gone and its descriptors are closed before the next run tries
    // the store.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  bool holding_ = false;
};

TEST_F(StoreDamageTest, ASecondCopyIsRefusedAndAKilledCopyLeavesNoLockBehind) {
  FirstCopy first(store());
  ASSERT_TRUE(first.holding());

  const Outcome second = Run("wait 0\n");
  EXPECT_EQ(second.code, 5);
  EXPECT_NE(second.err.find("the progress store \"" + store().string() +
                            "\" is in use by another copy of the game"),
            std::string::npos)
      << second.err;

  // Another name for the same file meets the same lock.
  fs::create_hard_link(store(), dir() / "linked.db");
  fs::create_symlink(store(), dir() / "symlinked.db");
  for (const char* name : {"linked.db", "symlinked.db"}) {
    const Outcome other = Run("wait 0\n", {"--store", (dir() / name).string()});
    EXPECT_EQ(other.code, 5) << name << other.err;
    EXPECT_NE(other.err.find("is in use by another copy of the game"), std::string::npos)
        << other.err;
  }

  // SIGKILL leaves the child no chance to clean up, so the next run can start only if the lock
  // ended with the process.
  first.Kill();
  const Outcome after = Run("until state Home 5\nexpect level 4\n");
  EXPECT_EQ(after.code, 0) << after.err;
}

}  // namespace
