#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

class StoreDatabase;
class StoreLock;

// Saved ints, floats and strings by key. Reads come from memory; changes reach the file in
// one transaction per Flush (the end of every frame), on Save and on closing. A key read as
// another type than it holds is converted when it can be (the text "7" or the float 7.0 as
// the int 7, a number as its text); otherwise the default is returned and the key reported
// once. Writing another type replaces it.
class KeyValueStore {
 public:
  // Creates folders as needed. A file that is not a valid store is moved aside and a fresh
  // one started; a read-only one is loaded and kept in memory from then on; a file that
  // cannot be used at all leaves a store kept in memory only. Throws StoreInUseError when
  // another process has the file open.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> InMemory();
  // $XDG_DATA_HOME/<app>/store.db, else ~/.local/share/<app>/store.db, else ./<app>-store.db.
  static std::filesystem::path DefaultPath(const std::string& appName);

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  // A NaN cannot be stored; it is refused with a warning and the key keeps its value.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Makes the room of a key the game will first write in play, so that write allocates
  // nothing; the key stays absent (no value, nothing to save) until written.
  void Reserve(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every live key with its value, sorted by key.
  StoreEntries Entries() const;

  // Writes every change since the last flush in one transaction. On failure (logged) the
  // values stay in memory and the next flush tries again.
  void Flush();
  // Flushes now and lets the file catch up with its log in the background.
  void Save();
  // Changes not in the file yet: made since the last flush, or held back by a failed one.
  bool pending() const { return !dirty_.empty() || eraseAll_; }
  // The store was opened on a file but its changes do not reach it: the file is read-only,
  // unusable, or writing it fails (a full disk). Never true for a store in memory by design.
  bool notSaving() const;
  // Keys whose latest change is not in the file yet (all changes while not saving), or not in
  // its copy yet when copies are tracked, sorted.
  std::vector<std::string> UnsavedKeys() const;

  // For a file that only counts as saved once a slower storage holds a copy of it (a web
  // page's IndexedDB): from now on the keys of each flush stay unsaved until a copy begun
  // after that flush has ended.
  void TrackCopies() { trackCopies_ = true; }
  // Keys flushed since the last copy began.
  bool copyWanted() const { return !flushed_.empty(); }
  void BeginCopy();
  // A failed copy leaves its keys for the next one.
  void EndCopy(bool copied);

  // The file behind the store; empty when the values live in memory only.
  const std::filesystem::path& file() const;

 private:
  struct Entry {
    StoreValue value;
    bool live = true;  // false: deleted, still to be erased from the file, or reserved
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  KeyValueStore(std::shared_ptr<StoreLock> lock, std::filesystem::path intended,
                std::unique_ptr<StoreDatabase> database);
  // The value of a live key; null when it has none.
  const StoreValue* Lookup(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void ReportMismatch(std::string_view key, const StoreValue& held, const char* wanted) const;
  // Whether to look for a deleted file now: before every write, else a few times a second,
  // as each look costs two file system calls.
  bool LostCheckDue();
  // The file or its log was deleted under the open database: reopen, write every value.
  void RecoverLostFile();
  template <class T, class V>
  void Set(std::string_view key, const V& value);
  void MarkDirty(Map::value_type& item);
  bool WriteChanges();
  void ForgetChanges();

  std::shared_ptr<StoreLock> lock_;  // released only after the database is closed
  std::filesystem::path intended_;   // the file asked for, even when it could not be used
  std::unique_ptr<StoreDatabase> database_;
  Map entries_;
  // Keys of a type that could not be read, each reported once.
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> reported_;
  std::vector<Map::value_type*> dirty_;  // items stay put in the map until erased
  bool eraseAll_ = false;
  bool trackCopies_ = false;
  std::set<std::string, std::less<>> flushed_;  // not in a copy yet
  std::set<std::string, std::less<>> copying_;  // in the copy under way
  std::chrono::steady_clock::time_point lostCheckedAt_{};
};

}  // namespace engine
