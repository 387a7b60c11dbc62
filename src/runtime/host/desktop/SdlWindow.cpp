#include "runtime/host/desktop/SdlWindow.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"

namespace rt {
namespace {

template <class T>
T* opened(T* resource) {
  if (!resource) throw Error(fmt::format("cannot open a window: {}", SDL_GetError()));
  return resource;
}

SDL_Rect wholePixels(const Rect& area) {
  const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
  return {round(area.x), round(area.y), round(area.width), round(area.height)};
}

/// Wayland comes first, since it tells the display's density. Left to itself without a display, SDL would print
/// complaints of its own and settle for a driver that shows nothing.
bool startVideo() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_Init(SDL_INIT_VIDEO) == 0;
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// When the window goes, SDL unloads the GL library that its renderer loaded, and the GL library the display's
/// driver. What the driver's statics pointed to then looks lost to a leak check at exit, from a module that has no
/// name any more. So every library that is loaded once the window is made stays until the process ends.
void keepLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

SdlWindow::Video::Video() {
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!startVideo()) {
    SDL_Quit();
    throw Error("there is no display to open a window on");
  }
  SDL_StopTextInput();
}

SdlWindow::SdlWindow(Size screen)
    : screen_(screen),
      window_(opened(SDL_CreateWindow("Kesra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(screen.width), static_cast<int>(screen.height),
                                      SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE)),
              SDL_DestroyWindow),
      renderer_(opened(SDL_CreateRenderer(window_.get(), -1, 0)), SDL_DestroyRenderer) {
  keepLibrariesLoaded();
}

bool SdlWindow::isSeen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return driver != "dummy" && driver != "offscreen";
}

Rect SdlWindow::screenWithin(int width, int height) const {
  const double scale = std::min(std::max(width, 1) / screen_.width, std::max(height, 1) / screen_.height);
  const Size size{screen_.width * scale, screen_.height * scale};
  return {std::floor((width - size.width) / 2), std::floor((height - size.height) / 2), size.width, size.height};
}

Rect SdlWindow::screenInWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return screenWithin(width, height);
}

Rect SdlWindow::screenInPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return screenWithin(width, height);
}

double SdlWindow::pixelRatio() const { return screenInPixels().width / screen_.width; }

Point SdlWindow::toScreen(int x, int y) const {
  const Rect place = screenInWindow();
  return Point{x - place.x, y - place.y} * (screen_.width / place.width);
}

void SdlWindow::update(Layer which, const Bitmap& picture, PixelBox changed) {
  Picture& layer = layers_.at(static_cast<int>(which));
  const PixelBox whole{0, 0, picture.width(), picture.height()};
  if (whole.empty()) return;
  if (layer.box != whole) {
    layer.texture.reset(opened(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 whole.width(), whole.height())));
    // The dialog's only translucent colour is black, so it does not matter that its pixels are premultiplied.
    SDL_SetTextureBlendMode(layer.texture.get(), which == Layer::Dialog ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    layer.box = changed = whole;
  }
  changed = changed.intersected(whole);
  if (changed.empty()) return;
  const SDL_Rect area{changed.left, changed.top, changed.width(), changed.height()};
  const auto pixels = picture.pixels().subspan(std::size_t{1} * area.y * whole.width() + area.x);
  SDL_UpdateTexture(layer.texture.get(), &area, pixels.data(), whole.width() * static_cast<int>(sizeof pixels[0]));
  stale_ = true;
}

void SdlWindow::hide(Layer which) {
  Picture& layer = layers_.at(static_cast<int>(which));
  if (layer.texture) stale_ = true;
  layer = {};
}

void SdlWindow::present() {
  if (!std::exchange(stale_, false)) return;
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect screen = wholePixels(screenInPixels());
  for (const Picture& layer : layers_) {
    const SDL_Rect place{screen.x, screen.y, layer.box.width(), layer.box.height()};
    if (layer.texture) SDL_RenderCopy(renderer_.get(), layer.texture.get(), nullptr, &place);
  }
  SDL_RenderPresent(renderer_.get());
}

void SdlWindow::setCursor(Host::Cursor shape) {
  constexpr SDL_SystemCursor kShapes[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
  if (std::exchange(cursorShape_, shape) == shape) return;
  Handle<SDL_Cursor> cursor(SDL_CreateSystemCursor(kShapes[static_cast<int>(shape)]), SDL_FreeCursor);
  SDL_SetCursor(cursor.get());
  cursor_ = std::move(cursor);
}

void SdlWindow::setTypingArea(std::optional<Rect> area) {
  if (!area) return SDL_StopTextInput();
  const Rect place = screenInWindow();
  const double scale = place.width / screen_.width;
  const SDL_Rect inWindow = wholePixels(Matrix::scaling(scale, scale).translated(place.x, place.y).apply(*area));
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_SetTextInputRect(&inWindow);
}

}  // namespace rt
