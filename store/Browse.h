#pragma once
// Static browse pages under browse/ in the data folder: the gilled index
// page by first letter, 26 letter pages and one page per genus with its
// photographs; for each other category a category page and its genus pages.
// gilled.htm and bol.htm mark each set as built and are written last.
// Names and credits from the data are HTML-escaped, and a genus that names
// a file is reduced to letters, digits, "-" and "_", so no data can break a
// page or reach outside browse/.
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreContext.h"

namespace store {

std::string EscapeHtml(std::string_view text);
// The genus as used in a page's file name.
std::string SafeGenusForFileName(std::string_view genus);
// "..\<folder>\" and the file name with "%", "#" and blanks escaped.
std::string BrowsePicturePath(std::string_view folderName, std::string_view fileName);
// The seven lines of one photograph's block.
std::vector<std::string> PhotoBlockLines(int anchor, std::string_view name, int photoNumber,
                                         std::string_view picturePath, std::string_view credit);

// The path of a page inside browse/ ("gilled.htm", "_gil_Agaricus.htm").
std::string BrowsePagePath(const std::string& dataFolder, const std::string& page);
bool BrowseMarkerExists(const std::string& dataFolder, bool gilled);

// Writes every gilled page, from the gilled category's tables and the gilled
// photo index, unless browse/gilled.htm exists. False when `gilled` is not
// the gilled category's or a page could not be written (reported).
bool MakeGilledBrowseFiles(StoreContext& ctx, const CategoryTables& gilled);
// Writes the pages of the fourteen other categories, from their record files
// and the non-gilled photos as they are now.
bool MakeNongilledBrowseFiles(StoreContext& ctx);

}  // namespace store
