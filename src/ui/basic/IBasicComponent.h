#pragma once

#include "mdata/BasicVO.h"

namespace kesra {

/// What a mediator asks of its panel, and a panel of its windows. The record may be empty.
class IBasicComponent {
 public:
  virtual ~IBasicComponent() = default;
  virtual void initialize(const rt::Ref<BasicVO>&) {}
  virtual void showOn(const rt::Ref<BasicVO>&) {}
  virtual void update(const rt::Ref<BasicVO>&) {}
  virtual void showOff(const rt::Ref<BasicVO>&) {}
  virtual void terminate(const rt::Ref<BasicVO>&) {}
};

}  // namespace kesra
