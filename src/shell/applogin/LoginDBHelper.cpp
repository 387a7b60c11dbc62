/*
 * Keeps one row at most, the server picked last, in a local database. Opening, writing and reading
 * each run inside `rt::guarded`. If opening fails, `database_` stays empty, and from then on
 * writes do nothing and reads return none.
 */
#include "shell/applogin/LoginDBHelper.h"

#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"

namespace kesra::applogin {
namespace {

constexpr std::string_view kLoginDatabase = "ValtekLoginInfo.db";

// The shared instance is a reference and not the helper itself, so `dispose` can let go of it and
// `getInstance` can make another.
rt::Ref<LoginDBHelper>& openLoginDatabase() { return rt::instance<rt::Ref<LoginDBHelper>>(); }

}  // namespace

rt::Ref<LoginDBHelper> LoginDBHelper::getInstance() {
  if (!openLoginDatabase()) openLoginDatabase() = rt::make<LoginDBHelper>();
  return openLoginDatabase();
}

void LoginDBHelper::dispose() { openLoginDatabase().reset(); }

LoginDBHelper::LoginDBHelper() {
  const bool isUsable = rt::guarded(kLoginDatabase, [this] {
    database_.emplace(rt::Storage::app(), kLoginDatabase);
    database_->execute(
        "CREATE TABLE IF NOT EXISTS AccountTab "
        "(ID INTEGER PRIMARY KEY AUTOINCREMENT, platId, serverId, serverName, status, url, xmlVersion)");
  });
  // The database may have opened and only the table failed. Clearing it here means that a filled
  // `database_` has its table.
  if (!isUsable) database_.reset();
}

void LoginDBHelper::updateLoginUserAccount(const rt::Value& server) {
  if (!server || !database_) return;
  rt::ValueList values;
  // The values are bound by position, so this order must match the column list of the INSERT
  // below.
  for (const char* column : {"platId", "serverId", "serverName", "status", "url", "xmlVersion"}) {
    values.emplace_back(rt::toText(server[column]));
  }
  const auto replaceRow = [&] {
    database_->execute("DELETE FROM AccountTab");
    database_->execute(
        "INSERT INTO AccountTab (platId, serverId, serverName, status, url, xmlVersion) VALUES (?, ?, ?, ?, ?, ?)",
        values);
  };
  // The transaction ties the DELETE to the INSERT: if the second fails, the earlier pick is not
  // lost.
  rt::guarded(kLoginDatabase, [&] { database_->transaction(replaceRow); });
}

rt::Value LoginDBHelper::getAccountInfo() {
  rt::ValueList rows;
  if (database_) rt::guarded(kLoginDatabase, [&] { rows = database_->execute("SELECT * FROM AccountTab"); });
  return rows.empty() ? rt::Value() : rows.front();
}

}  // namespace kesra::applogin
