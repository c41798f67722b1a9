// long_names_support.h: the longest names a player can type, box by box: each box's
// maximum, and two sets of names at it, the widest letters ("W" repeated) and realistic
// phrases (the longest names' screen test sweeps every screen with them; the review shots
// show them where names show most).
#pragma once
#include "gui/common.h"
#include "military/model/fleets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/** The realistic names, each at its box's maximum; a kind's names are given in turn. */
inline const std::vector<std::string> FLEET_PHRASES = {
    "The Glorious Imperial Home Defense Fleet", "Third Expeditionary Fleet of the Far Rim",
    "Valiant Lancers of the Northern Frontier", "Loyal Guardians of the Sacred Homeworlds",
    "Knights of the Everlasting Silver Dawn V", "Brave Spacefarers of the Western Marches",
    "Grand Armada of the Twelve Crimson Stars",
};
inline const std::vector<std::string> HOUSE_PHRASES = {
    "Montgomery-Laurent", "Valdemar-Ostrowski", "Castellane-Moreaux", "Abernathy-Westwood",
    "Hohenstein-Falkner", "Delacroix-Villiers", "Blackwood-Harrison",
};
inline const std::vector<std::string> SHIP_PHRASES = {
    "Imperial Destroyer", "Heavy Cruiser Mk V", "Star Fortress Mk I", "Fleet Carrier Nova", "Long Range Frigate",
};
inline const std::vector<std::string> PLANET_PHRASES = {
    "New Terra Prime II", "Alexandria Majoris", "Port Victoria Nova", "Saint Helena Prime", "Castle Rock Harbor",
};
inline const std::string ROYAL_HOUSE_PHRASE = "Ravenscourte";
inline const std::string RULER_PHRASE = "Maximilianus";
inline const std::string SAVE_PHRASE = "The Long Reign of Maximilianus I";

/** One set of names: the widest letters or the phrases. */
struct CNameSet {
    const char* name;
    bool widest;
    /** The n-th name of a box of maximum length (the phrases of that length in turn). */
    std::string at(const std::vector<std::string>& phrases, int32_t maximum, int32_t n) const
    {
        if (widest) return std::string(static_cast<size_t>(maximum), 'W');
        return phrases[static_cast<size_t>(n) % phrases.size()];
    }
    std::string one(const std::string& phrase, int32_t maximum) const
    {
        return widest ? std::string(static_cast<size_t>(maximum), 'W') : phrase;
    }
};
inline constexpr CNameSet NAME_SETS[] = {{"WidestLetters", true}, {"Phrases", false}};

/** The longest each box takes (the records keep at least as much). */
constexpr int32_t FLEET_NAME_LONGEST = static_cast<int32_t>(FLEET_NAME_SIZE);
constexpr int32_t HOUSE_NAME_LONGEST = COMMON_RENAME_MAX;
constexpr int32_t SHIP_NAME_LONGEST = COMMON_RENAME_MAX;
