#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The arena settings.
struct BattleConfigVO : SheetRecord<BattleConfigVO> {
  SHEET("BattleSystem_PvpConfig");

  SHEET_COLUMN(int, StartLv);
  SHEET_COLUMN(int, ChallengePlayerNumber);
  SHEET_COLUMN(int, ChallengeTimes);
  SHEET_COLUMN(int, PlayerList);
  SHEET_COLUMN(int, SkipLevel);
  SHEET_COLUMN(int, CurrencyType);   // of the surpass fight
  SHEET_COLUMN(int, CurrencyCount);  // its price
  SHEET_COLUMN(int, WinExploits_Min);
  SHEET_COLUMN(int, WinExploits_Max);
  SHEET_COLUMN(int, LoseExploits_Min);
  SHEET_COLUMN(int, LoseExploits_Max);
};

/// The factor on a rank's coins at a character level.
struct PvpCoinsLvRateVO : SheetRecord<PvpCoinsLvRateVO> {
  SHEET("BattleSystem_PvpCoinsLvRate");

  SHEET_COLUMN(int, CoinRate);  // in 1/100000
  SHEET_COLUMN(int, Lv);
};

/// The daily reward of an arena rank.
struct PvpBonusVO : SheetRecord<PvpBonusVO> {
  SHEET("BattleSystem_PvpBonus");

  SHEET_COLUMN(int, rank);
  SHEET_COLUMN(std::string, bonus);
  SHEET_COLUMN(std::string, desc);
  SHEET_COLUMN(int, Coins);
};

/// The text of the reward box for a range of ranks.
struct PvpBounsDescVO : SheetRecord<PvpBounsDescVO> {
  SHEET("BattleSystem_PvpBounsDesc");

  SHEET_COLUMN(int, MaxRank);
  SHEET_COLUMN(int, Min_Rank);
  SHEET_COLUMN(std::string, Bouns_Desc);
};

}  // namespace kesra
