#pragma once

#include <optional>
#include <string>

#include "engine/display/Component.h"
#include "engine/display/StateList.h"
#include "runtime/text/TextFormat.h"

namespace kesra {

class Image;
class Label;

/// A button that draws itself until it is given a skin, and that can be a toggle: the arrows of a scroll bar.
class PushButton : public Component {
 public:
  enum State { kUp, kOver, kSelected, kSelectedOver, kDisabled };

  explicit PushButton(const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0,
                      std::string label = {}, Listener<rt::PointerEvent> onClick = {});

  /// A skinned button takes the size of its texture, less one pixel in height.
  void updateStyle(const TextureList& textures) override;
  bool getIsInStyle() const { return isInStyle_; }
  /// The state last shown.
  int currentSelectIndex() const { return currentSelectIndex_; }
  void setCurrentSelectIndex(int state);
  const StateList& stateList() const { return stateList_; }
  void setStateList(StateList states) { stateList_ = std::move(states); }

  const std::string& label() const { return label_; }
  void setLabel(std::string label);
  const std::optional<rt::TextFormat>& textFormat() const;
  void setTextFormat(const std::optional<rt::TextFormat>& format);

  /// Whether a release over the button flips `selected`. Only a toggle can be selected.
  bool toggle() const { return toggle_; }
  void setToggle(bool toggle) { toggle_ = toggle; }
  bool selected() const { return selected_; }
  void setSelected(bool selected);
  void setEnabled(bool enabled) override;

  /// Also at once at each new size: the drawing is the button's bounds, which a window may measure in the same frame.
  void draw() override;

 protected:
  void onMade() override;
  void initComponent() override;
  void addChildren() override;

  virtual void selectTexture(int index);
  virtual void drawFace();
  virtual void onMouseOver();
  virtual void onMouseOut();
  virtual void onMouseGoDown();
  virtual void onMouseGoUp();

 private:
  void showState(bool lit);
  void setDown(bool down);
  void showDrawnLook(bool shown);

  rt::Ref<Sprite> back_, face_;
  rt::Ref<Image> skin_;
  rt::Ref<Label> caption_;
  Listener<rt::PointerEvent> onClick_;
  std::string label_;
  StateList stateList_;
  int currentSelectIndex_ = kUp;
  bool isInStyle_ = false;
  bool over_ = false;
  bool down_ = false;
  bool selected_ = false;
  bool toggle_ = false;
};

}  // namespace kesra
