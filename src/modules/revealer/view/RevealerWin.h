#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/custom/BaseWin.h"

namespace rt {
class Bitmap;
class Timer;
}  // namespace rt

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class MovieClip;
class ResVO;
class ResVOManager;
class TextField;
}  // namespace kesra

namespace kesra::revealer {

class HuntBar;
class FindList;
struct Msg20241;
struct Msg20243;
struct Msg20249;
struct Msg30221;
struct Top10revealerVO;

/// The deep-sea hunt: draws of 1, 10, 50 or a batch, today's and the career's bars, the top ten, the findable items
/// and the running lists of finds. Everything it asks goes out as a RevealerEvent on itself.
class RevealerWin : public BaseWin {
 public:
  static constexpr int kToken = 51001;
  static constexpr int kTokenWorth = 10;

  RevealerWin();
  ~RevealerWin() override;

  /// True while the window counts as closed.
  bool lock = true;

  void init() override;
  /// Shows a closed window, hides an open one; both ask for the counts and the top ten.
  void showLogic();
  void presetCancle(rt::Callback<> close) { close_ = std::move(close); }
  void presetIOSclean(rt::Callback<> clean) { clean_ = std::move(clean); }
  void setVisible(bool visible) override;
  void dispose() override;

  // Draws and costs.
  void playMovie(int count);
  void stopMovie();
  void cost(const Msg20241& reply);
  /// Gold, gift gold and ten for each token.
  static double money();
  static int drawPrice();

  // What the module hands over.
  void analysis20243(const Msg20243& reply);
  void analysis20249(const Msg20249& reply);
  void analysis30221(const Msg30221& push, int msgType);
  void getResvoBack(const rt::Ref<ResVO>& loaded);
  void getRevealerItemsResvoBack(const rt::Ref<ResVO>& loaded);

  /// " x 0", or the green count.
  static std::string tokenText(int tokens);
  /// The reward time of time event 22, as the window shows it.
  static std::string rewardTimeText();

 private:
  struct ShownIcon {
    rt::Ref<rt::Bitmap> bitmap;
    int itemId = 0;
  };

  void onClick(rt::Event& event);
  void open();
  void close();
  void release();
  void setAnchors();
  void refreshTokens();
  std::optional<rt::Rect> placement() const;

  // Showcase.
  void setUpShowcase();
  void onShowcaseIcon(const rt::Ref<ResVO>& loaded);
  void fillShowcaseItem(const rt::Ref<ListPanelItem>& cell);
  void fillShowcase();

  // Draws.
  void setDrawTips();
  void vipGating();
  void gateButton(const char* key, const char* column, const std::string& line);
  void startDraw(const rt::Ref<Button>& button, int count);
  void batchDraw(const rt::Ref<Button>& button);
  bool affordable(int count) const;
  void onMovieFrame();
  void endOfMovie();

  // Top ten.
  void bindTopTen();
  void askHead(int iconID);
  void onHead(const rt::Ref<ResVO>& loaded);

  // Finds.
  void notifyWorld(const Msg30221& push);

  rt::Callback<> close_, clean_;
  rt::Ref<MovieClip> movie_;
  rt::Ref<Button> drawing_;
  bool watchingMovie_ = false;

  std::vector<int> showcaseIds_;
  std::vector<ShownIcon> shownIcons_;
  std::vector<std::string> trackedKeys_;
  rt::Ref<ListPanel> showcase_;
  rt::Ref<ResVOManager> icons_;

  rt::Ref<HuntBar> todayBar_, careerBar_;
  std::vector<rt::Ref<Top10revealerVO>> rows_;
  rt::Ref<FindList> ownFinds_, otherFinds_;
};

}  // namespace kesra::revealer
