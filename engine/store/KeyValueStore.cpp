/*
 * Holds typed values in a hash map and carries changes to a SQLite file in batches. A setter or
 * delete alters the entry and lists it once in dirty_; Flush writes the list between one Begin and
 * Commit, and ForgetChanges then clears the marks and drops deleted entries. After a failed commit
 * the list stays as it is, so the next Flush repeats the batch. dirty_ points into entries_, so an
 * entry must not be erased while its pointer will still be used.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The held value as a T where it is one: "7" and 7.0 are the int 7, 7 is the text "7".
bool Convert(const StoreValue& held, int& value) {
  if (const float* real = std::get_if<float>(&held)) {
    // 7.0 passes and 7.5 does not. The int maximum rounds up to 2147483648 as a float, so the
    // strict comparison keeps the cast in range; -2147483648 is refused with it.
    const bool whole = std::isfinite(*real) && std::trunc(*real) == *real &&
                       std::abs(*real) < float(std::numeric_limits<int>::max());
    if (whole) value = static_cast<int>(*real);
    return whole;
  }
  const std::string* text = std::get_if<std::string>(&held);
  return text && ParseNumber(*text, value) == std::errc();
}

bool Convert(const StoreValue& held, float& value) {
  if (const int* number = std::get_if<int>(&held)) {
    value = static_cast<float>(*number);
    return true;
  }
  const std::string* text = std::get_if<std::string>(&held);
  return text && ParseNumber(*text, value) == std::errc() && std::isfinite(value);
}

bool Convert(const StoreValue& held, std::string& value) {
  char text[32];
  // Get returns held text before converting, so whatever is not an int here is a float.
  if (const int* number = std::get_if<int>(&held))
    value.assign(text, std::to_chars(text, text + sizeof text, *number).ptr);
  else
    value.assign(FormatNumber(std::get<float>(held), text));
  return true;
}

std::string Describe(const StoreValue& held) {
  return std::visit(
      [](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
          return "the text \"" + value + "\"";
        else
          return "the number " + std::to_string(value);
      },
      held);
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
  std::shared_ptr<StoreLock> lock = StoreLock::Acquire(file);
  StoreEntries loaded;
  std::unique_ptr<StoreDatabase> database = StoreDatabase::Open(file, loaded);
  // Opening can move a bad file aside and start a fresh one under the same name, so the lock is
  // checked against the path again.
  if (lock && database && !lock->Covers(file)) lock = StoreLock::Acquire(file);
  std::unique_ptr<KeyValueStore> store(
      new KeyValueStore(std::move(lock), file, std::move(database)));
  store->entries_.reserve(loaded.size());
  for (auto& [key, value] : loaded)
    store->entries_.emplace(std::move(key), Entry{std::move(value)});
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  // The empty path marks memory as the intended place: Flush then forgets changes instead of
  // holding them for a file.
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}, nullptr));
}

fs::path KeyValueStore::DefaultPath(const std::string& appName) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
  const fs::path dataHome = EnvironmentValue("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / appName / "store.db";
  const fs::path home = EnvironmentValue("HOME");
  if (!home.empty()) return home / ".local" / "share" / appName / "store.db";
  return fs::path(".") / (appName + "-store.db");
}

KeyValueStore::KeyValueStore(std::shared_ptr<StoreLock> lock, fs::path intended,
                             std::unique_ptr<StoreDatabase> database)
    : lock_(std::move(lock)), intended_(std::move(intended)), database_(std::move(database)) {}

KeyValueStore::~KeyValueStore() {
  Flush();
}

const StoreValue* KeyValueStore::Lookup(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.live) return nullptr;
  return &found->second.value;
}

template <class T>
T KeyValueStore::Get(std::string_view key, T defaultValue) const {
  const StoreValue* held = Lookup(key);
  if (!held) return defaultValue;
  if (const T* value = std::get_if<T>(held)) return *value;
  T converted{};
  if (Convert(*held, converted)) return converted;
  ReportMismatch(key, *held, std::is_same_v<T, int> ? "a whole number" : "a number");
  return defaultValue;
}

void KeyValueStore::ReportMismatch(std::string_view key, const StoreValue& held,
                                   const char* wanted) const {
  // Looked up before inserting: a key read every frame must not allocate every frame.
  if (reported_.find(key) != reported_.end()) return;
  reported_.emplace(key);
  Log::Warning("store: key \"" + std::string(key) + "\" holds " + Describe(held) + ", not " +
               wanted + "; it reads as the default until the game writes it again");
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  return Get<int>(key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}

bool KeyValueStore::HasKey(std::string_view key) const {
  const auto found = entries_.find(key);
  return found != entries_.end() && found->second.live;
}

void KeyValueStore::Reserve(std::string_view key) {
  if (entries_.find(key) == entries_.end())
    entries_.emplace(std::string(key), Entry{StoreValue(), false});
}

template <class T, class V>
void KeyValueStore::Set(std::string_view key, const V& value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    found =
        entries_.emplace(std::string(key), Entry{StoreValue(std::in_place_type<T>, value)}).first;
  } else {
    Entry& entry = found->second;
    // Null when the key holds another type. A deleted key keeps its old value here, so equality
    // alone is not enough: after 5, a delete and 5 again, live is false and the key is still
    // marked for writing.
    T* current = std::get_if<T>(&entry.value);
    // Writing what is already there costs nothing at the end of the frame.
    if (entry.live && current && *current == value) return;
    if (current)
      *current = value;
    else
      entry.value.template emplace<T>(value);
    entry.live = true;
  }
  MarkDirty(*found);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  Set<int>(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  // SQLite stores a NaN as NULL, which the table's NOT NULL column refuses; one such entry would
  // fail the whole transaction, and again on every retry.
  if (std::isnan(value)) {
    Log::Warning("store: refused a NaN for key \"" + std::string(key) + "\"");
    return;
  }
  Set<float>(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Set<std::string>(key, value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.live) return;
  // The entry stays in the map because WriteChanges still needs its key to erase the row.
  found->second.live = false;
  MarkDirty(*found);
}

StoreEntries KeyValueStore::Entries() const {
  StoreEntries entries;
  for (const auto& [key, entry] : entries_)
    if (entry.live) entries.emplace_back(key, entry.value);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

void KeyValueStore::DeleteAll() {
  entries_.clear();
  dirty_.clear();
  // Emptying the map leaves no record of which rows to erase, so this flag stands for all of them
  // and makes pending() true by itself.
  eraseAll_ = true;
}

void KeyValueStore::MarkDirty(Map::value_type& item) {
  // Listed twice, a deleted item would be erased by ForgetChanges at its first pointer and then
  // read through the second.
  if (item.second.dirty) return;
  item.second.dirty = true;
  dirty_.push_back(&item);
}

void KeyValueStore::Flush() {
  // Checked before pending(), as recovery itself lists every live value for writing.
  if (database_ && LostCheckDue() && database_->Lost()) RecoverLostFile();
  if (!pending()) return;
  // A store meant for a file keeps its changes listed while the file cannot take them.
  if (!database_ && !intended_.empty()) return;
  // With no database here the store is in memory by design, so its changes are simply forgotten.
  if (database_ && !WriteChanges()) return;
  ForgetChanges();
}

bool KeyValueStore::LostCheckDue() {
  constexpr std::chrono::milliseconds kIdleCheck{250};
  const auto now = std::chrono::steady_clock::now();
  // When idle at 60 frames a second, about one flush in 15 gets past this; with changes pending
  // each one does.
  if (!pending() && now - lostCheckedAt_ < kIdleCheck) return false;
  lostCheckedAt_ = now;
  return true;
}

void KeyValueStore::RecoverLostFile() {
  database_ = StoreDatabase::Reopen(std::move(database_));
  if (lock_ && database_ && !lock_->Covers(database_->file()))
    lock_ = StoreLock::Acquire(database_->file());
  // If only the log was deleted, the file may still hold older rows, keys deleted since among
  // them; emptying the table first leaves just what memory holds.
  eraseAll_ = true;
  for (Map::value_type& item : entries_)
    if (item.second.live) MarkDirty(item);
}

bool KeyValueStore::notSaving() const {
  if (intended_.empty()) return false;
  return !database_ || database_->failing();
}

std::vector<std::string> KeyValueStore::UnsavedKeys() const {
  std::set<std::string, std::less<>> keys(flushed_);
  keys.insert(copying_.begin(), copying_.end());
  for (const auto& [key, entry] : entries_)
    if (entry.dirty || (eraseAll_ && entry.live)) keys.insert(key);
  return {keys.begin(), keys.end()};
}

void KeyValueStore::BeginCopy() {
  copying_.merge(flushed_);
}

void KeyValueStore::EndCopy(bool copied) {
  // A key flushed during the copy is in flushed_ as well, so it stays unsaved after a good copy,
  // which may hold its older value.
  if (!copied) flushed_.merge(copying_);
  copying_.clear();
}

void KeyValueStore::Save() {
  Flush();
  if (database_) database_->RequestCheckpoint();
}

bool KeyValueStore::WriteChanges() {
  database_->Begin();
  // Goes before the puts: after DeleteAll and a new SetInt("a", 1), the table is emptied and then
  // gets "a" back. A failed step makes the later ones do nothing, and Commit then rolls back and
  // returns false.
  if (eraseAll_) database_->EraseAll();
  for (const Map::value_type* item : dirty_) {
    if (item->second.live)
      database_->Put(item->first, item->second.value);
    else
      database_->Erase(item->first);
  }
  return database_->Commit();
}

void KeyValueStore::ForgetChanges() {
  if (trackCopies_ && eraseAll_)
    for (const auto& [key, entry] : entries_)
      if (entry.live) flushed_.insert(key);
  for (Map::value_type* item : dirty_) {
    if (trackCopies_) flushed_.insert(item->first);
    item->second.dirty = false;
    // Last use of the item, as erasing destroys its key. The other pointers in the list hold,
    // since erasing one element of an unordered_map leaves the rest in place.
    if (!item->second.live) entries_.erase(entries_.find(item->first));
  }
  dirty_.clear();
  eraseAll_ = false;
}

const fs::path& KeyValueStore::file() const {
  static const fs::path none;
  return database_ ? database_->file() : none;
}

}  // namespace engine
