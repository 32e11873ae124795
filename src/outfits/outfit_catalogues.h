#pragma once
// The outfit catalogues read in this run, by path: each is read once and shared by every
// part of the game that shows or wears outfits. The session owns them.
#include <map>
#include <string>

#include "outfits/skin_list.h"

namespace zedu {

struct OutfitCatalogues {
    std::map<std::string, SkinListPtr> byPath;
};

// The current run's catalogues; the session defines it (session/session.cpp).
OutfitCatalogues& CurrentOutfitCatalogues();

}  // namespace zedu
