#pragma once

#include <deque>
#include <string>

#include "runtime/core/Object.h"

namespace rt {
class Container;
}

namespace kesra {
class Panel;
class TextField;
}  // namespace kesra

namespace kesra::revealer {

/// One of the hunt window's running lists of finds: its last lines in a text that scrolls to its end. Its area, the
/// dark field with its arrows, shows only while the list holds a line.
class FindList : public rt::Object {
 public:
  static constexpr std::size_t kMostLines = 20;

  /// The area that holds "noticeInfoText".
  explicit FindList(const rt::Ref<rt::Container>& area);

  void append(const std::string& line);
  /// Sizes the text to its lines and scrolls to the last.
  void fit();
  /// Towards the last lines, or back towards the first.
  void scroll(bool forward);

  const std::deque<std::string>& lines() const { return lines_; }

 private:
  rt::Ref<rt::Container> area_;
  rt::Ref<TextField> text_;
  rt::Ref<Panel> panel_;
  std::deque<std::string> lines_;
};

}  // namespace kesra::revealer
