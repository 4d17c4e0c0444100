/*
 * Checks that a key-value store returns what was last written, converts between types by fixed
 * rules, and keeps its values across closing and reopening a file. The file tests write through
 * one store in an inner scope, let it close, then read through a second store on the same path, so
 * nothing can be answered from the first one's memory. Others follow which keys still wait to be
 * copied out of the file, and how the default path comes from the environment.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::KeyValueStore;
using store_test::LogCapture;

class StorePersistence : public store_test::TempFolderTest {};

TEST(StoreInMemory, ReadsFollowTheLastWriteAndItsType) {
  auto store = KeyValueStore::InMemory();
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetString("missing", "none"), "none");

  store->SetInt("key", 3);
  EXPECT_EQ(store->GetInt("key"), 3);
  EXPECT_EQ(store->GetFloat("key", -1.0f), 3.0f) << "an int reads as the same float";
  // An int can be read as text, so the stored "3" wins over the default.
  EXPECT_EQ(store->GetString("key", "d"), "3");

  store->SetString("key", "text");
  // The key exists, but "text" is no number, so the int read falls back to its default just as for
  // a missing key.
  EXPECT_EQ(store->GetInt("key", 9), 9);
  EXPECT_EQ(store->GetString("key"), "text");

  store->DeleteKey("key");
  EXPECT_FALSE(store->HasKey("key"));
  EXPECT_EQ(store->GetString("key", "d"), "d");
  // Flushing between the delete and the next write checks that a key whose removal has been
  // carried out can be written again.
  store->Flush();
  store->SetFloat("key", 2.5f);
  EXPECT_EQ(store->GetFloat("key"), 2.5f);

  store->SetInt("other", 1);
  store->SetString("alsoGone", "x");
  store->DeleteKey("alsoGone");
  // The key alsoGone was written and deleted with no flush between, and must leave no trace in the
  // entries.
  const engine::StoreEntries expected = {{"key", 2.5f}, {"other", 1}};
  EXPECT_EQ(store->Entries(), expected);

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("key"));
  EXPECT_FALSE(store->HasKey("other"));
  EXPECT_TRUE(store->file().empty());
}

TEST(StoreInMemory, RefusesNaNAndKeepsTheOldValue) {
  LogCapture log;
  auto store = KeyValueStore::InMemory();
  store->SetFloat("speed", 1.5f);
  // The refused write must leave 1.5 in place, and the warning must name the key.
  store->SetFloat("speed", std::nanf(""));
  EXPECT_EQ(store->GetFloat("speed"), 1.5f);
  EXPECT_TRUE(log.Has(engine::Log::Level::Warning, "speed"));
}

TEST_F(StorePersistence, ValuesSurviveClosingAndReopening) {
  {
    auto store = KeyValueStore::Open(StoreFile());
    ASSERT_EQ(store->file(), StoreFile());
    store->SetInt("coins", -42);
    // The int limits must come back exactly. A float could not carry INT_MAX: 2147483647 would
    // round to 2147483648.
    store->SetInt("max", INT_MAX);
    store->SetInt("min", INT_MIN);
    store->SetFloat("volume", 0.35f);
    store->SetFloat("whole", 3.0f);
    store->SetFloat("far", INFINITY);
    store->SetString("name", "Ada");
    store->SetString("blank", "");
    store->SetInt("replaced", 3);
    store->SetInt("gone", 1);
    // Puts the first values in the file, so that the changes below have to replace and remove
    // saved values rather than pending ones.
    store->Flush();
    // Changes to keys that are already in the file.
    store->SetString("replaced", "now text");
    // No Flush follows, so closing the store at the end of the scope has to save these last two
    // changes.
    store->DeleteKey("gone");
  }
  {
    auto store = KeyValueStore::Open(StoreFile());
    EXPECT_EQ(store->GetInt("coins"), -42);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetFloat("volume"), 0.35f);
    EXPECT_EQ(store->GetFloat("whole"), 3.0f);
    EXPECT_EQ(store->GetInt("whole", 7), 3) << "a whole float reads as its int";
    EXPECT_EQ(store->GetFloat("whole"), 3.0f) << "and reading it as an int changes nothing";
    EXPECT_EQ(store->GetFloat("far"), INFINITY);
    EXPECT_EQ(store->GetString("name"), "Ada");
    EXPECT_TRUE(store->HasKey("blank"));
    EXPECT_EQ(store->GetString("replaced"), "now text");
    // The default of 7 shows both that the text is not read as a number and that the old int 3 is
    // gone.
    EXPECT_EQ(store->GetInt("replaced", 7), 7);
    EXPECT_FALSE(store->HasKey("gone"));

    // The order has to hold when the store closes: the wipe removes everything saved earlier,
    // while the write made after it survives.
    store->DeleteAll();
    store->SetInt("after", 1);
  }
  auto store = KeyValueStore::Open(StoreFile());
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_FALSE(store->HasKey("name"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

// A page's store counts as saved only once the browser's storage holds the flushed file.
TEST_F(StorePersistence, TrackedCopiesKeepFlushedKeysUnsavedUntilACopyBegunAfterThemEnds) {
  using Keys = std::vector<std::string>;
  auto store = KeyValueStore::Open(StoreFile());
  store->TrackCopies();
  store->SetInt("level", 2);
  // A write alone asks for no copy, since the file does not hold it yet; the flush below does.
  EXPECT_FALSE(store->copyWanted());
  store->Flush();
  EXPECT_TRUE(store->copyWanted());
  EXPECT_EQ(store->UnsavedKeys(), Keys{"level"}) << "in the file, not in the copy";
  store->BeginCopy();
  EXPECT_FALSE(store->copyWanted());
  store->SetInt("coins", 5);
  store->Flush();  // after the copy began: it waits for the next one
  store->EndCopy(true);
  // A successful copy clears only the keys flushed before it began: level is saved, while coins,
  // flushed in the middle of the copy, still waits.
  EXPECT_EQ(store->UnsavedKeys(), Keys{"coins"});
  store->BeginCopy();
  store->EndCopy(false);
  EXPECT_TRUE(store->copyWanted()) << "a failed copy leaves its keys for the next";
  store->BeginCopy();
  store->EndCopy(true);
  EXPECT_EQ(store->UnsavedKeys(), Keys{});
}

// A key whose room is made ahead (first written in play) is absent in every way until that
// write, which is saved as any other; a written key keeps its value.
TEST_F(StorePersistence, AReservedKeyIsAbsentUntilItsFirstWriteWhichIsSaved) {
  using Keys = std::vector<std::string>;
  {
    auto store = KeyValueStore::Open(StoreFile());
    store->TrackCopies();
    store->DeleteAll();
    store->Reserve("lesson");
    EXPECT_FALSE(store->HasKey("lesson"));
    EXPECT_EQ(store->GetInt("lesson", 7), 7);
    EXPECT_TRUE(store->Entries().empty());
    store->Flush();
    EXPECT_EQ(store->UnsavedKeys(), Keys{}) << "nothing of it flushed";
    // Deleting a key that has room but no value must not swallow the write that comes next.
    store->DeleteKey("lesson");
    store->SetInt("lesson", 1);
    // This time the key has a value, and reserving it must not reset the 1.
    store->Reserve("lesson");
    EXPECT_EQ(store->GetInt("lesson"), 1);
    // The write has not been flushed yet, so a key counts as unsaved from its write on, not only
    // from its flush.
    EXPECT_EQ(store->UnsavedKeys(), Keys{"lesson"});
  }
  auto store = KeyValueStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("lesson"), 1);
}

TEST_F(StorePersistence, KeysAndValuesWithSqlCharactersAndUnicodeRoundTrip) {
  // Quotes, SQL fragments, parameter marks, non-ASCII text, an empty key and control characters
  // must all be taken as plain data. The last key passes its length of 10 because a string built
  // from the bare literal would stop at the NUL after "nul".
  const std::vector<std::string> keys = {"it's",
                                         "say \"hi\"",
                                         "a; DROP TABLE kv; --",
                                         "'); DELETE FROM kv; --",
                                         "?1 :name @x $y",
                                         "ключ",
                                         "🏀 best score",
                                         "",
                                         "tab\tand\nline",
                                         std::string("nul\0inside", 10)};
  {
    auto store = KeyValueStore::Open(StoreFile());
    // Each value repeats its key, so the same characters are tested as values too, and two keys
    // mixed up would show.
    for (const std::string& key : keys) store->SetString(key, "value of " + key);
  }
  auto store = KeyValueStore::Open(StoreFile());
  for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), "value of " + key) << key;
}

// One environment and the path it should give. An empty optional means the variable is unset,
// which is not the same as set to an empty string.
struct PathCase {
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  std::string expected;
};

// Runs each case under its own environment variables. They belong to the whole process, so SetUp
// saves the old values before writing and TearDown puts them back for later tests.
class StoreDefaultPath : public testing::TestWithParam<PathCase> {
 protected:
  void SetUp() override {
    // The order matters: TearDown restores XDG_DATA_HOME from index 0 and HOME from index 1.
    saved_ = {Read("XDG_DATA_HOME"), Read("HOME")};
    Write("XDG_DATA_HOME", GetParam().dataHome);
    Write("HOME", GetParam().home);
  }
  void TearDown() override {
    Write("XDG_DATA_HOME", saved_[0]);
    Write("HOME", saved_[1]);
  }

 private:
  // Copies the value out, because the pointer from getenv may not stay valid once setenv or
  // unsetenv changes the variable.
  static std::optional<std::string> Read(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Write(const char* name, const std::optional<std::string>& value) {
    // A variable that was unset must be removed again; writing an empty string would leave it set.
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  std::vector<std::optional<std::string>> saved_;
};

TEST_P(StoreDefaultPath, FollowsTheXdgRules) {
  EXPECT_EQ(KeyValueStore::DefaultPath("hoops"), std::filesystem::path(GetParam().expected));
}

// An absolute XDG_DATA_HOME is used as it is. Unset, empty or relative, it gives way to
// .local/share under HOME, so "relative" with /home/u ends in /home/u/.local/share/hoops/store.db.
// With neither variable set, the file goes in the current folder and carries the app's name
// itself, as no folder does.
INSTANTIATE_TEST_SUITE_P(
    Store, StoreDefaultPath,
    testing::Values(PathCase{"/data", "/home/u", "/data/hoops/store.db"},
                    PathCase{std::nullopt, "/home/u", "/home/u/.local/share/hoops/store.db"},
                    PathCase{"", "/home/u", "/home/u/.local/share/hoops/store.db"},
                    PathCase{"relative", "/home/u", "/home/u/.local/share/hoops/store.db"},
                    PathCase{std::nullopt, std::nullopt, "./hoops-store.db"}));

}  // namespace
