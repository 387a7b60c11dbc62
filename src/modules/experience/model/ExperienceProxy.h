#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::experience {

/// The training keeps its state in the character record.
class ExperienceProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "ExperienceProxy";
  ExperienceProxy() : BasicProxy(NAME) {}
};

}  // namespace kesra::experience
