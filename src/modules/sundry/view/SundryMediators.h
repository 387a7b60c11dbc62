/*
 * Ties module keys to windows: a shared base class does the listening, and a macro stamps out one
 * small subclass per window with its own NAME and key. The macro is undefined again at the end, so
 * it does not leak into files that include this one.
 */
#pragma once

#include <string_view>

#include "runtime/mvc/Mediator.h"

namespace kesra::sundry {

class SundryWin;

/// Shows the window of one module key on "show" and hides it on "hide", or on "remove" where the window says so.
class SundryMediator : public rt::Mediator {
 public:
  enum class HidesOn { Hide, Remove };

  SundryMediator(std::string_view name, std::string_view key, const rt::Ref<SundryWin>& window,
                 HidesOn hidesOn = HidesOn::Hide);

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);

  // An owned copy, since the constructor takes a view that need not outlive the call.
  std::string key_;
  rt::Ref<SundryWin> window_;
};

// The optional last argument is passed on as hidesOn. With none given, the ## drops the comma
// before it and the default, Hide, applies.
#define SUNDRY_MEDIATOR(Name, mediatorName, key, ...)                                                     \
  class Name : public SundryMediator {                                                                    \
   public:                                                                                                \
    static constexpr char NAME[] = mediatorName;                                                          \
    explicit Name(const rt::Ref<SundryWin>& window) : SundryMediator(NAME, key, window, ##__VA_ARGS__) {} \
  }

SUNDRY_MEDIATOR(ContinuousMediator, "continuousMediator", "continuous");
SUNDRY_MEDIATOR(ForcesMediator, "forcesMediator", "forces");
SUNDRY_MEDIATOR(ShopMediator, "shopingMeditor", "shop");
SUNDRY_MEDIATOR(SwapMediator, "swap_mediator", "swap", HidesOn::Remove);
SUNDRY_MEDIATOR(IntegralMediator, "integrai_mediator", "integral", HidesOn::Remove);
SUNDRY_MEDIATOR(ChijiuMediator, "chijiu", "chijiu");
SUNDRY_MEDIATOR(HanrenMediator, "han_ren", "hanren");
SUNDRY_MEDIATOR(EnlistMediator, "my_enlist", "shegnjiang_zhaomu");

#undef SUNDRY_MEDIATOR

}  // namespace kesra::sundry
