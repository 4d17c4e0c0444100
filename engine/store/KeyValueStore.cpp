#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/store/StoreDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
  StoreEntries loaded;
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(StoreDatabase::Open(file, loaded)));
  store->entries_.reserve(loaded.size());
  for (auto& [key, value] : loaded)
    store->entries_.emplace(std::move(key), Entry{std::move(value)});
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr));
}

fs::path KeyValueStore::DefaultPath(const std::string& appName) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
  const fs::path dataHome = EnvironmentValue("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / appName / "store.db";
  const fs::path home = EnvironmentValue("HOME");
  if (!home.empty()) return home / ".local" / "share" / appName / "store.db";
  return fs::path(".") / (appName + "-store.db");
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreDatabase> database)
    : database_(std::move(database)) {}

KeyValueStore::~KeyValueStore() {
  Flush();
}

template <class T>
const T* KeyValueStore::Lookup(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.live) return nullptr;
  return std::get_if<T>(&found->second.value);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Lookup<int>(key);
  return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Lookup<float>(key);
  return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Lookup<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  const auto found = entries_.find(key);
  return found != entries_.end() && found->second.live;
}

template <class T, class V>
void KeyValueStore::Set(std::string_view key, const V& value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    found =
        entries_.emplace(std::string(key), Entry{StoreValue(std::in_place_type<T>, value)}).first;
  } else {
    Entry& entry = found->second;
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
  eraseAll_ = true;
}

void KeyValueStore::MarkDirty(Map::value_type& item) {
  if (item.second.dirty) return;
  item.second.dirty = true;
  dirty_.push_back(&item);
}

void KeyValueStore::Flush() {
  if (!pending()) return;
  if (database_ && !WriteChanges()) return;
  ForgetChanges();
}

void KeyValueStore::Save() {
  Flush();
  if (database_) database_->RequestCheckpoint();
}

bool KeyValueStore::WriteChanges() {
  database_->Begin();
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
  for (Map::value_type* item : dirty_) {
    item->second.dirty = false;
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
