#pragma once

#include <string>

#include "engine/display/Image.h"

namespace kesra {
class TextField;
}

namespace kesra::task {

/// A reward icon of the task window, with its count at the bottom right.
class TaskItemAcc : public Image {
 public:
  static constexpr char NAME[] = "item";

  TaskItemAcc(const rt::Ref<Texture>& texture, int count);

  std::string type;  ///< "8" goods, "14" partner.
  int itemID = 0, id = 0, quality = 0;

 protected:
  void onMade() override;

 private:
  int count_;
  rt::Ref<TextField> countLabel_;
};

}  // namespace kesra::task
