/*
 * Sorts a row's direct children by name into a label, marks and counts, so that the row can be
 * blanked later without another search.
 */
#include "modules/vipboard/view/VIPitemVO.h"

#include "engine/text/TextField.h"
#include "runtime/display/Container.h"

namespace kesra::vipboard {

VIPitemVO::VIPitemVO(const rt::Ref<rt::Container>& row) {
  for (int i = 0; i < row->numChildren(); ++i) {
    const auto child = row->getChildAt(i);
    const std::string& name = child->name();
    if (name == "nameText") nameText = child.as<TextField>();
    // The prefix match takes plain and numbered names alike, such as count and count_3.
    if (name.starts_with("trueFalseIcon")) marks.push_back(child);
    if (name.starts_with("count")) counts.push_back(child);
  }
}

void VIPitemVO::dispose() {
  if (nameText) nameText->setText("");
  for (const auto& mark : marks) mark->setVisible(false);
  for (const auto& count : counts) count->setVisible(false);
}

}  // namespace kesra::vipboard
