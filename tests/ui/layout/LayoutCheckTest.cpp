#include "support/layout/LayoutCheck.h"

#include <gtest/gtest-spi.h>

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <vector>

#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/Image.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureList.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "support/driver/ContentTest.h"
#include "ui/custom/BaseWin.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/picture/TFImage.h"
#include "ui/show/PowerMCHelp.h"
#include "ui/utils/NumHelper.h"
#include "ui/widgets/WidgetTest.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

using layout::Finding;

constexpr std::uint32_t kParchment = 0xD9C59A, kInk = 0x3A2410;

rt::Ref<Texture> plainTexture(int width, int height) {
  return Texture::fromBitmapData(rt::make<rt::Bitmap>(width, height, false));
}

/// The ten digits' pictures, 14 x 20 each: a bar of the colour on a clear ground, within an outline of the colour
/// given, 2 wide, or none.
TextureList digitPictures(std::uint32_t color, std::optional<std::uint32_t> outline = std::nullopt) {
  constexpr int kWidth = 14, kHeight = 20;
  TextureList::Items digits;
  for (int digit = 0; digit < 10; ++digit) {
    std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
    for (int y = 1; y < kHeight - 1; ++y) {
      for (int x = 2; x < kWidth - 2; ++x) {
        const bool rim = y < 3 || y >= kHeight - 3 || x < 4 || x >= kWidth - 4;
        if (rim && !outline) continue;
        pixels[size_t(y * kWidth + x)] = 0xFF000000 | (rim ? *outline : color);
      }
    }
    digits.push_back(Texture::fromBitmapData(rt::make<rt::Bitmap>(kWidth, kHeight, std::move(pixels))));
  }
  return TextureList(std::move(digits));
}

/// A row of digit pictures of the colour, named "level", at 20, 20 in the window.
void addDigits(const rt::Ref<BaseWin>& win, std::uint32_t color, std::optional<std::uint32_t> outline = std::nullopt) {
  const auto level = NumHelper::getNum(45, digitPictures(color, outline), 12);
  level->setName("level");
  level->setPosition(20, 20);
  win->addChild(level);
}

/// A picture of the size, on the ground's colour (clear when 0), of two strokes of the colour within an outline of
/// the other, 2 wide, across the letters' box, keyed and named as given, at 20, 20 in the window.
rt::Ref<Image> addLetteredPicture(const rt::Ref<rt::Container>& win, const std::string& key, rt::Size size,
                                  std::uint32_t ground, rt::Rect letters, std::uint32_t color, std::uint32_t outline) {
  const int width = int(size.width), left = int(letters.x), top = int(letters.y);
  const int right = int(letters.right()), bottom = int(letters.bottom()), middle = (left + right) / 2;
  std::vector<std::uint32_t> pixels(size_t(width * int(size.height)), ground);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (x >= middle - 2 && x < middle + 2) continue;
      const bool rim = y < top + 2 || y >= bottom - 2 || x < left + 2 || x >= right - 2 || std::abs(x - middle) <= 4;
      pixels[size_t(y * width + x)] = 0xFF000000 | (rim ? outline : color);
    }
  }
  const auto picture =
      rt::make<Image>(Texture::fromBitmapData(rt::make<rt::Bitmap>(width, int(size.height), std::move(pixels))));
  picture->setName(key);
  picture->setKey(key);
  picture->setPosition(20, 20);
  win->addChild(picture);
  return picture;
}

/// A caption of the skin's lettering, named "caption": a picture of 40 x 24 of its letters alone, which the check
/// knows as a layout's lettering.
void addCaption(const rt::Ref<BaseWin>& win, std::uint32_t color, std::uint32_t outline) {
  addLetteredPicture(win, "caption", {40, 24}, 0, {2, 2, 36, 20}, color, outline);
  layout::knowLettering(fmt::format("caption\t40\t24\t等级\t#{:06x}\n", color));
}

/// A button's picture of 80 x 40, keyed "button", with a caption drawn into it as the skin draws one, on the face's
/// colour. The check knows where the picture draws its caption.
rt::Ref<Image> addDrawnCaption(const rt::Ref<rt::Container>& win, std::uint32_t face, std::uint32_t color,
                               std::uint32_t outline) {
  const auto button = addLetteredPicture(win, "button", {80, 40}, 0xFF000000 | face, {20, 12, 40, 18}, color, outline);
  layout::knowLettering(
      fmt::format("button\t80\t40\t出航\t#{:06x}\t10\t8\t60\t26\t#{:06x}\t#{:06x}\n", color, color, outline));
  return button;
}

/// A button's picture 80 wide and of the height given, keyed "rimmed", of the face's colour within a dark rim 3 wide,
/// with a pale caption in a dark outline drawn into its middle, 6 below the rim's inner edge at most, or as far inside
/// the rim on every side as given.
rt::Ref<Image> addRimmedButton(const rt::Ref<rt::Container>& win, int height, std::uint32_t face,
                               std::optional<int> faceBeside = std::nullopt) {
  const double letters = std::min(18, height - 12);
  const double inset = 3 + faceBeside.value_or(0);
  const rt::Rect box = faceBeside ? rt::Rect{inset, inset, 80 - 2 * inset, height - 2 * inset}
                                  : rt::Rect{20, (height - letters) / 2, 40, letters};
  const auto button =
      addLetteredPicture(win, "rimmed", {80, double(height)}, 0xFF000000 | face, box, 0xFFF3D0, 0x3A1D0B);
  const auto bitmap = button->texture()->bitmapData();
  for (const rt::Rect& side :
       {rt::Rect{0, 0, 80, 3}, {0, height - 3.0, 80, 3}, {0, 0, 3, double(height)}, {77, 0, 3, double(height)}})
    bitmap->fillRect(side, 0xFF3A1D0B);
  layout::knowLettering(fmt::format("rimmed\t80\t{}\t出航\t#fff3d0\t0\t0\t80\t{}\t#fff3d0\t#3a1d0b\n", height, height));
  return button;
}

/// A button of `addDrawnCaption`'s picture stretched in nine parts to 160 x 48, as a layout lays a frame, by a frame
/// that slices it as it is drawn or by one that redraws its slices.
template <class Frame>
rt::Ref<Frame> addNinePartCaption(const rt::Ref<rt::Container>& win, std::uint32_t face) {
  const auto drawn = addDrawnCaption(win, face, 0xFFF3D0, 0x3A1D0B);
  drawn->detach();
  const auto frame = rt::make<Frame>(drawn->texture()->bitmapData());
  if constexpr (std::is_same_v<Frame, ScaleBitmap>) {
    frame->setScalingGrid(rt::Rect{30, 10, 20, 20});
  } else {
    frame->setScale9Grid(rt::Rect{30, 10, 20, 20});
  }
  frame->setSize(160, 48);
  frame->setName("button");
  frame->setKey("button");
  frame->setPosition(20, 20);
  win->addChild(frame);
  return frame;
}

/// A medal's picture of 80 x 40, keyed "medal", whose caption in the skin's pale lettering and dark outline stands on
/// the picture's clear ground, over whatever lies beneath, at 20, 20 in the parent.
rt::Ref<Image> addMedal(const rt::Ref<rt::Container>& parent) {
  const auto medal = addLetteredPicture(parent, "medal", {80, 40}, 0, {20, 12, 40, 18}, 0xFFF3D0, 0x3A1D0B);
  layout::knowLettering("medal\t80\t40\t任务\t#fff3d0\t10\t8\t60\t26\t#fff3d0\t#3a1d0b\n");
  return medal;
}

/// A medal, as `addMedal` lays it, whose caption stands on a plate of its own of the colour given (with its opacity),
/// drawn into the picture's clear ground around the letters and just past them, or only as far right as given.
rt::Ref<Image> addMedalOnPlate(const rt::Ref<rt::Container>& parent, std::uint32_t plate, int plateRight = 69) {
  const auto medal = addMedal(parent);
  const auto bitmap = medal->texture()->bitmapData();
  for (int y = 10; y < 32; ++y) {
    for (int x = 11; x < plateRight; ++x) {
      if (bitmap->getPixel32(x, y) >> 24 == 0) bitmap->setPixel32(x, y, plate);
    }
  }
  return medal;
}

/// A window of 400 x 300 on parchment at 100, 100, in the screen's pop-up layer; above the screen lies the
/// broadcast bar, which takes no input, as in the game.
class LayoutCheck : public ContentTest {
 public:
  LayoutCheck() {
    loadContent(Scenario::MouseVeteran);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    screen = rt::make<ScenePanel>();
    const auto game = rt::make<Graph>(), screenHolder = rt::make<Graph>();
    root->addChild(game);
    game->addChild(screenHolder);
    screenHolder->addChild(screen);
    game->addChild(broadcast);
    broadcast->setMouseEnabled(false);
    broadcast->setMouseChildren(false);
  }

  rt::Ref<BaseWin> openWindow(const rt::Ref<Graph>& layer) {
    auto win = rt::make<BaseWin>("probe");
    win->init();
    makeBlock(win, {0, 0, 400, 300}, kParchment)->setName("backdrop");
    win->setPosition(100, 100);
    layer->addChild(win);
    return win;
  }

  static rt::Ref<rt::TextBox> addText(const rt::Ref<rt::Container>& parent, const std::string& name,
                                      const std::string& text, rt::Rect field, std::uint32_t color = kInk,
                                      double size = 14) {
    auto box = rt::make<rt::TextBox>();
    box->setName(name);
    box->setDefaultTextFormat({.size = size, .color = color});
    box->setText(text);
    box->setPosition(field.topLeft());
    box->setWidth(field.width);
    box->setHeight(field.height);
    parent->addChild(box);
    return box;
  }

  static rt::Ref<Button> addButton(const rt::Ref<rt::Container>& parent, const std::string& name, rt::Point at) {
    auto button = rt::make<Button>(TextureList{plainTexture(60, 30)}, "", parent, at.x, at.y);
    button->setName(name);
    return button;
  }

  /// Six rows of 40 in a view of the height given. A folded row keeps a hidden part of 40 below it, as an entry
  /// keeps its folded tabs, and is laid out by its shown height.
  rt::Ref<ListPanel> addList(const rt::Ref<rt::Container>& parent, double viewHeight, bool folded = false) {
    rt::Ref<rt::Node> row = rt::make<Image>(plainTexture(200, 40));
    ListPanelItem::Call fold;
    if (folded) {
      const auto entry = rt::make<Graph>();
      entry->addChild(row);
      const auto tabs = rt::make<Image>(plainTexture(200, 40));
      tabs->setY(40);
      entry->addChild(tabs);
      row = entry;
      fold = [](const rt::Ref<ListPanelItem>& cell) {
        cell->ui<rt::Container>()->getChildAt(1)->setVisible(false);
        cell->setHeight(40);
      };
    }
    auto list =
        rt::make<ListPanel>(row, ListPanelOptions{.onItemInitCall = fold, .w = 200, .h = viewHeight, .ygap = 0});
    list->setName("rows");
    parent->addChild(list);
    list->setData(std::vector<int>{1, 2, 3, 4, 5, 6});
    frames(3);
    return list;
  }

  /// Six rows of 40 that overlap by 3, in a view of the height given.
  rt::Ref<ListPanel> addOverlappingList(const rt::Ref<rt::Container>& parent, double viewHeight) {
    auto list = rt::make<ListPanel>(rt::make<Image>(plainTexture(200, 40)),
                                    ListPanelOptions{.w = 200, .h = viewHeight, .ygap = -3});
    list->setName("rows");
    parent->addChild(list);
    list->setData(std::vector<int>{1, 2, 3, 4, 5, 6});
    frames(3);
    return list;
  }

  /// In place of the window's backdrop, a group of a history of 400 x 200 and a tab 20 above it, over one fill of the
  /// opacity given that the group draws behind them, as the chat box lays its band of tabs over its history. The fill
  /// covers both by default.
  static void addBandOverHistory(const rt::Ref<BaseWin>& win, double shade,
                                 std::vector<rt::Rect> shapes = {{0, 50, 400, 250}}) {
    win->getChildByName("backdrop")->setVisible(false);
    const auto band = rt::make<Graph>();
    band->setName("band");
    win->addChild(band);
    makeBlock(band, {0, 100, 400, 200});
    makeBlock(band, {0, 50, 60, 30})->setName("tab");
    band->graphics().beginFill(0x000000, shade);
    for (const rt::Rect& shape : shapes) band->graphics().drawRect(shape.x, shape.y, shape.width, shape.height);
    band->graphics().endFill();
  }

  /// A figure of 60 x 80 that takes no presses, in the window, reaching 70 below its frame.
  static rt::Ref<Graph> addCarried(const rt::Ref<BaseWin>& win) {
    const auto carried = rt::make<Graph>();
    carried->setName("carried");
    carried->setMouseEnabled(false);
    carried->setMouseChildren(false);
    carried->setPosition(200, 290);
    win->addChild(carried);
    makeBlock(carried, {0, 0, 60, 80});
    return carried;
  }

  /// The kinds and paths found, as "kind at path".
  static std::vector<std::string> found() {
    std::vector<std::string> lines;
    for (const Finding& finding : layout::inspect()) lines.push_back(finding.kind + " at " + finding.path);
    return lines;
  }

  /// Light letters on dark wood, in a group faded to a fifth of their light.
  static rt::Ref<Graph> fadedDescription(const rt::Ref<BaseWin>& win) {
    makeBlock(win, {0, 0, 250, 60}, 0x312923);
    const auto description = rt::make<Graph>();
    win->addChild(description);
    addText(description, "line", "身手轻捷，枪法精准", {10, 10, 200, 30}, 0xF0E0C0);
    description->setAlpha(0.2);
    return description;
  }

  rt::Ref<ScenePanel> screen;
  const rt::Ref<Graph> broadcast = rt::make<Graph>();
};

TEST_F(LayoutCheck, FindsEachFaultInTheWindowAndNothingInASoundOne) {
  using Build = std::function<void(LayoutCheck&, const rt::Ref<BaseWin>&)>;
  const struct {
    const char* what;
    Build build;
    std::vector<std::string> found;
  } cases[] = {
      {"a text that fits",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30});
       },
       {}},
      {"a text wider than its field",
       [](auto&, auto& win) {
         addText(win, "name", "海风号的船长在港口", {10, 10, 60, 30});
       },
       {"text cut at BaseWin(probe):name"}},
      {"a text higher than its field",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 16}, kInk, 24);
       },
       {"text cut at BaseWin(probe):name"}},
      {"a name typed past the end of its input field",
       [](auto&, auto& win) {
         addText(win, "name", "海风号的船长在港口", {10, 10, 60, 30})->setType(rt::TextType::Input);
       },
       {}},
      {"an input field whose letters are cut at its foot",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 16}, kInk, 24)->setType(rt::TextType::Input);
       },
       {"text cut at BaseWin(probe):name"}},
      {"two texts on one spot",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30});
         addText(win, "count", "5000", {20, 14, 100, 30});
       },
       {"texts overlap at BaseWin(probe):count"}},
      {"two texts in a row",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30});
         addText(win, "count", "5000", {10, 40, 100, 30});
       },
       {}},
      {"a button under another",
       [](auto&, auto& win) {
         addButton(win, "buy", {10, 200});
         addButton(win, "sell", {12, 200});
       },
       {"presses overlap at BaseWin(probe):buy"}},
      {"a button under a disabled one",
       [](auto&, auto& win) {
         addButton(win, "buy", {10, 200});
         addButton(win, "sell", {12, 200})->setDisabled(true);
       },
       {}},
      {"a button hidden under a panel of buttons that unfolds over it",
       [](auto&, auto& win) {
         addButton(win, "settings", {10, 200});
         const auto bar = rt::make<Graph>();
         win->addChild(bar);
         makeBlock(bar, {0, 150, 120, 140}, kParchment);
         addButton(bar, "hunt", {12, 204});
       },
       {}},
      {"two buttons that touch at a corner",
       [](auto&, auto& win) {
         addButton(win, "buy", {10, 200});
         addButton(win, "sell", {66, 226});
       },
       {}},
      {"a piece far past the right edge",
       [](auto&, auto& win) {
         makeBlock(win, {390, 10, 40, 20})->setName("badge");
       },
       {"outside the frame at BaseWin(probe):badge.?"}},
      // A rim drawn last around a smaller face hides none of it: the rim is the frame's edge.
      {"a piece far past the right edge of a window framed by a rim drawn last",
       [](auto&, auto& win) {
         win->getChildByName("backdrop")->setVisible(false);
         makeBlock(win, {100, 100, 150, 100}, kParchment);
         std::vector<std::uint32_t> pixels(400 * 300, 0);
         for (int y = 0; y < 300; ++y) {
           for (int x = 0; x < 400; ++x) {
             if (x < 20 || y < 20 || x >= 380 || y >= 280) pixels[size_t(y * 400 + x)] = 0xFF6B3D16;
           }
         }
         const auto rim = rt::make<Image>(Texture::fromBitmapData(rt::make<rt::Bitmap>(400, 300, std::move(pixels))));
         rim->setName("rim");
         win->addChild(rim);
         makeBlock(win, {390, 10, 40, 20})->setName("badge");
       },
       {"outside the frame at BaseWin(probe):badge.?"}},
      // So does a rim stretched in nine parts, by the pixels that its slices draw, not as its source stretched whole.
      {"a piece far past the right edge of a window framed by a rim stretched in nine parts and drawn last",
       [](auto&, auto& win) {
         win->getChildByName("backdrop")->setVisible(false);
         makeBlock(win, {100, 100, 150, 100}, kParchment);
         std::vector<std::uint32_t> pixels(60 * 60, 0xFF6B3D16);
         for (int y = 20; y < 40; ++y) {
           for (int x = 20; x < 40; ++x) pixels[size_t(y * 60 + x)] = 0;
         }
         const auto rim = rt::make<ScaleBitmap>(rt::make<rt::Bitmap>(60, 60, std::move(pixels)));
         rim->setScalingGrid(rt::Rect{20, 20, 20, 20});
         rim->setSize(400, 300);
         rim->setName("rim");
         win->addChild(rim);
         makeBlock(win, {390, 10, 40, 20})->setName("badge");
       },
       {"outside the frame at BaseWin(probe):badge.?"}},
      {"a piece mostly past the top edge",
       [](auto&, auto& win) {
         makeBlock(win, {150, -16, 100, 20})->setName("ribbon");
       },
       {"outside the frame at BaseWin(probe):ribbon.?"}},
      {"rows of a masked scroll area that run on past the frame, out of sight",
       [](auto&, auto& win) {
         const auto rows = rt::make<Graph>();
         rows->setName("tabs");
         win->addChild(rows);
         for (int row = 0; row < 5; ++row) makeBlock(rows, {20, 20 + row * 80.0, 300, 70});
         rows->setMask(makeBlock(win, {10, 10, 320, 280}));
       },
       {}},
      {"a band of tabs above a history, on the shade that their group draws behind both",
       [](auto&, auto& win) { addBandOverHistory(win, 0.75); },
       {}},
      {"a band of tabs above a history, on a fill of their group that shows nothing and only takes presses",
       [](auto&, auto& win) { addBandOverHistory(win, 0); },
       {"outside the frame at BaseWin(probe):band.tab.?"}},
      {"a band of tabs above a history, between two thin strips that one fill of their group draws far apart",
       [](auto&, auto& win) {
         addBandOverHistory(win, 0.75, {{0, 40, 400, 6}, {0, 294, 400, 6}});
       },
       {"outside the frame at BaseWin(probe):band.tab.?"}},
      {"a figure that the player carries, deaf to presses, hanging at the pointer below the frame",
       [](auto&, auto& win) {
         const auto carried = addCarried(win);
         rt::stage()->pointerMove(carried->localToGlobal({30, 60}));
       },
       {}},
      {"the same figure away from the pointer",
       [](auto&, auto& win) {
         addCarried(win);
         rt::stage()->pointerMove({150, 150});
       },
       {"outside the frame at BaseWin(probe):carried.?.?"}},
      {"a screen without a backdrop, with a report opened over its boxes that is larger than they are together",
       [](auto&, auto& win) {
         win->getChildByName("backdrop")->setVisible(false);
         makeBlock(win, {0, 0, 150, 200}, kParchment)->setName("fighters");
         makeBlock(win, {150, 10, 100, 30}, kParchment)->setName("title");
         makeBlock(win, {450, 0, 150, 60}, kParchment)->setName("clock");
         makeBlock(win, {100, -20, 310, 330}, kParchment)->setName("report");
       },
       {}},
      {"the same report drawn beneath the boxes, as the screen's backdrop",
       [](auto&, auto& win) {
         win->getChildByName("backdrop")->setVisible(false);
         makeBlock(win, {100, -20, 310, 330}, kParchment)->setName("report");
         makeBlock(win, {0, 0, 150, 200}, kParchment)->setName("fighters");
         makeBlock(win, {150, 10, 100, 30}, kParchment)->setName("title");
         makeBlock(win, {450, 0, 150, 60}, kParchment)->setName("clock");
       },
       {"outside the frame at BaseWin(probe):clock.?"}},
      {"a ribbon on the top edge",
       [](auto&, auto& win) {
         makeBlock(win, {150, -8, 100, 30});
       },
       {}},
      {"a window whose close lies past the screen's right edge",
       [](auto&, auto& win) {
         addButton(win, "close", {330, 4});
         win->setX(rt::stage()->stageWidth() - 380);
       },
       {"off the screen at BaseWin(probe)"}},
      {"a window whose title slides in from past the screen's left edge",
       [](auto&, auto& win) {
         const auto title = addText(win, "title", "海风号", {-200, 4, 100, 30});
         rt::tween(title, rt::Seconds(1), {.x = 150});
       },
       {"outside the frame at BaseWin(probe):title"}},
      {"a window whose title stands above the screen",
       [](auto&, auto& win) {
         addText(win, "title", "海风号", {150, 4, 100, 30});
         win->setY(-40);
       },
       {"off the screen at BaseWin(probe)"}},
      {"a window whose backdrop covers the whole screen and runs past it, as a chart larger than the screen",
       [](auto&, auto& win) {
         const rt::Size screen = rt::stage()->size();
         makeBlock(win, {-200, -200, screen.width + 400, screen.height + 400}, kParchment);
       },
       {}},
      {"a window whose fill that shows nothing and only takes presses reaches past the screen",
       [](auto&, auto& win) {
         const auto catcher = rt::make<Graph>();
         catcher->graphics().beginFill(0x000000, 0);
         catcher->graphics().drawRect(-100, -100, 4000, 4000);
         catcher->graphics().endFill();
         win->addChild(catcher);
       },
       {}},
      {"a text hidden by a panel over it",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30});
         makeBlock(win, {0, 0, 150, 60}, kParchment);
         addText(win, "count", "5000", {20, 14, 100, 30});
       },
       {}},
      {"white on parchment",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF);
       },
       {"low contrast at BaseWin(probe):name"}},
      {"ink on parchment that a fade darkens to the ink's own depth",
       [](auto&, auto& win) {
         win->setAlpha(0.3);
         addText(win, "name", "海风号", {10, 10, 200, 30});
       },
       {"low contrast at BaseWin(probe):name"}},
      {"ink that its own fade leaves faint",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30})->setAlpha(0.15);
       },
       {"low contrast at BaseWin(probe):name"}},
      {"ink that the player selects to edit it",
       [](auto&, auto& win) {
         const auto box = addText(win, "name", "海风号", {10, 10, 200, 30});
         box->setType(rt::TextType::Input);
         if (const auto stage = box->stage()) stage->setFocus(box);
         box->setSelection(0, box->length());
       },
       {}},
      {"white letters of which a mask shows a sliver",
       [](auto&, auto& win) {
         const auto rows = rt::make<Graph>();
         win->addChild(rows);
         addText(rows, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF);
         rows->setMask(makeBlock(win, {0, 0, 250, 16}));
       },
       {}},
      {"white letters of which a mask shows the most",
       [](auto&, auto& win) {
         const auto rows = rt::make<Graph>();
         win->addChild(rows);
         addText(rows, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF);
         rows->setMask(makeBlock(win, {0, 0, 250, 26}));
       },
       {"low contrast at BaseWin(probe):?.name"}},
      {"light letters on dark wood, caught partway through the fade that brings them in",
       [](auto&, auto& win) { rt::tween(fadedDescription(win), rt::Seconds(1), {.alpha = 1}); },
       {}},
      {"light letters on dark wood, faint as they stand",
       [](auto&, auto& win) { fadedDescription(win); },
       {"low contrast at BaseWin(probe):?.line"}},
      {"light letters on dark wood, faint as they stand while a tween slides them",
       [](auto&, auto& win) {
         const auto description = fadedDescription(win);
         rt::tween(description, rt::Seconds(1), {.x = 20});
       },
       {"low contrast at BaseWin(probe):?.line"}},
      {"light letters on dark wood, faint as they stand before a fade that takes them out",
       [](auto&, auto& win) {
         rt::tween(fadedDescription(win), rt::Seconds(1), {.alpha = 0}, {.delay = rt::Seconds(4)});
       },
       {"low contrast at BaseWin(probe):?.line"}},
      {"light letters on dark wood, caught partway through a fade that leaves them faint",
       [](auto&, auto& win) {
         const auto description = fadedDescription(win);
         description->setAlpha(1);
         rt::tween(description, rt::Seconds(1), {.alpha = 0.2});
       },
       {"low contrast at BaseWin(probe):?.line"}},
      {"white under a panel that hides it",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF);
         makeBlock(win, {0, 0, 250, 60}, kParchment);
       },
       {}},
      {"grey letters on a dark box, most of them under a brown panel drawn over them, which they would not read on",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 250, 60}, 0x0A0A0A);
         addText(win, "line", "你失利了！", {10, 10, 200, 30}, 0x808080);
         makeBlock(win, {32, 0, 218, 60}, 0x5A4A3A);
       },
       {}},
      {"grey letters on a grey box, most of them under a brown panel drawn over them",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 250, 60}, 0x606060);
         addText(win, "line", "你失利了！", {10, 10, 200, 30}, 0x808080);
         makeBlock(win, {32, 0, 218, 60}, 0x5A4A3A);
       },
       {"low contrast at BaseWin(probe):line"}},
      {"white with a dark ring",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF)->setFilters({rt::GlowFilter{.color = 0}});
       },
       {}},
      {"a word in orange on parchment in a line of ink",
       [](auto&, auto& win) {
         addText(win, "line", "", {10, 10, 300, 30})->setHtmlText("提高主角<font color='#FF8C00'>战斗力</font>");
       },
       {"low contrast at BaseWin(probe):line"}},
      {"a comma in a colour of its own between words in ink, which the words beside it carry",
       [](auto&, auto& win) {
         addText(win, "line", "", {10, 10, 300, 30})
             ->setHtmlText("海风号<font color='#FFF3D0'>，</font>启航<font color='#FFF3D0'>！</font>");
       },
       {}},
      {"a word in dark red on parchment in a line of ink",
       [](auto&, auto& win) {
         addText(win, "line", "", {10, 10, 300, 30})->setHtmlText("提高主角<font color='#8B1A1A'>战斗力</font>");
       },
       {}},
      {"white in a thin dark outline, which frames the letters but does not carry them",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF)
             ->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
       },
       {"low contrast at BaseWin(probe):name"}},
      {"a name in ochre in a thin dark outline on a dark row",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 250, 60}, 0x3A2A1C);
         addText(win, "name", "海风号", {10, 10, 200, 30}, 0xE8A33C)
             ->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
       },
       {}},
      // Small letters in a thin outline read in the colour that the outline leaves most of their strokes.
      {"a small name in a quality colour that a thin dark outline dims on dark brown",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 250, 60}, 0x3B2412);
         addText(win, "name", "铁锚巴洛", {10, 10, 200, 30}, 0xB8860B, 12)
             ->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
       },
       {"low contrast at BaseWin(probe):name"}},
      {"a small white count in a thin black outline on brown, whose outline is no part of its strokes",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 250, 60}, 0x6B4A2A);
         addText(win, "count", "1", {10, 10, 40, 30}, 0xFFFFFF, 12)
             ->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
       },
       {}},
      {"a small white name in a thin black outline on a mid-tone ground, whose strokes stay lighter than the ground",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 250, 60}, 0x8A6A4A);
         addText(win, "name", "铁锚巴洛", {10, 10, 200, 30}, 0xFFFFFF, 12)
             ->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
       },
       {}},
      {"ink in a thin pale outline on parchment",
       [](auto&, auto& win) {
         addText(win, "name", "铁锚巴洛", {10, 10, 200, 30}, kInk, 14)
             ->setFilters({rt::GlowFilter{.color = 0xFFF3D0, .alpha = 1, .blurX = 3, .blurY = 3, .strength = 8}});
       },
       {}},
      {"white with a dark ring too faint to carry it",
       [](auto&, auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30}, 0xFFFFFF)
             ->setFilters({rt::GlowFilter{.color = 0, .alpha = 0.6, .blurX = 2, .blurY = 2, .strength = 0.3}});
       },
       {"low contrast at BaseWin(probe):name"}},
      {"pale digit pictures on parchment",
       [](auto&, auto& win) { addDigits(win, 0xFFD84A); },
       {"low contrast at BaseWin(probe):level"}},
      {"dark digit pictures on parchment", [](auto&, auto& win) { addDigits(win, 0x3A2410); }, {}},
      // A thin outline drawn into a picture frames its digit but does not carry it, as a thin outline around letters
      // does not: the digit reads by its fill.
      {"pale digit pictures in a dark outline on parchment",
       [](auto&, auto& win) { addDigits(win, 0xFFD84A, 0x3A1D0B); },
       {"low contrast at BaseWin(probe):level"}},
      {"dark digit pictures in a pale outline on parchment",
       [](auto&, auto& win) { addDigits(win, 0x3A1D0B, 0xFFD84A); },
       {}},
      {"a pale digit of a layout's set of the ten in a dark outline on parchment",
       [](auto&, auto& win) {
         const auto digit = rt::make<StateImage>(digitPictures(0xFFD84A, 0x3A1D0B));
         digit->setName("count");
         digit->setPosition(20, 20);
         win->addChild(digit);
       },
       {"low contrast at BaseWin(probe):count"}},
      {"pale digit pictures on a dark plate",
       [](auto&, auto& win) {
         makeBlock(win, {14, 16, 40, 28}, 0x2A1E14);
         addDigits(win, 0xFFD84A);
       },
       {}},
      {"pale digit pictures of which a panel of the window drawn over them leaves a piece",
       [](auto&, auto& win) {
         addDigits(win, 0xFFD84A);
         makeBlock(win, {0, 0, 40, 60}, 0x2A1E14);
       },
       {}},
      {"a pale digit of a layout's set of the ten on parchment",
       [](auto&, auto& win) {
         const auto digit = rt::make<StateImage>(digitPictures(0xFFD84A));
         digit->setName("count");
         digit->setPosition(20, 20);
         win->addChild(digit);
       },
       {"low contrast at BaseWin(probe):count"}},
      {"a dark caption of the skin's lettering on dark wood",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0x4A2E18);
         addCaption(win, 0x6B3D16, 0x3A1D0B);
       },
       {"low contrast at BaseWin(probe):caption"}},
      {"a dark caption of the skin's lettering on parchment",
       [](auto&, auto& win) { addCaption(win, 0x6B3D16, 0x3A1D0B); },
       {}},
      // An outline so broad that it closes over the gaps between small letters is a plate under their strokes, which
      // read on it, however dark it shows on the parchment.
      {"a dark caption of the skin's lettering whose outline closes over its strokes, on parchment",
       [](auto&, auto& win) {
         addCaption(win, 0x4A2A0E, 0x3A1D0B);
         win->getChildByName("caption").template cast<Image>()->texture()->bitmapData()->fillRect({18, 2, 4, 20},
                                                                                                  0xFF3A1D0B);
       },
       {"low contrast at BaseWin(probe):caption"}},
      // Its outline frames a pale caption but does not carry it, as it does not carry a pale digit.
      {"a pale caption of the skin's lettering on parchment",
       [](auto&, auto& win) { addCaption(win, 0xFFD75E, 0x3A1D0B); },
       {"low contrast at BaseWin(probe):caption"}},
      // A caption turned as it spins into its place is read once it stands; one that comes to rest a little tilted
      // is read as it stands.
      {"a pale caption of the skin's lettering on parchment, come to rest a degree off upright",
       [](auto&, auto& win) {
         addCaption(win, 0xFFD75E, 0x3A1D0B);
         win->getChildByName("caption")->setRotation(1);
       },
       {"low contrast at BaseWin(probe):caption"}},
      {"a pale caption of the skin's lettering on parchment, half-way round a spin",
       [](auto&, auto& win) {
         addCaption(win, 0xFFD75E, 0x3A1D0B);
         win->getChildByName("caption")->setRotation(40);
       },
       {}},
      // An art library's picture shows its image by its name, and its lettering is read as a layout's is.
      {"a pale caption of an art library's lettering on parchment",
       [](auto&, auto& win) {
         const auto drawn = addLetteredPicture(win, "caption", {40, 24}, 0, {2, 2, 36, 20}, 0xFFD75E, 0x3A1D0B);
         const auto picture = rt::make<rt::Picture>(drawn->texture()->bitmapData(), true);
         drawn->detach();
         picture->setKey("~1f");
         picture->setPosition(20, 20);
         win->addChild(picture);
         layout::knowLettering("~1f\t40\t24\t等级\t#ffd75e\n");
       },
       {"low contrast at BaseWin(probe):~1f"}},
      {"a pale caption of the skin's lettering on dark wood",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0x4A2E18);
         addCaption(win, 0xFFD75E, 0x3A1D0B);
       },
       {}},
      // A caption that a button, a tab or a ribbon draws into its picture reads by its fill on the face around it.
      {"a pale caption drawn into a button of pale face",
       [](auto&, auto& win) { addDrawnCaption(win, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B); },
       {"low contrast at BaseWin(probe):button"}},
      {"a pale caption in a dark outline drawn into a button of gold face, which the outline draws on it",
       [](auto&, auto& win) { addDrawnCaption(win, 0xE39A26, 0xFFF3D0, 0x4D3410); },
       {}},
      {"a pale caption drawn into a button of dark red face",
       [](auto&, auto& win) { addDrawnCaption(win, 0x7A2418, 0xFFF3D0, 0x3A1D0B); },
       {}},
      // Caught partway through a fade, a caption reads where the fade ends: faint where it leaves the button faint,
      // nowhere where it takes the button out.
      {"a pale caption drawn into a button of dark red face, caught partway through a fade that leaves it faint",
       [](auto&, auto& win) {
         rt::tween(addDrawnCaption(win, 0x7A2418, 0xFFF3D0, 0x3A1D0B), rt::Seconds(1), {.alpha = 0.2});
       },
       {"low contrast at BaseWin(probe):button"}},
      {"a pale caption drawn into a button of dark red face, caught partway through a fade that takes it out",
       [](auto&, auto& win) {
         rt::tween(addDrawnCaption(win, 0x7A2418, 0xFFF3D0, 0x3A1D0B), rt::Seconds(1), {.alpha = 0});
       },
       {}},
      // A picture stretched in nine parts is listed by its source's size, and its caption reads where it draws.
      {"a pale caption drawn into a button of pale face stretched in nine parts",
       [](auto&, auto& win) { addNinePartCaption<ScaleBitmap>(win, 0xE8D2A2); },
       {"low contrast at BaseWin(probe):button"}},
      {"a pale caption drawn into a button of pale face whose nine parts are redrawn at its size",
       [](auto&, auto& win) { addNinePartCaption<DelScaleBitmap>(win, 0xE8D2A2); },
       {"low contrast at BaseWin(probe):button"}},
      {"a pale caption drawn into a button of dark red face stretched in nine parts",
       [](auto&, auto& win) { addNinePartCaption<ScaleBitmap>(win, 0x7A2418); },
       {}},
      // Two layouts' buttons may share a key and a size and draw their captions in one fill: the one drawn is read by
      // its own outline, not by the other's that the table lists first.
      {"a pale caption in a dark outline drawn into a gold button that shares its key with a green one",
       [](auto&, auto& win) {
         addDrawnCaption(win, 0xE39A26, 0xFFF3D0, 0x4D3410);
         layout::knowLettering(
             "button\t80\t40\t确定\t#fff3d0\t10\t8\t60\t26\t#fff3d0\t#1a3513\n"
             "button\t80\t40\t出航\t#fff3d0\t10\t8\t60\t26\t#fff3d0\t#4d3410\n");
       },
       {}},
      // At a quarter of its size the outline is less than a pixel wide, which blends into the strokes and draws no
      // shape.
      {"a pale caption in a dark outline drawn into a button of gold face, shown at a quarter of its size",
       [](auto&, auto& win) { addDrawnCaption(win, 0xE39A26, 0xFFF3D0, 0x4D3410)->setScale(0.25); },
       {"low contrast at BaseWin(probe):button"}},
      // A caption that its view cuts reads by what of it shows; one that shows little is not read.
      {"a pale caption drawn into a button of pale face whose view cuts off the foot of its letters",
       [](auto&, auto& win) {
         const auto column = rt::make<Graph>();
         column->setScrollRect(rt::Rect{0, 0, 200, 44});
         win->addChild(column);
         addDrawnCaption(column, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B);
       },
       {"low contrast at BaseWin(probe):?.button"}},
      {"a pale caption drawn into a button of pale face whose view shows only the top of its letters",
       [](auto&, auto& win) {
         const auto column = rt::make<Graph>();
         column->setScrollRect(rt::Rect{0, 0, 200, 40});
         win->addChild(column);
         addDrawnCaption(column, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B);
       },
       {}},
      {"a pale caption drawn into a button of pale face while a blur brings it in",
       [](auto&, auto& win) {
         addDrawnCaption(win, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B)->setFilters({rt::BlurFilter{.blurX = 12, .blurY = 0}});
       },
       {}},
      // A plate's glass as dark as the outline is the ground of its caption, not a part of the outline.
      {"a pale caption on a plate of dark glass with a clear rim, on a pale floor",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0xF4ECD4);
         const auto plate =
             addLetteredPicture(win, "plate", {80, 40}, 0xFF1B1410, {20, 12, 40, 18}, 0xFFF3D0, 0x3A1D0B);
         plate->texture()->bitmapData()->fillRect({0, 0, 80, 1}, 0);
         plate->texture()->bitmapData()->fillRect({0, 39, 80, 1}, 0);
         layout::knowLettering("plate\t80\t40\t组合\t#fff3d0\t0\t0\t80\t40\t#fff3d0\t#3a1d0b\n");
       },
       {}},
      // A dark plate under a caption is its ground, though it ends just above and below the letters and reaches
      // past them only at their sides, as a medal's caption plate does; a thin outline is no plate.
      {"a medal's pale caption on a dark plate of its own, over a pale floor",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0xF4ECD4);
         addMedalOnPlate(win, 0xFF3A1D0B);
       },
       {}},
      {"a medal's pale caption on a see-through dark plate of its own, over a pale floor",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0xF4ECD4);
         addMedalOnPlate(win, 0xBF2A1508);
       },
       {}},
      // A plate under a part of the letters carries that part only: the rest reads on what lies beside it.
      {"a medal's pale caption half on a dark plate of its own, over a pale floor",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0xF4ECD4);
         addMedalOnPlate(win, 0xFF3A1D0B, 40);
       },
       {"low contrast at BaseWin(probe):medal"}},
      // A button's dark rim is no plate for the letters in its middle, which read on its face.
      {"a pale caption drawn into a button of pale face within a dark rim",
       [](auto&, auto& win) { addRimmedButton(win, 40, 0xE8D2A2); },
       {"low contrast at BaseWin(probe):rimmed"}},
      // On the skin's small buttons the rim comes within a few pixels of the letters, which still lie on the face.
      {"a pale caption drawn into a button 24 high of pale face within a dark rim",
       [](auto&, auto& win) { addRimmedButton(win, 24, 0xE8D2A2); },
       {"low contrast at BaseWin(probe):rimmed"}},
      {"a pale caption drawn into a button 25 high of pale face within a dark rim",
       [](auto&, auto& win) { addRimmedButton(win, 25, 0xE8D2A2); },
       {"low contrast at BaseWin(probe):rimmed"}},
      {"a pale caption drawn into a button 26 high of pale face within a dark rim",
       [](auto&, auto& win) { addRimmedButton(win, 26, 0xE8D2A2); },
       {"low contrast at BaseWin(probe):rimmed"}},
      {"a pale caption drawn into a button 24 high of dark red face within a dark rim",
       [](auto&, auto& win) { addRimmedButton(win, 24, 0x7A2418); },
       {}},
      // Where the rim takes nearly all of the ring beside the letters, they still read on the strip of face between.
      {"a pale caption drawn into a button 22 high of pale face, 2 inside its dark rim all round",
       [](auto&, auto& win) { addRimmedButton(win, 22, 0xE8D2A2, 2); },
       {"low contrast at BaseWin(probe):rimmed"}},
      {"a pale caption drawn into a button 22 high of dark red face, 2 inside its dark rim all round",
       [](auto&, auto& win) { addRimmedButton(win, 22, 0x7A2418, 2); },
       {}},
      {"a medal's pale caption half on a dark plate of its own, over dark wood",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0x4A2E18);
         addMedalOnPlate(win, 0xFF3A1D0B, 40);
       },
       {}},
      // A caption on its picture's clear ground reads on what the screen shows beside its letters.
      {"a medal's pale caption on its clear ground over a pale floor",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0xF4ECD4);
         addMedal(win);
       },
       {"low contrast at BaseWin(probe):medal"}},
      {"a medal's pale caption on its clear ground over dark wood",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0x4A2E18);
         addMedal(win);
       },
       {}},
      {"a tall medal in a column whose view shows its disc and hides its caption",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0x4A2E18);
         const auto column = rt::make<Graph>();
         column->setScrollRect(rt::Rect{0, 0, 200, 70});
         win->addChild(column);
         addLetteredPicture(column, "tall", {80, 80}, 0, {20, 60, 40, 18}, 0xFFF3D0, 0x3A1D0B);
         layout::knowLettering("tall\t80\t80\t任务\t#fff3d0\t10\t56\t60\t24\t#fff3d0\t#3a1d0b\n");
       },
       {}},
      // The box of a picture of lettering reaches past its letters; they read on what lies beside them.
      {"a white caption of the skin's lettering on a light cap that covers less than half of its box",
       [](auto&, auto& win) {
         makeBlock(win, {0, 0, 400, 300}, 0x4A2E18);
         makeBlock(win, {16, 16, 54, 32}, 0xF2E4C0);
         addLetteredPicture(win, "joined", {80, 40}, 0, {4, 4, 36, 18}, 0xFFFFFF, 0x3A1D0B);
         layout::knowLettering("joined\t80\t40\t已入队\t#ffffff\n");
       },
       {"low contrast at BaseWin(probe):joined"}},
      {"a list that shows part of a row",
       [](auto& test, auto& win) { test.addList(win, 100); },
       {"row cut at BaseWin(probe):rows"}},
      {"a list that shows a sliver of a row under the last",
       [](auto& test, auto& win) { test.addList(win, 90); },
       {"row cut at BaseWin(probe):rows"}},
      {"a list of whole rows", [](auto& test, auto& win) { test.addList(win, 120); }, {}},
      {"a list of overlapping rows whose next row's edge lies over the last whole one",
       [](auto& test, auto& win) { test.addOverlappingList(win, 3 * 37 + 3); },
       {}},
      {"a list of overlapping rows that shows a sliver of one under the last",
       [](auto& test, auto& win) { test.addOverlappingList(win, 3 * 37 + 10); },
       {"row cut at BaseWin(probe):rows"}},
      {"a list of whole rows that the player has scrolled part of a row along",
       [](auto& test, auto& win) {
         const auto list = test.addList(win, 120);
         list->moveToPercentage(25, 120);
         list->setUpdateScrollValue(25);
       },
       {}},
      {"a list scrolled part of a row along whose rows run past its side",
       [](auto& test, auto& win) {
         const auto list = rt::make<ListPanel>(rt::make<Image>(plainTexture(200, 40)),
                                               ListPanelOptions{.w = 150, .h = 120, .ygap = 0});
         list->setName("rows");
         win->addChild(list);
         list->setData(std::vector<int>{1, 2, 3, 4, 5, 6});
         test.frames(3);
         list->moveToPercentage(25, 120);
         list->setUpdateScrollValue(25);
       },
       {"row cut at BaseWin(probe):rows"}},
      {"a list of whole rows on its way to the next page",
       [](auto& test, auto& win) {
         test.addList(win, 120)->upPage();
         test.frames(1);
       },
       {}},
      {"ink under the band of passing notes",
       [](auto& test, auto& win) {
         addText(win, "name", "海风号", {312, 110, 80, 26});
         const std::string note = "获得: 沙银: 3000，获得: 沙银: 3000，获得: 沙银: 3000";
         TextBoxWnd2::instance()->displayText({note, note, note, note, note});
         test.frames(3);
       },
       {}},
      {"a list of whole rows whose folded parts reach past the view",
       [](auto& test, auto& win) { test.addList(win, 120, true); },
       {}},
      {"a list of folded rows that shows part of one",
       [](auto& test, auto& win) { test.addList(win, 100, true); },
       {"row cut at BaseWin(probe):rows"}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto win = openWindow(screen->popCon);
    tried.build(*this, win);
    EXPECT_EQ(found(), tried.found);
    win->detach();
  }
}

TEST_F(LayoutCheck, JudgesAWindowWhereItStandsOnceAFightsScreenShakeHasStopped) {
  const struct {
    const char* what;
    double windowY;
    std::vector<std::string> found;
  } cases[] = {
      {"a window whose title the shake lifts past the screen's top", 0, {}},
      {"a window whose title stands above the screen however the screen shakes",
       -40,
       {"off the screen at BaseWin(probe)"}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto win = openWindow(screen->popCon);
    addText(win, "title", "海风号", {150, 4, 100, 30});
    win->setY(tried.windowY);
    root->setY(-39);
    EXPECT_EQ(found(), tried.found);
    root->setY(0);
    win->detach();
  }
}

TEST_F(LayoutCheck, JudgesAPictureAtTheScreensEdgeByThePixelsThatItShows) {
  // A figure drawn with a clear margin of 40 pixels at its left, beside a window that stands at the screen's edge.
  std::vector<std::uint32_t> pixels(200 * 100, 0);
  for (int y = 0; y < 100; ++y) {
    for (int x = 40; x < 200; ++x) pixels[std::size_t(y * 200 + x)] = 0xFF8B1A1A;
  }
  const auto figure = rt::make<rt::Picture>(rt::make<rt::Bitmap>(200, 100, std::move(pixels)));
  const struct {
    const char* what;
    double x;
    bool offScreen;
  } cases[] = {
      {"a figure whose clear margin alone runs past the screen's left edge", -30, false},
      {"a figure whose pixels run past the screen's left edge", -60, true},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto win = openWindow(screen->popCon);
    win->setPosition(0, 100);
    win->addChild(figure);
    figure->setPosition(tried.x, 100);
    EXPECT_EQ(std::ranges::count(found(), std::string("off the screen at BaseWin(probe)")), tried.offScreen ? 1 : 0);
    win->detach();
  }
  // A chart laid over the whole screen, its routes drawn with clear margins and running past both side edges, is the
  // window's backdrop, not a piece that runs off.
  const double w = rt::stage()->stageWidth(), h = rt::stage()->stageHeight();
  const int cw = int(w) + 300, ch = int(h) + 20;
  std::vector<std::uint32_t> routes(std::size_t(cw * ch), 0);
  for (int y = 70; y < ch - 40; ++y) {
    for (int x = 40; x < cw - 40; ++x) routes[std::size_t(y * cw + x)] = 0xFF2C4470;
  }
  const auto chart = rt::make<rt::Picture>(rt::make<rt::Bitmap>(cw, ch, std::move(routes)));
  chart->setPosition(-150, -10);
  const auto win = openWindow(screen->popCon);
  win->setPosition(0, 0);
  win->addChild(chart);
  EXPECT_EQ(std::ranges::count(found(), std::string("off the screen at BaseWin(probe)")), 0);
  win->detach();
}

TEST_F(LayoutCheck, JudgesTheStartUpsPanelsThatAnArtLibraryDrawsAsWindows) {
  rt::make<rt::ArtLibrary>(rt::ArtFile{rt::Xml::parse(R"(<library><clip name="Sync">
      <box w="300" h="80" color="0x312923"/>
      <text name="infoTxt" x="20" y="20" w="200" h="24" size="16" color="0x554B3D" value="正在同步 3/12"/>
    </clip></library>)"),
                                       {}})
      ->install();
  const auto panel = rt::ArtLibrary::makeInstalled("Sync");
  panel->setPosition(400, 300);
  rt::stage()->addChild(panel);
  // The game's root shakes; the panel on the stage beside it stands where it is.
  root->setY(-39);
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at rt::ArtClip(infoTxt):infoTxt"));
  root->setY(0);
  panel->setY(600);
  EXPECT_THAT(found(), testing::UnorderedElementsAre("low contrast at rt::ArtClip(infoTxt):infoTxt",
                                                     "off the screen at rt::ArtClip(infoTxt)"));
  panel->detach();
}

TEST_F(LayoutCheck, FindsAWindowUnderALayerThatBelongsBeneathTheWindows) {
  using Layer = std::function<rt::Ref<Graph>(LayoutCheck&)>;
  const struct {
    const char* what;
    Layer window, over;
    std::vector<std::string> found;
  } cases[] = {
      {"the chat box over a base screen",
       [](auto& test) { return test.screen->basePopCon; },
       [](auto& test) { return test.screen->chatCon; },
       {"covered at BaseWin(probe) by the chat box"}},
      {"the main menu over a base screen",
       [](auto& test) { return test.screen->basePopCon; },
       [](auto& test) { return test.screen->mainMenuCon; },
       {"covered at BaseWin(probe) by the main menu"}},
      {"the broadcast bar, the topmost layer, over a window",
       [](auto& test) { return test.screen->popCon; },
       [](auto& test) { return test.broadcast; },
       {}},
      {"the broadcast bar over a base screen",
       [](auto& test) { return test.screen->basePopCon; },
       [](auto& test) { return test.broadcast; },
       {}},
      {"the chat box under a window",
       [](auto& test) { return test.screen->popCon; },
       [](auto& test) { return test.screen->chatCon; },
       {}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto win = openWindow(tried.window(*this));
    const auto plate = makeBlock(tried.over(*this), {0, 350, 300, 60});
    EXPECT_EQ(found(), tried.found);
    win->detach();
    plate->detach();
  }
}

TEST_F(LayoutCheck, FindsALayerBeneathTheWindowsOverAControlOfAScreenWithoutAFrame) {
  const struct {
    const char* what;
    rt::Rect plate;
    std::vector<std::string> found;
  } cases[] = {
      {"the chat box over a challenge button", {100, 340, 300, 60}, {"covered at BaseWin(probe) by the chat box"}},
      {"the chat box over a name", {300, 150, 200, 40}, {"covered at BaseWin(probe) by the chat box"}},
      {"the chat box beside both", {600, 340, 100, 60}, {}},
  };
  const auto win = openWindow(screen->basePopCon);
  win->getChildByName("backdrop")->setVisible(false);
  addText(win, "pyName", "海风号", {220, 40, 100, 30}, 0xFFFFFF);
  addButton(win, "threat", {20, 250});
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto plate = makeBlock(screen->chatCon, tried.plate);
    EXPECT_EQ(found(), tried.found);
    plate->detach();
  }
}

TEST_F(LayoutCheck, FindsAWindowUnderABroadcastBarThatTakesThePointer) {
  openWindow(screen->popCon);
  makeBlock(broadcast, {0, 350, 300, 60});
  broadcast->setMouseChildren(true);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the broadcast bar"));
  broadcast->setMouseChildren(false);
  broadcast->setMouseEnabled(true);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the broadcast bar"));
  broadcast->setMouseEnabled(false);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, ATextUnderALayerBeneathTheWindowsIsCoveredAndNotFaint) {
  const auto win = openWindow(screen->basePopCon);
  addText(win, "name", "海风号", {10, 250, 200, 30});
  makeBlock(screen->chatCon, {100, 340, 300, 60}, 0x2B2117)->setAlpha(0.85);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the chat box"));
}

TEST_F(LayoutCheck, FindsTheBroadcastBarOverWhatAWindowShowsToReadOrPress) {
  using Build = std::function<void(const rt::Ref<BaseWin>&)>;
  const struct {
    const char* what;
    Build build;
    std::vector<std::string> found;
  } cases[] = {
      {"over a text, which it does not make faint",
       [](auto& win) {
         addText(win, "name", "海风号", {10, 250, 200, 30});
       },
       {"covered at BaseWin(probe) by the broadcast bar"}},
      {"over a button",
       [](auto& win) {
         addButton(win, "close", {150, 250});
       },
       {"covered at BaseWin(probe) by the broadcast bar"}},
      {"over the window's bare parchment, clear of its text",
       [](auto& win) {
         addText(win, "name", "海风号", {10, 10, 200, 30});
       },
       {}},
      {"over a text of a window under another's shade",
       [this](auto& win) {
         addText(win, "name", "海风号", {10, 250, 200, 30});
         const auto dialog = openWindow(screen->popCon);
         dialog->setPosition(600, 100);
         dialog->setMode(true);
       },
       {}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto win = openWindow(screen->popCon);
    tried.build(win);
    const auto plate = makeBlock(broadcast, {100, 340, 300, 60}, 0x2B2117);
    plate->setAlpha(0.85);
    EXPECT_EQ(found(), tried.found);
    screen->popCon->removeChildren();
    plate->detach();
  }
}

TEST_F(LayoutCheck, FindsTheBroadcastBarOverTheMainScreensOwnBars) {
  // A bar of buttons of the main screen, with no frame of its own, as the main bar stands at the screen's foot: a
  // button, or a tile whose picture holds its caption and whose press the bar answers.
  const auto bar = rt::make<BaseWin>("bar");
  bar->init();
  screen->mainMenuCon->addChild(bar);
  const auto button = addButton(bar, "bag", {150, 360});
  const auto plate = makeBlock(broadcast, {100, 340, 300, 60}, 0x2B2117);
  plate->setAlpha(0.85);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(bar) by the broadcast bar"));
  button->detach();
  const auto tile = rt::make<StateImage>(TextureList{plainTexture(60, 60)});
  tile->setPosition(220, 350);
  bar->addChild(tile);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(bar) by the broadcast bar"));
  tile->setMouseEnabled(false);
  EXPECT_THAT(found(), testing::IsEmpty());
  tile->setMouseEnabled(true);
  // Under a window's modal shade the bar is out of the player's attention.
  openWindow(screen->popCon)->setMode(true);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FindsThePowerShowOverWhatTheWindowsAndTheMainScreensBarsShowToReadOrPress) {
  // The ribbon of a rise of the fight power plays on the stage itself, over a window's title as over the bar of the
  // main screen beneath it, and takes no input.
  const auto win = openWindow(screen->popCon);
  const auto title = addText(win, "title", "强化", {10, 10, 200, 30});
  const auto show = rt::make<PowerMCHelp>(1000);
  rt::stage()->addChild(show);
  const auto plate = makeBlock(show, {80, 100, 300, 60}, 0xB8862B);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the power show"));
  // A ribbon that bursts in from a frame the size of its rest, held there by faint specks at its corners, lies over
  // only what its middle draws over.
  plate->detach();
  std::vector<std::uint32_t> pixels(300 * 60, 0);
  pixels.front() = pixels.back() = 0x05FFFFFF;
  for (int y = 10; y < 50; ++y) {
    for (int x = 120; x < 300; ++x) pixels[size_t(y * 300 + x)] = 0xFFB8862B;
  }
  const auto burst = rt::make<Image>(Texture::fromBitmapData(rt::make<rt::Bitmap>(300, 60, std::move(pixels))));
  burst->setPosition(80, 100);
  show->addChild(burst);
  EXPECT_THAT(found(), testing::IsEmpty()) << "its clear part over the title";
  burst->setX(0);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the power show")) << "its middle";
  title->setY(200);
  EXPECT_THAT(found(), testing::IsEmpty()) << "over the window's bare parchment";
  const auto bar = rt::make<BaseWin>("bar");
  bar->init();
  screen->mainMenuCon->addChild(bar);
  addButton(bar, "head", {100, 110});
  win->detach();
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(bar) by the power show"));
  // A window that opens over the bar hides its button, as a stage's result hides the head's: the player sees only
  // the window's parchment under the ribbon.
  openWindow(screen->popCon);
  EXPECT_THAT(found(), testing::IsEmpty()) << "over the bar under a window";
  show->detach();
}

TEST_F(LayoutCheck, FindsALayerBeneathTheWindowsBrightAboveAModalShade) {
  const auto win = openWindow(screen->basePopCon);
  win->setMode(true);
  // Clear of the window's frame, at the screen's right edge.
  makeBlock(screen->taskTracerLayer, {900, 450, 100, 60});
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the task tracer layer"));
  win->setMode(false);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FindsTheChainTrackerBrightAboveAModalShade) {
  const auto win = openWindow(screen->popCon);
  win->setMode(true);
  // The card at the screen's right edge, clear of the window's frame.
  const auto tracker = rt::make<BaseWin>("com.quorin.swc.PirateWays");
  tracker->init();
  makeBlock(tracker, {0, 0, 64, 54});
  tracker->setPosition(936, 200);
  const struct {
    const char* what;
    rt::Ref<Graph> layer;
    bool above;
    std::vector<std::string> found;
  } cases[] = {
      {"above the window", screen->popCon, true, {"covered at BaseWin(probe) by the chain tracker"}},
      {"beneath it, in the window's own layer", screen->popCon, false, {}},
      {"beneath it, in the base screens' layer", screen->basePopCon, false, {}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    tried.above ? tried.layer->addChild(tracker) : tried.layer->addChildAt(tracker, 0);
    EXPECT_EQ(found(), tried.found);
    tracker->detach();
  }
}

TEST_F(LayoutCheck, FindsTheMainScreensButtonsShowingThroughASeeThroughFrame) {
  // A light button of the main bar at the screen's foot, under the lower edge of a window's frame.
  const auto bar = rt::make<BaseWin>("bar");
  bar->init();
  screen->mainMenuCon->addChild(bar);
  const auto light = Texture::fromBitmapData(rt::make<rt::Bitmap>(60, 30, false, 0xFFFFF3D0));
  rt::make<Button>(TextureList{light}, "", bar, 150, 380);
  const auto backdrop = openWindow(screen->popCon)->getChildByName("backdrop");
  const struct {
    const char* what;
    double alpha;
    std::vector<std::string> found;
  } cases[] = {
      {"a solid frame hides it", 1, {}},
      {"a plate of tinted glass lets it show", 0.72, {"covered at BaseWin(probe) by the main menu"}},
      {"a frame that lets a tenth through hides it to the eye", 0.9, {}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    backdrop->setAlpha(tried.alpha);
    EXPECT_EQ(found(), tried.found);
  }
}

TEST_F(LayoutCheck, LeavesTheSoftEdgeOfASolidFrameOverTheEdgeOfAMainScreensButton) {
  // A light button of the main bar, clear for its first three columns, whose fourth lies under a solid frame's
  // outermost column, which its antialiasing draws at half its strength.
  const auto bar = rt::make<BaseWin>("bar");
  bar->init();
  screen->mainMenuCon->addChild(bar);
  std::vector<std::uint32_t> button(60 * 30, 0xFFFFF3D0);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 3; ++x) button[size_t(y * 60 + x)] = 0;
  }
  rt::make<Button>(TextureList{Texture::fromBitmapData(rt::make<rt::Bitmap>(60, 30, std::move(button)))}, "", bar, 496,
                   200);
  const auto win = openWindow(screen->popCon);
  win->getChildByName("backdrop")->setVisible(false);
  std::vector<std::uint32_t> face(400 * 300, 0xFF000000 | kParchment);
  for (int y = 0; y < 300; ++y) face[size_t(y * 400 + 399)] = 0x80000000 | kParchment;
  win->addChild(rt::make<Image>(Texture::fromBitmapData(rt::make<rt::Bitmap>(400, 300, std::move(face)))));
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FindsAWindowUnderTheChainTrackerOfTheMainScreen) {
  openWindow(screen->popCon);
  const auto tracker = rt::make<BaseWin>("com.quorin.swc.PirateWays");
  tracker->init();
  makeBlock(tracker, {0, 0, 120, 80});
  tracker->setPosition(440, 200);
  screen->popCon->addChild(tracker);
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the chain tracker"));
  screen->popCon->addChildAt(tracker, 0);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, ATextUnderATipOverItsWindowIsNotFaint) {
  const auto win = openWindow(screen->popCon);
  addText(win, "name", "海风号", {10, 250, 200, 30});
  makeBlock(root, {100, 340, 300, 60}, 0x2B2117)->setAlpha(0.85);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, ATextUnderTheShadeOfALayerBeneathTheWindowsIsCoveredAndNotFaint) {
  // The touch chat's full view draws its shade behind its tabs and lines, over a base screen beneath it.
  const auto win = openWindow(screen->basePopCon);
  addText(win, "page", "1/2", {150, 250, 60, 30});
  const auto chat = rt::make<Graph>();
  screen->taskTracerLayer->addChild(chat);
  chat->graphics().beginFill(0x000000, 0.75);
  chat->graphics().drawRect(0, 120, 1250, 400);
  chat->graphics().endFill();
  makeBlock(chat, {0, 130, 100, 30})->setName("tab");
  EXPECT_THAT(found(), testing::ElementsAre("covered at BaseWin(probe) by the task tracer layer"));
}

TEST_F(LayoutCheck, ATextUnderATipThatDrawsItsPlateBeneathItsLinesIsNotFaint) {
  const auto win = openWindow(screen->popCon);
  addText(win, "name", "海风号", {10, 250, 200, 30});
  const auto tip = rt::make<Graph>();
  root->addChild(tip);
  tip->graphics().beginFill(0x2B2117, 0.85);
  tip->graphics().drawRect(100, 340, 300, 80);
  tip->graphics().endFill();
  addText(tip, "line", "124150沙银", {120, 396, 200, 20}, 0xFFFFFF);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, MeasuresTheDigitPicturesOfTheMainScreenEachByItsOwnInk) {
  makeBlock(screen->mainMenuCon, {900, 500, 200, 40}, kParchment);
  const auto row = rt::make<Graph>();
  row->setName("power");
  row->setPosition(910, 510);
  screen->mainMenuCon->addChild(row);
  std::vector<rt::Ref<StateImage>> digits;
  for (int place = 0; place < 3; ++place) {
    digits.push_back(rt::make<StateImage>(digitPictures(place == 1 ? 0xFFD84A : kInk)));
    digits.back()->setName("digit");
    digits.back()->setX(place * 12);
    row->addChild(digits.back());
  }
  // The middle one is pale, though the digits beside it, which overlap it, are dark.
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at the main menu:power.digit"));
  digits[1]->setTexture(digitPictures(kInk)[0]);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, MeasuresTheCaptionsOfTheMainScreenOnTheirPicturesClearGroundByWhatLiesBeside) {
  const auto floor = makeBlock(screen->taskTracerLayer, {880, 480, 200, 80}, 0xF4ECD4);
  addMedal(screen->taskTracerLayer)->setPosition(900, 500);
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at the task tracer layer:medal"));
  screen->taskTracerLayer->addChildAt(makeBlock(nullptr, {880, 480, 200, 80}, 0x2A1E14), 0);
  floor->detach();
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, LeavesTheCaptionsThatTheMainMenuFadesInItsSlotsToTheFade) {
  makeBlock(screen->mainMenuCon, {880, 480, 200, 80}, 0x4A2E18);
  const auto wheel = rt::make<Graph>(), slot = rt::make<Graph>();
  wheel->setName("mobileMainBtn");
  slot->setName("slot");
  screen->mainMenuCon->addChild(wheel);
  wheel->addChild(slot);
  addMedal(slot)->setPosition(900, 500);
  // Towards the ends of a bar that turns as a wheel the buttons fade, their captions with them.
  slot->setAlpha(0.3);
  EXPECT_THAT(found(), testing::IsEmpty());
  // Anything else of the menu that shows faint, as a guide's arrow fading in, is measured as it shows.
  screen->mainMenuCon->addChild(slot);
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at the main menu:slot.medal"));
  // Elsewhere the screen measures them as it shows them.
  screen->taskTracerLayer->addChild(slot);
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at the task tracer layer:slot.medal"));
}

TEST_F(LayoutCheck, MeasuresTheTextsOfTheMainScreenWhereNoWindowLiesOverThem) {
  makeBlock(screen->mainMenuCon, {900, 500, 200, 40}, kParchment);
  const auto label = addText(screen->mainMenuCon, "label", "任务", {910, 505, 80, 28}, 0xFFF3D0);
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at the main menu:label"));
  label->setTextColor(kInk);
  EXPECT_THAT(found(), testing::IsEmpty());
  // Under a window's modal shade it is dimmed on purpose.
  label->setTextColor(0xFFF3D0);
  openWindow(screen->popCon)->setMode(true);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, MeasuresTheNamesOverTheFiguresOnTheGround) {
  // The scene's ground: sand, a monster's name in its quality's green, and a leaf of the foreground over part of it.
  const auto ground = rt::make<Graph>();
  ASSERT_TRUE(screen->sceneMapWin()->gameScene);
  screen->sceneMapWin()->gameScene->addChild(ground);
  makeBlock(ground, {500, 400, 300, 100}, 0xEAD39D);
  const auto name = rt::make<TFImage>();
  name->tf()->setDefaultTextFormat({.size = 15, .color = 0x7CFF6B, .bold = true});
  name->tf()->setAutoSize(rt::AutoSize::Left);
  name->setText("紫墨乌贼");
  name->draw();
  name->setPosition(600, 440);
  ground->addChild(name);
  makeBlock(ground, {650, 430, 20, 40}, 0x3E9844);
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at the scene:紫墨乌贼"));
  // What the map lays over its ground, as a stage's go arrow, hides the name, which shows only faintly through the
  // arrow's soft edge.
  const auto arrow = makeBlock(screen->sceneMapWin(), {590, 435, 120, 30}, 0xF9C64E);
  arrow->setAlpha(0.9);
  EXPECT_THAT(found(), testing::IsEmpty());
  arrow->detach();
  // An outline that stands out from the sand carries the letters.
  name->tf()->setFilters({rt::GlowFilter{.color = 0x2A1508, .alpha = 1, .blurX = 3, .blurY = 3, .strength = 8}});
  name->draw();
  EXPECT_THAT(found(), testing::IsEmpty());
  // Under a window's modal shade, or a show that darkens the whole screen above the game, it is dimmed on purpose.
  name->tf()->setFilters({});
  name->draw();
  const auto show = makeBlock(root, {0, 0, 1250, 650}, 0x000000);
  show->setAlpha(0.7);
  EXPECT_THAT(found(), testing::IsEmpty());
  show->detach();
  openWindow(screen->popCon)->setMode(true);
  EXPECT_THAT(found(), testing::IsEmpty());
}

TEST_F(LayoutCheck, AnEmptyTextOfALowerLayerCoversNothing) {
  const auto win = openWindow(screen->basePopCon);
  addText(screen->mainMenuCon, "anchor", "", {150, 350, 10, 28});
  EXPECT_EQ(found(), std::vector<std::string>{});
  addText(screen->mainMenuCon, "label", "任务", {200, 350, 60, 28});
  EXPECT_EQ(found(), std::vector<std::string>{"covered at BaseWin(probe) by the main menu"});
}

TEST_F(LayoutCheck, WaitsForAWindowAndItsPanelsToStandStillButNotForTheLayersBeneath) {
  using Move = std::function<rt::Ref<rt::Node>(LayoutCheck&, const rt::Ref<BaseWin>&)>;
  const struct {
    const char* what;
    Move moved;
    bool atRest;
  } cases[] = {
      {"the window gliding in", [](auto&, auto& win) { return win; }, false},
      {"the layer that holds it fading", [](auto& test, auto&) { return test.screen->popCon; }, false},
      {"a panel of the window sliding",
       [](auto&, auto& win) {
         return makeBlock(win, {10, 10, 100, 100});
       },
       false},
      {"a panel of a window held inside the window fading",
       [](auto&, auto& win) {
         const auto inner = rt::make<BaseWin>("inner");
         inner->init();
         win->addChild(inner);
         return makeBlock(inner, {10, 10, 100, 100});
       },
       false},
      {"a glow deep in a panel pulsing",
       [](auto&, auto& win) {
         return makeBlock(makeBlock(makeBlock(win, {0, 0, 50, 50}), {0, 0, 50, 50}), {0, 0, 10, 10});
       },
       true},
      {"the broadcast bar scrolling its news",
       [](auto& test, auto&) {
         const auto bar = rt::make<BaseWin>("news");
         bar->init();
         test.broadcast->addChild(bar);
         return makeBlock(bar, {0, 0, 300, 40});
       },
       true},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto win = openWindow(screen->popCon);
    const auto moved = tried.moved(*this, win);
    rt::tween(moved, rt::Seconds(1), {.x = moved->x() + 50, .alpha = 0.5});
    frames(3);
    EXPECT_EQ(layout::windowsAtRest(), tried.atRest);
    layout::bringWindowsToRest();
    EXPECT_TRUE(layout::windowsAtRest());
    if (!tried.atRest) {
      EXPECT_NEAR(moved->alpha(), 0.5, 0.01) << "the fade ends where it was going";
    }
    advance(rt::Millis(1500));
    win->detach();
    broadcast->removeChildren();
  }
}

TEST_F(LayoutCheck, SeesAPlateThatFadesByCountingFramesAsPassingOverTheTextsBeneath) {
  // A page's old picture that a window fades a tenth on each frame, with no tween, over the names of the new page.
  const auto win = openWindow(screen->popCon);
  addText(win, "name", "第一关", {10, 250, 200, 30});
  EXPECT_TRUE(layout::windowsAtRest());
  const auto oldPage = makeBlock(win, {0, 0, 400, 300}, kInk);
  win->on(rt::EnterFrame,
          {oldPage.get(), [page = oldPage.get()] { page->setAlpha(std::max(0.0, page->alpha() - 0.1)); }});
  frames(4);
  EXPECT_FALSE(layout::windowsAtRest());
  EXPECT_THAT(found(), testing::IsEmpty()) << "the names are read once the old page has gone";
  frames(10);
  EXPECT_TRUE(layout::windowsAtRest());
  makeBlock(win, {0, 0, 400, 300}, kInk)->setAlpha(0.6);
  frames(2);
  EXPECT_TRUE(layout::windowsAtRest()) << "a plate that stands part faded is no fade";
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at BaseWin(probe):name"));
}

TEST_F(LayoutCheck, LeavesADisabledTabsCaptionToItsGreyedFaceButReadsItOnItsPickedOrUpFace) {
  // A tab that a press disables once it is picked shows its picked face again, and one that code unselects after
  // disabling it its up face: its caption is read there, as the player reads it, while on the disabled face it reads
  // as out of use.
  const auto win = openWindow(screen->popCon);
  const auto face = [](std::uint32_t color) {
    return Texture::fromBitmapData(rt::make<rt::Bitmap>(120, 40, false, 0xFF000000 | color));
  };
  const auto tab = rt::make<ToggleButton>(TextureList{face(kParchment), face(kParchment), face(0xB8B4AC)});
  tab->setStateList({"0", "0", "1", "1", "2"});
  tab->setName("tab");
  tab->setTextFormat({.size = 14, .color = 0xE8D7AE});
  tab->setText("互动");
  win->addChild(tab);
  tab->setDisabled(true);
  EXPECT_THAT(found(), testing::IsEmpty()) << "the disabled face";
  tab->unselect();
  EXPECT_THAT(found(), testing::ElementsAre(testing::StartsWith("low contrast at BaseWin(probe):tab"))) << "up";
  tab->select();
  EXPECT_THAT(found(), testing::ElementsAre(testing::StartsWith("low contrast at BaseWin(probe):tab"))) << "picked";
}

TEST_F(LayoutCheck, ReadsADisabledButtonsCaptionWhereItsFaceIsNotGreyed) {
  // A claim button disabled once its reward is taken says so in its caption, as "已领取": the player reads it in the
  // caption's own colour on the greyed face, and a caption drawn into the face on the up face that a button with no
  // greyed face of its own keeps.
  const auto face = [](std::uint32_t color) {
    return Texture::fromBitmapData(rt::make<rt::Bitmap>(80, 40, false, 0xFF000000 | color));
  };
  // A button whose over and pressed faces light its up face's edge, and whose disabled state names one of them.
  const auto lit = [](const rt::Ref<BaseWin>& win, const std::string& disabledFace) {
    const auto drawn = addDrawnCaption(win, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B);
    win->removeChild(drawn);
    const auto litAt = [&](int x) {
      const auto bitmap = drawn->texture()->bitmapData()->clone();
      bitmap->fillRect({double(x), 0, 2, 40}, 0xFFFFF8E0);
      return Texture::fromBitmapData(bitmap);
    };
    const auto claim = rt::make<Button>(TextureList{drawn->texture(), litAt(0), litAt(78)}, "", win, 20, 20);
    claim->setStateList({"0", "1", "2", disabledFace});
    claim->setKey("button");
    return claim;
  };
  const struct {
    const char* what;
    std::function<rt::Ref<Button>(const rt::Ref<BaseWin>&)> make;
  } cases[] = {
      {"its own caption, pale on the greyed face",
       [&](const rt::Ref<BaseWin>& win) {
         const auto claim = rt::make<Button>(
             TextureList{face(0x5A2A0C), face(0x6A3A1C), face(0x4A1A00), face(0xB0B0B0)}, "已领取", win, 20, 20);
         claim->setStateList({"0", "1", "2", "3"});
         claim->setTextFormat(rt::TextFormat{.size = 14, .color = 0xE8D7AE});
         return claim;
       }},
      {"a pale caption drawn into the up face that it keeps",
       [&](const rt::Ref<BaseWin>& win) {
         const auto drawn = addDrawnCaption(win, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B);
         win->removeChild(drawn);
         const auto claim =
             rt::make<Button>(TextureList{drawn->texture(), drawn->texture(), drawn->texture()}, "", win, 20, 20);
         claim->setStateList({"0", "1", "2"});
         claim->setKey("button");
         return claim;
       }},
      // A greyed face is told by what the button draws, not by where its state list points.
      {"a pale caption drawn into the up face that its disabled state names again as a face of its own",
       [&](const rt::Ref<BaseWin>& win) {
         const auto drawn = addDrawnCaption(win, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B);
         win->removeChild(drawn);
         const auto again = Texture::fromBitmapData(drawn->texture()->bitmapData()->clone());
         const auto claim = rt::make<Button>(TextureList{drawn->texture(), drawn->texture(), drawn->texture(), again},
                                             "", win, 20, 20);
         claim->setStateList({"0", "1", "2", "3"});
         claim->setKey("button");
         return claim;
       }},
      // The face that another state shows is no greyed face, though it draws otherwise than the up face.
      {"a pale caption drawn into the over face that its disabled state names",
       [&](const rt::Ref<BaseWin>& win) { return lit(win, "1"); }},
      {"a pale caption drawn into the pressed face that its disabled state names",
       [&](const rt::Ref<BaseWin>& win) { return lit(win, "2"); }},
      {"a pale caption drawn into the up face that it keeps where its disabled state names a face that it lacks",
       [&](const rt::Ref<BaseWin>& win) {
         const auto drawn = addDrawnCaption(win, 0xE8D2A2, 0xFFF3D0, 0x3A1D0B);
         win->removeChild(drawn);
         const auto claim =
             rt::make<Button>(TextureList{drawn->texture(), drawn->texture(), drawn->texture()}, "", win, 20, 20);
         claim->setStateList({"0", "1", "2", "3"});
         claim->setKey("button");
         return claim;
       }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    const auto win = openWindow(screen->popCon);
    const auto claim = row.make(win);
    claim->setName("claim");
    claim->setDisabled(true);
    frames(1);
    EXPECT_THAT(found(), testing::ElementsAre(testing::StartsWith("low contrast at BaseWin(probe):claim")));
    win->parent()->removeChild(win);
  }
}

TEST_F(LayoutCheck, ReadsATextDrawnOverAPlateThatSlidesByCountingFrames) {
  // A plate that a window slides a pixel on each frame, with no tween, and a name drawn over it: the player reads the
  // name on the plate as it goes, so it is measured while the plate moves.
  const auto win = openWindow(screen->popCon);
  const auto plate = makeBlock(win, {0, 0, 400, 300}, kInk);
  addText(win, "name", "第一关", {10, 250, 200, 30});
  EXPECT_TRUE(layout::windowsAtRest());
  win->on(rt::EnterFrame, {plate.get(), [slid = plate.get()] { slid->setX(slid->x() + 1); }});
  frames(3);
  EXPECT_FALSE(layout::windowsAtRest());
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at BaseWin(probe):name"));
}

TEST_F(LayoutCheck, ReadsATextThatFadesWithItsPageByCountingFramesOnceThePageStands) {
  // A page of dark wood that a window fades out a step on each frame, with no tween, and a pale name on it that fades
  // with it: the player sees both in passing, and the name is read where the page stands faint.
  const auto win = openWindow(screen->popCon);
  const auto page = rt::make<Graph>();
  page->setName("page");
  win->addChild(page);
  makeBlock(page, {0, 0, 400, 300}, 0x2A1A0C);
  addText(page, "name", "第一关", {10, 250, 200, 30}, 0xF0E0C0);
  EXPECT_THAT(found(), testing::IsEmpty()) << "the page shown whole";
  page->setAlpha(0.45);
  win->on(rt::EnterFrame, {page.get(), [faded = page.get()] {
                             if (faded->alpha() > 0.41) faded->setAlpha(faded->alpha() - 0.01);
                           }});
  frames(2);
  EXPECT_FALSE(layout::windowsAtRest());
  EXPECT_THAT(found(), testing::IsEmpty()) << "the page fading";
  frames(6);
  EXPECT_TRUE(layout::windowsAtRest());
  EXPECT_THAT(found(), testing::ElementsAre("low contrast at BaseWin(probe):page.name")) << "the page standing faint";
}

TEST_F(LayoutCheck, FailsTheTestOnAFindingThatNoListHolds) {
  const auto win = openWindow(screen->popCon);
  addText(win, "name", "海风号的船长在港口", {10, 10, 60, 30});
  EXPECT_NONFATAL_FAILURE(layout::check(), R"({"text cut", "BaseWin(probe):name"},)");
  // A finding told once is not told again.
  std::vector<Finding> reported;
  EXPECT_NONFATAL_FAILURE(layout::check(reported), "text cut");
  layout::check(reported);
  EXPECT_EQ(reported.size(), 1U);
}

TEST_F(LayoutCheck, LeavesTheTextsUnderAShownTipAlone) {
  const auto win = openWindow(screen->popCon);
  addText(win, "page", "1/1", {10, 10, 60, 24});
  // A dark tip, a little translucent, that the pointer brought up over the page text.
  const auto tip = makeBlock(screen->tipCon, {90, 90, 200, 100}, 0x271E18);
  tip->setAlpha(0.95);
  EXPECT_EQ(found(), std::vector<std::string>{});
  tip->setVisible(false);
  EXPECT_EQ(found(), std::vector<std::string>{});
  // The same plate as a piece of the window is judged.
  tip->detach();
  makeBlock(win, {0, 0, 200, 100}, 0x271E18)->setAlpha(0.95);
  EXPECT_EQ(found(), std::vector<std::string>{"low contrast at BaseWin(probe):page"});
  win->detach();
}

TEST_F(LayoutCheck, TellsWhatAPanelHidesByWhatItDrawsNotByItsBounds) {
  // A panel of two blocks 100 apart, and a rim of 10 around a clear middle, at 20, 20 in the window; the parts asked
  // about are on the stage.
  const auto win = openWindow(screen->popCon);
  const auto panel = rt::make<Graph>();
  panel->setPosition(20, 20);
  win->addChild(panel);
  makeBlock(panel, {0, 0, 60, 60}, 0x2A1E14);
  makeBlock(panel, {160, 0, 60, 60}, 0x2A1E14);
  std::vector<std::uint32_t> pixels(100 * 100, 0xFF3A1D0B);
  for (int y = 10; y < 90; ++y) {
    for (int x = 10; x < 90; ++x) pixels[size_t(y * 100 + x)] = 0;
  }
  const auto rim = rt::make<Image>(Texture::fromBitmapData(rt::make<rt::Bitmap>(100, 100, std::move(pixels))));
  rim->setPosition(0, 100);
  panel->addChild(rim);
  frames(1);
  const struct {
    const char* what;
    rt::Rect part;
    bool hidden;
  } cases[] = {
      {"on a block", {130, 130, 30, 30}, true},
      {"between the blocks, inside the panel's bounds", {190, 130, 60, 30}, false},
      {"half on a block and half beside it", {160, 130, 40, 30}, false},
      {"on the rim's solid side", {120, 230, 8, 60}, true},
      {"in the rim's clear middle", {150, 250, 40, 40}, false},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    EXPECT_EQ(layout::hidesByWhatItDraws(panel, tried.part), tried.hidden);
  }
}

TEST_F(LayoutCheck, MeasuresContrastAsTheRatioOfLightness) {
  EXPECT_NEAR(layout::contrast(0xFFFFFF, 0x000000), 21, 0.01);
  EXPECT_NEAR(layout::contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_NEAR(layout::contrast(0x123456, 0x123456), 1, 0.001);
}

TEST_F(LayoutCheck, MeasuresTheLinesOfTheBandOfFloatingTextsAsTheBandHolds) {
  const std::string ink = "<font color='#3a2410'>强化成功了</font>", large = "<font size='24'>强化成功了</font>";
  const std::string gains = "<font color='#C77DFF'>怒涛杰克</font> 战斗力<font color='#12F019'>+24</font>";
  const struct {
    const char* what;
    std::uint32_t scene;
    std::vector<std::string> lines;
    int frames;
    std::vector<std::string> found;
    bool bare = false;
  } cases[] = {
      {"gold lines on parchment, on the band's plate", kParchment, {"添加成功", "强化成功了"}, 20, {}},
      {"the same lines while they blur in", kParchment, {"添加成功", "强化成功了"}, 2, {}},
      {"the same lines as they fade out", kParchment, {"添加成功", "强化成功了"}, 70, {}},
      {"a partner's gain over a window of white", 0xF2F2F2, {gains, "强化成功了"}, 20, {}},
      {"gold lines on parchment, ringed by their outline alone",
       kParchment,
       {"添加成功", "强化成功了"},
       20,
       {"low contrast at the floating texts:\"添加成功\"", "low contrast at the floating texts:\"强化成功了\""},
       true},
      {"a dark line on a dark scene", 0x2B2117, {ink}, 20, {"low contrast at the floating texts:\"强化成功了\""}},
      {"the same line while it fades out", 0x2B2117, {ink}, 60, {"low contrast at the floating texts:\"强化成功了\""}},
      {"a line in letters taller than the band's own above another, on a pitch of their height",
       kParchment,
       {large, "添加成功"},
       20,
       {}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    const auto scene = makeBlock(root, {0, 0, 1250, 650}, tried.scene);
    TextBoxWnd2::instance()->displayText(tried.lines);
    TextBoxWnd2::instance()->getChildByName("plate")->setVisible(!tried.bare);
    frames(tried.frames);
    EXPECT_EQ(found(), tried.found);
    TextBoxWnd2::instance()->getChildByName("plate")->setVisible(true);
    scene->detach();
  }
}

TEST_F(LayoutCheck, LeavesAFloatingTextUnderAPieceDrawnOverTheBandToWhatCoversIt) {
  makeBlock(root, {0, 0, 1250, 650}, 0x2B2117);
  TextBoxWnd2::instance()->displayText({"<font color='#3a2410'>强化成功了</font>"});
  frames(20);
  ASSERT_THAT(found(), testing::ElementsAre("low contrast at the floating texts:\"强化成功了\""));
  // A power's rise shows its plate on the stage above the band, over all but the top of the line's letters.
  const rt::Rect line = TextBoxWnd2::instance()->lineBoxes().at(0);
  makeBlock(rt::stage(), {line.x - 6, line.y + 6, line.width + 12, line.height}, 0x842A24);
  EXPECT_THAT(found(), testing::IsEmpty());
}

}  // namespace
}  // namespace kesra::test
