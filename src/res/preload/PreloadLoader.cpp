/*
 * Copies the key and the callback's owner from the record at construction, and drops its
 * references once it has answered.
 */
#include "res/preload/PreloadLoader.h"

#include "res/preload/PreloadVO.h"

namespace kesra {

PreloadLoader::PreloadLoader(const rt::Ref<PreloadVO>& record)
    : plv_(record), requester_(record->callback.owner()), key_(record->key()) {}

void PreloadLoader::dispose() {
  plv_.reset();
  requester_.reset();
  callback_ = {};
}

void PreloadLoader::finish() {
  callback_(key_);
  dispose();
}

}  // namespace kesra
