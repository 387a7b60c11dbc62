#pragma once

#include <vector>

#include "engine/display/Graph.h"

namespace kesra {

/// A cell of a `ListPanel`. It is light until it is first shown, when it gets its own copy of the template.
class ListPanelItem : public Graph {
 public:
  using Call = rt::Callback<void(const rt::Ref<ListPanelItem>&)>;

  ListPanelItem(const rt::Ref<rt::Container>& parent, rt::Ref<rt::Node> cui, Call onItemInitCall);

  /// The free cells of a template last for as long as someone holds this handle, as each of its lists does.
  static rt::Ref<rt::Object> holdPool(const rt::Ref<rt::Node>& cui);
  /// The oldest free cell of the template, or a new one.
  static rt::Ref<ListPanelItem> getPoolItem(const rt::Ref<rt::Container>& parent, const rt::Ref<rt::Node>& cui,
                                            const Call& onItemInitCall);
  static void addToPool(const std::vector<rt::Ref<ListPanelItem>>& cells);
  static void disposePoolItem(const rt::Ref<rt::Node>& cui);

  /// Above 0 the cell is drawn over the others, and moves to the end of the list.
  int sort = 0;

  /// The copy of the template; empty before the first show. It keeps whatever the last data left in it.
  const rt::Ref<rt::Node>& ui() const { return ui_; }
  template <class Widget>
  rt::Ref<Widget> ui() const {
    return ui_.cast<Widget>();
  }
  /// A child of that copy, by name: `cell->part<TextField>("name")`. Throws when there is none.
  template <class Widget = rt::Node>
  rt::Ref<Widget> part(std::string_view name) const {
    return findPart(name).cast<Widget>();
  }
  const rt::Ref<rt::Node>& getCUI() const { return cui_; }
  /// `setData` does not fill a shown cell again.
  const rt::Value& getData() const { return data(); }

  /// The size that the layout goes by. Setting it scales nothing; adding a child resets it to the real size.
  double width() const override { return size_.width; }
  void setWidth(double width) override { size_.width = width; }
  double height() const override { return size_.height; }
  void setHeight(double height) override { size_.height = height; }
  rt::Size layoutSize() const { return size_; }
  void addChild(const rt::Ref<rt::Node>& child) override;

  void show();
  void hide() { detach(); }
  /// Forgets the place, the data and the rank, and keeps the copy.
  void clean();

 private:
  rt::Ref<rt::Node> findPart(std::string_view name) const;

  rt::Ref<rt::Node> ui_;
  rt::Ref<rt::Node> cui_;
  Call onItemInitCall_;
  rt::Weak<rt::Container> container_;
  rt::Size size_;
  bool isFilled_ = false;
};

}  // namespace kesra
