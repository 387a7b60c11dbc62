/*
 * Builds the capture game's requests and decodes its replies. The wire helpers read each record
 * through its fields(), so the order there is the order on the wire. Replies go through one shared
 * reader, and those with a length get it filled in afterwards.
 */
#include "modules/rob/model/RobMessages.h"

#include "mdata/WireMessage.h"

namespace kesra::rob {
namespace {

// Decodes a reply's body into a new record. A null message gives a null record, which is why the
// callers below test the result before setting its length.
template <class Record>
rt::Ref<Record> readReply(const rt::Ref<MessageVO>& received) {
  if (!received) return nullptr;
  auto record = rt::make<Record>();
  wire::read(wire::body(received), *record);
  return record;
}

}  // namespace

rt::Ref<MSG_ROB_LIST> MSG_ROB_LIST::readData(DataStream& stream) { return wire::read<rt::Ref<MSG_ROB_LIST>>(stream); }

rt::Ref<MSG_ROB_GUILD_LIST> MSG_ROB_GUILD_LIST::readData(DataStream& stream) {
  return wire::read<rt::Ref<MSG_ROB_GUILD_LIST>>(stream);
}

// Called by fields() when reading, after baseCharactor has been read, because it takes its values
// from there. The copies do not follow later changes to the summary.
void MSG_ROB_GUILD_LIST::copySummary() {
  roleId = baseCharactor->roleId;
  force = baseCharactor->forces;
  roleName = baseCharactor->roleName;
  roleLv = baseCharactor->roleLv;
  viplv = baseCharactor->viplv;
  monsterId = baseCharactor->monsterId;
}

rt::Ref<MSG_RECORD_LIST> MSG_RECORD_LIST::readData(DataStream& stream) {
  return wire::read<rt::Ref<MSG_RECORD_LIST>>(stream);
}

rt::Ref<MessageVO> RobServe::sendRobList(int roleID, int listType) {
  return wire::message(Request::kRobList, 0, roleID, listType);
}
rt::Ref<MessageVO> RobServe::sendRecord(int roleID) { return wire::message(Request::kRecord, 0, roleID); }
rt::Ref<MessageVO> RobServe::sendIdentity(int roleID) { return wire::message(Request::kIdentity, 0, roleID); }
rt::Ref<MessageVO> RobServe::sendGetActionState(int roleID, int actionType, int otherID) {
  return wire::message(Request::kAction, 0, roleID, actionType, otherID);
}
rt::Ref<MessageVO> RobServe::sendArrestRefresh(int roleID) { return wire::message(Request::kArrestRefresh, 0, roleID); }
rt::Ref<MessageVO> RobServe::sendGuildList(int roleID) { return wire::message(Request::kGuildList, 0, roleID); }

rt::Ref<GetDataListVO> RobServe::readRobList(const rt::Ref<MessageVO>& received) {
  auto read = readReply<GetDataListVO>(received);
  // The length is not among the record's wire fields; it is taken from the list just read, so 8
  // entries give 8 and an empty list gives 0.
  if (read) read->length = static_cast<int>(read->robArr.size());
  return read;
}

rt::Ref<GetRecordVO> RobServe::readRecord(const rt::Ref<MessageVO>& received) {
  auto read = readReply<GetRecordVO>(received);
  if (read) read->length = static_cast<int>(read->recordArr.size());
  return read;
}

// A reply that ends after its result leaves the amounts, level and experience at 0, so those zeros
// are not the player's balances.
rt::Ref<GetActionVO> RobServe::readAction(const rt::Ref<MessageVO>& received) {
  return readReply<GetActionVO>(received);
}

rt::Ref<GetArrestVO> RobServe::readArrestRefresh(const rt::Ref<MessageVO>& received) {
  auto read = readReply<GetArrestVO>(received);
  if (read) read->length = static_cast<int>(read->arrestArr.size());
  return read;
}

rt::Ref<GetGuildListVO> RobServe::readGuildList(const rt::Ref<MessageVO>& received) {
  return readReply<GetGuildListVO>(received);
}

}  // namespace kesra::rob
