#pragma once

#include <string>
#include <vector>

namespace kesra::treasure {

/// A row of `ItemSystem_ItemElementCompound`: one way to turn a source item into a product.
struct CompoundRow {
  static constexpr char kSheet[] = "ItemSystem_ItemElementCompound";
  static constexpr int kItem = 1, kGold = 2, kDiscount = 7, kAdvance = 4, kConvert = 5;

  int id = 0, source = 0, type = 0, product = 0;
  int material = 0, count = 0;
  /// An alternate material, of which `ratio` pieces stand for one; 0 without one.
  int alternate = 0;
  double ratio = 0;
  int moneyType = 0;
  double moneyCount = 0;

  bool paysSilver() const { return moneyType == 1; }
};

namespace WorkshopRecipes {

/// The level-up rows of a source (types 1, 2 and 7), by id: item row, gold row, discount row.
std::vector<CompoundRow> levelUpRows(int source);
/// Whether a source can rise a star: it has a level-up row of type 1 or 2.
bool canLevelUp(int source);
/// The conversion rows of a source, one for each target, in table order.
std::vector<CompoundRow> convertRows(int source);
/// The rows that turn the source into that target, of any type, by id: item row, gold row.
std::vector<CompoundRow> convertPair(int source, int target);
/// The first advance row of a source.
const CompoundRow* advanceRow(int source, std::vector<CompoundRow>& rows);

/// The pieces of the row's material in the bag, the alternate counted by its ratio. One piece of `pickedItem` less
/// is counted, for a treasure of the bag that is itself the material.
int piecesAvailable(const CompoundRow& row, int pickedItem = 0);
/// The character's silver for a row paid in silver, else gold and gift gold.
double moneyAvailable(const CompoundRow& row);
const char* currencyName(const CompoundRow& row);
/// The material's name in its colour and "数量：" with the pieces, green when enough and red when not.
std::string costText(const CompoundRow& row, int available);
/// Whether now lies within one of the discount activities' windows, start included.
bool discountRuns();

}  // namespace WorkshopRecipes
}  // namespace kesra::treasure
