#pragma once

#include <optional>
#include <string>

#include "engine/display/Component.h"
#include "engine/display/StateList.h"
#include "runtime/core/Clock.h"
#include "runtime/text/TextFormat.h"

namespace rt {
class Sound;
class Timer;
}  // namespace rt

namespace kesra {

class Image;
class Label;

/// The push button of the layouts: one texture per state, with a centred caption. It has the size of the texture shown.
///
/// Listen for rt::Click. A disabled button still delivers clicks, so their handlers test `disabled()` first.
class Button : public Component {
 public:
  enum State { kUp, kOver, kPressed, kDisabled };

  explicit Button(const TextureList& textures = {}, std::string text = {},
                  const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0);

  /// The state last shown.
  int currentSelectIndex() const { return currentSelectIndex_; }
  void setCurrentSelectIndex(int state);
  /// Setting it shows nothing by itself.
  const StateList& stateList() const { return stateList_; }
  void setStateList(StateList states) { stateList_ = std::move(states); }
  /// Shows the up state from the new textures.
  void updateStyle(const TextureList& textures) override;
  /// The texture shown; empty when there is none.
  const rt::Ref<Texture>& texture() const;
  /// The textures by state, as given.
  const TextureList& looks() const { return textures(); }

  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::optional<rt::TextFormat>& textFormat() const;
  void setTextFormat(const std::optional<rt::TextFormat>& format);
  const rt::Filters& textFilter() const;
  void setTextFilter(rt::Filters filters);

  /// Played at each release that follows a press.
  void setUpSound(rt::Ref<rt::Sound> sound) { sound_ = std::move(sound); }
  /// Starts or stops blinking between the over and the up look. A start while it blinks changes nothing.
  void animation(bool on = true, rt::Millis period = 500ms);

  void draw() override;
  /// Over the same texture list, with the caption, its style and the state list.
  rt::Ref<Button> clone() const { return makeClone().cast<Button>(); }
  void dispose() override;

 protected:
  void onMade() override;
  void initComponent() override;
  void addChildren() override;
  rt::Ref<Graph> makeClone() const override;

  virtual void selectTexture(int index);
  virtual void resizeHandler();
  virtual void timeTrickHandler();
  virtual void animationHandler();
  virtual void onMouseOver();
  virtual void onMouseOut();
  virtual void onMouseGoDown();
  virtual void onMouseGoUp();

 private:
  void endPress();

  rt::Ref<Image> face_;
  rt::Ref<Label> caption_;
  std::string text_;
  StateList stateList_;
  rt::Ref<rt::Sound> sound_;
  rt::Ref<rt::Timer> blinkTimer_;
  int currentSelectIndex_ = kUp;
  int blinkPhase_ = 0;
  bool blinkPaused_ = false;
  bool over_ = false;
  bool disabled_ = false;
};

}  // namespace kesra
