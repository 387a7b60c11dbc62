#pragma once

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra::gangjin {

class GangjinWin;

/// Holds the aura window, made on first use.
class GangjinPanel : public Graph {
 public:
  using Send = rt::Callback<void(int id, const std::vector<std::uint32_t>& arguments)>;

  rt::Ref<GangjinWin> gangjinWin();
  /// Whether the window has been built from its layout.
  bool hasInit() const;
  void showModel();
  void setBack(Send send);
  void dispose() override;

 private:
  rt::Ref<GangjinWin> window_;
};

}  // namespace kesra::gangjin
