#pragma once

#include <cstdint>
#include <vector>

#include "runtime/mvc/Mediator.h"

namespace kesra::gangjin {

class GangjinPanel;

/// Opens and closes the aura window, sends its requests and applies the three replies.
class GangjinMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "GangjinMediator";

  explicit GangjinMediator(const rt::Ref<GangjinPanel>& panel);

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onBuilt();
  void send(int id, const std::vector<std::uint32_t>& arguments);
  template <class Reply>
  void onReply(const rt::Notification& note);

  const rt::Ref<GangjinPanel> panel_;
};

}  // namespace kesra::gangjin
