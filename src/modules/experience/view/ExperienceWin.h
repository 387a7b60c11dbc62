#pragma once

#include <array>

#include "modules/experience/model/TrainingPages.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class Image;
class ListPanel;
class ListPanelItem;
class LoadingSprite;
class MovieClip;
class TextField;
class TextureAtlas;
class Texture;
}  // namespace kesra

namespace kesra::experience {

/// The main character's training tree: six pages of points, reached ones lit and joined by lines, the next one
/// marked. The mouse build shows one page at a time; the touch builds a strip of the pages up to the current one.
class ExperienceWin : public BaseWin {
 public:
  ExperienceWin();

  void init() override;
  void showInterface();
  /// Page 0 is the current page.
  void changeMap(const PageList& list, int page);
  void maxPageFun(int count) { maxPage = count; }
  void showExpNum(double points, int firstShow);
  void closeInterface();
  void setVisible(bool visible) override;
  void dispose() override;

 private:
  struct Area {
    rt::Ref<rt::Container> title, background, balls, shines;
  };

  void onShine(const rt::Ref<TextureAtlas>& atlas, bool open);
  void ready();
  void drawPage(const Area& area, int page, const PageList& list);
  void drawBall(const Area& area, const rt::Value& row, int index, const PageList& list, int page);
  void light(const Area& area, const PageList& list);
  void drawLine(const Area& area, const rt::Value& row, const rt::Value& previous, bool skillBall);
  rt::Ref<Image> ballImage(const rt::Value& row, bool reached) const;
  /// A picture of the window's own atlas; none when the atlas is lost.
  rt::Ref<Texture> picture(std::string_view name) const;
  /// A playing glow, taking no input; none when its pictures were lost.
  rt::Ref<MovieClip> shine(bool open) const;
  void putAnchors();
  void clearArea(const Area& area);
  void loadBackground(const Area& area, int page);
  void onBackground();
  void onLeft();
  void onRight();
  void onClick(rt::PointerEvent& event);
  Area areaOf(const rt::Ref<rt::Node>& pageArea) const;
  void buildStrip();
  void fillStripItem(const rt::Ref<ListPanelItem>& item);
  void sizeStripItem(const rt::Ref<ListPanelItem>& item);

  int currentPage = 0, formalPage = 0, maxPage = 0, currentPageStarNum = 0;
  bool mapInit = false, ballClicked = false, isOpen = false, useUIlayoutManager = false, ready_ = false;
  int shinesArrived_ = 0;
  rt::Ref<TextureAtlas> openShine_, closeShine_;
  rt::Ref<MovieClip> closeShine;
  rt::Ref<rt::Node> firstBall, secondBall;
  Area area_;
  rt::Ref<rt::Node> pageArea_;
  rt::Ref<TextField> counter_;
  rt::Ref<Button> close_;
  rt::Ref<Graph> gaugeHolder_;
  rt::Ref<LoadingSprite> gauge_;
  rt::Ref<ListPanel> strip_;
  std::array<PageList, kPageCount> ownPages_;
  bool ownPagesBuilt_ = false;
};

}  // namespace kesra::experience
