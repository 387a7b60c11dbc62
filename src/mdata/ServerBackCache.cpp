/*
 * Keeps replies under an MD5 of their request, so that requests with the same id and body share
 * one entry.
 */
#include "mdata/ServerBackCache.h"

#include "runtime/codec/Digest.h"

namespace kesra {

std::string ServerBackCache::getKey(const rt::Ref<MessageVO>& request) {
  DataStream keyed;
  // The id takes four bytes, high byte first (20150 is 00 00 4E B6), so it cannot run into the
  // body.
  for (const int shift : {24, 16, 8, 0}) keyed.writeByte(request->messageID >> shift);
  keyed.writeBytes(request->outgoingBody());
  return rt::md5(keyed.bytes());
}

void ServerBackCache::setData(const rt::Ref<MessageVO>& request, const rt::Ref<MessageVO>& reply) {
  if (reply) {
    replies_[getKey(request)] = reply;
  } else {
    replies_.erase(getKey(request));
  }
}

rt::Ref<MessageVO> ServerBackCache::getData(const rt::Ref<MessageVO>& request) const {
  const auto found = replies_.find(getKey(request));
  if (found == replies_.end()) return nullptr;
  // The stored object itself is handed out, so its users share one read position.
  found->second->contentData.setPosition(0);
  return found->second;
}

}  // namespace kesra
