#pragma once

namespace kesra::mail {

/// The mail types. Types 0 to 2 carry their own title and content; the others are written from the tables.
struct MailType {
  static constexpr int MAIL_TYPE_NORMAL = 0, MAIL_TYPE_SYSTEM = 1, MAIL_TYPE_UNION = 2, MAIL_TYPE_PVP = 3,
                       MAIL_TYPE_WORLDBOSS = 4, MAIL_TYPE_SIEGE = 5, MAIL_TYPE_UNION_BATTLE = 6,
                       MAIL_TYPE_UNION_STOREHOUSE = 7, MAIL_TYPE_ISLANDS_BATTLE = 8, MAIL_TYPE_REVEALER_BONUS = 9,
                       MAIL_TYPE_UNION_BOSS = 10, MAIL_TYPE_SLAVE = 11, MAIL_TYPE_UNION_BOSS_KILL = 12,
                       MAIL_TYPE_WORLD_BOSS_KILL_BONUS = 13, MAIL_TYPE_REVEALER_DAILY_RANK_BONUS = 14,
                       MAIL_TYPE_SLAVE_TIMESUP = 15, MAIL_TYPE_CAREER_REVEALER_BONUS = 16,
                       MAIL_TYPE_CAREER_SIEGE_FORCE = 17, MAIL_TYPE_CAREER_PK_FIRST = 18, MAIL_TYPE_CAREER_PK_BEST = 19,
                       MAIL_TYPE_CAREER_BOSS_SIGNUP = 20, MAIL_TYPE_PAY = 21, MAIL_TYPE_POWER = 22,
                       MAIL_TYPE_ERSAN = 23, MAIL_TYPE_QUXIAO = 24, MAIN_TYPE_PAIMING = 25, MAIN_TYPE_FU = 26,
                       MAIN_TYPE_KUA = 27, MAIN_TYPE_ZHAN = 28, MAIN_TYPE_QUXIAO = 29, MAIN_TYPE_SANSHI = 30;

  /// Written by players: their texts are filtered and escaped.
  static bool byPlayer(int type) { return type == MAIL_TYPE_NORMAL || type == MAIL_TYPE_UNION; }
  /// Written from the tables.
  static bool fromTemplate(int type) { return type > MAIL_TYPE_UNION; }
};

}  // namespace kesra::mail
