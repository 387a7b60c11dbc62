#include "support/layout/LayoutCheck.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/PushButton.h"
#include "engine/display/Scale3Image.h"
#include "engine/display/Scale9SimpleStateButton.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/ScrollBar.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/display/VScrollBar.h"
#include "engine/textures/Texture.h"
#include "res/animation/MovieClipLoader.h"
#include "res/loading/LoadingControlBar.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Figure.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "ui/custom/BaseWin.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/picture/TFImage.h"
#include "ui/show/PowerMCHelp.h"
#include "ui/story/StageArrow.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/ScreenClass.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test::layout {
namespace {

/// How far a piece may stray over its window's frame, and the least overlap that counts, in pixels.
constexpr double kFrameLeeway = 4;
constexpr double kLeastOverlap = 3;
constexpr double kLeastContrast = 3;
/// A caption in the skin's broad outline, which stands out from its fill and from the ground, reads down to this.
constexpr double kLeastOutlinedContrast = 1.4;
/// The least width on the screen, in pixels, of an outline that draws the letters' shape, counting the pixels of the
/// outline's own colour beside each pixel of the fill's edge: three quarters of a pixel of its own colour with its
/// antialiased rim make a line of a pixel or more, which the eye follows around the strokes, as the skin's smallest
/// buttons show it on the smallest screen. A thinner one blends into the strokes and the ground and draws no shape.
constexpr double kLeastOutlineWidth = 0.75;

/// A shown node, where it is seen: its box cut by the scroll rectangles and masks above it.
struct Seen {
  rt::Ref<rt::Node> node;
  rt::Rect box;
  /// Its box cut only by the scroll rectangles and masks of its own window, not by the screen's edges.
  rt::Rect reach;
  int order = 0;
  int window = -1;  ///< Index into Scene::windows; -1 outside every window.
};

struct Window {
  /// The window, or a panel of the start-up that an art library draws.
  rt::Ref<rt::Node> win;
  std::string id;
  int first = 0, last = 0;  ///< The orders of its nodes.
  rt::Rect frame;
  /// The pieces that the frame is made of: its largest and those that adjoin it.
  std::vector<rt::Ref<rt::Node>> framePieces;
  bool coverer = false;  ///< Lies in a layer that belongs under the windows.
  bool shaded = false;   ///< Lies under the modal shade of a window above it, out of the player's attention.
};

/// A layer of the screen's own beside the windows: one that its order puts beneath them, though it may be drawn above
/// some of them, or the broadcast bar, which it puts above them all.
struct Underlayer {
  rt::Ref<rt::Node> node;
  std::string_view name;
  bool overWindows = false;  ///< Shows over whatever window is open, taking no input, so covering one is no fault.
  /// A piece of the main screen that is built as a window: it belongs under the main screen's own layers too, such as
  /// the chat's full view and its private talk, as well as under the windows.
  bool piece = false;
};

struct Scene {
  std::vector<Seen> nodes;
  std::vector<Window> windows;
  std::vector<Underlayer> underlayers;
};

bool isShown(const rt::Node& node) { return node.visible() && node.alpha() > 0; }

/// Whether anything of the node shows: neither it nor anything that holds it is hidden or wholly faded, as a picture
/// held where a fade that takes it out ends is.
bool showsAtAll(const rt::Ref<rt::Node>& node) {
  for (rt::Ref<rt::Node> step = node; step; step = step->parent()) {
    if (!isShown(*step)) return false;
  }
  return true;
}

/// Whether the window lays a modal shade over the stage beneath it.
bool isModal(const Window& window) {
  const auto win = window.win.as<BaseWin>();
  return win && win->mode() && win->modeAlpha() > 0;
}

/// What draws as one piece: a picture, a text, a scaled frame, or a node without children.
bool isPiece(const rt::Node& node) {
  if (dynamic_cast<const ScaleBitmap*>(&node) || dynamic_cast<const Scale3Image*>(&node)) return true;
  const auto* container = dynamic_cast<const rt::Container*>(&node);
  return !container || container->children().empty();
}

/// A text field that holds nothing to read draws nothing, wherever it lies.
bool isBlankText(const rt::Node& node) {
  const auto* box = dynamic_cast<const rt::TextBox*>(&node);
  return box && box->text().find_first_not_of(" \n\t") == std::string::npos;
}

std::string windowId(const BaseWin& win) {
  std::string id = rt::typeName(win);
  if (id.starts_with("kesra::")) id.erase(0, 7);
  if (!win.winName().empty()) id += "(" + win.winName() + ")";
  return id;
}

/// The start-up's panels that an art library draws and no window holds, which the player meets as windows before the
/// game's own come: the loading bar and its circle, the title's prompt, and what the start-up lays on the stage itself,
/// as the file sync's progress and the alert that sends an old app to its download page.
bool isArtPanel(const rt::Node& node) {
  if (dynamic_cast<const LoadingControlBar*>(&node)) return true;
  if (!dynamic_cast<const rt::ArtClip*>(&node) || !node.parent()) return false;
  return node.parent().is<rt::Stage>() || node.name() == "pressStart";
}

/// Such a panel by its kind, and by its name or else by the name of its first part that has one.
std::string artPanelId(const rt::Node& node) {
  std::string id = rt::typeName(node);
  if (id.starts_with("kesra::")) id.erase(0, 7);
  std::string name = node.name();
  if (const auto* container = dynamic_cast<const rt::Container*>(&node); container && name.empty()) {
    for (const auto& part : container->children()) {
      if (!part->name().empty()) {
        name = part->name();
        break;
      }
    }
  }
  return name.empty() ? id : id + "(" + name + ")";
}

std::string nameOf(const rt::Node& node) {
  if (!node.name().empty()) return node.name();
  return node.key().empty() ? "?" : node.key();
}

/// From below the window's content layer down to the node.
std::string pathIn(const Window& window, const rt::Ref<rt::Node>& node) {
  std::vector<std::string> names;
  // A window's own children are its shade and its content layer; a panel's are its parts.
  const bool layered = window.win.is<BaseWin>();
  for (rt::Ref<rt::Node> step = node; step && step != window.win; step = step->parent()) {
    if (!layered || step->parent() != window.win) names.push_back(nameOf(*step));
  }
  std::ranges::reverse(names);
  return window.id + (names.empty() ? "" : ":" + fmt::format("{}", fmt::join(names, ".")));
}

rt::Rect globalRect(const rt::Node& node, const rt::Rect& local) {
  const rt::Point a = node.localToGlobal(local.topLeft());
  const rt::Point b = node.localToGlobal({local.right(), local.bottom()});
  return rt::Rect::fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool overlaps(const rt::Rect& a, const rt::Rect& b) {
  const rt::Rect both = a.intersection(b);
  return both.width >= kLeastOverlap && both.height >= kLeastOverlap;
}

std::string describe(const rt::Rect& box) {
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
}

constexpr double kFar = 1e6;
const rt::Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};

/// `own` is the part of `clip` that the window's own nodes cut: the screen's edges clip the game, and a window that
/// runs past them is seen whole by that.
void collect(Scene& scene, const rt::Ref<rt::Node>& node, rt::Rect clip, rt::Rect own, int window) {
  if (!isShown(*node)) return;
  const int outer = window;
  const auto win = node.as<BaseWin>();
  if (win && win->isShowing() && !win.as<SceneMapWin>()) {
    window = int(scene.windows.size());
    scene.windows.push_back({win, windowId(*win), int(scene.nodes.size())});
    own = kEverywhere;
  } else if (window < 0 && isArtPanel(*node)) {
    window = int(scene.windows.size());
    scene.windows.push_back({node, artPanelId(*node), int(scene.nodes.size())});
    own = kEverywhere;
  }
  // A scroll rectangle bounds the node itself; a mask shows only what lies under the mask.
  if (node->scrollRect()) {
    clip = clip.intersection(node->globalBounds());
    own = own.intersection(node->globalBounds());
  }
  if (node->mask()) {
    clip = clip.intersection(node->mask()->globalBounds());
    own = own.intersection(node->mask()->globalBounds());
  }
  const rt::Rect bounds = node->globalBounds();
  scene.nodes.push_back({node, bounds.intersection(clip), bounds.intersection(own), int(scene.nodes.size()), window});
  if (const auto container = node.as<rt::Container>()) {
    for (const auto& child : container->children()) {
      // A window's first layer is its modal shade, which covers the stage and is no part of the window.
      const bool isShade = win && child == container->children().front();
      collect(scene, child, clip, own, isShade ? outer : window);
    }
  }
  if (window >= 0 && scene.windows[size_t(window)].win == node) {
    scene.windows[size_t(window)].last = int(scene.nodes.size()) - 1;
  }
}

/// Whether a layer takes no input, so that the presses meant for what lies beneath it reach that.
bool takesNoInput(const rt::Node& layer) {
  const auto* group = dynamic_cast<const rt::Container*>(&layer);
  return !layer.mouseEnabled() && (!group || !group->mouseChildren());
}

/// The chat box, the task tracer, the main menu, the broadcast bar and the power show.
std::vector<Underlayer> underlayersOf(const rt::Ref<ScenePanel>& screen) {
  if (!screen) return {};
  std::vector<Underlayer> layers{{screen->mainMenuCon, "the main menu"},
                                 {screen->taskTracerLayer, "the task tracer layer"},
                                 {screen->chatCon, "the chat box"}};
  // The broadcast bar is the topmost layer of the game, two levels above the screen: a note shows over whatever window
  // is open, which is no fault while the bar takes no input. One that took the pointer would keep the presses from the
  // window's controls beneath it.
  const auto host = screen->parent() ? screen->parent()->parent() : nullptr;
  if (host && !host->children().empty()) {
    const auto bar = host->children().back();
    layers.push_back({bar, "the broadcast bar", takesNoInput(*bar)});
  }
  // The show of a rise of the fight power plays its ribbon on the stage itself, over the game and whatever window is
  // open, and takes no input: it is found where it lies over what the player reads or presses.
  for (const auto& child : rt::stage()->children()) {
    if (child.as<PowerMCHelp>()) layers.push_back({child, "the power show", takesNoInput(*child)});
  }
  return layers;
}

/// Windows that are pieces of the main screen, not windows that the player opened: like the layers beneath the
/// windows they belong under every window that is open.
constexpr std::pair<std::string_view, std::string_view> kMainScreenWindows[] = {
    {"com.quorin.swc.PirateWays", "the chain tracker"},
};

void addMainScreenWindows(Scene& scene) {
  for (const Window& window : scene.windows) {
    for (const auto& [layout, name] : kMainScreenWindows) {
      const auto win = window.win.as<BaseWin>();
      if (win && win->winName() == layout) scene.underlayers.push_back({window.win, name, false, true});
    }
  }
}

bool isWithinAny(const rt::Node& node, const std::vector<Underlayer>& layers) {
  return std::ranges::any_of(layers, [&](const Underlayer& layer) { return node.isWithin(*layer.node); });
}

double areaOf(const rt::Rect& box) { return box.isEmpty() ? 0 : box.width * box.height; }

/// The boxes of a path's parts, each begun by a move: the shapes that one fill draws.
std::vector<rt::Rect> partsOf(const rt::Figure& figure) {
  std::vector<rt::Rect> parts;
  std::optional<std::pair<rt::Point, rt::Point>> corners;  // The least and the most of a part's points.
  const auto close = [&] {
    if (corners)
      parts.push_back(rt::Rect::fromEdges(corners->first.x, corners->first.y, corners->second.x, corners->second.y));
    corners.reset();
  };
  const auto take = [&](rt::Point point) {
    if (!corners) corners.emplace(point, point);
    corners->first = {std::min(corners->first.x, point.x), std::min(corners->first.y, point.y)};
    corners->second = {std::max(corners->second.x, point.x), std::max(corners->second.y, point.y)};
  };
  for (const rt::PathStep& step : figure.path) {
    if (step.kind == rt::PathStep::Kind::Move) close();
    if (step.kind == rt::PathStep::Kind::Curve) {
      take(step.control1);
      take(step.control2);
    }
    take(step.to);
  }
  close();
  return parts;
}

/// What a group draws beneath its children and shows, in its own coordinates: the shade that a window's group lays
/// behind its controls, as the touch chat's full view does. Each shape is a shade of its own, as the player sees it:
/// two strips far apart are no backdrop for what lies between them. A fill that shows nothing only takes presses.
std::vector<rt::Rect> shadesOf(const rt::Node& node) {
  const auto* container = dynamic_cast<const rt::Container*>(&node);
  const rt::Graphics* drawing = container ? container->drawing() : nullptr;
  std::vector<rt::Rect> shades;
  if (!drawing) return shades;
  for (const rt::Figure& figure : drawing->figures()) {
    const auto* paint = std::get_if<rt::SolidPaint>(&figure.paint);
    if (figure.thickness || !paint || paint->alpha <= 0 || !figure.bounds) continue;
    for (const rt::Rect& part : partsOf(figure)) shades.push_back(part);
  }
  return shades;
}

/// Where a node draws as pieces of its window's backdrop, as it is seen; none if it draws as none.
std::vector<rt::Rect> backdropPartsOf(const Seen& seen) {
  if (isPiece(*seen.node)) return {seen.box};
  std::vector<rt::Rect> parts;
  for (const rt::Rect& shade : shadesOf(*seen.node)) {
    const rt::Rect part = globalRect(*seen.node, shade).intersection(seen.box);
    if (!part.isEmpty()) parts.push_back(part);
  }
  return parts;
}

using Pieces = std::vector<std::pair<rt::Rect, rt::Ref<rt::Node>>>;

/// Where a point of a picture stretched in nine parts, in its own units as drawn, falls in its source: the corners keep
/// their size, the edges and the middle stretch by the middle slice.
rt::Point nineSliceSource(const rt::Point& at, rt::Size drawn, rt::Size source, const rt::Rect& middle) {
  const auto along = [](double x, double length, double whole, double from, double slice) {
    const double stretched = length - (whole - slice);
    if (x < from) return x;
    if (x < from + stretched) return stretched > 0 ? from + (x - from) * slice / stretched : from;
    return x - stretched + slice;
  };
  return {along(at.x, drawn.width, source.width, middle.x, middle.width),
          along(at.y, drawn.height, source.height, middle.y, middle.height)};
}

/// Whether a picture stretched in nine parts, as a rim around a window's face, hides this part of the stage by the
/// pixels that its slices draw there; none for any other piece.
std::optional<bool> nineSlicedDrawsOver(const rt::Node& piece, const rt::Rect& part, double solidShare,
                                        std::uint32_t solidAlpha) {
  const rt::Rect bounds = piece.globalBounds();
  const rt::Size drawn{piece.width(), piece.height()};
  if (bounds.isEmpty() || drawn.width <= 0 || drawn.height <= 0) return std::nullopt;
  rt::Ref<rt::Bitmap> source;
  std::function<rt::Point(const rt::Point&)> toSource;
  if (const auto* frame = dynamic_cast<const ScaleBitmap*>(&piece); frame && frame->bd() && frame->scalingGrid()) {
    source = frame->bd();
    const rt::Size whole{double(source->width()), double(source->height())};
    toSource = [&, middle = *frame->scalingGrid(), whole](const rt::Point& at) {
      return nineSliceSource(at, drawn, whole, middle);
    };
  } else if (const auto* redrawn = dynamic_cast<const DelScaleBitmap*>(&piece); redrawn && redrawn->bitmap()) {
    // A picture that redraws its slices at its size shows its own pixels as they are.
    source = redrawn->bitmap();
    toSource = [&](const rt::Point& at) {
      return rt::Point{at.x * source->width() / drawn.width, at.y * source->height() / drawn.height};
    };
  } else {
    return std::nullopt;
  }
  // A grid of samples on the stage is enough to tell a clear middle from a solid face.
  constexpr int kSamples = 24;
  std::size_t solid = 0, all = 0;
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column, ++all) {
      const double x = part.x + (column + 0.5) * part.width / kSamples;
      const double y = part.y + (row + 0.5) * part.height / kSamples;
      const rt::Point at =
          toSource({(x - bounds.x) * drawn.width / bounds.width, (y - bounds.y) * drawn.height / bounds.height});
      const int px = std::clamp(int(at.x), 0, source->width() - 1);
      const int py = std::clamp(int(at.y), 0, source->height() - 1);
      solid += (source->getPixel32(px, py) >> 24) >= solidAlpha;
    }
  }
  return double(solid) >= solidShare * double(all);
}

/// Whether a piece that draws over this part of the stage hides it by what it draws: a picture by its pixels, which
/// may leave its middle clear, as an ornamental rim does around the window's face, and anything else by its box.
bool drawsOver(const rt::Node& piece, const rt::Rect& box, const rt::Rect& part) {
  // A picture hides a part where nearly all of its pixels there are solid.
  constexpr double kSolidShare = 0.9;
  constexpr std::uint32_t kSolidAlpha = 200;
  if (!box.contains(part)) return false;
  if (const auto sliced = nineSlicedDrawsOver(piece, part, kSolidShare, kSolidAlpha)) return *sliced;
  const auto* image = dynamic_cast<const Image*>(&piece);
  if (!image) image = dynamic_cast<const Image*>(piece.parent().get());
  const rt::Ref<Texture> texture = image ? image->texture() : nullptr;
  const rt::Ref<rt::Bitmap> bitmap = texture ? texture->bitmapData() : nullptr;
  const rt::Rect bounds = piece.globalBounds();
  if (!bitmap || bounds.isEmpty() || !bounds.contains(part)) return true;
  const double toX = texture->width() / bounds.width, toY = texture->height() / bounds.height;
  const int left = std::max(0, int((part.x - bounds.x) * toX));
  const int top = std::max(0, int((part.y - bounds.y) * toY));
  const int right = std::min(texture->width(), int(std::ceil((part.right() - bounds.x) * toX)));
  const int bottom = std::min(texture->height(), int(std::ceil((part.bottom() - bounds.y) * toY)));
  // A grid of samples is enough to tell a clear middle from a solid face.
  const int stride = std::max(1, std::min(right - left, bottom - top) / 24);
  std::size_t solid = 0, all = 0;
  for (int y = top; y < bottom; y += stride) {
    for (int x = left; x < right; x += stride, ++all) solid += (bitmap->getPixel32(x, y) >> 24) >= kSolidAlpha;
  }
  return all == 0 || double(solid) >= kSolidShare * double(all);
}

/// The largest of a window's pieces, in the order they are drawn, that hides none drawn before it: one that does is a
/// panel that opens over the window, as a report over a battle's screen, and no backdrop of it. The shade that a
/// group draws beneath its children is their ground, not a piece that they hide, and a piece hides only what it draws
/// over, so that a rim drawn last around the window's face is the frame's edge.
rt::Rect largestBackdrop(const Pieces& pieces) {
  std::vector<size_t> bySize(pieces.size());
  for (size_t n = 0; n < bySize.size(); ++n) bySize[n] = n;
  std::ranges::stable_sort(bySize, std::greater{}, [&](size_t n) { return areaOf(pieces[n].first); });
  for (const size_t n : bySize) {
    const auto& [box, node] = pieces[n];
    const auto hides = [&](const auto& earlier) {
      return !node->isWithin(*earlier.second) && drawsOver(*node, box, earlier.first);
    };
    if (std::none_of(pieces.begin(), pieces.begin() + std::ptrdiff_t(n), hides)) return box;
  }
  return {};
}

/// The window's backdrop: its largest piece, with the large pieces that adjoin it, such as a side panel, if that
/// spans at least half of what the window shows. A shade that a group of the window draws behind its children counts
/// as a piece. A window without one, such as a bar of buttons, has no frame.
void findFrames(Scene& scene) {
  constexpr double kLeastShare = 0.5, kSidePanelShare = 0.15;
  std::vector<rt::Rect> spans(scene.windows.size()), largest(scene.windows.size());
  std::vector<Pieces> pieces(scene.windows.size());
  for (const Seen& seen : scene.nodes) {
    if (seen.window < 0) continue;
    for (const rt::Rect& box : backdropPartsOf(seen)) {
      if (box.isEmpty()) continue;
      const size_t window = size_t(seen.window);
      spans[window] = spans[window].united(box);
      pieces[window].emplace_back(box, seen.node);
    }
  }
  for (size_t i = 0; i < scene.windows.size(); ++i) largest[i] = largestBackdrop(pieces[i]);
  for (size_t i = 0; i < scene.windows.size(); ++i) {
    Window& window = scene.windows[i];
    window.coverer = isWithinAny(*window.win, scene.underlayers);
    rt::Rect frame = largest[i];
    std::vector<rt::Ref<rt::Node>> made;
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& [piece, node] : pieces[i]) {
        const bool adjoins = piece.intersects(frame.inflated(kFrameLeeway, kFrameLeeway));
        if (!adjoins || areaOf(piece) < kSidePanelShare * areaOf(largest[i])) continue;
        frame = frame.united(piece);
        if (std::ranges::find(made, node) == made.end()) made.push_back(node);
      }
    }
    if (areaOf(largest[i]) >= kLeastShare * areaOf(spans[i])) {
      window.frame = frame;
      window.framePieces = std::move(made);
    }
  }
  for (const Window& above : scene.windows) {
    if (!isModal(above)) continue;
    for (Window& window : scene.windows) window.shaded = window.shaded || window.last < above.first;
  }
}

Scene look() {
  Scene scene;
  const rt::Ref<rt::Stage> stage = rt::stage();
  collect(scene, stage, kEverywhere, kEverywhere, -1);
  scene.underlayers = underlayersOf(ScenePanel::instance());
  addMainScreenWindows(scene);
  findFrames(scene);
  return scene;
}

bool isWithinClip(const Seen& seen) {
  for (rt::Ref<rt::Node> step = seen.node; step; step = step->parent()) {
    if (step.as<MovieClip>()) return true;
  }
  return false;
}

// The findings, kind by kind.

using Findings = std::vector<Finding>;

struct Text {
  const Seen* seen;
  rt::Ref<rt::TextBox> box;
  rt::Rect ink;    ///< Where its letters show, on the stage.
  rt::Rect whole;  ///< Where its letters lie, masks and scroll rectangles aside.
};

/// The box around the letters, in the box's coordinates, without the leading under the last line.
rt::Rect inkOf(const rt::TextBox& box) {
  double left = 1e9, right = -1e9, height = 0;
  const int lines = box.numLines();
  for (int line = 0; line < lines; ++line) {
    const rt::LineMetrics metrics = box.getLineMetrics(line);
    if (metrics.width <= 0) continue;
    left = std::min(left, metrics.x);
    right = std::max(right, metrics.x + metrics.width);
    height += line + 1 < lines ? metrics.height : metrics.ascent + metrics.descent;
  }
  if (right <= left) return {};
  return {left, rt::TextBox::kGutter, right - left, height};
}

std::vector<Text> textsOf(const Scene& scene) {
  std::vector<Text> texts;
  for (const Seen& seen : scene.nodes) {
    const auto box = seen.node.as<rt::TextBox>();
    if (!box || seen.window < 0 || seen.box.isEmpty()) continue;
    const std::string text = box->text();
    if (text.find_first_not_of(" \n\t") == std::string::npos) continue;
    const rt::Rect whole = globalRect(*box, inkOf(*box)), ink = whole.intersection(seen.box);
    if (!ink.isEmpty()) texts.push_back({&seen, box, ink, whole});
  }
  return texts;
}

void findCutTexts(const Scene& scene, const std::vector<Text>& texts, Findings& found) {
  constexpr double kSlack = 1;
  for (const Text& text : texts) {
    const rt::TextBox& box = *text.box;
    // What the player types may run past an input field's ends and scroll, as it does in any field; its line must
    // still stand whole in the field's height.
    const bool input = box.type() == rt::TextType::Input;
    if (input && box.numLines() != 1) continue;
    const rt::Rect field = box.bounds();
    const double room = field.width - 2 * rt::TextBox::kGutter, depth = field.height - 2 * rt::TextBox::kGutter;
    const bool tooWide =
        !input && !box.wordWrap() && box.autoSize() == rt::AutoSize::None && box.textWidth() > room + kSlack;
    // A box that shows three lines or more and scrolls is a log, not a cut text.
    const bool linesHidden = box.bottomScrollV() < box.numLines() && box.bottomScrollV() < 3;
    const bool tooHigh = box.numLines() == 1 ? box.textHeight() > depth + 2 * kSlack : linesHidden;
    if (!tooWide && !tooHigh) continue;
    const Window& window = scene.windows[size_t(text.seen->window)];
    found.push_back({std::string(kTextCut), pathIn(window, text.box),
                     fmt::format("\"{}\" needs {:.0f}x{:.0f} in a field of {:.0f}x{:.0f}", box.text(), box.textWidth(),
                                 box.textHeight(), room, depth)});
  }
}

/// Whether a piece drawn between the two nodes, such as the backdrop of a panel, covers that part of the lower one.
bool isHiddenBetween(const Scene& scene, const Seen& lower, const Seen& upper, const rt::Rect& part) {
  for (int order = lower.order + 1; order < upper.order; ++order) {
    const Seen& between = scene.nodes[size_t(order)];
    if (isPiece(*between.node) && !between.node.as<rt::TextBox>() && between.box.contains(part)) return true;
  }
  return false;
}

void findOverlappingTexts(const Scene& scene, const std::vector<Text>& texts, Findings& found) {
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Text &lower = texts[i], &upper = texts[j];
      if (lower.seen->window != upper.seen->window || !overlaps(lower.ink, upper.ink)) continue;
      if (isHiddenBetween(scene, *lower.seen, *upper.seen, lower.ink.intersection(upper.ink))) continue;
      const Window& window = scene.windows[size_t(upper.seen->window)];
      found.push_back({std::string(kTextsOverlap), pathIn(window, upper.box),
                       fmt::format("\"{}\" at {} lies over \"{}\" ({}) at {}", upper.box->text(), describe(upper.ink),
                                   lower.box->text(), pathIn(window, lower.box), describe(lower.ink))});
    }
  }
}

/// Whether two faces draw the same: one texture, or two of one size and the same pixels, as a layout that names its up
/// face again for its disabled state.
bool drawTheSame(const rt::Ref<Texture>& one, const rt::Ref<Texture>& other) {
  if (one == other) return true;
  if (!one || !other || one->width() != other->width() || one->height() != other->height()) return false;
  const rt::Ref<rt::Bitmap> a = one->bitmapData(), b = other->bitmapData();
  if (!a || !b || a->width() != b->width() || a->height() != b->height()) return false;
  for (int y = 0; y < a->height(); ++y) {
    for (int x = 0; x < a->width(); ++x) {
      if (a->getPixel32(x, y) != b->getPixel32(x, y)) return false;
    }
  }
  return true;
}

/// Whether a disabled control shows a greyed face, told by what it draws: the face of its disabled state, which draws
/// otherwise than the faces of all its other states. A state list that names a face that the control lacks, or one
/// that another state shows, its up, over or pressed face, leaves it showing that face as it is; one that code
/// unselects or picks after disabling it shows its up or its picked face again.
bool showsGreyedFace(bool disabled, const TextureList& faces, const StateList& states, int disabledState,
                     const rt::Ref<Texture>& shown) {
  if (!disabled || !shown) return false;
  const auto face = [&](int state) { return faces[textureIndexOf(states, state)]; };
  const rt::Ref<Texture> greyed = face(disabledState);
  if (!greyed || !drawTheSame(shown, greyed)) return false;
  for (int state = 0; state < disabledState; ++state) {
    if (drawTheSame(greyed, face(state))) return false;
  }
  return true;
}

bool showsGreyedFace(const ToggleButton& toggle) {
  return showsGreyedFace(toggle.disabled(), toggle.looks(), toggle.stateList(), ToggleButton::kDisabled,
                         toggle.texture());
}

bool showsGreyedFace(const Button& button) {
  return showsGreyedFace(button.disabled(), button.looks(), button.stateList(), Button::kDisabled, button.texture());
}

/// A disabled tab's own caption shows faint on its greyed face, as the drawn ones do: the player reads it as out of
/// use, not as pale. On any other face, its picked one or its up one, it is read as any other caption. A button's
/// caption keeps its colour when the button is disabled, and the player reads its word there, as a claim button's
/// "已领取": it is read as any other, on whatever face.
bool isCaptionOfDisabledControl(const rt::Node& text) {
  const auto owner = text.parent();
  if (!owner) return false;
  if (const auto toggle = owner.as<ToggleButton>()) return showsGreyedFace(*toggle);
  return false;
}

bool isEnabledControl(const rt::Node& node) {
  if (!node.mouseEnabled()) return false;
  if (const auto* button = dynamic_cast<const Button*>(&node)) return !button->disabled();
  if (const auto* toggle = dynamic_cast<const ToggleButton*>(&node)) return !toggle->disabled();
  if (const auto* push = dynamic_cast<const PushButton*>(&node)) return push->enabled();
  if (const auto* scaled = dynamic_cast<const Scale9SimpleStateButton*>(&node)) return scaled->enabled();
  return false;
}

/// Whether some press within the box reaches the node.
bool canBePressed(const rt::Ref<rt::Node>& node, const rt::Rect& box, const rt::Ref<rt::Node>& other, bool& byOther) {
  constexpr int kSteps = 5;
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  const rt::Rect area = box.intersection(screen);
  for (int down = 0; down < kSteps; ++down) {
    for (int across = 0; across < kSteps; ++across) {
      const rt::Point point{area.x + area.width * (across + 0.5) / kSteps,
                            area.y + area.height * (down + 0.5) / kSteps};
      const auto target = rt::stage()->pointerTargetAt(point);
      if (!target) continue;
      if (target->isWithin(*node)) return true;
      byOther = byOther || target->isWithin(*other);
    }
  }
  return false;
}

/// Whether a piece drawn later hides the whole of the node, as an unfolded bar of buttons hides what lies under it:
/// a control that the player cannot see is not one that the player tries to press.
bool isOutOfSight(const Scene& scene, const Seen& seen) {
  constexpr double kSlack = 1;
  const rt::Rect box = seen.box.inflated(-kSlack, -kSlack);
  for (size_t order = size_t(seen.order) + 1; order < scene.nodes.size(); ++order) {
    const Seen& above = scene.nodes[order];
    if (isPiece(*above.node) && !above.node.as<rt::TextBox>() && !above.node->isWithin(*seen.node) &&
        above.box.contains(box)) {
      return true;
    }
  }
  return false;
}

void findCoveredControls(const Scene& scene, Findings& found) {
  constexpr double kMostOf = 0.5;
  std::vector<const Seen*> controls;
  for (const Seen& seen : scene.nodes) {
    if (seen.window >= 0 && !seen.box.isEmpty() && isEnabledControl(*seen.node)) controls.push_back(&seen);
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Seen &lower = *controls[i], &upper = *controls[j];
      if (lower.window != upper.window || !overlaps(lower.box, upper.box)) continue;
      if (upper.node->isWithin(*lower.node)) continue;
      // A control under a panel that lies over a corner of it is the panel's matter, not its neighbour's.
      if (areaOf(lower.box.intersection(upper.box)) < kMostOf * areaOf(lower.box)) continue;
      bool byUpper = false;
      if (canBePressed(lower.node, lower.box, upper.node, byUpper) || !byUpper || isOutOfSight(scene, lower)) continue;
      const Window& window = scene.windows[size_t(lower.window)];
      found.push_back({std::string(kPressesOverlap), pathIn(window, lower.node),
                       fmt::format("its box {} lies under {} at {}", describe(lower.box), pathIn(window, upper.node),
                                   describe(upper.box))});
    }
  }
}

/// Whether the piece belongs to what the player carries about the window: a part of it that takes no pointer input,
/// so that presses reach what lies beneath, and hangs where the pointer is, which may be past the frame.
bool isCarried(const Window& window, const Seen& seen) {
  // The part is what was added to the window, a child of its content.
  rt::Ref<rt::Node> part = seen.node;
  const auto addedToTheWindow = [&] { return part->parent() && part->parent()->parent() == window.win; };
  while (part->parent() && !addedToTheWindow()) part = part->parent();
  const auto* group = dynamic_cast<const rt::Container*>(part.get());
  if (!addedToTheWindow() || part->mouseEnabled() || (group && group->mouseChildren())) return false;
  return part->globalBounds().contains(rt::stage()->pointerPosition());
}

/// A control that a pointer lies over, where the pointer stands on another one: a stage card's pointer reaches past
/// its card over the card beside it. The pointer takes no presses, so a press still reaches the control; the player
/// no longer sees it, nor reads its caption under the pointer's label.
void findControlsUnderPointers(const Scene& scene, Findings& found) {
  constexpr double kMostHidden = 0.25;
  for (const Seen& pointer : scene.nodes) {
    if (pointer.window < 0 || pointer.box.isEmpty() || !pointer.node.is<StageArrow>()) continue;
    const auto carrier = pointer.node->parent();
    // What the pointer draws: its picture, and its label's letters.
    std::vector<rt::Rect> drawn;
    for (const Seen& piece : scene.nodes) {
      if (piece.box.isEmpty() || !piece.node->isWithin(*pointer.node) || !isPiece(*piece.node)) continue;
      const auto text = piece.node.as<rt::TextBox>();
      drawn.push_back(text ? globalRect(*text, inkOf(*text)).intersection(piece.box) : piece.box);
    }
    rt::Rect reach;
    for (const rt::Rect& part : drawn) reach = reach.isEmpty() ? part : reach.united(part);
    for (const Seen& control : scene.nodes) {
      if (control.window != pointer.window || control.box.isEmpty() || !isEnabledControl(*control.node)) continue;
      if (carrier && control.node->isWithin(*carrier)) continue;
      // A pointer that crosses a corner of a large control, such as a whole card that takes presses, hides little
      // of it; one behind a panel drawn over it hides nothing that shows.
      const rt::Rect under = reach.intersection(control.box);
      if (!overlaps(under, control.box) || areaOf(under) < kMostHidden * areaOf(control.box)) continue;
      bool hidden = false;
      for (int order = control.order + 1; order < pointer.order && !hidden; ++order) {
        const Seen& between = scene.nodes[size_t(order)];
        hidden = isPiece(*between.node) && !between.node.as<rt::TextBox>() && !between.node->isWithin(*control.node) &&
                 between.box.contains(under);
      }
      if (hidden) continue;
      const Window& window = scene.windows[size_t(control.window)];
      found.push_back({std::string(kUnderPointer), pathIn(window, control.node),
                       fmt::format("its box {} lies under {} at {}, which points at {}", describe(control.box),
                                   pathIn(window, pointer.node), describe(reach),
                                   carrier ? pathIn(window, carrier) : std::string("nothing"))});
    }
  }
}

/// A piece that lies half outside its window's frame or reaches far out of it. Ribbons and close buttons that sit
/// on the edge are meant to.
void findStrays(const Scene& scene, Findings& found) {
  constexpr double kFarOut = 16, kHalf = 0.5;
  for (const Seen& seen : scene.nodes) {
    if (seen.window < 0 || seen.box.isEmpty() || !isPiece(*seen.node) || isWithinClip(seen)) continue;
    const Window& window = scene.windows[size_t(seen.window)];
    if (window.coverer || window.frame.isEmpty() || isCarried(window, seen)) continue;
    const rt::Rect frame = window.frame.inflated(kFrameLeeway, kFrameLeeway);
    const double inside = areaOf(seen.box.intersection(frame));
    const double reach = std::max({frame.x - seen.box.x, frame.y - seen.box.y, seen.box.right() - frame.right(),
                                   seen.box.bottom() - frame.bottom()});
    if (reach <= 0 || (reach < kFarOut && inside >= kHalf * areaOf(seen.box))) continue;
    found.push_back({std::string(kOutsideFrame), pathIn(window, seen.node),
                     fmt::format("{} leaves the frame {}", describe(seen.box), describe(window.frame))});
  }
}

/// Where a piece draws, in reach of the screen's edges: a fill that shows nothing only takes presses, and is no part
/// of what the player looks for.
std::vector<rt::Rect> drawnReachOf(const Seen& seen) {
  const auto* container = dynamic_cast<const rt::Container*>(seen.node.get());
  if (!container || !container->drawing() || dynamic_cast<const ScaleBitmap*>(container) ||
      dynamic_cast<const Scale3Image*>(container)) {
    return {seen.reach};
  }
  std::vector<rt::Rect> parts;
  for (const rt::Rect& shade : shadesOf(*seen.node)) {
    const rt::Rect part = globalRect(*seen.node, shade).intersection(seen.reach);
    if (!part.isEmpty()) parts.push_back(part);
  }
  return parts;
}

bool isGliding(const ListPanel& list);

/// Whether the node lies in a list on its way to the place that its bar names, whose cells pass the screen's edges as
/// they go.
bool isInGlidingList(const Window& window, const rt::Ref<rt::Node>& node) {
  for (rt::Ref<rt::Node> step = node->parent(); step && step != window.win; step = step->parent()) {
    if (const auto list = step.as<ListPanel>(); list && isGliding(*list)) return true;
  }
  return false;
}

/// Whether a tween moves, scales or fades the node or a part of the window that holds it, as a title that slides in
/// from past the screen's edge or a plate that fades out over the top of a fight: it is seen in passing.
bool isMovingIn(const Window& window, const rt::Ref<rt::Node>& node) {
  for (rt::Ref<rt::Node> step = node; step && step != window.win; step = step->parent()) {
    if (rt::isTweening(step)) return true;
  }
  return false;
}

/// How far the game's root stands from the screen's corner: a fight's screen shake moves it, and every window with it,
/// for a few frames, which the player sees as the whole screen shaking, not as windows that run past its edges.
rt::Point shakeOf(rt::Ref<rt::Node> node) {
  // A panel that the start-up lays on the stage itself stands beside the game's root, which the shake moves.
  if (node->parent() && node->parent().is<rt::Stage>()) return {};
  while (node->parent() && !node->parent().is<rt::Stage>()) node = node->parent();
  return node->position();
}

/// Where a piece shows, in reach of the screen's edges: a picture by the box of its pixels that show, since its clear
/// margin is nothing that the player sees, as a figure drawn with room around it stands whole at the screen's edge.
std::vector<rt::Rect> shownReachOf(const Seen& seen) {
  const auto* picture = dynamic_cast<const rt::Picture*>(seen.node.get());
  if (!picture || !picture->bitmap()) return drawnReachOf(seen);
  const rt::Rect shown = picture->region();
  const rt::PixelBox pixels = picture->bitmap()->visibleBox();
  const rt::Rect ink =
      rt::Rect{double(pixels.left), double(pixels.top), double(pixels.width()), double(pixels.height())}.intersection(
          shown);
  if (ink.isEmpty()) return {};
  const rt::Rect part =
      globalRect(*picture, {ink.x - shown.x, ink.y - shown.y, ink.width, ink.height}).intersection(seen.reach);
  if (part.isEmpty()) return {};
  return {part};
}

/// A window that runs past the screen's edges, so that the player cannot see its title, reach its close or read what
/// lies out: one finding for each window, naming the first piece that lies out. A backdrop that covers the whole
/// screen, as a chart larger than it, is no piece that the player looks for at its edges. A window is judged where
/// it stands once the screen has stopped shaking.
void findWindowsOffScreen(const Scene& scene, Findings& found) {
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  std::vector<bool> told(scene.windows.size());
  for (const Seen& seen : scene.nodes) {
    if (seen.window < 0 || told[size_t(seen.window)] || seen.reach.isEmpty() || !isPiece(*seen.node)) continue;
    if (isBlankText(*seen.node)) continue;
    const Window& window = scene.windows[size_t(seen.window)];
    if (window.coverer || isCarried(window, seen) || isInGlidingList(window, seen.node)) continue;
    if (isMovingIn(window, seen.node)) continue;
    const rt::Rect shaken = screen.translated(shakeOf(window.win));
    const rt::Rect room = shaken.inflated(kFrameLeeway, kFrameLeeway);
    // A backdrop is known by the box it is laid in: a chart drawn with clear margins still covers the screen.
    const auto laid = drawnReachOf(seen);
    if (std::ranges::any_of(laid, [&](const rt::Rect& part) { return part.contains(shaken); })) continue;
    for (const rt::Rect& part : shownReachOf(seen)) {
      if (room.contains(part)) continue;
      found.push_back({std::string(kOffScreen), window.id,
                       fmt::format("{} at {} runs past the screen {}", pathIn(window, seen.node), describe(part),
                                   describe(screen))});
      told[size_t(seen.window)] = true;
      break;
    }
  }
}

/// Where the player reads or presses something of the window: its texts, its enabled controls and its lists. The main
/// screen's bars draw their buttons as pictures with their captions, which the bar answers when one is pressed.
std::vector<rt::Rect> readOrPressedIn(const Scene& scene, const std::vector<Text>& texts, int window) {
  const bool mainScreen = scene.windows[size_t(window)].coverer;
  std::vector<rt::Rect> boxes;
  for (const Text& text : texts) {
    if (text.seen->window == window) boxes.push_back(text.ink);
  }
  for (const Seen& seen : scene.nodes) {
    if (seen.window != window || seen.box.isEmpty()) continue;
    const bool pictured = mainScreen && seen.node.as<StateImage>() && seen.node->mouseEnabled();
    if (isEnabledControl(*seen.node) || pictured || seen.node.as<ListPanel>()) boxes.push_back(seen.box);
  }
  return boxes;
}

void addCovered(const Scene& scene, const Window& window, const Underlayer& layer, const Seen& seen,
                std::string_view what, Findings& found) {
  const std::string by =
      seen.window >= 0 ? pathIn(scene.windows[size_t(seen.window)], seen.node) : std::string(nameOf(*seen.node));
  found.push_back({std::string(kCovered), fmt::format("{} by {}", window.id, layer.name),
                   fmt::format("{} at {} {}", by, describe(seen.box), what)});
}

/// The pieces of the layer drawn after the window, in drawing order.
std::vector<const Seen*> piecesOver(const Scene& scene, const Underlayer& layer, int after) {
  std::vector<const Seen*> pieces;
  for (const Seen& seen : scene.nodes) {
    if (seen.order <= after || seen.box.isEmpty() || isBlankText(*seen.node)) continue;
    if (seen.node->isWithin(*layer.node)) pieces.push_back(&seen);
  }
  return pieces;
}

bool anyPartOverlaps(const Seen& seen, const std::vector<rt::Rect>& boxes) {
  return std::ranges::any_of(backdropPartsOf(seen), [&](const rt::Rect& part) {
    return std::ranges::any_of(boxes, [&](const rt::Rect& box) { return overlaps(part, box); });
  });
}

/// Whether a piece of a layer that shows over the windows lies over this box of a window by what it draws: a picture
/// by its pixels that are half solid or more, in an area of the least overlap's square at least, as a ribbon that
/// bursts in from a frame the size of its rest, clear but for its middle; any other piece by its box.
bool liesOverByWhatItDraws(const Seen& seen, const rt::Rect& box) {
  constexpr std::uint32_t kHalfSolid = 128;
  return std::ranges::any_of(backdropPartsOf(seen), [&](const rt::Rect& drawn) {
    if (!overlaps(drawn, box)) return false;
    const auto* picture = dynamic_cast<const rt::Picture*>(seen.node.get());
    const rt::Ref<rt::Bitmap> bitmap = picture ? picture->bitmap() : nullptr;
    const rt::Rect bounds = seen.node->globalBounds();
    if (!bitmap || bounds.isEmpty()) return true;
    const rt::Rect region = picture->region(), part = drawn.intersection(box);
    const double toX = region.width / bounds.width, toY = region.height / bounds.height;
    const int left = std::max(0, int(region.x + (part.x - bounds.x) * toX));
    const int top = std::max(0, int(region.y + (part.y - bounds.y) * toY));
    const int right = std::min(bitmap->width(), int(std::ceil(region.x + (part.right() - bounds.x) * toX)));
    const int bottom = std::min(bitmap->height(), int(std::ceil(region.y + (part.bottom() - bounds.y) * toY)));
    std::size_t solid = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) solid += (bitmap->getPixel32(x, y) >> 24) >= kHalfSolid;
    }
    return double(solid) / (toX * toY) >= kLeastOverlap * kLeastOverlap;
  });
}

/// Whether what the window shows there lies hidden under another window drawn above it, below the layer's piece of
/// this order, by what that window draws: as the head's buttons under a stage's result, which the player does not see.
bool isHiddenByWindowsAbove(const Scene& scene, const Window& window, const rt::Rect& box, int before) {
  for (int order = window.last + 1; order < before; ++order) {
    const Seen& above = scene.nodes[size_t(order)];
    if (above.window < 0 || scene.windows[size_t(above.window)].win == window.win || above.box.isEmpty()) continue;
    if (!isPiece(*above.node) || above.node.as<rt::TextBox>() || !above.box.contains(box)) continue;
    if (drawsOver(*above.node, above.box, box)) return true;
  }
  return false;
}

/// A layer beneath the windows that lies over a window's frame, or past it over its texts and controls, or shows bright
/// above its modal shade, and the broadcast bar over what the player reads or presses on a window, the main screen's
/// own bars and boards included.
void findCoveredWindows(const Scene& scene, const std::vector<Text>& texts, Findings& found) {
  for (const Underlayer& layer : scene.underlayers) {
    for (size_t index = 0; index < scene.windows.size(); ++index) {
      const Window& window = scene.windows[index];
      const auto pieces = piecesOver(scene, layer, window.last);
      if (layer.overWindows) {
        // The main screen's bars have no frame of their own; they are judged by their texts and controls alone.
        if (window.shaded || (!window.coverer && window.frame.isEmpty())) continue;
        const auto boxes = readOrPressedIn(scene, texts, int(index));
        for (const Seen* seen : pieces) {
          const auto under = std::ranges::find_if(boxes, [&](const rt::Rect& box) {
            return liesOverByWhatItDraws(*seen, box) && !isHiddenByWindowsAbove(scene, window, box, seen->order);
          });
          if (under == boxes.end()) continue;
          addCovered(scene, window, layer, *seen,
                     fmt::format("lies over its texts or controls at {}", describe(*under)), found);
          break;
        }
        continue;
      }
      if (window.coverer && (!layer.piece || window.win == layer.node)) continue;
      if (!window.frame.isEmpty()) {
        const auto over =
            std::ranges::find_if(pieces, [&](const Seen* seen) { return anyPartOverlaps(*seen, {window.frame}); });
        if (over != pieces.end()) {
          addCovered(scene, window, layer, **over, fmt::format("lies over the frame {}", describe(window.frame)),
                     found);
          continue;
        }
      }
      // A screen that fills the stage sets rows of cards and buttons beside its panels, past the frame.
      const auto boxes = readOrPressedIn(scene, texts, int(index));
      const auto under = std::ranges::find_if(pieces, [&](const Seen* seen) { return anyPartOverlaps(*seen, boxes); });
      if (under != pieces.end()) {
        addCovered(scene, window, layer, **under, "lies over its texts or controls", found);
        continue;
      }
      if (window.frame.isEmpty()) continue;
      const auto drawn = std::ranges::find_if(pieces, [](const Seen* seen) { return !backdropPartsOf(*seen).empty(); });
      if (isModal(window) && drawn != pieces.end()) {
        addCovered(scene, window, layer, **drawn, "shows above its modal shade", found);
      }
    }
  }
}

/// A list on its way to the place that its bar names, as to another page, shows parts of rows as it goes.
bool isGliding(const ListPanel& list) {
  constexpr double kHalfPixel = 0.5;
  return std::abs(list.updateScrollValue() - list.getScrollbar()->value()) > kHalfPixel;
}

/// What the player sees of a node: the pieces of it that are shown, unclipped. Its bounds count hidden parts too,
/// such as the folded tabs of a list's entry.
rt::Rect shownExtent(const Scene& scene, const rt::Node& node) {
  rt::Rect extent;
  for (const Seen& seen : scene.nodes) {
    if (!isPiece(*seen.node) || !seen.node->isWithin(node)) continue;
    const rt::Rect box = seen.node->globalBounds();
    if (box.isEmpty()) continue;
    extent = extent.isEmpty() ? box : extent.united(box);
  }
  return extent;
}

void findCutRows(const Scene& scene, Findings& found) {
  constexpr double kSlack = 1;
  for (const Seen& seen : scene.nodes) {
    const auto list = seen.node.as<ListPanel>();
    if (!list || seen.window < 0 || isGliding(*list)) continue;
    // A list that the player has scrolled along shows parts of rows at the ends of its view, as every scrolled view
    // does; across its way its rows are still whole.
    const bool scrolled = list->updateScrollValue() > kSlack;
    const bool vertical = bool(list->getScrollbar().as<VScrollBar>());
    const rt::Rect view = globalRect(*list, {0, 0, list->width(), list->height()});
    std::vector<rt::Rect> rows;
    for (const auto& cell : list->getCurrentShowItem()) {
      if (cell->isOnStage() && isShown(*cell)) rows.push_back(shownExtent(scene, *cell));
    }
    for (const rt::Rect& box : rows) {
      if (box.isEmpty()) continue;
      const rt::Rect shown = box.intersection(view);
      if (shown.isEmpty()) continue;
      // Rows that overlap by a few pixels show the next one's edge over the end of the last whole one, and nothing
      // of it beyond.
      const auto liesOver = [&](const rt::Rect& other) {
        return &other != &box && other.inflated(kSlack, kSlack).contains(shown);
      };
      if (std::any_of(rows.begin(), rows.end(), liesOver)) continue;
      const bool cutBelow =
          !(scrolled && vertical) && box.bottom() > view.bottom() + kSlack && box.y < view.bottom() - kSlack;
      const bool cutRight =
          !(scrolled && !vertical) && box.right() > view.right() + kSlack && box.x < view.right() - kSlack;
      if (!cutBelow && !cutRight) continue;
      const double share = cutBelow ? shown.height / box.height : shown.width / box.width;
      const Window& window = scene.windows[size_t(seen.window)];
      found.push_back({std::string(kRowCut), pathIn(window, list),
                       fmt::format("{} of a row shows at the end of the view {}: the row is {}",
                                   share < 0.5 ? "a sliver" : "a cut part", describe(view), describe(box))});
      break;
    }
  }
}

/// On the large screen a list doubles the y it is given. A list placed where its template stands, beside it, lands
/// at twice the template's y, so a layout that wants it there writes the template at half its place, and wherever the
/// template is shown as it stands (the mouse build's fixed cells) that is wrong. Each layout meets it in one way
/// instead: the template at the top of a container of its own, where a y of 0 is the same on every screen.
void findHalfPlacedLists(const Scene& scene, Findings& found) {
  // The hand-set offsets that windows add to the template's place, doubled with it.
  constexpr double kOffsets = 8;
  if (!isLargeScreen()) return;
  for (const Seen& seen : scene.nodes) {
    const auto list = seen.node.as<ListPanel>();
    if (!list || seen.window < 0) continue;
    const auto& template_ = list->ui();
    if (!template_ || template_->parent() != list->parent() || std::abs(template_->y()) < 0.5) continue;
    if (std::abs(list->y() - 2 * template_->y()) > kOffsets) continue;
    const Window& window = scene.windows[size_t(seen.window)];
    found.push_back(
        {std::string(kHalfPlaced), pathIn(window, list),
         fmt::format("the list stands at y {} and its template beside it at {}", list->y(), template_->y())});
  }
}

double luminance(std::uint32_t color) {
  const auto channel = [](std::uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color >> 16 & 0xFF) + 0.7152 * channel(color >> 8 & 0xFF) + 0.0722 * channel(color & 0xFF);
}

/// The screen as the player sees it: the composed frame shows over black, so what coverage a translucent layer left in
/// its alpha darkens it, and the stored, premultiplied channels are just that.
struct Frame {
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  double ratio = 1;  ///< Pixels to a unit of the stage.

  static Frame drawn() {
    const rt::Ref<rt::Stage> stage = rt::stage();
    stage->render();
    const rt::Ref<rt::Bitmap> screen = stage->screen();
    return {{screen->pixels().begin(), screen->pixels().end()},
            screen->width(),
            screen->height(),
            screen->width() / stage->stageWidth()};
  }

  std::uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF; }

  /// Calls `each(x, y)` for the pixels in the box.
  void forEachIn(const rt::Rect& box, const std::function<void(int, int)>& each) const {
    const int left = std::max(0, int(std::floor(box.x * ratio))), top = std::max(0, int(std::floor(box.y * ratio)));
    const int right = std::min(width, int(std::ceil(box.right() * ratio)));
    const int bottom = std::min(height, int(std::ceil(box.bottom() * ratio)));
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) each(x, y);
    }
  }
};

/// The median lightness of the pixels in the box, and the colour that has it. What the panels in `hidden` cover of
/// the box is left out: the letters show only beside such a panel, and read on what lies there.
std::optional<std::uint32_t> backdropIn(const Frame& frame, const rt::Rect& box,
                                        const std::vector<rt::Rect>& hidden = {}) {
  std::vector<std::pair<double, std::uint32_t>> pixels;
  frame.forEachIn(box, [&](int x, int y) {
    const rt::Point at{(x + 0.5) / frame.ratio, (y + 0.5) / frame.ratio};
    if (std::ranges::any_of(hidden, [&](const rt::Rect& panel) { return panel.contains(at); })) return;
    pixels.emplace_back(luminance(frame.at(x, y)), frame.at(x, y));
  });
  if (pixels.empty()) return std::nullopt;
  const auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
  std::ranges::nth_element(pixels, middle);
  return middle->second;
}

/// The colour in which the letters show, whatever colours, fades and layers lie between their format and the screen:
/// of the pixels that they change, the one that stands out most from the backdrop. None when they change none, as
/// when a panel hides them.
/// The colour of the letters' own pixels, among `fill`, that stands out most from the backdrop.
std::optional<std::uint32_t> fillIn(const Frame& without, const Frame& with, const std::vector<rt::Point>& fill,
                                    std::uint32_t backdrop) {
  std::optional<std::uint32_t> ink;
  double best = 0;
  for (const rt::Point& point : fill) {
    const int x = int(std::floor(point.x * with.ratio)), y = int(std::floor(point.y * with.ratio));
    if (x < 0 || y < 0 || x >= with.width || y >= with.height || with.at(x, y) == without.at(x, y)) continue;
    const double standsOut = contrast(with.at(x, y), backdrop);
    if (standsOut > best) best = standsOut, ink = with.at(x, y);
  }
  return ink;
}

std::optional<std::uint32_t> inkIn(const Frame& without, const Frame& with, const rt::Rect& box,
                                   std::uint32_t backdrop) {
  std::optional<std::uint32_t> ink;
  double best = 0;
  with.forEachIn(box, [&](int x, int y) {
    const std::uint32_t pixel = with.at(x, y);
    if (pixel == without.at(x, y)) return;
    const double standsOut = contrast(pixel, backdrop);
    if (standsOut > best) best = standsOut, ink = pixel;
  });
  return ink;
}

/// How much of a pixel the letters cover, from what it shows without them (`under`), with them drawn bare (`bare`)
/// and their own colour: a bare pixel blends the two by the share that the letters cover of it.
double coverageOf(std::uint32_t under, std::uint32_t bare, std::uint32_t letters) {
  double along = 0, span = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ground = int(under >> shift & 0xFF);
    const int reach = int(letters >> shift & 0xFF) - ground;
    along += double(int(bare >> shift & 0xFF) - ground) * reach;
    span += double(reach) * reach;
  }
  return span == 0 ? 0 : along / span;
}

/// The colour that the strokes of letters in a thin outline show as drawn: where a stroke is a pixel or two wide, the
/// outline blends into most of its pixels, and the letters read in the colour that most of them show, not in the few
/// that keep their own. Each pixel that the bare letters change counts by the share of it that they cover, so that the
/// outline's pixels beside the strokes are no part of the letters, and the colour is the one that as much of the
/// strokes stands out less than as stands out more. Only the pixels on the letters' side of the ground count, lighter
/// than it for light letters and darker for dark ones: a pixel that the outline darkens past the ground is outline.
std::optional<std::uint32_t> strokesIn(const Frame& without, const Frame& bare, const Frame& seen, const rt::Rect& box,
                                       std::uint32_t letters, std::uint32_t backdrop) {
  struct Stroke {
    double standsOut, share;
    std::uint32_t color;
  };
  std::vector<Stroke> strokes;
  double covered = 0;
  // Light letters in a dark outline read as light strokes on the ground, however dark the outline leaves some of
  // their pixels: only those on the letters' side of the ground show them.
  const bool lighter = luminance(letters) > luminance(backdrop);
  bare.forEachIn(box, [&](int x, int y) {
    const std::uint32_t under = without.at(x, y);
    if (bare.at(x, y) == under) return;
    const double share = std::clamp(coverageOf(under, bare.at(x, y), letters), 0.0, 1.0);
    if (share == 0 || (luminance(seen.at(x, y)) > luminance(backdrop)) != lighter) return;
    strokes.push_back({contrast(seen.at(x, y), backdrop), share, seen.at(x, y)});
    covered += share;
  });
  if (strokes.empty()) return std::nullopt;
  std::ranges::sort(strokes, {}, &Stroke::standsOut);
  double below = 0;
  for (const Stroke& stroke : strokes) {
    below += stroke.share;
    if (2 * below >= covered) return stroke.color;
  }
  return strokes.back().color;
}

/// Where the band of passing notes shows over the screen: a note goes by in a moment over whatever lies beneath it.
std::optional<rt::Rect> passingNotes() {
  for (const auto& child : rt::stage()->children()) {
    if (child.as<TextBoxWnd2>() && isShown(*child)) return child->globalBounds();
  }
  return std::nullopt;
}

/// The pieces drawn over the windows beneath them: a tip, a dialog, the chat box or the broadcast bar, and the plates
/// that such a group draws beneath its lines. What they hide of a window's texts is no fault of the texts' colours; a
/// layer beneath the windows is found covering it.
std::vector<std::pair<int, rt::Rect>> coversOf(const Scene& scene) {
  std::vector<std::pair<int, rt::Rect>> covers;
  for (const Seen& seen : scene.nodes) {
    if (seen.box.isEmpty() || isBlankText(*seen.node)) continue;
    // A shade that a group draws behind its children covers as its pieces do, as the touch chat's full view does.
    for (const rt::Rect& part : backdropPartsOf(seen)) covers.emplace_back(seen.order, part);
  }
  return covers;
}

/// What of a layer beneath a window shows through the window's frame. The player sees a button or a line of it there
/// when the frame lets a sixth or more of it through, over as many pixels as a small glyph has and over most of where
/// the window draws over it; the antialiased rim of an opaque frame lets some through too, but only along its edge.
constexpr double kThroughShare = 0.15;
constexpr int kThroughPixels = 24, kDistinct = 48;

/// The largest difference of the two colours in a channel, and that channel's shift.
std::pair<int, int> largestStep(std::uint32_t a, std::uint32_t b) {
  std::pair<int, int> largest{0, 0};
  for (int shift = 0; shift <= 16; shift += 8) {
    const int step = std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
    if (step > largest.first) largest = {step, shift};
  }
  return largest;
}

/// The four pictures of the screen that tell how much of the layer the window's frame lets through: as it shows,
/// without the layer, without the frame's pieces, and without both. Where the frame draws a share a of a pixel over the
/// layer's colour L or the ground's colour G beneath, the screen shows a share 1 - a of each, so the frame lets through
/// (shown - without the layer) / (L - G) of what the layer draws; a close or a ribbon over the frame, drawn in all
/// four, takes its share from both alike.
struct ThroughFrames {
  const Frame& shown;
  const Frame& withoutLayer;
  const Frame& withoutWindow;
  const Frame& withoutBoth;

  bool showsThrough(const rt::Rect& box) const {
    int drawnOver = 0, seen = 0;
    shown.forEachIn(box, [&](int x, int y) {
      const std::uint32_t layer = withoutWindow.at(x, y), ground = withoutBoth.at(x, y);
      const auto [distinct, channel] = largestStep(layer, ground);
      if (distinct < kDistinct) return;
      const std::uint32_t both = shown.at(x, y), windowOnly = withoutLayer.at(x, y);
      if (both == layer && windowOnly == ground) return;  // the frame draws nothing here
      ++drawnOver;
      const int passed = std::abs(int(both >> channel & 0xFF) - int(windowOnly >> channel & 0xFF));
      if (passed >= kThroughShare * distinct) ++seen;
    });
    return seen >= kThroughPixels && 2 * seen >= drawnOver;
  }
};

/// Draws the screen with the nodes left out.
Frame drawnWithout(const std::vector<rt::Ref<rt::Node>>& nodes) {
  // Not the nodes' own overrides: a window's would follow the window stack or tell its mediator.
  for (const auto& node : nodes) node->rt::Node::setVisible(false);
  Frame frame = Frame::drawn();
  for (const auto& node : nodes) node->rt::Node::setVisible(true);
  return frame;
}

/// A layer beneath the windows whose buttons and lines show through a window's see-through frame, as through a plate
/// of tinted glass: the player sees them inside the window, over it as much as under it. Judged by the pixels, drawn
/// as they are, without the layer and without the frame, where the layer's texts and controls lie under the frame.
void findLayersShowingThrough(const Scene& scene, const std::vector<Text>& texts, Findings& found) {
  std::optional<Frame> shown;
  std::vector<std::optional<Frame>> withoutLayer(scene.underlayers.size());
  for (const Window& window : scene.windows) {
    if (window.coverer || window.shaded || window.frame.isEmpty()) continue;
    std::optional<Frame> withoutWindow;
    for (size_t layer = 0; layer < scene.underlayers.size(); ++layer) {
      const Underlayer& under = scene.underlayers[layer];
      if (under.overWindows) continue;
      std::optional<Frame> withoutBoth;
      const auto through = [&](int below) -> std::optional<rt::Rect> {
        for (const rt::Rect& box : readOrPressedIn(scene, texts, below)) {
          if (!overlaps(box, window.frame)) continue;
          if (!shown) shown = Frame::drawn();
          if (!withoutLayer[layer]) withoutLayer[layer] = drawnWithout({under.node});
          if (!withoutWindow) withoutWindow = drawnWithout(window.framePieces);
          if (!withoutBoth) {
            std::vector<rt::Ref<rt::Node>> both = window.framePieces;
            both.push_back(under.node);
            withoutBoth = drawnWithout(both);
          }
          const ThroughFrames frames{*shown, *withoutLayer[layer], *withoutWindow, *withoutBoth};
          // The frame's outermost pixels are its antialiased edge, which lets some of what lies beneath through
          // even where the frame is solid: over a control that it overlaps by a few pixels only, that edge would be
          // most of what it draws over the control.
          if (frames.showsThrough(box.intersection(window.frame.inflated(-1, -1)))) return box;
        }
        return std::nullopt;
      };
      for (size_t below = 0; below < scene.windows.size(); ++below) {
        const Window& part = scene.windows[below];
        if (!part.coverer || part.last >= window.first || !part.win->isWithin(*under.node)) continue;
        if (const auto box = through(int(below))) {
          found.push_back(
              {std::string(kCovered), fmt::format("{} by {}", window.id, under.name),
               fmt::format("{} at {} shows through the frame {}", part.id, describe(*box), describe(window.frame))});
          break;
        }
      }
    }
  }
  if (shown) rt::stage()->render();
}

/// A text whose colour is measured against what lies behind it, where it shows: the node that draws it, hidden to see
/// what lies behind, where its letters show and what they read.
struct Measured {
  rt::Ref<rt::Node> node;
  rt::Rect ink;
  std::string path;
  std::string text;
  /// Where the letters show in their own colours, when a thin outline around them is no part of how they read.
  std::vector<rt::Point> fill{};
  /// The opaque panels of the window drawn over part of the letters, which hide what lies behind them there.
  std::vector<rt::Rect> hiddenBy{};
  /// Lettering drawn into a picture, read as digit pictures are.
  bool lettering = false;
  /// The picture that draws that lettering.
  rt::Ref<rt::Picture> picture{};
};

/// Whether the letters show well enough to be read and to be measured: not under the band of passing notes, not a
/// sliver of them at the edge of a mask, as under a list's last row, and not selected for editing, when they show in
/// the selection's colours whatever lies behind the field.
bool isMeasurable(const rt::TextBox& box, const rt::Rect& ink, const rt::Rect& whole,
                  const std::optional<rt::Rect>& notes) {
  if (notes && overlaps(*notes, ink)) return false;
  if (ink.height < whole.height / 2 || ink.width < whole.width / 2) return false;
  return box.type() != rt::TextType::Input || box.selection().empty();
}

/// A punctuation mark, of the ASCII range or the wide forms that Chinese lines are set in.
bool isPunctuation(char16_t unit) {
  if (unit < 0x80) return std::ispunct(int(unit)) != 0;
  return (unit >= 0x3000 && unit <= 0x303F) || (unit >= 0xFF01 && unit <= 0xFF0F) ||
         (unit >= 0xFF1A && unit <= 0xFF20) || (unit >= 0xFF3B && unit <= 0xFF40) ||
         (unit >= 0xFF5B && unit <= 0xFF65) || (unit >= 0x2010 && unit <= 0x2027);
}

/// A text that picks a word out of its line in a colour of its own, as markup does, reads by that word's letters as
/// much as by the rest: each stretch of one colour on a line is measured on its own, against what lies under it, so
/// that the darker letters beside it cannot carry it. A text of one colour, or one scrolled along, stays whole.
std::vector<Measured> colourRunsOf(const Measured& text) {
  const auto box = text.node.as<rt::TextBox>();
  if (!box || box->scrollV() != 1 || box->length() < 2) return {text};
  const std::u16string units = rt::text::toUtf16(box->text());
  if (int(units.size()) != box->length()) return {text};
  struct Stretch {
    std::uint32_t color;
    int line, begin, end;
    rt::Rect local;
  };
  std::vector<Stretch> stretches;
  for (int index = 0; index < box->length(); ++index) {
    const std::optional<rt::Rect> letter = box->getCharBoundaries(index);
    if (!letter || letter->width <= 0 || units[size_t(index)] == u' ') continue;
    const std::uint32_t color = box->getTextFormat(index, index + 1).color.value_or(box->textColor());
    const int line = box->getLineIndexOfChar(index);
    if (!stretches.empty() && stretches.back().color == color && stretches.back().line == line) {
      stretches.back().end = index + 1;
      stretches.back().local = stretches.back().local.united(*letter);
    } else {
      stretches.push_back({color, line, index, index + 1, *letter});
    }
  }
  const bool oneColour =
      std::ranges::all_of(stretches, [&](const Stretch& stretch) { return stretch.color == stretches.front().color; });
  if (stretches.empty() || oneColour) return {text};
  std::vector<Measured> runs;
  for (const Stretch& stretch : stretches) {
    // A comma or a stop alone in a colour of its own is read by the words beside it, and its thin strokes at a small
    // size never show in their full colour.
    const auto marks = std::u16string_view(units).substr(size_t(stretch.begin), size_t(stretch.end - stretch.begin));
    if (std::ranges::all_of(marks, [](char16_t unit) { return unit == u' ' || isPunctuation(unit); })) continue;
    const rt::Rect ink = globalRect(*box, stretch.local).intersection(text.ink);
    if (ink.isEmpty()) continue;
    runs.push_back({text.node, ink, text.path,
                    rt::text::fromUtf16(std::u16string_view(units).substr(size_t(stretch.begin),
                                                                          size_t(stretch.end - stretch.begin)))});
  }
  return runs;
}

/// A digit of a fight's damage or healing numbers, or of its combo count or total damage: the combo sheet holds the
/// combo's digits and the total's before its two words.
bool isFightDigit(const rt::Node& node) {
  constexpr int kComboSheetDigits = 20;
  const auto* clip = dynamic_cast<const MovieClipLoader*>(&node);
  if (!clip) return false;
  if (clip->key() == "DamageDigit") return true;
  if (clip->key() != "comboDigital") return false;
  const auto movie = clip->getMovieClip(MovieClipLoader::kInstance).as<MovieClip>();
  return movie && movie->currentFrame() < kComboSheetDigits;
}

/// What a picture of digits reads: the number of a row that `getNum` drew, a digit of a layout's set of the ten
/// digits' pictures, shown one to a place, or a digit of a fight's damage or healing numbers, one clip to a place.
/// None for any other node.
std::optional<std::string> digitsShownBy(const rt::Node& node) {
  constexpr int kDigits = 10;
  if (const std::optional<int> number = NumHelper::numberDrawnBy(node)) return std::to_string(*number);
  const auto* digit = dynamic_cast<const StateImage*>(&node);
  if (digit && digit->states().size() == kDigits) return "a digit";
  if (isFightDigit(node)) return "a digit";
  return std::nullopt;
}

/// The texts of the main screen's own layers, such as the task tracer's lines and the chat's, and the numbers that
/// they draw in digit pictures, where no window lies over them and no modal shade dims them.
void addMainScreenTexts(const Scene& scene, const std::vector<std::pair<int, rt::Rect>>& covers,
                        const std::optional<rt::Rect>& notes, std::vector<Measured>& measured) {
  const auto dimmed = [&](const Seen& seen) {
    return std::ranges::any_of(scene.windows,
                               [&](const Window& window) { return isModal(window) && window.first > seen.order; });
  };
  for (const Seen& seen : scene.nodes) {
    const auto box = seen.node.as<rt::TextBox>();
    const std::optional<std::string> digits = box ? std::nullopt : digitsShownBy(*seen.node);
    if ((!box && !digits) || seen.window >= 0 || seen.box.isEmpty() || (box && isBlankText(*box))) continue;
    const rt::Ref<rt::Node> node = seen.node;
    const auto layer =
        std::ranges::find_if(scene.underlayers, [&](const Underlayer& under) { return node->isWithin(*under.node); });
    if (layer == scene.underlayers.end()) continue;
    const rt::Rect whole = box ? globalRect(*box, inkOf(*box)) : node->globalBounds(),
                   ink = whole.intersection(seen.box);
    if (ink.isEmpty() || dimmed(seen)) continue;
    if (box ? !isMeasurable(*box, ink, whole, notes)
            : (notes && overlaps(*notes, ink)) || ink.height < whole.height / 2 || ink.width < whole.width / 2)
      continue;
    // What is drawn later lies over the node, but for its own parts and the digits beside it in its row.
    const bool covered = std::ranges::any_of(covers, [&](const auto& cover) {
      const rt::Node& over = *scene.nodes[size_t(cover.first)].node;
      const bool ownRow = over.isWithin(*node) || (digits && over.parent() == node->parent() && digitsShownBy(over));
      return cover.first > seen.order && overlaps(cover.second, ink) && !ownRow;
    });
    if (covered) continue;
    std::vector<std::string> names;
    for (rt::Ref<rt::Node> step = node; step && step != layer->node; step = step->parent())
      names.push_back(nameOf(*step));
    std::ranges::reverse(names);
    measured.push_back(
        {node, ink, fmt::format("{}:{}", layer->name, fmt::join(names, ".")), box ? box->text() : *digits});
  }
}

/// Whether a figure that holds it is fading in or out, as one that comes into the town does.
bool isFading(const rt::Node& node) {
  for (const rt::Node* step = &node; step; step = step->parent().get()) {
    if (step->alpha() < 1) return true;
  }
  return false;
}

/// The names and titles over the figures of the scene, which show as pictures of their letters on its ground: read
/// against the ground where nothing else lies over them and no modal shade dims them, as the main screen's lines are.
void addSceneNames(const Scene& scene, const std::vector<std::pair<int, rt::Rect>>& covers,
                   const std::optional<rt::Rect>& notes, std::vector<Measured>& measured) {
  const auto screen = ScenePanel::instance();
  if (!screen) return;
  const auto map = screen->sceneMapWin();
  const auto isGround = [&](const Seen& seen) { return seen.window < 0 && seen.node->isWithin(*map); };
  const rt::Ref<rt::Node> ground = map->gameScene ? rt::Ref<rt::Node>(map->gameScene) : rt::Ref<rt::Node>(map);
  const auto dimmed = [&](const Seen& seen) {
    return std::ranges::any_of(scene.windows,
                               [&](const Window& window) { return isModal(window) && window.first > seen.order; });
  };
  for (const Seen& seen : scene.nodes) {
    const auto name = seen.node.as<TFImage>();
    if (!name || seen.box.isEmpty() || !isGround(seen) || isFading(*name)) continue;
    const std::string text = name->text();
    if (text.find_first_not_of(" \n\t") == std::string::npos) continue;
    const rt::Rect whole = name->globalBounds(), ink = seen.box;
    if ((notes && overlaps(*notes, ink)) || ink.height < whole.height / 2 || ink.width < whole.width / 2) continue;
    // What the ground itself draws over a name, as the leaves of the scene's foreground, lies behind it as it reads;
    // what the map lays over its ground, as a stage's go arrow, hides it.
    const bool covered = std::ranges::any_of(covers, [&](const auto& cover) {
      return cover.first > seen.order && overlaps(cover.second, ink) &&
             !scene.nodes[size_t(cover.first)].node->isWithin(*ground);
    });
    if (covered || dimmed(seen)) continue;
    measured.push_back({name, ink, fmt::format("the scene:{}", text), text});
  }
}

/// Whether the node is a part of a fighter's display in a fight, such as its figure.
bool isWithinFighter(const rt::Node& node) {
  for (const rt::Node* step = &node; step; step = step->parent().get()) {
    const std::string& name = step->name();
    if (name.size() > 7 && name.starts_with("fighter") && std::isdigit(static_cast<unsigned char>(name[7])))
      return true;
  }
  return false;
}

/// The digits of the damage and healing numbers over a fight's fighters, while their number shows at its full colour,
/// against the fight's backdrop: where nothing lies over them but the digits of their own number, and no modal shade
/// dims them.
void addFightDigits(const Scene& scene, const std::vector<std::pair<int, rt::Rect>>& covers,
                    const std::optional<rt::Rect>& notes, std::vector<Measured>& measured) {
  for (const Seen& seen : scene.nodes) {
    if (seen.window >= 0 || seen.box.isEmpty() || !isFightDigit(*seen.node) || isFading(*seen.node)) continue;
    const rt::Ref<rt::Node> node = seen.node;
    const rt::Rect whole = node->globalBounds(), ink = seen.box;
    if ((notes && overlaps(*notes, ink)) || ink.height < whole.height / 2 || ink.width < whole.width / 2) continue;
    const rt::Ref<rt::Node> number = node->parent();
    const bool covered = std::ranges::any_of(covers, [&](const auto& cover) {
      const rt::Node& over = *scene.nodes[size_t(cover.first)].node;
      return cover.first > seen.order && overlaps(cover.second, ink) && !(number && over.isWithin(*number));
    });
    const bool dimmed = std::ranges::any_of(
        scene.windows, [&](const Window& window) { return isModal(window) && window.first > seen.order; });
    // While a skill plays, the fighters stand on the fight's plain black or white background in place of the
    // backdrop; no one colour of digit reads on both and on the sand and sea.
    const bool onPlainBackground =
        std::any_of(scene.nodes.begin(), scene.nodes.begin() + seen.order, [&](const Seen& under) {
          const std::string name = nameOf(*under.node);
          return (name == "blackBG" || name == "whiteBG") && overlaps(under.box, ink);
        });
    // A number rises over the fighters, and passes over their hats and coats as they move: it reads by its rim there.
    // What it must read on is the fight's backdrop.
    const bool overFighter = std::any_of(scene.nodes.begin(), scene.nodes.begin() + seen.order, [&](const Seen& under) {
      return isPiece(*under.node) && overlaps(under.box, ink) && isWithinFighter(*under.node);
    });
    if (covered || dimmed || onPlainBackground || overFighter) continue;
    measured.push_back({node, ink, "the fight:" + nameOf(*node), "a digit"});
  }
}

/// What a markup line reads.
std::string plainText(const std::string& markup) {
  const auto box = rt::make<rt::TextBox>();
  box->setHtmlText(markup);
  return box->text();
}

/// A line of the band laid out in the band's own letters and drawn alone, without its outline, with where its letters
/// begin in its own coordinates.
struct LoneLine {
  rt::Ref<rt::Bitmap> pixels;
  rt::Rect field;

  explicit LoneLine(const std::string& markup) {
    const auto line = rt::make<rt::TextBox>();
    line->setDefaultTextFormat({.size = 18, .color = 0xFFD700, .bold = false});
    line->setAutoSize(rt::AutoSize::Left);
    line->setHtmlText(markup);
    const int width = int(std::ceil(line->width())), height = int(std::ceil(line->height()));
    if (width <= 0 || height <= 0) return;
    pixels = rt::make<rt::Bitmap>(width, height);
    pixels->draw(line);
    field = inkOf(*line);
  }

  /// Calls `each(x, y, alpha)` for each pixel that the letters touch.
  void forEachTouched(const std::function<void(int, int, std::uint32_t)>& each) const {
    if (!pixels) return;
    for (int y = 0; y < pixels->height(); ++y) {
      for (int x = 0; x < pixels->width(); ++x) {
        const std::uint32_t alpha = pixels->pixels()[size_t(y) * size_t(pixels->width()) + size_t(x)] >> 24;
        if (alpha > 0) each(x, y, alpha);
      }
    }
  }

  /// Where a pixel of the line lies on the stage, its letters shown at `letters`.
  rt::Point onStage(const rt::Rect& letters, double x, double y) const {
    const double scale = field.width > 0 ? letters.width / field.width : 1;
    return {letters.x + (x - field.x) * scale, letters.y + (y - field.y) * scale};
  }
};

/// Where the strokes of a line of the band lie on the stage, its letters given as `letters`: the rows and columns of
/// the line, laid out in the band's own letters and drawn alone without its outline, that its letters fill.
std::optional<rt::Rect> strokesOf(const std::string& markup, const rt::Rect& letters) {
  constexpr std::uint32_t kFilled = 0x80;
  const LoneLine line(markup);
  constexpr int kNone = std::numeric_limits<int>::max();
  int top = kNone, bottom = -1, left = kNone, right = -1;
  line.forEachTouched([&](int x, int y, std::uint32_t alpha) {
    if (alpha < kFilled) return;
    top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
  });
  if (bottom < 0) return std::nullopt;
  const rt::Point from = line.onStage(letters, left, top), to = line.onStage(letters, right + 1, bottom + 1);
  return rt::Rect::fromEdges(from.x, from.y, to.x, to.y);
}

/// The middles of the pixels on the stage that the letters of a line of the band cover wholly, where they show in
/// their own colours, inside the outline that the band draws around them.
std::vector<rt::Point> fillOf(const std::string& markup, const rt::Rect& letters) {
  constexpr std::uint32_t kWhole = 0xF0;
  const LoneLine line(markup);
  std::vector<rt::Point> fill;
  line.forEachTouched([&](int x, int y, std::uint32_t alpha) {
    if (alpha >= kWhole) fill.push_back(line.onStage(letters, x + 0.5, y + 0.5));
  });
  return fill;
}

/// The band of floating texts, judged as it holds between its blur-in and its fade, whenever it shows: a line that
/// reads only while it blurs in or fades out is no line that reads. Its lines exist on the screen as pixels only, so
/// each is measured by where the band says that its letters lie.
class HeldBand {
 public:
  HeldBand() {
    const auto band = TextBoxWnd2::instance();
    if (!band->parent() || !isShown(*band) || band->lines().empty()) return;
    band_ = band;
    // The band fades its lines and their plate on their own, not as a whole.
    held_.push_back({band, band->alpha(), band->filters()});
    for (const auto& child : band->children()) held_.push_back({child, child->alpha(), child->filters()});
    for (const Held& piece : held_) {
      piece.node->setAlpha(1);
      piece.node->setFilters({});
    }
  }
  HeldBand(const HeldBand&) = delete;
  HeldBand& operator=(const HeldBand&) = delete;
  ~HeldBand() {
    for (const Held& piece : held_) {
      piece.node->setAlpha(piece.alpha);
      piece.node->setFilters(piece.filters);
    }
  }

  /// The lines that show, but for those under a piece drawn over the band, such as the show of a power's rise, which
  /// are left to what covers them.
  void addLines(const Scene& scene, std::vector<Measured>& measured) const {
    if (!band_) return;
    const auto first = std::ranges::find_if(scene.nodes, [&](const Seen& seen) { return seen.node == band_; });
    if (first == scene.nodes.end()) return;
    const auto isCovered = [&](const rt::Rect& ink) {
      return std::any_of(first + 1, scene.nodes.end(), [&](const Seen& above) {
        if (above.box.isEmpty() || above.node->isWithin(*band_) || isBlankText(*above.node)) return false;
        return std::ranges::any_of(backdropPartsOf(above), [&](const rt::Rect& part) { return overlaps(part, ink); });
      });
    };
    const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
    const std::vector<rt::Rect> boxes = band_->lineBoxes();
    for (size_t line = 0; line < boxes.size() && line < band_->lines().size(); ++line) {
      const std::string text = plainText(band_->lines()[line]);
      const rt::Rect ink = boxes[line].intersection(screen);
      if (ink.isEmpty() || text.find_first_not_of(" \n\t") == std::string::npos || isCovered(ink)) continue;
      measured.push_back({band_->letters(), ink, floatingPath(text), text, fillOf(band_->lines()[line], boxes[line])});
    }
  }

  /// The lines whose letters lie over those of the line before them, or so close under them that the outlines of the
  /// two run together and they read as one. Letters are told by their strokes, as the line draws them without its
  /// outline, since the band spaces its lines by a pitch of its own.
  void findOverlaps(Findings& found) const {
    if (!band_) return;
    const std::vector<rt::Rect> boxes = band_->lineBoxes();
    std::optional<rt::Rect> before;
    std::string lower;
    for (size_t line = 0; line < boxes.size() && line < band_->lines().size(); ++line) {
      const std::string& markup = band_->lines()[line];
      const std::optional<rt::Rect> strokes = strokesOf(markup, boxes[line]);
      if (!strokes) continue;
      if (before && runTogether(*before, *strokes)) {
        found.push_back({std::string(kTextsOverlap), floatingPath(plainText(markup)),
                         fmt::format("\"{}\" at {} lies over \"{}\" at {}", plainText(markup), describe(*strokes),
                                     lower, describe(*before))});
      }
      before = strokes;
      lower = plainText(markup);
    }
  }

 private:
  static std::string floatingPath(const std::string& text) { return fmt::format("the floating texts:\"{}\"", text); }

  static bool runTogether(const rt::Rect& upper, const rt::Rect& lower) {
    const rt::Rect below = upper.intersection({lower.x, upper.y, lower.width, upper.height});
    return below.width >= kLeastOverlap && lower.y < upper.bottom() + kLeastOverlap && lower.bottom() > upper.y;
  }

  struct Held {
    rt::Ref<rt::Node> node;
    double alpha;
    rt::Filters filters;
  };

  rt::Ref<TextBoxWnd2> band_;
  std::vector<Held> held_;
};

/// A glow or a shadow no broader than this, in stage units, is a thin outline around the letters: a stroke of a pixel
/// or two that the eye reads the letters inside of, not a halo that lies under them as a plate.
constexpr double kThinOutline = 3;

bool isThinOutline(const rt::Filter& filter) {
  const auto thin = [](const auto& ring) {
    return !ring.inner && !ring.knockout && ring.blurX <= kThinOutline && ring.blurY <= kThinOutline;
  };
  if (const auto* glow = std::get_if<rt::GlowFilter>(&filter)) return thin(*glow);
  if (const auto* shadow = std::get_if<rt::DropShadowFilter>(&filter)) return !shadow->hideObject && thin(*shadow);
  return false;
}

/// The colour of the thin outline around a text's letters, if it has one.
std::optional<std::uint32_t> thinOutlineOf(const rt::Node& node) {
  if (!dynamic_cast<const rt::TextBox*>(&node)) return std::nullopt;
  for (const rt::Filter& filter : node.filters()) {
    if (!isThinOutline(filter)) continue;
    if (const auto* glow = std::get_if<rt::GlowFilter>(&filter)) return glow->color & 0xFFFFFF;
    if (const auto* shadow = std::get_if<rt::DropShadowFilter>(&filter)) return shadow->color & 0xFFFFFF;
  }
  return std::nullopt;
}

/// The measured texts drawn without the thin outlines around their letters while it lives, so that the letters show in
/// their own colour: an outline a pixel or two wide frames them but does not carry them on a backdrop too near their
/// colour, where a broad glow or shadow does.
class WithoutThinOutlines {
 public:
  explicit WithoutThinOutlines(const std::vector<Measured>& measured) {
    for (const Measured& text : measured) {
      const rt::Filters& filters = text.node->filters();
      if (!text.node.as<rt::TextBox>() || std::ranges::none_of(filters, isThinOutline)) continue;
      if (std::ranges::any_of(saved_, [&](const auto& kept) { return kept.first == text.node; })) continue;
      saved_.emplace_back(text.node, filters);
      rt::Filters kept;
      std::ranges::copy_if(filters, std::back_inserter(kept), [](const rt::Filter& f) { return !isThinOutline(f); });
      text.node->setFilters(std::move(kept));
    }
  }
  WithoutThinOutlines(const WithoutThinOutlines&) = delete;
  WithoutThinOutlines& operator=(const WithoutThinOutlines&) = delete;
  ~WithoutThinOutlines() {
    for (auto& [node, filters] : saved_) node->setFilters(std::move(filters));
  }

 private:
  std::vector<std::pair<rt::Ref<rt::Node>, rt::Filters>> saved_;
};

/// The colour in which a picture of digits shows: that of its fill, not of an outline drawn into the picture around
/// it. Of the pixels that the picture changes, each lies some steps from the nearest one that it leaves as it was,
/// and the pixels of one depth make a ring. The outline is the rings from the second inwards that keep its colour; the
/// first ring of another colour is where the fill begins, blended with the outline, and what lies past it in colours
/// apart from the outline's is the fill, whose middle lightness is the digit's colour: a dark outline does not carry
/// a pale digit on a pale ground, nor the dark foot of a fill that pales upwards. A digit drawn in one colour to its
/// edge, or too thin to hold a fill inside its outline, shows in the pixel that stands out most of all that it
/// changes, as letters do.
std::optional<std::uint32_t> digitFillIn(const Frame& without, const Frame& with, const rt::Rect& box,
                                         std::uint32_t backdrop) {
  const int left = std::max(0, int(std::floor(box.x * with.ratio))),
            top = std::max(0, int(std::floor(box.y * with.ratio)));
  const int width = std::min(with.width, int(std::ceil(box.right() * with.ratio))) - left;
  const int height = std::min(with.height, int(std::ceil(box.bottom() * with.ratio))) - top;
  if (width <= 0 || height <= 0) return std::nullopt;
  // The depth of each pixel, in steps to the nearest one left as it was, what lies past the box counting as such.
  std::vector<int> depth(size_t(width) * size_t(height));
  const auto at = [&](int x, int y) -> int& { return depth[size_t(y) * size_t(width) + size_t(x)]; };
  const auto depthAt = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height ? 0 : at(x, y); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      at(x, y) = with.at(left + x, top + y) == without.at(left + x, top + y) ? 0 : std::numeric_limits<int>::max();
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      at(x, y) = 1 + std::min({depthAt(x - 1, y), depthAt(x - 1, y - 1), depthAt(x, y - 1), depthAt(x + 1, y - 1)});
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      if (at(x, y) == 0) continue;
      at(x, y) = std::min(
          at(x, y), 1 + std::min({depthAt(x + 1, y), depthAt(x + 1, y + 1), depthAt(x, y + 1), depthAt(x - 1, y + 1)}));
    }
  }
  // The middle lightness of each ring.
  std::map<int, std::vector<std::pair<double, std::uint32_t>>> rings;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = with.at(left + x, top + y);
      if (at(x, y) > 0) rings[at(x, y)].emplace_back(luminance(pixel), pixel);
    }
  }
  const auto colourOf = [&](int ring) {
    auto& pixels = rings.at(ring);
    const auto middle = pixels.begin() + std::ptrdiff_t(pixels.size() / 2);
    std::ranges::nth_element(pixels, middle);
    return middle->second;
  };
  constexpr int kOutlineRing = 2;
  constexpr double kApart = 1.5;
  int fillFrom = 0;
  std::optional<std::uint32_t> outline;
  if (rings.contains(kOutlineRing)) {
    outline = colourOf(kOutlineRing);
    for (int ring = kOutlineRing + 1; rings.contains(ring); ++ring) {
      if (contrast(colourOf(ring), *outline) < kApart) continue;
      fillFrom = rings.contains(ring + 1) ? ring + 1 : ring;
      break;
    }
  }
  std::vector<std::pair<double, std::uint32_t>> fill;
  std::optional<std::uint32_t> ink;
  double best = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      const std::uint32_t pixel = with.at(left + x, top + y);
      const double standsOut = contrast(pixel, backdrop);
      if (standsOut > best) best = standsOut, ink = pixel;
      // Inside the fill, the outline of a hole or of a stroke's inner edge is no part of it.
      if (fillFrom > 0 && at(x, y) >= fillFrom && contrast(pixel, *outline) >= kApart)
        fill.emplace_back(luminance(pixel), pixel);
    }
  }
  // A few blended pixels deep in the corners of a stroke drawn in one colour are no fill of their own.
  constexpr std::size_t kLeastFillPerRim = 4;
  if (fill.empty() || fill.size() * kLeastFillPerRim < rings.at(kOutlineRing).size()) return ink;
  const auto middle = fill.begin() + std::ptrdiff_t(fill.size() / 2);
  std::ranges::nth_element(fill, middle);
  return middle->second;
}

/// How far each pixel of a box of the width lies from the pixels marked in it, in steps of a pixel along rows,
/// columns or diagonals.
std::vector<int> stepsFrom(const std::vector<char>& marked, int width) {
  constexpr int kFar = 1 << 20;
  const int height = width > 0 ? int(marked.size()) / width : 0;
  std::vector<int> steps(marked.size(), kFar);
  for (size_t at = 0; at < marked.size(); ++at) {
    if (marked[at]) steps[at] = 0;
  }
  const auto relax = [&](int x, int y, int dx, int dy) {
    const int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
    int& step = steps[size_t(y * width + x)];
    step = std::min(step, steps[size_t(ny * width + nx)] + 1);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) relax(x, y, -1, 0), relax(x, y, 0, -1), relax(x, y, -1, -1), relax(x, y, 1, -1);
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) relax(x, y, 1, 0), relax(x, y, 0, 1), relax(x, y, 1, 1), relax(x, y, -1, 1);
  }
  return steps;
}

/// The colour of middle lightness among these.
std::optional<std::uint32_t> middleOf(const std::vector<std::uint32_t>& colors) {
  if (colors.empty()) return std::nullopt;
  std::vector<std::pair<double, std::uint32_t>> lightness;
  for (const std::uint32_t color : colors) lightness.emplace_back(luminance(color), color);
  const auto middle = lightness.begin() + std::ptrdiff_t(lightness.size() / 2);
  std::ranges::nth_element(lightness, middle);
  return middle->second;
}

/// The ground that letters drawn as a picture read on: the middle lightness of what lies beside them within the
/// picture's box, within a few pixels of their rim, as the screen shows it without them. The box reaches past
/// the letters over whatever lies around, as a row's darker wood around the light cap under a word, where the letters
/// read on the cap; what lies past the box, as an icon just above a label, is no ground of theirs. None when the
/// picture changes no pixel or its letters leave no room beside them.
std::optional<std::uint32_t> groundBeside(const Frame& without, const Frame& with, const rt::Rect& box) {
  // A pixel of the ground lies no more than this beside the pixels that the letters change, their antialiased rim
  // included, in stage units: as near as a caption drawn into a picture reads its ground, past its rim.
  constexpr double kBeside = 4;
  const int reach = int(std::ceil(kBeside * with.ratio));
  const int left = std::max(0, int(std::floor(box.x * with.ratio)));
  const int top = std::max(0, int(std::floor(box.y * with.ratio)));
  const int right = std::min(with.width, int(std::ceil(box.right() * with.ratio)));
  const int bottom = std::min(with.height, int(std::ceil(box.bottom() * with.ratio)));
  const int width = right - left, height = bottom - top;
  if (width <= 0 || height <= 0) return std::nullopt;
  std::vector<char> changed(size_t(width) * size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      changed[size_t(y) * size_t(width) + size_t(x)] = with.at(left + x, top + y) != without.at(left + x, top + y);
  }
  if (std::ranges::count(changed, 1) == 0) return std::nullopt;
  const std::vector<int> steps = stepsFrom(changed, width);
  std::vector<std::uint32_t> ground;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int step = steps[size_t(y) * size_t(width) + size_t(x)];
      if (step > 0 && step <= reach) ground.push_back(without.at(left + x, top + y));
    }
  }
  return middleOf(ground);
}

/// The outline of letters drawn as a picture where it closes over the gaps between their strokes, as a broad outline
/// does around small letters: the picture's solid pixels then fill nearly the whole box that the letters span, its
/// thin ends aside, a plate of the outline's colour with the strokes inside it, which read against it. Its colour is
/// the middle lightness, on the screen, of the plate's rim, the solid pixels within two of the box's edge. None where
/// the ground shows between the letters.
std::optional<std::uint32_t> closedOutlineIn(const Frame& seen, const rt::Picture& picture) {
  // Of the box that the letters span, the share that is solid once their outline has closed over their gaps; a row
  // or column at the box's edge that is less than half solid is a thin end of a stroke, no part of the span.
  constexpr double kClosed = 0.9, kSpanned = 0.5;
  constexpr std::uint32_t kSolid = 128;
  constexpr int kRim = 2;
  const rt::Ref<rt::Bitmap> bitmap = picture.bitmap();
  const rt::Rect bounds = picture.globalBounds(), region = picture.region();
  if (!bitmap || bounds.isEmpty() || region.isEmpty()) return std::nullopt;
  const int left = std::max(0, int(region.x)), top = std::max(0, int(region.y));
  const int right = std::min(bitmap->width(), int(region.right())),
            bottom = std::min(bitmap->height(), int(region.bottom()));
  if (right - left <= 2 * kRim || bottom - top <= 2 * kRim) return std::nullopt;
  const auto solid = [&](int x, int y) { return (bitmap->getPixel32(x, y) >> 24) >= kSolid; };
  const auto rowShare = [&](int y, int from, int to) {
    int count = 0;
    for (int x = from; x < to; ++x) count += solid(x, y);
    return double(count) / std::max(1, to - from);
  };
  const auto columnShare = [&](int x, int from, int to) {
    int count = 0;
    for (int y = from; y < to; ++y) count += solid(x, y);
    return double(count) / std::max(1, to - from);
  };
  int fromX = left, toX = right, fromY = top, toY = bottom;
  // The span of the solid pixels first, then its thin ends trimmed.
  while (fromY < toY && rowShare(fromY, left, right) == 0) ++fromY;
  while (toY > fromY && rowShare(toY - 1, left, right) == 0) --toY;
  while (fromX < toX && columnShare(fromX, fromY, toY) == 0) ++fromX;
  while (toX > fromX && columnShare(toX - 1, fromY, toY) == 0) --toX;
  while (fromY < toY && rowShare(fromY, fromX, toX) < kSpanned) ++fromY;
  while (toY > fromY && rowShare(toY - 1, fromX, toX) < kSpanned) --toY;
  while (fromX < toX && columnShare(fromX, fromY, toY) < kSpanned) ++fromX;
  while (toX > fromX && columnShare(toX - 1, fromY, toY) < kSpanned) --toX;
  if (toX - fromX <= 2 * kRim || toY - fromY <= 2 * kRim) return std::nullopt;
  std::size_t solids = 0;
  std::vector<std::uint32_t> rim;
  const double toStageX = bounds.width / region.width, toStageY = bounds.height / region.height;
  for (int y = fromY; y < toY; ++y) {
    for (int x = fromX; x < toX; ++x) {
      if (!solid(x, y)) continue;
      ++solids;
      if (std::min({x - fromX, y - fromY, toX - 1 - x, toY - 1 - y}) >= kRim) continue;
      const int sx = int(std::floor((bounds.x + (x - region.x + 0.5) * toStageX) * seen.ratio));
      const int sy = int(std::floor((bounds.y + (y - region.y + 0.5) * toStageY) * seen.ratio));
      if (sx >= 0 && sy >= 0 && sx < seen.width && sy < seen.height) rim.push_back(seen.at(sx, sy));
    }
  }
  if (double(solids) < kClosed * double((toX - fromX) * (toY - fromY))) return std::nullopt;
  return middleOf(rim);
}

/// A picture of lettering, by its key and size.
struct LetteringPicture {
  std::string key;
  int width = 0, height = 0;
  auto operator<=>(const LetteringPicture&) const = default;
};

std::map<LetteringPicture, std::string>& knownLettering() {
  static std::map<LetteringPicture, std::string> known;
  return known;
}

/// Lettering that a picture of a layout draws into itself, as a button, a tab, a ribbon or a window's title its
/// caption: its box in the picture's pixels, and the colours of its fill, from the top, and of its outline.
struct DrawnCaption {
  std::string caption;
  rt::Rect box;
  std::uint32_t color = 0, light = 0;
  std::optional<std::uint32_t> outline;
};

std::map<LetteringPicture, std::vector<DrawnCaption>>& knownDrawnLettering() {
  static std::map<LetteringPicture, std::vector<DrawnCaption>> known;
  return known;
}

/// The caption of the lettering that the picture shows, if it is one that the layouts draw.
std::optional<std::string> captionDrawnBy(const rt::Node& node) {
  LetteringPicture shown;
  if (const auto* image = dynamic_cast<const Image*>(&node); image && image->texture()) {
    shown = {image->key(), image->texture()->width(), image->texture()->height()};
  } else if (const auto* picture = dynamic_cast<const rt::Picture*>(&node); picture && picture->bitmap()) {
    // An art library's picture carries its image's name.
    shown = {picture->key(), picture->bitmap()->width(), picture->bitmap()->height()};
  } else {
    return std::nullopt;
  }
  const auto caption = knownLettering().find(shown);
  if (caption == knownLettering().end()) return std::nullopt;
  return caption->second;
}

/// Whether the node, turned with what holds it, stands away from upright, as a plate that spins into its place: its
/// lettering is read once it stands upright. A picture that comes to rest tilted by a few degrees, as one that a curve
/// brought along its last leg, is read as it stands.
bool isTurned(const rt::Node& node) {
  constexpr double kReadTilt = 3;
  double degrees = 0;
  for (const rt::Node* at = &node; at; at = at->parent().get()) degrees += at->rotation();
  const double tilt = std::remainder(degrees, 360.0);
  return std::abs(tilt) > kReadTilt;
}

/// Whether a picture in a window shows to be read: its window in the player's attention, most of it shown, upright,
/// and neither the band of passing notes nor a window above over it.
bool isReadablePicture(const Scene& scene, const std::vector<std::pair<int, rt::Rect>>& covers,
                       const std::optional<rt::Rect>& notes, const Seen& seen) {
  if (isTurned(*seen.node)) return false;
  const Window& window = scene.windows[size_t(seen.window)];
  const rt::Rect whole = seen.node->globalBounds(), ink = seen.box;
  if (window.shaded || (notes && overlaps(*notes, ink))) return false;
  if (ink.height < whole.height / 2 || ink.width < whole.width / 2) return false;
  return std::ranges::none_of(
      covers, [&](const auto& cover) { return cover.first > window.last && overlaps(cover.second, ink); });
}

/// The captions that a window shows as pictures of the skin's outlined lettering read by the fill of their letters,
/// as digit pictures do: the outline frames the letters but does not carry them. A picture cut by its view or covered
/// by a window or a panel above it is no caption that the player reads.
void addLettering(const Scene& scene, const std::vector<std::pair<int, rt::Rect>>& covers,
                  const std::optional<rt::Rect>& notes, std::vector<Measured>& measured,
                  const std::function<bool(const Seen&, const rt::Rect&)>& isUnderPanel) {
  if (knownLettering().empty()) return;
  for (const Seen& seen : scene.nodes) {
    if (seen.window < 0 || seen.box.isEmpty() || !seen.node->parent()) continue;
    // A layout's picture holds what draws it; an art library's picture draws itself.
    rt::Ref<rt::Node> image = seen.node->parent();
    std::optional<std::string> caption = captionDrawnBy(*image);
    if (!caption && (caption = captionDrawnBy(*seen.node))) image = seen.node;
    if (!caption) continue;
    if (!isReadablePicture(scene, covers, notes, seen) || isUnderPanel(seen, seen.box)) continue;
    const Window& window = scene.windows[size_t(seen.window)];
    measured.push_back({.node = image,
                        .ink = seen.box,
                        .path = pathIn(window, image),
                        .text = *caption,
                        .lettering = true,
                        .picture = seen.node.as<rt::Picture>()});
  }
}

/// How far a colour lies from the run of colours from `top` to `bottom`, in steps of a channel.
double distanceFromRun(std::uint32_t color, std::uint32_t top, std::uint32_t bottom) {
  double along = 0, span = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double reach = double(int(bottom >> shift & 0xFF) - int(top >> shift & 0xFF));
    along += double(int(color >> shift & 0xFF) - int(top >> shift & 0xFF)) * reach;
    span += reach * reach;
  }
  const double t = span == 0 ? 0 : std::clamp(along / span, 0.0, 1.0);
  double distance = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double at = int(top >> shift & 0xFF) + t * (int(bottom >> shift & 0xFF) - int(top >> shift & 0xFF));
    distance = std::max(distance, std::abs(int(color >> shift & 0xFF) - at));
  }
  return distance;
}

/// The pixels of a caption drawn into a picture: its letters' fill, told by the fill's colours, and the ground around
/// them, past the letters and their outline, as the picture's pixels hold them.
struct CaptionPixels {
  std::vector<rt::Point> fill, outline, ground;
  /// Where a plate lies under only a part of the letters, the rest of them, the ground beside those off the plate, and
  /// their outline, which the plate's colour runs into, with its width.
  std::vector<rt::Point> fillOff, groundOff, outlineOff;
  double outlineWidthOff = 0;
  /// How wide the outline lies beside the letters, in the picture's pixels: its pixels for each pixel of the fill's
  /// edge.
  double outlineWidth = 0;
};

CaptionPixels captionPixelsIn(const rt::Ref<rt::Bitmap>& bitmap, const DrawnCaption& caption) {
  // A pixel of the fill lies this near the fill's colours; one of the outline this near its colour; the ground lies
  // this far from both, as the antialiased rim of the letters does not.
  constexpr double kFillNear = 28, kOutlineNear = 40;
  constexpr int kRim = 2, kBeside = 4;
  const int left = std::max(0, int(caption.box.x)), top = std::max(0, int(caption.box.y));
  CaptionPixels pixels;
  if (!bitmap) return pixels;
  const int right = std::min(bitmap->width(), int(std::ceil(caption.box.right())));
  const int bottom = std::min(bitmap->height(), int(std::ceil(caption.box.bottom())));
  if (right <= left || bottom <= top) return pixels;
  const int width = right - left, height = bottom - top;
  std::vector<char> letters(size_t(width * height), 0);  // 1 for the fill, 2 for the outline
  std::vector<std::uint32_t> outlined;                   // the pixels of the outline's colour, as offsets into the box
  std::vector<std::uint32_t> seeThrough;                 // those of them less than solid
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = bitmap->getPixel32(x, y);
      const double outline =
          caption.outline ? distanceFromRun(pixel & 0xFFFFFF, *caption.outline, *caption.outline) : 1e9;
      if ((pixel >> 24) < 200) {
        // A plate may be laid see-through under the letters; it is told by its colour where it is more than half
        // solid.
        if ((pixel >> 24) >= 128 && outline <= kOutlineNear)
          seeThrough.push_back(std::uint32_t((y - top) * width + x - left));
        continue;
      }
      const double fill = distanceFromRun(pixel & 0xFFFFFF, caption.light, caption.color);
      if (fill <= kFillNear && fill <= outline) {
        pixels.fill.push_back({x + 0.5, y + 0.5});
        letters[size_t((y - top) * width + x - left)] = 1;
      } else if (outline <= kOutlineNear) {
        outlined.push_back(std::uint32_t((y - top) * width + x - left));
      }
    }
  }
  // The outline lies around the fill, as wide as the skin draws it at most: a face of the picture as dark as the
  // outline, as a plate's glass under its caption, is the ground that the caption reads on. So is a plate laid
  // under the letters that reaches past that width on some side, though it ends nearer them on another, as a
  // medal's caption plate does above and below its letters: the whole of such a patch of the outline's colour is
  // the ground, not only the part of it that lies past the outline's width.
  constexpr int kOutlineReach = 6;
  const std::vector<int> fromFill = stepsFrom(letters, width);
  std::vector<int> patchOf(letters.size(), -1);
  for (const std::uint32_t at : outlined) patchOf[at] = 0;
  std::vector<char> thin(letters.size(), 0);
  for (const std::uint32_t at : seeThrough) patchOf[at] = 0, thin[at] = 1;
  std::vector<std::uint32_t> plate;
  // A patch of the outline's colour that nowhere meets the letters, as a small button's dark rim around its face, lies
  // under none of them: the letters read on the face between, however near the rim comes.
  std::vector<char> apart(letters.size(), 0);
  int patches = 0;
  for (const std::uint32_t first : outlined) {
    if (patchOf[first] != 0) continue;
    // The pixels of the outline's colour that touch this one, and how many of them lie past the outline's width.
    std::vector<std::uint32_t> patch{first};
    patchOf[first] = ++patches;
    std::size_t beyond = 0;
    bool meets = false;
    for (std::size_t next = 0; next < patch.size(); ++next) {
      const int x = int(patch[next]) % width, y = int(patch[next]) / width;
      if (fromFill[patch[next]] > kOutlineReach) ++beyond;
      meets = meets || fromFill[patch[next]] <= kRim;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const auto near = std::uint32_t(ny * width + nx);
          if (patchOf[near] != 0) continue;
          patchOf[near] = patches;
          patch.push_back(near);
        }
      }
    }
    if (!meets) {
      for (const std::uint32_t at : patch) apart[at] = 1;
      continue;
    }
    // A plate shows past the outline's width in more than a stray pixel or two of the antialiased rim.
    constexpr std::size_t kPlatePast = 12;
    if (beyond >= kPlatePast) {
      plate.insert(plate.end(), patch.begin(), patch.end());
      continue;
    }
    for (const std::uint32_t at : patch) {
      // What is less than solid lets the ground through: it is no outline.
      if (thin[at]) continue;
      letters[at] = 2;
      pixels.outline.push_back({left + int(at) % width + 0.5, top + int(at) / width + 0.5});
    }
  }
  const std::vector<int> steps = stepsFrom(letters, width);
  // The ground that the letters read on lies beside them, past their antialiased rim: the far corners of the box,
  // such as a button's bright top edge, lie beside no letter. On a plate, it is the plate past that rim.
  for (const std::uint32_t at : plate) {
    if (steps[at] > kRim) pixels.ground.push_back({left + int(at) % width + 0.5, top + int(at) / width + 0.5});
  }
  // A plate that lies under only a part of the letters carries that part: the rest reads on what lies beside it off
  // the plate, as a caption without one does. The letters off the plate are those that no part of it past their
  // outline lies near, and the ground off it is the ring beside the letters away from the plate.
  if (!plate.empty()) {
    std::vector<char> pastOutline(letters.size(), 0), onPlate(letters.size(), 0);
    for (const std::uint32_t at : plate) onPlate[at] = 1, pastOutline[at] = fromFill[at] > kRim;
    const std::vector<int> fromPlate = stepsFrom(pastOutline, width);
    std::vector<rt::Point> fillOn, fillOff, groundOff;
    for (const rt::Point& point : pixels.fill) {
      const auto at = size_t((int(point.y) - top) * width + int(point.x) - left);
      (fromPlate[at] > kOutlineReach + kBeside ? fillOff : fillOn).push_back(point);
    }
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const auto at = size_t((y - top) * width + x - left);
        if (!onPlate[at] && !apart[at] && steps[at] > kRim && steps[at] <= kRim + kBeside && fromPlate[at] > kBeside)
          groundOff.push_back({x + 0.5, y + 0.5});
      }
    }
    // A stray pixel or two of the letters past the plate's end is no part that the player reads apart.
    constexpr std::size_t kLeastPart = 12;
    if (fillOff.size() >= kLeastPart && groundOff.size() >= kLeastPart) {
      // Off the plate, the outline beside those letters is theirs, and so are the pixels of the plate's colour within
      // an outline's width of them, where a broad outline runs into the plate.
      std::vector<char> off(letters.size(), 0);
      for (const rt::Point& point : fillOff) off[size_t((int(point.y) - top) * width + int(point.x) - left)] = 1;
      const std::vector<int> fromOff = stepsFrom(off, width);
      std::size_t edge = 0;
      for (const rt::Point& point : pixels.outline) {
        if (fromOff[size_t((int(point.y) - top) * width + int(point.x) - left)] <= kOutlineReach)
          pixels.outlineOff.push_back(point);
      }
      for (const std::uint32_t at : plate) {
        if (fromFill[at] <= kOutlineReach && fromOff[at] <= kOutlineReach)
          pixels.outlineOff.push_back({left + int(at) % width + 0.5, top + int(at) / width + 0.5});
      }
      for (const rt::Point& point : fillOff) {
        const int x = int(point.x) - left, y = int(point.y) - top;
        const auto isOff = [&](int nx, int ny) {
          return nx >= 0 && ny >= 0 && nx < width && ny < height && off[size_t(ny * width + nx)];
        };
        if (!isOff(x - 1, y) || !isOff(x + 1, y) || !isOff(x, y - 1) || !isOff(x, y + 1)) ++edge;
      }
      if (edge > 0) pixels.outlineWidthOff = double(pixels.outlineOff.size()) / double(edge);
      pixels.fill = std::move(fillOn);
      pixels.fillOff = std::move(fillOff);
      pixels.groundOff = std::move(groundOff);
    }
  }
  for (int y = top; y < bottom && plate.empty(); ++y) {
    for (int x = left; x < right; ++x) {
      const auto at = size_t((y - top) * width + x - left);
      if (steps[at] > kRim && steps[at] <= kRim + kBeside && !apart[at]) pixels.ground.push_back({x + 0.5, y + 0.5});
    }
  }
  // A caption on its picture's clear ground, as a medal's below its disc, stands over whatever lies beneath the
  // picture, here the scene and there a bar: the ring beside its letters shows that as the screen draws it. Where a
  // small button's rim takes nearly all of that ring, the letters lie on the strip of face between it and them, nearer
  // than the ring: they read on that face, from its pixels farthest from the letters inwards, never on the rim.
  const auto enough = [&] { return pixels.ground.size() >= std::max<std::size_t>(1, pixels.fill.size() / 8); };
  bool rimInRing = false;
  for (std::size_t at = 0; at < letters.size() && !rimInRing; ++at)
    rimInRing = apart[at] && steps[at] > kRim && steps[at] <= kRim + kBeside;
  for (int reach = kRim; reach >= 1 && rimInRing && plate.empty() && !enough(); --reach) {
    pixels.ground.clear();
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const auto at = size_t((y - top) * width + x - left);
        if (letters[at] == 0 && !apart[at] && steps[at] >= reach && steps[at] <= kRim + kBeside)
          pixels.ground.push_back({x + 0.5, y + 0.5});
      }
    }
  }
  // Where the letters fill their box and leave next to no ring, as a long caption shrunk to its width, or where a
  // ground as pale as the fill is taken for it, the caption's top and bottom rows, above and below its letters, show
  // the ground, but where a rim that meets no letter runs along them.
  if (pixels.ground.size() < pixels.fill.size() / 8) {
    std::vector<rt::Point> rows, rimmed;
    for (const int y : {top, bottom - 1}) {
      for (int x = left; x < right; ++x) {
        (apart[size_t((y - top) * width + x - left)] ? rimmed : rows).push_back({x + 0.5, y + 0.5});
      }
    }
    pixels.ground = rows.empty() ? std::move(rimmed) : std::move(rows);
  }
  std::size_t edge = 0;
  std::vector<rt::Point> allFill = pixels.fill;
  allFill.insert(allFill.end(), pixels.fillOff.begin(), pixels.fillOff.end());
  for (const rt::Point& point : allFill) {
    const int x = int(point.x) - left, y = int(point.y) - top;
    const auto isFill = [&](int nx, int ny) {
      return nx >= 0 && ny >= 0 && nx < width && ny < height && letters[size_t(ny * width + nx)] == 1;
    };
    if (!isFill(x - 1, y) || !isFill(x + 1, y) || !isFill(x, y - 1) || !isFill(x, y + 1)) ++edge;
  }
  if (edge > 0) pixels.outlineWidth = double(pixels.outline.size()) / double(edge);
  return pixels;
}

/// Whether a blur lies on the node or on what holds it, as on a ribbon that blurs in: its letters are seen in passing
/// and read once it settles.
bool isBlurred(const rt::Node& node) {
  for (const rt::Node* step = &node; step; step = step->parent().get()) {
    for (const rt::Filter& filter : step->filters()) {
      if (const auto* blur = std::get_if<rt::BlurFilter>(&filter); blur && (blur->blurX > 0 || blur->blurY > 0))
        return true;
    }
  }
  return false;
}

/// Holds each node of the scene that a tween fades, and what holds it in its window, at the alpha where its fade ends
/// for as long as it lives, as a description that fades in when another character is picked or a fight's power plates
/// that fade as its result comes in: their letters are read as they will stand, not partway through the fade. A node
/// that a tween moves or lights but does not fade is read at the alpha it shows.
class AtTheirFadesEnd {
 public:
  explicit AtTheirFadesEnd(const Scene& scene) {
    for (const Seen& piece : scene.nodes) {
      for (rt::Ref<rt::Node> step = piece.node; step && !step.is<BaseWin>(); step = step->parent()) {
        const std::optional<double> goal = rt::alphaGoalOf(step);
        if (!goal || std::ranges::any_of(held_, [&](const Held& held) { return held.node == step; })) continue;
        held_.push_back({step, step->alpha()});
        step->setAlpha(*goal);
      }
    }
  }
  ~AtTheirFadesEnd() {
    for (const Held& held : held_) held.node->setAlpha(held.alpha);
  }
  AtTheirFadesEnd(const AtTheirFadesEnd&) = delete;
  AtTheirFadesEnd& operator=(const AtTheirFadesEnd&) = delete;

 private:
  struct Held {
    rt::Ref<rt::Node> node;
    double alpha;
  };
  std::vector<Held> held_;
};

/// Whether the main menu fades the node by the opacity of a slot that holds it, as the touch builds' main bar does
/// towards the ends of its row where it turns as a wheel: the buttons there are meant to show faint, with their
/// captions and whatever stands in their slots. Only the wheel's slots fade so; anything else of the menu that shows
/// faint, as a guide's arrow while it fades in, is measured once it stands.
bool isFadedByTheMainMenu(const Scene& scene, const rt::Node& node) {
  // The touch builds' row of buttons that turns as a wheel; each of its slots is a container of its own in it.
  constexpr std::string_view kWheel = "mobileMainBtn";
  const auto menu = std::ranges::find(scene.underlayers, std::string_view("the main menu"), &Underlayer::name);
  if (menu == scene.underlayers.end() || !node.isWithin(*menu->node)) return false;
  for (const rt::Node* step = &node; step && step != menu->node.get(); step = step->parent().get()) {
    const rt::Node* holder = step->parent().get();
    if (step->alpha() < 1 && holder && holder->name() == kWheel) return true;
  }
  return false;
}

/// The path of a picture of a layer of the main screen, such as the task tracer's medal, where it shows to be read:
/// most of it shown, no window or panel drawn later over it but its own parts, no modal shade dimming it, and not
/// under the band of passing notes. None elsewhere.
std::optional<std::string> mainScreenPathOf(const Scene& scene, const std::vector<std::pair<int, rt::Rect>>& covers,
                                            const std::optional<rt::Rect>& notes, const Seen& piece,
                                            const rt::Ref<rt::Node>& picture) {
  const auto layer =
      std::ranges::find_if(scene.underlayers, [&](const Underlayer& under) { return picture->isWithin(*under.node); });
  if (layer == scene.underlayers.end()) return std::nullopt;
  const rt::Rect whole = piece.node->globalBounds(), ink = piece.box;
  if ((notes && overlaps(*notes, ink)) || ink.height < whole.height / 2 || ink.width < whole.width / 2)
    return std::nullopt;
  if (std::ranges::any_of(scene.windows,
                          [&](const Window& window) { return isModal(window) && window.first > piece.order; }))
    return std::nullopt;
  if (std::ranges::any_of(covers, [&](const auto& cover) {
        return cover.first > piece.order && overlaps(cover.second, ink) &&
               !scene.nodes[size_t(cover.first)].node->isWithin(*picture);
      }))
    return std::nullopt;
  std::vector<std::string> names;
  for (rt::Ref<rt::Node> step = picture; step && step != layer->node; step = step->parent())
    names.push_back(nameOf(*step));
  std::ranges::reverse(names);
  return fmt::format("{}:{}", layer->name, fmt::join(names, "."));
}

/// A caption that a picture draws into itself, measured as the screen shows it: the fill of its letters against the
/// ground beside them, whatever of the picture or beneath it shows there, so that fades and layers count.
struct DrawnCaptionSeen {
  rt::Ref<rt::Node> node;
  std::string path;
  std::string caption;
  std::uint32_t ink = 0, ground = 0;
};

/// The picture that a piece shows, by the node that carries its key, and its size: a layout's picture by its
/// texture, keyed itself or by what holds it, or an art library's picture, which carries its image's name. A picture
/// stretched in nine parts is listed by its source's size, and its slices carry a point of the source to where it
/// draws: the corners keep their size, the edges and the middle stretch.
struct DrawnPicture {
  rt::Ref<rt::Node> keyed;
  rt::Ref<Texture> texture;
  rt::Ref<rt::Bitmap> source;
  int width = 0, height = 0;
  /// The middle slice in the source's pixels, and the size that the picture is drawn at in its own units.
  std::optional<rt::Rect> grid;
  rt::Size drawn;

  /// Its pixels: a texture of an atlas takes pixels of its own when they are first asked for.
  rt::Ref<rt::Bitmap> pixels() const { return texture ? texture->bitmapData() : source; }

  /// Where a point of its pixels draws, in its own units.
  rt::Point drawnAt(const rt::Point& at) const {
    if (!grid) return {at.x * drawn.width / width, at.y * drawn.height / height};
    const auto along = [](double x, double length, double whole, double from, double slice) {
      const double stretched = std::max(0.0, length - (whole - slice));
      if (x < from) return x;
      if (x < from + slice) return slice > 0 ? from + (x - from) * stretched / slice : from;
      return x - slice + stretched;
    };
    return {along(at.x, drawn.width, width, grid->x, grid->width),
            along(at.y, drawn.height, height, grid->y, grid->height)};
  }
};

/// None for a piece that is no such picture.
std::optional<DrawnPicture> drawnPictureOf(const Seen& piece) {
  if (const auto image = piece.node->parent().as<Image>(); image && image->texture()) {
    const rt::Ref<rt::Node> keyed = !image->key().empty() || !image->parent() ? image : image->parent();
    const int width = image->texture()->width(), height = image->texture()->height();
    return DrawnPicture{.keyed = keyed,
                        .texture = image->texture(),
                        .width = width,
                        .height = height,
                        .drawn = {double(width), double(height)}};
  }
  const rt::Size drawn{piece.node->width(), piece.node->height()};
  if (const auto frame = piece.node.as<ScaleBitmap>(); frame && frame->bd() && frame->scalingGrid()) {
    const rt::Ref<rt::Node> keyed = !frame->key().empty() || !frame->parent() ? frame : frame->parent();
    return DrawnPicture{.keyed = keyed,
                        .source = frame->bd(),
                        .width = frame->bd()->width(),
                        .height = frame->bd()->height(),
                        .grid = frame->scalingGrid(),
                        .drawn = drawn};
  }
  if (const auto redrawn = piece.node.as<DelScaleBitmap>();
      redrawn && redrawn->getOriginalBitmapData() && !redrawn->key().empty()) {
    const rt::Ref<rt::Bitmap>& source = redrawn->getOriginalBitmapData();
    return DrawnPicture{.keyed = redrawn,
                        .source = source,
                        .width = source->width(),
                        .height = source->height(),
                        .grid = redrawn->scale9Grid(),
                        .drawn = drawn};
  }
  if (const auto picture = piece.node.as<rt::Picture>(); picture && picture->bitmap() && !picture->key().empty()) {
    const int width = picture->bitmap()->width(), height = picture->bitmap()->height();
    return DrawnPicture{.keyed = picture,
                        .source = picture->bitmap(),
                        .width = width,
                        .height = height,
                        .drawn = {double(width), double(height)}};
  }
  return std::nullopt;
}

/// Whether a picture holds more of one caption's lettering than of another's in the same box. Pictures of one key and
/// size in two layouts may draw two captions in one fill, as the hire tip's green 确定 and the revive question's gold
/// 立即复活 do: their outlines tell them apart, so the fill and the outline count together.
bool holdsMoreOf(const CaptionPixels& tried, const CaptionPixels& best) {
  const auto held = [](const CaptionPixels& pixels) {
    return pixels.fill.size() + pixels.fillOff.size() + pixels.outline.size();
  };
  return held(tried) > held(best);
}

/// The captions drawn into the pictures of the windows, as buttons, tabs, ribbons, medals and titles draw theirs, of
/// pictures that show to be read.
void findFaintDrawnCaptions(const Scene& scene, const Frame& seen, const std::vector<std::pair<int, rt::Rect>>& covers,
                            const std::optional<rt::Rect>& notes,
                            const std::function<bool(const Seen&, const rt::Rect&)>& isUnderPanel, Findings& found) {
  // A caption shows when this many pixels of the picture are of its fill.
  constexpr std::size_t kLeastFill = 12;
  if (knownDrawnLettering().empty()) return;
  for (const Seen& piece : scene.nodes) {
    if (piece.box.isEmpty() || !piece.node->parent()) continue;
    const std::optional<DrawnPicture> picture = drawnPictureOf(piece);
    if (!picture) continue;
    const rt::Ref<rt::Node>& keyed = picture->keyed;
    const auto image = piece.node->parent().as<Image>();
    const auto known = knownDrawnLettering().find({keyed->key(), picture->width, picture->height});
    // A picture that a fade takes out is seen on its way and shows nothing where the fade ends.
    if (known == knownDrawnLettering().end() || !showsAtAll(piece.node) || isBlurred(*keyed) ||
        isFadedByTheMainMenu(scene, *keyed))
      continue;
    std::string path;
    if (piece.window >= 0) {
      if (!isReadablePicture(scene, covers, notes, piece) || isUnderPanel(piece, piece.box)) continue;
      path = pathIn(scene.windows[size_t(piece.window)], keyed);
    } else if (const auto onMainScreen = mainScreenPathOf(scene, covers, notes, piece, keyed)) {
      path = *onMainScreen;
    } else {
      continue;
    }
    // A disabled control's face that the skin draws greyed draws its caption greyed with it: the player reads it as
    // out of use, not as pale. On its up or picked face it is read as any other.
    if (const auto button = keyed.as<Button>(); button && showsGreyedFace(*button)) continue;
    if (const auto toggle = image.as<ToggleButton>(); toggle && showsGreyedFace(*toggle)) continue;
    // A picture may draw several captions, each in a box of its own; of those that its frames draw in one box, the
    // one that shows is the one whose fill it holds most of.
    std::map<std::tuple<double, double, double, double>, std::pair<const DrawnCaption*, CaptionPixels>> shownIn;
    const rt::Ref<rt::Bitmap> bitmap = picture->pixels();
    for (const DrawnCaption& caption : known->second) {
      CaptionPixels tried = captionPixelsIn(bitmap, caption);
      auto& [best, pixels] = shownIn[{caption.box.x, caption.box.y, caption.box.width, caption.box.height}];
      if (holdsMoreOf(tried, pixels)) best = &caption, pixels = std::move(tried);
    }
    const rt::Rect bounds = piece.node->globalBounds();
    if (picture->drawn.width <= 0 || picture->drawn.height <= 0) continue;
    const auto onStage = [&](const rt::Point& point) {
      const rt::Point at = picture->drawnAt(point);
      return rt::Point{bounds.x + at.x * bounds.width / picture->drawn.width,
                       bounds.y + at.y * bounds.height / picture->drawn.height};
    };
    // The pixels of the picture that its view and the screen's edges leave in sight.
    const auto seenPart = [&](const std::vector<rt::Point>& points) {
      std::vector<rt::Point> shown;
      for (const rt::Point& point : points) {
        const rt::Point at = onStage(point);
        if (at.x >= piece.box.x && at.x < piece.box.right() && at.y >= piece.box.y && at.y < piece.box.bottom())
          shown.push_back(point);
      }
      return shown;
    };
    const auto onScreen = [&](const std::vector<rt::Point>& points) {
      std::vector<std::uint32_t> colors;
      for (const rt::Point& point : points) {
        const rt::Point at = onStage(point);
        const int x = int(std::floor(at.x * seen.ratio)), y = int(std::floor(at.y * seen.ratio));
        if (x >= 0 && y >= 0 && x < seen.width && y < seen.height) colors.push_back(seen.at(x, y));
      }
      return middleOf(colors);
    };
    for (const auto& [box, shown] : shownIn) {
      const auto& [caption, pixels] = shown;
      if (!caption || pixels.fill.size() + pixels.fillOff.size() < kLeastFill || pixels.ground.empty()) continue;
      // A caption that its view cuts, as one at the fold of a menu's column, reads by what of it shows: where at
      // least half of its letters show, they are measured against the ground that shows beside them. Less than that
      // is no caption that the player reads.
      const std::vector<rt::Point> allFill = [&] {
        std::vector<rt::Point> all = pixels.fill;
        all.insert(all.end(), pixels.fillOff.begin(), pixels.fillOff.end());
        return all;
      }();
      const std::vector<rt::Point> seenFill = seenPart(allFill);
      if (seenFill.size() < kLeastFill || 2 * seenFill.size() < allFill.size()) continue;
      // The letters on a plate read on it; where it lies under a part of them only, the rest read off it. Each part
      // is read on its own, and the one that reads least is what the player meets.
      std::optional<std::uint32_t> ink, ground;
      const struct {
        const std::vector<rt::Point>* fill;
        const std::vector<rt::Point>* ring;
        const std::vector<rt::Point>* outline;
        double outlineWidth;
      } parts[] = {{&pixels.fill, &pixels.ground, &pixels.outline, pixels.outlineWidth},
                   {&pixels.fillOff, &pixels.groundOff, &pixels.outlineOff, pixels.outlineWidthOff}};
      for (const auto& part : parts) {
        const std::vector<rt::Point> fill = seenPart(*part.fill), beside = seenPart(*part.ring);
        if (fill.size() < kLeastFill || beside.empty()) continue;
        const auto partInk = onScreen(fill), partGround = onScreen(beside);
        if (!partInk || !partGround || contrast(*partInk, *partGround) >= kLeastContrast) continue;
        // The skin's outline is broad enough to draw the letters' shape where it stands out both from them and from
        // the ground, as a light caption's dark outline does on a button's face: the letters read then, unless their
        // fill comes so near the ground that the word shows hollow.
        // So broad an outline draws the shape only where the screen shows it so: a caption drawn at a quarter of its
        // size shows its outline less than a pixel wide, which blends into the strokes and the ground.
        // A picture stretched in nine parts draws its caption at the scale of the slice that holds it.
        const rt::Point middle = caption->box.topLeft() + rt::Point{caption->box.width / 2, caption->box.height / 2};
        const rt::Point from = onStage(middle), across = onStage(middle + rt::Point{1, 0}),
                        down = onStage(middle + rt::Point{0, 1});
        const double scale = std::min(across.x - from.x, down.y - from.y);
        const double outlineWidth = part.outlineWidth * scale * seen.ratio;
        if (const auto outline = onScreen(seenPart(*part.outline));
            outline && contrast(*outline, *partGround) >= kLeastContrast &&
            contrast(*outline, *partInk) >= kLeastContrast &&
            contrast(*partInk, *partGround) >= kLeastOutlinedContrast && outlineWidth >= kLeastOutlineWidth)
          continue;
        if (!ink || contrast(*partInk, *partGround) < contrast(*ink, *ground)) ink = partInk, ground = partGround;
      }
      if (!ink || !ground) continue;
      found.push_back({std::string(kLowContrast), path,
                       fmt::format("\"{}\" shows in #{:06X} on #{:06X}: {:.1f}:1", caption->caption, *ink, *ground,
                                   contrast(*ink, *ground))});
    }
  }
}

/// Where the pieces of the shown windows stood and how far they showed at the end of each of the last two frames, so
/// that a piece that a drawing slides or fades by counting frames, with no tween, as a page's old picture that slides
/// off over the next, is seen in passing as a tween's is. Only a piece that covers a good part of the screen counts:
/// an icon that glows or an arrow that bobs for as long as the window is open is part of how the window stands.
/// A piece of a window that slides or fades by frames, and where it stands on the stage.
struct Passing {
  rt::Ref<rt::Node> node;
  rt::Rect box;
};

/// Whether `a` is drawn before `b`, beneath it where they overlap: by the places of their lines of holders in the
/// display list, from the stage down.
bool isDrawnBefore(const rt::Node& a, const rt::Node& b) {
  const auto line = [](const rt::Node& node) {
    std::vector<int> places;
    rt::Ref<rt::Container> holder = node.parent();
    const rt::Node* at = &node;
    while (holder) {
      const auto& children = holder->children();
      const auto found =
          std::ranges::find_if(children, [&](const rt::Ref<rt::Node>& child) { return child.get() == at; });
      places.push_back(int(found - children.begin()));
      at = holder.get();
      holder = holder->parent();
    }
    std::ranges::reverse(places);
    return places;
  };
  return std::ranges::lexicographical_compare(line(a), line(b));
}

class FramePoses : public rt::Object {
 public:
  FramePoses() { rt::App::current().onFrame(rt::FramePhase::Late, {this, &FramePoses::record}); }

  /// The boxes on the stage of the pieces that moved or faded in the last frame: one that came in the frame already
  /// part faded is on its way too, as a page's old picture on the frame that the page turns.
  std::vector<Passing> moving() const {
    // Of the screen, the share that a piece covers to count; a change less than this is none.
    constexpr double kLeastShare = 0.1, kLeastChange = 1e-3;
    const double least = kLeastShare * rt::stage()->stageWidth() * rt::stage()->stageHeight();
    std::vector<Passing> boxes;
    if (last_.empty()) return boxes;
    for (const auto& [node, pose] : now_) {
      if (!pose.node.get() || areaOf(pose.box) < least) continue;
      const auto before = last_.find(node);
      if (before == last_.end() || !before->second.node.get()) {
        if (pose.alpha < 1 - kLeastChange) boxes.push_back({pose.node.lock(), pose.box});
        continue;
      }
      const Pose& was = before->second;
      if (std::abs(pose.alpha - was.alpha) > kLeastChange || std::abs(pose.box.x - was.box.x) > kLeastChange ||
          std::abs(pose.box.y - was.box.y) > kLeastChange)
        boxes.push_back({pose.node.lock(), pose.box});
    }
    return boxes;
  }

  /// Whether the piece slid or faded in the last frame, or came in it already part faded, whatever its size: a text
  /// that fades with the page that holds it.
  bool passes(const rt::Node& node) const {
    constexpr double kLeastChange = 1e-3;
    const auto now = now_.find(&node);
    if (now == now_.end() || !now->second.node.get() || last_.empty()) return false;
    const auto before = last_.find(&node);
    const Pose& pose = now->second;
    if (before == last_.end() || !before->second.node.get()) return pose.alpha < 1 - kLeastChange;
    const Pose& was = before->second;
    return std::abs(pose.alpha - was.alpha) > kLeastChange || std::abs(pose.box.x - was.box.x) > kLeastChange ||
           std::abs(pose.box.y - was.box.y) > kLeastChange;
  }

 private:
  struct Pose {
    rt::Weak<rt::Node> node;
    double alpha = 1;
    rt::Rect box;
  };

  void record() {
    last_ = std::move(now_);
    now_.clear();
    const std::vector<Underlayer> underlayers = underlayersOf(ScenePanel::instance());
    const std::function<void(const rt::Ref<rt::Node>&, double)> pieces = [&](const rt::Ref<rt::Node>& node,
                                                                             double alpha) {
      if (!isShown(*node) || rt::isTweening(node)) return;
      alpha *= node->alpha();
      if (isPiece(*node)) {
        now_[node.get()] = {node, alpha, node->globalBounds()};
        return;
      }
      for (const auto& child : node.as<rt::Container>()->children()) pieces(child, alpha);
    };
    const std::function<void(const rt::Ref<rt::Node>&, double)> visit = [&](const rt::Ref<rt::Node>& node,
                                                                            double alpha) {
      // What a tween moves, the window or a layer that holds it, is seen in passing by the tween; the layers beneath
      // the windows are judged as they stand.
      if (!isShown(*node) || rt::isTweening(node)) return;
      if (std::ranges::any_of(underlayers, [&](const Underlayer& layer) { return layer.node == node; })) return;
      alpha *= node->alpha();
      const auto win = node.as<BaseWin>();
      if (win && win->isShowing()) {
        for (const auto& child : win->children()) pieces(child, alpha);
        return;
      }
      if (const auto container = node.as<rt::Container>()) {
        for (const auto& child : container->children()) visit(child, alpha);
      }
    };
    visit(rt::stage(), 1);
  }

  std::unordered_map<const rt::Node*, Pose> last_, now_;
};

/// The pieces of the windows that slide or fade by frames now.
std::vector<Passing> movingByFrames() { return rt::instance<FramePoses>().moving(); }

/// Draws the screen without the texts and compares the colour in which each text shows with what lies behind it. A
/// broad glow or shadow around the letters is part of how they show: where it stands out from the backdrop it carries
/// them, and where it is too faint to, they are judged as the fill shows. A thin outline does not carry them: the
/// letters are drawn without it and judged by their own colour, or by the colour that their strokes show as drawn in
/// it where it eats into them and that stands out less.
void findFaintTexts(const Scene& scene, const std::vector<Text>& texts, Findings& found) {
  const std::optional<rt::Rect> notes = passingNotes();
  const auto covers = coversOf(scene);
  const auto isCovered = [&](const Text& text) {
    const int last = scene.windows[size_t(text.seen->window)].last;
    return std::ranges::any_of(
        covers, [&](const auto& cover) { return cover.first > last && overlaps(cover.second, text.ink); });
  };
  // An opaque panel of the window drawn over the letters, such as a dialog that the window opens over its list, hides
  // them, and the letters of the dialog in their place are its own.
  std::vector<const rt::Node*> masks;
  for (const Seen& seen : scene.nodes) {
    if (seen.node->mask()) masks.push_back(seen.node->mask().get());
  }
  const auto isOpaquePanel = [&](const Seen& above) {
    if (!isPiece(*above.node) || above.node.as<rt::TextBox>()) return false;
    for (rt::Ref<rt::Node> step = above.node; step; step = step->parent()) {
      if (step->alpha() < 1 || std::ranges::count(masks, step.get())) return false;
    }
    return true;
  };
  const auto isHiddenAt = [&](const Seen& seen, const rt::Rect& ink) {
    return std::any_of(scene.nodes.begin() + seen.order + 1, scene.nodes.end(), [&](const Seen& above) {
      return above.window == seen.window && above.box.contains(ink) && !above.node->isWithin(*seen.node) &&
             isOpaquePanel(above);
    });
  };
  const auto isHidden = [&](const Text& text) { return isHiddenAt(*text.seen, text.ink); };
  const auto panelsOver = [&](const Text& text) {
    std::vector<rt::Rect> panels;
    std::for_each(scene.nodes.begin() + text.seen->order + 1, scene.nodes.end(), [&](const Seen& above) {
      if (above.window == text.seen->window && overlaps(above.box, text.ink) && isOpaquePanel(above))
        panels.push_back(above.box);
    });
    return panels;
  };
  std::vector<Measured> measured;
  for (const Text& text : texts) {
    const Window& window = scene.windows[size_t(text.seen->window)];
    if (window.shaded || isCovered(text) || !isMeasurable(*text.box, text.ink, text.whole, notes)) continue;
    if (isHidden(text) || isCaptionOfDisabledControl(*text.box)) continue;
    const std::vector<rt::Rect> panels = panelsOver(text);
    for (Measured& run : colourRunsOf({text.box, text.ink, pathIn(window, text.box), text.box->text()})) {
      run.hiddenBy = panels;
      measured.push_back(std::move(run));
    }
  }
  // A number that a window draws as pictures of its digits reads by the pictures' own ink, as letters do: by the fill
  // of its digits, inside any outline drawn into the pictures.
  for (const Seen& seen : scene.nodes) {
    const std::optional<std::string> number = digitsShownBy(*seen.node);
    if (!number || seen.window < 0 || seen.box.isEmpty()) continue;
    if (!isReadablePicture(scene, covers, notes, seen)) continue;
    const Window& window = scene.windows[size_t(seen.window)];
    const rt::Rect ink = seen.box;
    // A panel of the window drawn over a part of the picture, as the head's unfolded wallet over its figures, leaves
    // beside it a piece of a digit, which is no number that the player reads.
    const bool underPanel =
        std::any_of(scene.nodes.begin() + seen.order + 1, scene.nodes.end(), [&](const Seen& above) {
          return above.window == seen.window && overlaps(above.box, ink) && !above.node->isWithin(*seen.node) &&
                 !(above.node->parent() == seen.node->parent() && digitsShownBy(*above.node)) && isOpaquePanel(above);
        });
    if (underPanel) continue;
    measured.push_back({seen.node, ink, pathIn(window, seen.node), *number});
  }
  const auto isUnderPanel = [&](const Seen& seen, const rt::Rect& ink) {
    return std::any_of(scene.nodes.begin() + seen.order + 1, scene.nodes.end(), [&](const Seen& above) {
      return above.window == seen.window && overlaps(above.box, ink) && !above.node->isWithin(*seen.node->parent()) &&
             isOpaquePanel(above);
    });
  };
  addLettering(scene, covers, notes, measured, isUnderPanel);
  addMainScreenTexts(scene, covers, notes, measured);
  addSceneNames(scene, covers, notes, measured);
  addFightDigits(scene, covers, notes, measured);
  const HeldBand band;
  band.addLines(scene, measured);
  // What a piece that slides or fades by frames passes over is seen in passing, and read once it has gone; a text
  // drawn over such a piece reads on it as it moves, and is read as it stands, unless it slides or fades with it, as
  // the names on a page that fades out with the page: it is seen in passing too, and read once it stands.
  const std::vector<Passing> passing = movingByFrames();
  const FramePoses& poses = rt::instance<FramePoses>();
  std::erase_if(measured, [&](const Measured& text) {
    return std::ranges::any_of(passing, [&](const Passing& piece) {
      return piece.node && overlaps(piece.box, text.ink) &&
             (isDrawnBefore(*text.node, *piece.node) || poses.passes(*text.node));
    });
  });
  const AtTheirFadesEnd faded(scene);
  if (measured.empty()) {
    if (!knownDrawnLettering().empty())
      findFaintDrawnCaptions(scene, Frame::drawn(), covers, notes, isUnderPanel, found);
    return;
  }
  for (const Measured& text : measured) text.node->setVisible(false);
  const Frame without = Frame::drawn();
  for (const Measured& text : measured) text.node->setVisible(true);
  const Frame seen = Frame::drawn();
  findFaintDrawnCaptions(scene, seen, covers, notes, isUnderPanel, found);
  const Frame with = [&] {
    const WithoutThinOutlines letters(measured);
    return Frame::drawn();
  }();
  for (const Measured& text : measured) {
    if (isBlurred(*text.node) || isFadedByTheMainMenu(scene, *text.node)) continue;
    auto behind = text.lettering ? groundBeside(without, with, text.ink) : std::nullopt;
    if (!behind) behind = backdropIn(without, text.ink, text.hiddenBy);
    const bool digits = text.lettering || (!text.node.as<rt::TextBox>() && digitsShownBy(*text.node));
    auto ink = !behind             ? std::nullopt
               : digits            ? digitFillIn(without, with, text.ink, *behind)
               : text.fill.empty() ? inkIn(without, with, text.ink, *behind)
                                   : fillIn(without, with, text.fill, *behind);
    // A thin outline frames the letters, but where it eats into small ones only a few of their pixels keep their own
    // colour, and the letters read in the colour that most of their strokes show. An outline that stands out from the
    // ground draws their shape on it, and their strokes read against the outline beside them.
    const auto outline = thinOutlineOf(*text.node);
    if (ink && !digits && outline && contrast(*outline, *behind) < kLeastContrast) {
      const auto drawn = strokesIn(without, with, seen, text.ink, *ink, *behind);
      if (drawn && contrast(*drawn, *behind) < contrast(*ink, *behind)) ink = drawn;
    }
    // An outline that closes over the gaps between small letters is a plate that their strokes lie on: strokes that
    // stand out from it less than an outline's least show no word there, however the plate reads on the ground.
    if (ink && text.picture) {
      if (const auto plate = closedOutlineIn(seen, *text.picture);
          plate && contrast(*ink, *plate) < kLeastOutlinedContrast)
        behind = plate;
    }
    if (!ink || contrast(*ink, *behind) >= kLeastContrast) continue;
    found.push_back({std::string(kLowContrast), text.path,
                     fmt::format("\"{}\" shows in #{:06X} on #{:06X}: {:.1f}:1", text.text, *ink, *behind,
                                 contrast(*ink, *behind))});
  }
}

bool isListed(std::span<const Listed> list, const Finding& finding) {
  return std::ranges::any_of(list,
                             [&](const Listed& row) { return row.kind == finding.kind && row.path == finding.path; });
}

}  // namespace

std::vector<ShownWindow> shownWindows() {
  std::vector<ShownWindow> shown;
  for (const Window& window : look().windows) shown.push_back({window.win, window.id, window.frame});
  return shown;
}

std::vector<std::pair<rt::Ref<rt::Node>, rt::Rect>> drawnPiecesOf(std::string_view id) {
  const Scene scene = look();
  std::vector<std::pair<rt::Ref<rt::Node>, rt::Rect>> pieces;
  for (const Seen& seen : scene.nodes) {
    if (seen.window < 0 || scene.windows[size_t(seen.window)].id != id) continue;
    if (!isPiece(*seen.node) || isBlankText(*seen.node)) continue;
    for (const rt::Rect& part : drawnReachOf(seen)) {
      const rt::Rect shown = part.intersection(seen.box);
      if (!shown.isEmpty()) pieces.emplace_back(seen.node, shown);
    }
  }
  return pieces;
}

bool hidesByWhatItDraws(const rt::Ref<rt::Node>& node, const rt::Rect& part) {
  // A grid of samples over the part; it is hidden where nearly all of them are.
  constexpr int kSamples = 12;
  constexpr double kHiddenShare = 0.9;
  if (!node || part.isEmpty()) return false;
  const Scene scene = look();
  std::vector<std::pair<const Seen*, rt::Rect>> drawn;
  for (const Seen& seen : scene.nodes) {
    if (!isPiece(*seen.node) || isBlankText(*seen.node) || !seen.node->isWithin(*node)) continue;
    for (const rt::Rect& reach : drawnReachOf(seen)) {
      const rt::Rect shown = reach.intersection(seen.box).intersection(part);
      if (!shown.isEmpty()) drawn.emplace_back(&seen, shown);
    }
  }
  std::size_t hidden = 0;
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      const rt::Rect at{part.x + column * part.width / kSamples, part.y + row * part.height / kSamples,
                        part.width / kSamples, part.height / kSamples};
      hidden += std::ranges::any_of(drawn,
                                    [&](const auto& piece) { return drawsOver(*piece.first->node, piece.second, at); });
    }
  }
  return double(hidden) >= kHiddenShare * kSamples * kSamples;
}

std::vector<std::string> shownWindowIds() {
  std::vector<std::string> ids;
  const std::function<void(const rt::Ref<rt::Node>&)> visit = [&](const rt::Ref<rt::Node>& node) {
    if (!isShown(*node)) return;
    const auto win = node.as<BaseWin>();
    if (win && win->isShowing() && !win.as<SceneMapWin>()) ids.push_back(windowId(*win));
    if (!win && isArtPanel(*node)) ids.push_back(artPanelId(*node));
    if (const auto container = node.as<rt::Container>()) {
      for (const auto& child : container->children()) visit(child);
    }
  };
  visit(rt::stage());
  return ids;
}

std::string pathIn(const ShownWindow& window, const rt::Ref<rt::Node>& node) {
  return pathIn(Window{.win = window.win, .id = window.id}, node);
}

std::size_t knowLettering(std::string_view table) {
  knownLettering().clear();
  knownDrawnLettering().clear();
  const auto colorOf = [](const std::string& cell) -> std::uint32_t {
    if (!cell.starts_with('#')) return 0;
    const auto value = std::uint32_t(std::strtoul(cell.c_str() + 1, nullptr, 16));
    if (cell.size() != 4) return value;
    // #rgb stands for #rrggbb.
    return (value >> 8 & 0xF) * 0x110000 + (value >> 4 & 0xF) * 0x1100 + (value & 0xF) * 0x11;
  };
  for (const std::string& line : rt::text::split(table, "\n")) {
    const std::vector<std::string> cells = rt::text::split(line, "\t");
    if (cells.size() >= 11) {
      const auto number = [&](size_t cell) { return std::atof(cells[cell].c_str()); };
      knownDrawnLettering()[{cells[0], std::atoi(cells[1].c_str()), std::atoi(cells[2].c_str())}].push_back(
          {.caption = cells[3],
           .box = {number(5), number(6), number(7), number(8)},
           .color = colorOf(cells[4]),
           .light = colorOf(cells[9]),
           .outline = cells[10].empty() ? std::nullopt : std::optional(colorOf(cells[10]))});
      continue;
    }
    if (cells.size() < 4) continue;
    // Pictures of one key and size in two layouts may show two captions; the finding names both.
    const auto [known, isNew] = knownLettering().emplace(
        LetteringPicture{cells[0], std::atoi(cells[1].c_str()), std::atoi(cells[2].c_str())}, cells[3]);
    if (!isNew && !std::ranges::count(rt::text::split(known->second, " / "), cells[3]))
      known->second += " / " + cells[3];
  }
  return knownLettering().size() + knownDrawnLettering().size();
}

double contrast(std::uint32_t first, std::uint32_t second) {
  const double a = luminance(first), b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<Finding> inspect() {
  rt::stage()->render();
  const Scene scene = look();
  const std::vector<Text> texts = textsOf(scene);
  Findings found;
  findCutTexts(scene, texts, found);
  findOverlappingTexts(scene, texts, found);
  HeldBand().findOverlaps(found);
  findCoveredControls(scene, found);
  findControlsUnderPointers(scene, found);
  findStrays(scene, found);
  findWindowsOffScreen(scene, found);
  findCoveredWindows(scene, texts, found);
  findLayersShowingThrough(scene, texts, found);
  findCutRows(scene, found);
  findHalfPlacedLists(scene, found);
  findFaintTexts(scene, texts, found);
  Findings once;
  for (Finding& finding : found) {
    if (std::ranges::find(once, finding) == once.end()) once.push_back(std::move(finding));
  }
  return once;
}

std::string listedRow(std::string_view kind, std::string_view path) {
  const auto quoted = [](std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  };
  return fmt::format("{{{}, {}}},", quoted(kind), quoted(path));
}

void check(std::vector<Finding>& reported) {
  for (Finding& finding : inspect()) {
    if (isListed(orderedExceptions(), finding) || isListed(openFlaws(), finding)) continue;
    if (std::ranges::find(reported, finding) != reported.end()) continue;
    ADD_FAILURE() << "Layout: " << finding.kind << " at " << finding.path << ": " << finding.detail
                  << "\n  an open flaw, if the window is not mended yet:\n    "
                  << listedRow(finding.kind, finding.path);
    reported.push_back(std::move(finding));
  }
}

void check() {
  std::vector<Finding> reported;
  check(reported);
}

namespace {

/// The nodes whose tweens move a shown window: the window, the layers that hold it and its panels.
std::vector<rt::Ref<rt::Node>> nodesThatMoveWindows() {
  // A window's own layers and the panels on them glide and fade in as a whole; what lies deeper, such as a glow that
  // pulses for as long as the window is open, is part of how the window looks when it stands.
  constexpr int kPanelDepth = 2;
  // The layers beneath the windows, such as the broadcast bar that scrolls its news, are judged as they stand.
  const std::vector<Underlayer> underlayers = underlayersOf(ScenePanel::instance());
  std::vector<rt::Ref<rt::Node>> held;
  const std::function<void(const rt::Ref<rt::Node>&, int)> panels = [&](const rt::Ref<rt::Node>& node, int depth) {
    held.push_back(node);
    const auto container = node.as<rt::Container>();
    if (!container || depth == kPanelDepth) return;
    for (const auto& child : container->children()) panels(child, depth + 1);
  };
  const std::function<void(const rt::Ref<rt::Node>&)> visit = [&](const rt::Ref<rt::Node>& node) {
    if (!isShown(*node) || isWithinAny(*node, underlayers)) return;
    const auto win = node.as<BaseWin>();
    if (win && win->isShowing()) {
      for (rt::Ref<rt::Node> step = node->parent(); step; step = step->parent()) held.push_back(step);
      panels(node, 0);
      // A window may hold windows of its own, as a module's window holds the one built from its layout, whose panels
      // glide and fade as theirs.
    }
    if (const auto container = node.as<rt::Container>()) {
      for (const auto& child : container->children()) visit(child);
    }
  };
  visit(rt::stage());
  return held;
}

}  // namespace

bool windowsAtRest() {
  return std::ranges::none_of(nodesThatMoveWindows(),
                              [](const rt::Ref<rt::Node>& node) { return rt::isTweening(node); }) &&
         movingByFrames().empty();
}

void bringWindowsToRest() {
  // What a finished tween calls may start another, as a window that glides in and then fades its tip in.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds && !windowsAtRest(); ++round) {
    for (const auto& node : nodesThatMoveWindows()) rt::finishTweensOf(node);
  }
}

}  // namespace kesra::test::layout
