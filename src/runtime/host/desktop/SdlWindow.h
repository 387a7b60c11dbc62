#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>

#include "runtime/core/Geometry.h"
#include "runtime/display/PixelBox.h"
#include "runtime/host/Host.h"

namespace rt {

class Bitmap;

/// The desktop window. It shows the app's screen, as large as fits and centred, and knows nothing of its content.
class SdlWindow {
 public:
  /// Pictures of the whole screen, from the bottom up.
  enum class Layer { Game, Dialog };

  /// Throws Error when there is no display.
  explicit SdlWindow(Size screen);

  /// False for the video drivers that show nothing.
  static bool isSeen();
  /// Pixels of the display to one unit of the screen: the scale at which layers are shown sharp.
  double pixelRatio() const;
  /// From the coordinates of pointer events.
  Point toScreen(int x, int y) const;

  /// Takes over the changed part of a layer, or all of it when its size is new.
  void update(Layer layer, const Bitmap& picture, PixelBox changed);
  void hide(Layer layer);
  /// Shows the layers when one has changed since the last time, or the window needs it.
  void present();
  void requestPresent() { stale_ = true; }

  void setCursor(Host::Cursor cursor);
  void setTypingArea(std::optional<Rect> area);

 private:
  template <class T>
  using Handle = std::unique_ptr<T, void (*)(T*)>;

  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };
  struct Picture {
    Handle<SDL_Texture> texture{nullptr, SDL_DestroyTexture};
    PixelBox box;
  };

  /// Where the screen lies in an area of this size.
  Rect screenWithin(int width, int height) const;
  Rect screenInWindow() const;
  Rect screenInPixels() const;

  Video video_;
  Size screen_;
  Handle<SDL_Window> window_;
  Handle<SDL_Renderer> renderer_;
  std::array<Picture, 2> layers_;
  Handle<SDL_Cursor> cursor_{nullptr, SDL_FreeCursor};
  Host::Cursor cursorShape_ = Host::Cursor::Arrow;
  bool stale_ = true;
};

}  // namespace rt
