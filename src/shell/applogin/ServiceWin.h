#pragma once

#include "runtime/display/Container.h"

namespace rt {
class ArtClip;
namespace http {
struct Response;
}
}  // namespace rt

namespace kesra::touchscroll {
class ScrollableContainer;
}

namespace kesra::applogin {

class ServiceBtn;

/// The server list: all servers three to a row, the newest as the recommended one, and the player's last pick.
class ServiceWin : public rt::Container {
 public:
  /// Follows the text that says that the list could not be had.
  rt::Callback<> onListFailed;

  /// Shows the window and asks for the list.
  void loginSucess();
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void dispose();

 private:
  void onMade() override;
  void onList(const rt::http::Response& response);
  void buildList(rt::ValueList& servers);
  void layOut(const rt::ValueList& servers);
  void recommend(const rt::Value& server);
  void clearList();
  void showLastServer(rt::Value server);
  rt::Ref<ServiceBtn> makeButton(const rt::Value& server);
  void pick(const rt::Value& server);

  rt::Ref<rt::ArtClip> skin_;
  rt::Ref<rt::Container> listLayer_;
  rt::Ref<touchscroll::ScrollableContainer> scroller_;
  rt::Ref<ServiceBtn> recommended_;
  rt::Size listSize_;
  /// The entry in the last-server slot, or none.
  rt::Value serverData_;
};

}  // namespace kesra::applogin
