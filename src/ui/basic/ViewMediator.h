#pragma once

#include "runtime/display/Node.h"
#include "runtime/mvc/Mediator.h"

namespace kesra {

/// Body: a registered ViewMediator. The scene answers it with `resetMediator`.
inline constexpr char RESET_MEDIATOR[] = "RESET_MEDIATOR";

/// A mediator that can be replaced, with its view, by fresh ones of the same classes.
class IResettable {
 public:
  virtual ~IResettable() = default;
  virtual rt::Ref<rt::Node> makeView() const = 0;
  virtual rt::Ref<rt::Mediator> makeSuccessor(const rt::Ref<rt::Node>& view) const = 0;
};

/// Removes the mediator and its view, puts a new view in the same place and registers a new mediator of the same name.
void resetMediator(const rt::Ref<rt::Mediator>& mediator);

/// The base of a module's mediator: a typed view, and all that a reset needs.
///
///   class RankMediator : public ViewMediator<RankMediator, RankPanel> {
///    public:
///     RankMediator(std::string_view name, const rt::Ref<RankPanel>& panel);
///
/// `Base` is rt::Mediator or BasicMediator; further constructor arguments go to it.
template <class Self, class View, class Base = rt::Mediator>
class ViewMediator : public Base, public IResettable {
 public:
  template <class... More>
  ViewMediator(std::string_view name, const rt::Ref<View>& view, More... more) : Base(name, view, more...) {}

  rt::Ref<View> view() const { return this->viewComponent().template cast<View>(); }

  rt::Ref<rt::Node> makeView() const override { return rt::make<View>(); }
  rt::Ref<rt::Mediator> makeSuccessor(const rt::Ref<rt::Node>& view) const override {
    return rt::make<Self>(this->mediatorName(), view.cast<View>());
  }

 protected:
  /// The touch builds call this once the window is closed and disposed. The mediator is removed before it returns.
  void requestReset() { rt::sendNotification(RESET_MEDIATOR, this); }
};

}  // namespace kesra
