#pragma once
// The index of the species of all fifteen categories, built on demand and
// kept until marked stale (AllSpeciesLoaded(0) := 0). Its gilled rows come
// from the loaded gilled category, the others from one pass over the
// fourteen other record files.
#include <optional>
#include <string>

#include "store/StoreContext.h"

namespace store {

// Starts the index in `category` with the gilled category's species.
void SeedAllSpeciesIndex(CategoryState& category, const CategoryTables& gilled);
// Appends the fourteen other categories (marked common from the gilled
// tables' common list), sorts, builds the row lists and marks the index
// built. False when a record file cannot be read: the restore advice is
// shown and the index stays unbuilt, so the next use tries again.
bool LoadAllNongilledSpecies(StoreContext& ctx, const CategoryTables& gilled);

// Before the all-category lists and the photo-list check: builds the index
// when it is stale. When another category is loaded the gilled one is read
// beside it (and its browse pages written from that reading); the loaded
// category stays as it is.
bool EnsureAllSpeciesIndex(StoreContext& ctx);

// While the gilled category is still loaded and about to be left: its browse
// pages when browse/gilled.htm is missing, then the index when stale.
bool PrepareLeavingGilled(StoreContext& ctx);

// Browse Illustrations: builds the gilled pages (and the index from the
// gilled category read for them) and the other categories' pages when
// their marker pages are missing; returns the page of the current category
// to open, or no value when pages could not be built.
std::optional<std::string> PrepareBrowseIllustrations(StoreContext& ctx);

}  // namespace store
