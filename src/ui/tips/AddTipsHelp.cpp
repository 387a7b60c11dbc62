/*
 * Wraps plain lines in a text tip marked as final, puts it on the graph and registers that graph
 * with the shared tip window.
 */
#include "ui/tips/AddTipsHelp.h"

#include "data/model/tips/TipDataVO.h"
#include "runtime/core/App.h"
#include "ui/tips/TipsVO.h"

namespace kesra {

rt::Ref<AddTipsHelp> AddTipsHelp::getInstance() { return &rt::instance<AddTipsHelp>(); }

void AddTipsHelp::addTips(const rt::Ref<Graph>& graph, std::vector<std::string> lines) {
  const auto payload = rt::make<SimpleTipsVO>();
  payload->arr = std::move(lines);
  const auto tip = rt::make<TipDataVO>(TipKind::kText, payload);
  tip->isfinal = true;
  // This comes before `showTip`, which reads the tip's kind and `isfinal` from the graph to choose
  // its list.
  graph->setObj(tip);
  TipsVO::getInstance()->bagTipsWin->showTip(graph);
}

}  // namespace kesra
