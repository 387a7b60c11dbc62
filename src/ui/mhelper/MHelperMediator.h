#pragma once

#include <deque>
#include <string>

#include "runtime/codec/Xml.h"
#include "runtime/mvc/Mediator.h"

namespace kesra {

class BaseWin;
class ModuleDataFileVO;
class ResVO;
struct UIDataVO;

/// The layout builder: loads a layout's files, builds it into a window and runs the window's `init`. Requests are
/// served one at a time, in order; one that fails is logged and the next goes on. See `BaseWin::requestLayout`.
class MHelperMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "MHelperMediator";

  MHelperMediator();

 private:
  static constexpr char kIdle[] = "stop";

  struct Request {
    std::string moduleName;
    rt::Ref<BaseWin> window;
    rt::Callback<> then;
    rt::Ref<rt::Object> keptOwner;
  };

  void onRequest(const rt::Notification& note);
  void onFiles(const rt::Notification& note);
  void buildFrom(const rt::Ref<ResVO>& answer);
  void serveQueue();
  void start();
  rt::Ref<ResVO> loadRequest(const rt::Ref<UIDataVO>& files) const;
  void build(const rt::Ref<ModuleDataFileVO>& files);
  void finish();

  std::deque<Request> queue_;
  Request current_;
  /// The bundle name of the module in hand.
  std::string currentModuleName_ = kIdle;
  rt::Xml layout_;
  bool busy_ = false, serving_ = false;
};

}  // namespace kesra
