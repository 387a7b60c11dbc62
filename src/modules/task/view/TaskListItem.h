#pragma once

#include "engine/display/Graph.h"

namespace kesra {
class Image;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::task {

struct TaskDataVO;

/// A row of the task window's list: a toggle made from the layout's first row, its two marks and the task's name.
class TaskListItem : public Graph {
 public:
  static constexpr char NAME[] = "task_Info";

  TaskListItem(const rt::Ref<ToggleButton>& menuTemplate, const rt::Ref<Image>& newTemplate,
               const rt::Ref<Image>& okTemplate);

  void setTxt(const std::string& name);
  void hideAll();
  /// Marks a task that the player has not seen yet.
  void newType();
  /// Marks a task whose reward waits.
  void okType();
  void selected();
  void unSelected();

  rt::Ref<ToggleButton> menu;
  rt::Ref<TaskDataVO> taskdatavo;
  bool selectble = false;

 private:
  void placeText();

  rt::Ref<Image> newIcon_, okIcon_;
  rt::Ref<TextField> text_;
};

}  // namespace kesra::task
