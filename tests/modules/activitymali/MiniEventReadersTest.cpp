#include <functional>

#include "data/model/ModelTest.h"
#include "data/model/activity/ErnieMessages.h"
#include "modules/activityresurrect/model/ResurrectMessages.h"

namespace kesra::test {
namespace {

constexpr std::int64_t kReaderAbsent = 4294967295;

/// What a reply's reader gives back for the checks: its result, and the first name with the word after it.
struct ReaderSeen {
  int result = 0;
  std::string name;
  int afterName = 0;
};

struct ReaderCase {
  const char* reply;
  std::vector<std::int64_t> words;
  std::size_t resultWord;
  std::vector<std::size_t> countWords;
  /// Where the first name's 16 words begin; 0 for a reply without names.
  std::size_t nameWord;
  std::function<ReaderSeen(DataStream&)> read;
};

/// A name that fills its 32 units, with no zero unit to end it.
std::vector<std::int64_t> readerFullName() {
  std::vector<std::int64_t> words;
  for (int i = 0; i < 16; ++i) words.push_back(std::int64_t(u'海') | std::int64_t(u'鸥') << 16);
  return words;
}

std::vector<std::int64_t> readerJoin(std::initializer_list<std::vector<std::int64_t>> parts) {
  std::vector<std::int64_t> words;
  for (const auto& part : parts) words.insert(words.end(), part.begin(), part.end());
  return words;
}

std::vector<ReaderCase> readerCases() {
  const auto name = readerFullName();
  // A silver reward: its type, the amount and the new total.
  const std::vector<std::int64_t> silver{1, 500, 1500, 0};
  return {
      {"20297",
       readerJoin({{0, 9, 303, 0, 2, 1, 0, 0, /* spent */ 1, 51003, 4, /* winners */ 1}, name, {3, 601}}),
       3,
       {8, 11},
       12,
       [](DataStream& stream) {
         const auto reply = wire::read<rt::Ref<Msg20297>>(stream);
         return ReaderSeen{reply->result, reply->rewardArr.empty() ? "" : reply->rewardArr[0].name,
                           reply->rewardArr.empty() ? 0 : reply->rewardArr[0].quality};
       }},
      {"20298",
       readerJoin({{0, 9, 303, 0, 1, 0, 10, 0, 20, 0, 30, 0, /* used goods */ 1},
                   {55, 51003, 9, 0, 0, 2, 0, 0, 0, /* attributes */ 1, 7, 8},
                   {/* rewards */ 1},
                   silver,
                   {601}}),
       3,
       {12, 22, 25},
       0,
       [](DataStream& stream) { return ReaderSeen{wire::read<rt::Ref<Msg20298>>(stream)->result}; }},
      {"20299",
       {5, 83, 0, 412},
       2,
       {},
       0,
       [](DataStream& stream) { return ReaderSeen{wire::read<activityresurrect::Msg20299>(stream).result}; }},
      {"20300",
       readerJoin({{0, 9, 83, 0, 2, /* entries */ 1}, name, {3, 2, 4}}),
       3,
       {5},
       6,
       [](DataStream& stream) {
         const auto reply = wire::read<activityresurrect::Msg20300>(stream);
         return ReaderSeen{reply.result, reply.awardArr.empty() ? "" : reply.awardArr[0].name,
                           reply.awardArr.empty() ? 0 : reply.awardArr[0].quality};
       }},
      {"20301",
       readerJoin(
           {{0, 9, 83, 0, 1, 2, 300, /* entries */ 1}, name, {3, 2, 4, 100, 0, 50, 0, 20, 0, /* rewards */ 1}, silver}),
       3,
       {7, 33},
       8,
       [](DataStream& stream) {
         const auto reply = wire::read<activityresurrect::Msg20301>(stream);
         return ReaderSeen{reply.result, reply.awardArr.empty() ? "" : reply.awardArr[0].name,
                           reply.awardArr.empty() ? 0 : reply.awardArr[0].quality};
       }},
  };
}

// Every cut of a body fails as a short body; a count beyond the bytes fails before it reads on; 4294967295 in a count
// reads nothing or fails as short, and in a result reads as a refusal; a name of 32 units ends where its field does.
TEST(MiniEventReadersTest, EachReaderSurvivesMalformedBodies) {
  for (const ReaderCase& c : readerCases()) {
    SCOPED_TRACE(c.reply);
    expectReadsExactly(wordStream(c.words), [&](DataStream& stream) {
      const ReaderSeen seen = c.read(stream);
      EXPECT_EQ(seen.result, 0);
      if (c.nameWord) {
        std::string full;
        for (int i = 0; i < 16; ++i) full += "海鸥";
        EXPECT_EQ(seen.name, full);
        EXPECT_EQ(seen.afterName, 3);
      }
    });

    auto words = c.words;
    words[c.resultWord] = kReaderAbsent;
    DataStream refused = wordStream(words);
    EXPECT_EQ(c.read(refused).result, -1);

    for (const std::size_t at : c.countWords) {
      SCOPED_TRACE(at);
      for (const std::int64_t count : {kReaderAbsent, c.words[at] + 1000}) {
        words = c.words;
        words[at] = count;
        DataStream body = wordStream(words);
        try {
          c.read(body);
          EXPECT_EQ(count, kReaderAbsent) << "a count beyond the bytes was read";
        } catch (const EndOfDataError&) {
          // A short body, as the dispatch logs it.
        }
      }
    }
  }
}

}  // namespace
}  // namespace kesra::test
