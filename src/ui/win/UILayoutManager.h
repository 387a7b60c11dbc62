#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Container;
class Node;
}  // namespace rt

namespace kesra {

class Graph;

/// The window stack: closes other windows when one opens, keeps at most two shown, and places them.
///
/// It shows and hides through the windows' own `setVisible`, which calls it back. An entry is therefore listed before
/// its window is shown and unlisted before it is hidden, so that the call back finds nothing to do.
class UILayoutManager : public rt::Object {
 public:
  struct Entry {
    std::string key;
    rt::Ref<Graph> item;
    /// Only its size is used.
    std::optional<rt::Rect> rec;
  };

  static rt::Ref<UILayoutManager> getInstance();

  /// Does nothing for a key that is listed. Throws for a key that UILayoutKey lacks.
  void addItem(const rt::Ref<Graph>& window, std::string_view key, std::optional<rt::Rect> rec = {});
  void removeItem(std::string_view key);
  void removeAll();
  /// The back key: closes the window at the index, and with none there asks whether to quit.
  void removeItemByIndex(int index = 0);

  static void centerOneWin(const rt::Ref<rt::Node>& node);
  /// Lines the visible children up from the left. Only the direction "hor" does anything.
  static void alignComponents(const rt::Ref<rt::Container>& graph, int gap = 10, std::string_view direction = "hor",
                              std::string_view alignment = "center");

  /// The shown windows, oldest first.
  std::vector<Entry> queneList;
  /// While a cut-scene runs, a window that opens is closed again at once.
  bool stopAdd = false;

 private:
  bool isListed(std::string_view key) const;
  void close(std::string key);
  void place();
};

}  // namespace kesra
