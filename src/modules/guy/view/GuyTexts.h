#pragma once

#include <string>
#include <vector>

#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "engine/display/Graph.h"

namespace kesra {
class BaseWin;
class TextField;
}  // namespace kesra

namespace kesra::guy {

/// Puts the window so that its room, a node of the window that lies about the window's origin as the stage does,
/// covers the stage from its top left corner: the layout says where on the stage the window's frame stands.
void standRoomOnStage(BaseWin& window, const rt::Node& room);
/// Puts the window in the middle of the stage's width, against its top: for a room that fills the stage down to the
/// main menu's foot.
void topCentreOnStage(BaseWin& window);

/// Gives the widget a tip of text lines in the shared tip window, in place of any it had.
void setTextTip(const rt::Ref<Graph>& target, std::vector<std::string> lines);

/// What a guest says of a drink, in the guest's quality colour: a liking with the favour won, or, for none, a refusal.
std::string likingMarkup(const PartnerShopVO& guest, int favour);

/// The liking as a floating text on a dark plate, centred below that point of `parent`, that rises `rise` over 4 s,
/// then fades out over 1 s and is removed with its plate.
rt::Ref<TextField> getLoseOrWinMessageTF(const std::string& markup, const rt::Ref<rt::Container>& parent,
                                         rt::Point centreTop, double rise);

}  // namespace kesra::guy
