#pragma once

#include <deque>
#include <string>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kesra {

struct ActionVO;
class Queup;
class ResVO;

/// Serves load requests strictly one at a time, in order of arrival, and tells the loading display how they fare.
class LoaderManager : public rt::Object {
 public:
  using Sender = rt::Callback<void(const std::string& name, const rt::Value& body)>;
  using Display = rt::Callback<void(const rt::Ref<ActionVO>&)>;

  void setSendNotification(Sender sender) { sendNotification_ = std::move(sender); }
  void setCallback(Display display) { display_ = std::move(display); }

  /// A request sent from inside an answer starts once that answer has returned.
  void load(const rt::Ref<ResVO>& request);
  bool isLoading() const { return isLoading_; }
  void dispose();

 private:
  struct Pending {
    rt::Ref<ResVO> request;
    rt::Ref<rt::Object> requester;
  };

  void serveWaiting();
  void start(rt::Ref<ResVO> request);
  void onFileStart();
  void onProgress();
  void onComplete();
  void answer(const rt::Ref<ResVO>& request) const;
  void show(const rt::Ref<ActionVO>& action) const;

  Sender sendNotification_;
  Display display_;
  /// The request in service stays at the head until it is answered.
  std::deque<Pending> list_;
  rt::Ref<Queup> queue_;
  bool isLoading_ = false;
  bool isServing_ = false;
};

}  // namespace kesra
