/*
 * Looks up one top-ten row's widgets once, in that row's own layout part, so that later fills need
 * no lookups.
 */
#include "modules/revealer/view/Top10revealerVO.h"

#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::revealer {

// The layout has two images named rankNumber: index 0 is the first digit, index 1 the second.
Top10revealerVO::Top10revealerVO(const rt::Ref<LayoutDic>& row)
    : playerNametext(row->get<TextField>("playerNametext")),
      beforeNameIcon(row->get<StateImage>("beforeNameIcon")),
      timesNametext(row->get<TextField>("timesNametext")),
      rankNumber(row->get<StateImage>("rankNumber", 0)),
      rankNumber0(row->get<StateImage>("rankNumber", 1)),
      box(row->get<StateImage>("awardBoxIcon")) {}

}  // namespace kesra::revealer
