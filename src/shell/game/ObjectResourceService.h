#pragma once

#include <map>
#include <string>
#include <utility>

#include "res/shared/ObjectResourceVO.h"

namespace kesra {
class ResVO;
}

namespace kesra::game {

/// Serves `DisplayHelper::getRoleResource`: a pair of XML and image is loaded once, and kept for later requests.
class ObjectResourceService : public rt::Object {
 public:
  /// The request is answered once and then disposed, perhaps before this returns. A file that failed stays empty in it.
  void getObjectResourceHandler(const rt::Ref<ObjectResourceVO>& request);

 private:
  using Name = std::pair<int, std::string>;

  void load(const rt::Ref<ObjectResourceVO>& request);
  void onLoaded(const rt::Ref<ObjectResourceVO>& request, const ResVO& files);

  std::map<Name, ObjectDataVO> served_;
};

}  // namespace kesra::game
