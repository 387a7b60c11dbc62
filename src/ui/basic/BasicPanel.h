#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/display/Graph.h"
#include "ui/basic/IBasicComponent.h"
#include "ui/basic/Requests.h"

namespace kesra {

/// The view of a BasicMediator: holds the module's windows, each made on first use by the panel's `initialize`.
class BasicPanel : public Graph, public IBasicComponent {
 public:
  /// Handed to each window as it is added, not later.
  void setCallBack(ComponentCallback callback) { callback_ = std::move(callback); }

  /// Also registers a BaseWin under its name; `addChildAt` does not.
  void addChild(const rt::Ref<rt::Node>& child) override;
  /// Empty when the panel makes no window of that name.
  rt::Ref<BaseWin> getWin(std::string_view name);
  template <class Window>
  rt::Ref<Window> getWin(std::string_view name) {
    return getWin(name).as<Window>();
  }
  /// Empty when no window of that name was made.
  rt::Ref<BaseWin> findWin(std::string_view name) const;
  /// Never makes the window.
  bool getWinInitAndVisible(std::string_view name) const;

  /// An override creates and adds the window that a CreateWinVo names.
  void initialize(const rt::Ref<BasicVO>&) override { isInit_ = true; }

 protected:
  bool isInit() const { return isInit_; }

 private:
  ComponentCallback callback_;
  std::map<std::string, rt::Ref<BaseWin>, std::less<>> windows_;
  bool isInit_ = false;
};

}  // namespace kesra
