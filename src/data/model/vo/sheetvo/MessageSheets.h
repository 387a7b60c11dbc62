#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The limits of the mail boxes.
struct MailConfigVO : SheetRecord<MailConfigVO> {
  SHEET("MailSystem_MailConfig");

  SHEET_COLUMN(int, InBox_Limit);
  SHEET_COLUMN(int, InBox_Deadline);  // ms
  SHEET_COLUMN(int, OutBox_Limit);
  SHEET_COLUMN(int, OutBox_Deadline);  // ms
  SHEET_COLUMN(int, KeepBox_Limit);
  SHEET_COLUMN(int, TitleCharacter_Limit);
  SHEET_COLUMN(int, ContentCharacter_Limit);
};

/// The title of a template mail. Key: the mail type.
struct MailTitleColorVO : SheetRecord<MailTitleColorVO> {
  SHEET("MailSystem_MailTitleColor");

  SHEET_COLUMN(std::string, Event_Title);
  SHEET_COLUMN(std::string, Color_Code);  // RRGGBB
  SHEET_COLUMN(int, Event_ID);
};

/// The colour of a template mail's time.
struct SendTimeColorVO : SheetRecord<SendTimeColorVO> {
  SHEET("MailSystem_SendTimeColor");

  SHEET_COLUMN(std::string, SendTime_Color);  // RRGGBB
};

/// A message text, which may hold markup and placeholders "[0]", "[1]". The sheet has -1 where a
/// column does not apply.
struct BroadcastingVO : SheetRecord<BroadcastingVO> {
  SHEET("Broadcasting_Broadcasting");

  SHEET_COLUMN(int, Broadcasting_Type);
  SHEET_COLUMN(int, Action_SubType);
  SHEET_COLUMN(std::string, OneSelf_Msg);    // for the player concerned
  SHEET_COLUMN(std::string, EachOther_Msg);  // for everybody else
  SHEET_COLUMN(int, Mail_Title);             // the mail type whose body this is
  SHEET_COLUMN(std::string, Parameter1);
  SHEET_COLUMN(std::string, Parameter2);
  SHEET_COLUMN(int, Broadcasting_HostType);  // 2 capture log, 5 idle fighting, 14 mail
};

/// When the last play-time warning repeats.
struct AntiAddictionConfigVO : SheetRecord<AntiAddictionConfigVO> {
  SHEET("AntiAddictionSystem_AntiAddictionConfig");

  SHEET_COLUMN(int, Broadcasting_Interval);  // ms between repeats
  SHEET_COLUMN(int, AntiAddiction_Time2);
  SHEET_COLUMN(int, Total_Time);  // ms of play after which they begin
};

/// A play-time warning.
struct AntiAddiction_BroadcastingVO : SheetRecord<AntiAddiction_BroadcastingVO> {
  SHEET("AntiAddictionSystem_AntiAddiction_Broadcasting");

  SHEET_COLUMN(int, Broadcasting_Time);  // ms of play
  SHEET_COLUMN(std::string, Broadcasting);
};

}  // namespace kesra
