#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra::script {

/// What a guide step does.
namespace StepKind {
enum : int { kPlot = 1, kScreenAct = 2, kRollBack = 3, kAutoRoute = 4 };
}

/// What an on-screen act shows.
namespace ActType {
enum : int { kArrow = 3, kTips = 4, kStageArrow = 5 };
}

/// One step of a guide script, a row of `ScriptSystem_ClientScriptTemp` with its on-screen act.
struct ScriptActVO : rt::Object {
  int scriptID = 0;
  /// 1: an arrow step ends when its anchor is clicked.
  int actConditionID = 0;
  int orderID = 0;
  std::string action;
  /// Passing a step with this set marks its script done.
  int isSetFlag = 0;
  std::string addCondition;
  int type = 0;
  int actID = 0;

  // The on-screen act, for a step of StepKind::kScreenAct.
  int actType = 0;
  std::string actText;
  std::string actVaule;
  /// 2: the arrow stands left of its anchor.
  int actDirec = 0;
  int actMask = 0;
};

/// A guide script: a start condition and numbered steps. Its id is also the flag bit that marks it done.
struct ScriptVO : rt::Object {
  int scriptID = 0;
  std::string condition;
  std::vector<rt::Ref<ScriptActVO>> actList;
  /// The step now; 0 before the script starts.
  int orderID = 0;
};

/// One advice tip of `ScriptSystem_PopScriptTemp`.
struct ScriptPopVO : rt::Object {
  int popID = 0;
  int popType = 0;
  std::string popTitle, popDesc;
  /// "-1", or a JSON object of a routing id "v" and a colour "c".
  std::string popLink = "-1";
};

}  // namespace kesra::script
