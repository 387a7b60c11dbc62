/*
 * Checks the three ways of keeping data: plain files below a folder, named stores that are held in
 * memory and written out, and an SQL database. The fixture supplies separate storage and package
 * folders and can restart the app, which is how the tests tell what reached the disk from what was
 * only in memory.
 */
#include "runtime/io/Storage.h"

#include "runtime/io/Database.h"
#include "runtime/io/LocalStore.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using StorageTest = kesra::test::AppTest;

TEST_F(StorageTest, WritesReplaceWholeFilesAndLeaveNothingElse) {
  const Storage files = Storage::app();
  files.writeText("a/b/名.txt", "a long first version");
  // Shorter than the first text, so a file written over in place would keep a tail. The detour
  // through x, which does not exist, must not create it, as the listing below shows.
  files.writeText("a/x/../b/名.txt", "second");
  EXPECT_EQ(files.readText("a/b/名.txt"), "second");
  EXPECT_THROW(files.writeText("a/b", "onto a folder"), IoError);
  EXPECT_THAT(files.list("a"), testing::ElementsAre("b"));
  files.remove("a");
  EXPECT_FALSE(files.tryRead("a/b/名.txt"));
  EXPECT_THROW(files.read("a/b/名.txt"), IoError);
  EXPECT_THROW(Storage::package().writeText("a", "x"), IoError);
}

TEST_F(StorageTest, NoPathLeavesTheFolder) {
  // These files make the paths below lead to something real, so a refusal cannot be mistaken for a
  // missing file.
  storage.write("secret", "x");
  storage.write("inner/own", "x");
  const Storage inner(storage.path() + "/inner");
  // The length of 6 keeps the zero character in the string; cut off there, the path would name the
  // existing file "own".
  for (const std::string& path : {std::string("../secret"), std::string("a/../../secret"), storage.path() + "/secret",
                                  std::string(".."), std::string("own\0/x", 6)}) {
    EXPECT_FALSE(inner.exists(path)) << path;
    EXPECT_THROW(inner.read(path), IoError);
    EXPECT_THROW(inner.writeText(path, ""), IoError);
    EXPECT_THROW(inner.remove(path), IoError);
  }
  // An empty path means the folder itself, which must not be removed.
  EXPECT_THROW(inner.remove(""), IoError);
}

TEST_F(StorageTest, StoresAreSharedAndWrittenOutWhenTheAppEnds) {
  // Slashes, dots and 300 characters would not do as a file name as they stand, yet any name must
  // open its own store.
  const std::string oddName = "/../" + std::string(300, 'n');
  LocalStore::open("sound")->set("on", true);
  LocalStore::open(oddName)->set("file", Bytes(10000, 1));
  LocalStore::open("gone")->set("k", 1);
  LocalStore::open("gone")->flush();
  // Cleared after it was flushed: the restart must find it empty and not bring back the older
  // version on disk.
  LocalStore::open("gone")->clear();
  settle();
  EXPECT_EQ(LocalStore::open("sound")->get("on"), Value(true));

  storage.write("stores/damaged.store", "\x0a\x0b");
  restart();
  EXPECT_EQ(LocalStore::open("sound")->get("on"), Value(true));
  EXPECT_EQ(LocalStore::open(oddName)->get("file").size(), 10000u);
  EXPECT_TRUE(LocalStore::open("gone")->data().empty());
  EXPECT_TRUE(LocalStore::open("damaged")->data().empty());
}

TEST_F(StorageTest, SqlBindsItsValuesAndRollsBackAFailedTransaction) {
  const ValueList values{"it's'); DROP TABLE t;--", 12, 0.5, Value(), Bytes{0, 1}};
  {
    Database database(Storage::app(), "db/login.db");
    database.execute("CREATE TABLE t(a, b, c, d, e)");
    database.execute("INSERT INTO t VALUES(?, ?, ?, ?, ?);", values);
    // The DELETE succeeds before the INSERT fails, so the row found later proves the rollback. The
    // error still reaches the caller.
    EXPECT_THROW(database.transaction([&] {
      database.execute("DELETE FROM t");
      database.execute("INSERT INTO missing VALUES(1)");
    }),
                 IoError);
    // A second statement is refused, although a closing semicolon is accepted above; so is a
    // placeholder without a value.
    EXPECT_THROW(database.execute("SELECT 1; DELETE FROM t"), IoError);
    EXPECT_THROW(database.execute("SELECT ?"), IoError);
  }
  // Opened afresh after the block has closed the first connection, so the row comes from the file.
  // Each value must return with its type, the empty one and the bytes included.
  const ValueList rows = Database(Storage::app(), "db/login.db").execute("SELECT * FROM t");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["b"], Value(12));
  EXPECT_TRUE(deepEqual(rows[0].map().values(), values));
}

}  // namespace
}  // namespace rt
