/*
 * Keeps named key/value stores in memory and saves each as one AMF3 file in the app's storage.
 * open() shares one object per file through OpenStores. A change marks the store, holds it in
 * memory and posts a flush for a later turn; flushAll() at exit writes what is still unsaved.
 */
#include "runtime/io/LocalStore.h"

#include <map>

#include "runtime/codec/Amf3.h"
#include "runtime/codec/Digest.h"
#include "runtime/codec/Url.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace rt {
namespace {

constexpr std::size_t kLongestStoreName = 180;
constexpr std::size_t kLargeStoreSize = 4096;

/// The open stores by file. Settings stay in memory; a large store (a cached download) only while it is in use or
/// has changes to write.
struct OpenStores : Object {
  // Weak entries find a store that somebody still uses; the strong ones below keep it alive
  // without users.
  std::map<std::string, Weak<LocalStore>> all;
  std::map<std::string, Ref<LocalStore>> held;

  void onMade() override { App::current().atExit({this, &OpenStores::flushAll}); }

  void flushAll() {
    // Runs over a copy because flush() may erase from the held stores.
    for (const auto& entry : std::map(held)) guarded("local store", [&] { entry.second->flush(); });
  }
};

// Encoding makes any name fit for a file name. Names longer than 180 characters once encoded use
// their SHA-1 digest instead, to stay within file name limits.
std::string storeFile(std::string_view name) {
  const std::string encoded = url::encodeComponent(name);
  return "stores/" + (encoded.size() <= kLongestStoreName ? encoded : sha1(name)) + ".store";
}

}  // namespace

Ref<LocalStore> LocalStore::open(std::string_view name) {
  OpenStores& stores = instance<OpenStores>();
  const std::string file = storeFile(name);
  if (const Ref<LocalStore> shared = stores.all[file]) return shared;
  const auto store = make<LocalStore>(file);
  stores.all[file] = store;
  if (!store->large_) stores.held[file] = store;
  return store;
}

LocalStore::LocalStore(std::string file) : file_(std::move(file)) {
  try {
    if (const auto bytes = Storage::app().tryRead(file_)) {
      // Set before decoding. If decoding throws, the data stays empty and the file is left as it
      // is until the next write.
      large_ = bytes->size() > kLargeStoreSize;
      data_ = amf3::decode(*bytes).map();
    }
  } catch (const Error& error) {
    log("the store " + file_ + " is unreadable and starts empty: " + error.what());
  }
}

void LocalStore::set(std::string_view key, Value value) {
  data_.set(key, std::move(value));
  markChanged();
}

void LocalStore::remove(std::string_view key) {
  if (data_.erase(key)) markChanged();
}

// Holding the store keeps unsaved changes alive after the last user lets go. Several changes in
// one turn post several flushes, of which those after a successful one find nothing to do.
void LocalStore::markChanged() {
  changed_ = true;
  instance<OpenStores>().held[file_] = this;
  // An app is often killed rather than ended, so nothing waits for the end.
  post({this, &LocalStore::flushOrLog});
}

void LocalStore::flushOrLog() {
  try {
    flush();
  } catch (const IoError& error) {
    log(error.what());
  }
}

void LocalStore::flush() {
  if (!changed_) return;
  const Bytes bytes = amf3::encode(data_);
  Storage::app().write(file_, bytes);
  // Reached only if the write succeeded. After a failure the store stays changed and held, so a
  // later change or the exit tries again.
  changed_ = false;
  large_ = bytes.size() > kLargeStoreSize;
  // A store of 4096 bytes stays held; one of 4097 is released. This may drop the last reference,
  // so it comes last.
  if (large_) instance<OpenStores>().held.erase(file_);
}

void LocalStore::clear() {
  // The file goes first: if that throws, the data in memory is still intact.
  Storage::app().remove(file_);
  data_.clear();
  changed_ = false;
}

}  // namespace rt
