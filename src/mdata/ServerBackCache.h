#pragma once

#include <map>
#include <string>

#include "mdata/MessageVO.h"

namespace kesra {

/// Replies by the id and body of their request. An entry stays until a caller removes it.
class ServerBackCache {
 public:
  static std::string getKey(const rt::Ref<MessageVO>& request);

  /// Without a reply, removes the entry.
  void setData(const rt::Ref<MessageVO>& request, const rt::Ref<MessageVO>& reply = nullptr);
  bool has(const rt::Ref<MessageVO>& request) const { return replies_.contains(getKey(request)); }
  /// The reply with its body rewound; empty when there is none.
  rt::Ref<MessageVO> getData(const rt::Ref<MessageVO>& request) const;

 private:
  std::map<std::string, rt::Ref<MessageVO>> replies_;
};

}  // namespace kesra
