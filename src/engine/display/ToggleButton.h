#pragma once

#include <optional>
#include <string>

#include "engine/display/EngineEvents.h"
#include "engine/display/Image.h"
#include "runtime/text/TextFormat.h"

namespace rt {
class Sound;
}

namespace kesra {

class TextField;

/// A button that stays selected or unselected: a tab, a check box, a list entry.
///
/// The pointer flips it at the release, so an rt::Click listener reads the new `isSelected()`. ActionEvent::SELECT is
/// sent only by `select` and `unselect`, and by every call of them.
class ToggleButton : public Image {
 public:
  enum State { kUp, kOver, kSelected, kSelectedOver, kDisabled };

  /// Without textures the toggle ignores the pointer.
  explicit ToggleButton(const TextureList& looks);

  bool isSelected() const { return isSelected_; }
  void select();
  void unselect();
  bool disabled() const { return disabled_; }
  /// The textures by state, as given.
  const TextureList& looks() const { return looks_; }
  /// Disabling unselects.
  void setDisabled(bool disabled);

  std::string text() const;
  /// An empty text is ignored; a single space blanks the caption.
  void setText(std::string_view text);
  /// White and centred until one is given. A new one applies to the text set afterwards.
  rt::TextFormat textFormat() const;
  void setTextFormat(const rt::TextFormat& format);
  /// Recolours the given format and the caption; it does nothing while no format was given.
  void setTextColor(std::uint32_t color);
  /// These concern the present caption only, and do nothing while there is none.
  std::uint32_t textColor() const;
  void setCaptionColor(std::uint32_t color);
  rt::Filters textFilter() const;
  void setTextFilter(rt::Filters filters);

  /// Kept, but never played.
  void setUpSound(rt::Ref<rt::Sound> sound) { sound_ = std::move(sound); }

  /// Over the same texture list, with the caption, its style and the state list.
  rt::Ref<ToggleButton> clone() const { return makeClone().cast<ToggleButton>(); }
  void dispose() override;

 protected:
  void onMade() override;
  rt::Ref<Graph> makeClone() const override;

 private:
  void showState(State state);
  void setSelected(bool selected);
  void makeCaption();
  void fadeCaption(bool disabledFace);
  void fitCaption(std::string_view text);
  void overHandler();
  void onMouseOut();
  void mouseDownHandler();
  void onMouseGoUp();

  static constexpr double kCaptionMargin = 2;
  static constexpr double kSmallestCaption = 9;
  static constexpr double kDisabledCaptionAlpha = 0.45;

  TextureList looks_;
  rt::Ref<TextField> caption_;
  std::optional<rt::TextFormat> textFormat_;
  rt::Ref<rt::Sound> sound_;
  bool isSelected_ = false;
  bool disabled_ = false;
  bool captionFaded_ = false;
};

}  // namespace kesra
