/*
 * Groups the rows of the training table by page for one role type, and finds the page that belongs
 * to a number of points reached.
 */
#include "modules/experience/model/TrainingPages.h"

#include "data/utils/XMLHelper.h"

namespace kesra::experience {

std::array<PageList, kPageCount> trainingPages(int roleType) {
  std::array<PageList, kPageCount> pages;
  for (int page = 1; page <= kPageCount; ++page) {
    auto rows = XMLHelper::getDataByExactKey("ExperienceSystem_ExperiencePoint", {"Partner_ID", "ExperiencePic_ID"},
                                             {roleType, std::to_string(page)});
    XMLHelper::sortRows(rows, "ExperiencePoint_ID");
    pages[page - 1] = std::move(rows);
  }
  return pages;
}

int progressPage(int practiceNum) {
  constexpr int kPageEnds[] = {10, 20, 30, 45, 60};
  for (int page = 0; page < 5; ++page) {
    // The ends are exclusive: 9 points give page 1, 10 give page 2, and 60 or more fall through to
    // page 6.
    if (practiceNum < kPageEnds[page]) return page + 1;
  }
  return kPageCount;
}

}  // namespace kesra::experience
