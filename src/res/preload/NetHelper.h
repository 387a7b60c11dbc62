#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

class Graph;
struct LoadCreateResVO;
class PreloadLoader;
class PreloadVO;

/// Serves the pre-load records of pictures and animations. Every load starts at once, under the window's waiting sign;
/// a picture that is already loading is fetched only once.
class NetHelper : public rt::Object {
 public:
  static rt::Ref<NetHelper> getInstance();
  static void getCreateRoleResource(const rt::Ref<LoadCreateResVO>& request);

  void loadPersonalAnimation(const rt::Ref<PreloadVO>& plv);

 private:
  struct Joined {
    rt::Ref<PreloadVO> record;
    rt::Ref<rt::Object> requester;
  };
  struct Load {
    std::string key;
    rt::Ref<PreloadVO> record;
    /// Where the waiting sign went, whatever a callback makes of the record.
    rt::Ref<Graph> container;
    /// Later records of the same picture.
    std::vector<Joined> joined;
  };

  void supersedePicturesFor(const rt::Ref<Graph>& container);
  void start(const rt::Ref<PreloadLoader>& loader);
  void onLoaded(const std::string& key);

  std::vector<Load> loads_;
};

}  // namespace kesra
