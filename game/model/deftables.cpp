// deftables.cpp: the start-up definition tables (see deftables.h).
#include "game/model/deftables.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables_png.h"

#include <cstdio>
#include <vector>

// Fills three tables of fixed definitions, indexed by id: rare resources, megastructures and
// projects. The DefineAll functions hand their rows to a small helper that writes the entry at the
// given id, so ids may have gaps and an id without a row keeps its defaults. Rare resources take a
// second step, in which the first pixel row of a PNG replaces their initial white. Project effects
// are only stored here, as (kind, subtype, value) triples in the terms of bonus_tables.h. After
// defTablesReset the define functions must run again before the tables hold anything useful.
CRareResource rareResources[RARERESOURCE_COUNT];
CMegastructure megastructures[MEGASTRUCTURE_COUNT];
CProjectDefine projectDefines[PROJECT_COUNT];

// [SECTION] Rare resources

/** Defines one rare resource, white until the colour table is read. */
void rareResourceDefine(int32_t id, const char* image, const char* name, int32_t kind, int32_t amount, const char* text,
                        const char* description)
{
    // The id is used directly as the array index, so a bad one is reported and dropped before it
    // can touch the table.
    if (id < 0 || id >= RARERESOURCE_COUNT) {
        logFatalError("rareResourceDefine - id out of range - ABORTED!\n");
        return;
    }
    CRareResource& r = rareResources[id];
    r.defined = 1;
    // A std::string must not be built from a null pointer, so null texts become empty ones.
    r.name = name ? name : "";
    r.text = text ? text : "";
    r.description = description ? description : "";
    char path[512];
    // The path is cut off at 511 characters plus the terminator; a null image leaves just the
    // folder.
    std::snprintf(path, sizeof(path), "data/images/res/%s", image ? image : "");
    r.image = path;
    r.kind = kind;
    r.amount = amount;
    // White stays visible for any resource the colour row doesn't reach, for instance when the
    // image can't be read.
    r.red = r.green = r.blue = 255;
}

/** Colours the rare resources from the first pixel row of a PNG. */
void rareResourceColoursLoad(const char* path)
{
    // Both start out empty, so after a failed read the copy loop below runs zero times and the
    // present colours stay.
    std::string bytes;
    int32_t width = 0;
    std::vector<uint8_t> rgb;
    if (!fileReadAll(path, bytes)) {
        logError("[rareResourceColoursLoad] cannot read %s\n", path);
    } else if (!pngReadFirstRow(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), RARERESOURCE_COUNT, width,
                                rgb)) {
        logError("[rareResourceColoursLoad] %s is no readable 8-bit PNG\n", path);
        // The decoder may have set a width before it failed; zero makes sure no partial row is
        // used.
        width = 0;
    }
    int32_t n = width;
    // Only a row wider than 255 pixels is reported. One that is wider than the table but within
    // 255 is shortened silently by the next check.
    if (n > 255) {
        logFatalError("RareResource color: color table out of range!\n");
        n = RARERESOURCE_COUNT;
    }
    if (n > RARERESOURCE_COUNT) n = RARERESOURCE_COUNT;
    // Pixel x colours id x, including ids that have no definition. The size test needs all three
    // bytes of a pixel: with 9 bytes in rgb, x = 2 passes (8 < 9) and x = 3 stops the loop (11 < 9
    // fails).
    for (int32_t x = 0; x < n && static_cast<size_t>(x) * 3 + 2 < rgb.size(); x++) {
        rareResources[x].red = rgb[static_cast<size_t>(x) * 3];
        rareResources[x].green = rgb[static_cast<size_t>(x) * 3 + 1];
        rareResources[x].blue = rgb[static_cast<size_t>(x) * 3 + 2];
    }
}

/** Defines the nine rare resources in id order, then reads their colours. */
void rareResourcesDefineAll()
{
    const char* metals = "Rare metals.";
    const char* crystals = "Crystals which can be easily converted to energy.";
    // The ids are fixed, gaps included: the RAREBONUS rows in bonus_tables.h refer to 10, 11, 12,
    // 16 and 17 by number, so renumbering here would detach a resource from its bonus.
    rareResourceDefine(1, "resL1.png", "Rex Spice", RARERESOURCEKIND_FOOD, 1, "", "");
    rareResourceDefine(2, "resL1.png", "Urd Nuts", RARERESOURCEKIND_FOOD, 1, "", "");
    rareResourceDefine(3, "resL1.png", "Xeno Roots", RARERESOURCEKIND_FOOD, 1, "", "");
    rareResourceDefine(4, "resL1.png", "Joy Mushrooms", RARERESOURCEKIND_FOOD, 1, "", "");
    rareResourceDefine(10, "resM1.png", "Tritanium", RARERESOURCEKIND_METAL, 1, "", metals);
    rareResourceDefine(11, "resM1.png", "Copperium", RARERESOURCEKIND_METAL, 1, "", metals);
    rareResourceDefine(12, "resM1.png", "Braxium", RARERESOURCEKIND_METAL, 1, "", metals);
    rareResourceDefine(16, "resE1.png", "Dithrium Crystals", RARERESOURCEKIND_CRYSTAL, 1, "", crystals);
    rareResourceDefine(17, "resE1.png", "Thrax Crystals", RARERESOURCEKIND_CRYSTAL, 1, "", crystals);
    // This has to come last, because rareResourceDefine sets the colour to white and would wipe
    // out what the image gave.
    rareResourceColoursLoad(RARERESOURCE_COLOUR_IMAGE);
}

// [SECTION] Megastructures

/** Defines one megastructure. */
static void megastructureDefine(int32_t id, int32_t cost, const char* name, const char* description)
{
    // There is no range check or null handling here, so callers must pass an id inside the table
    // and real strings.
    CMegastructure& m = megastructures[id];
    m.enabled = 1;
    // Defining a megastructure again also marks it as not built, so this belongs to start-up and
    // not to a running game.
    m.built = 0;
    m.cost = cost;
    m.name = name;
    m.description = description;
}

/** Defines the three megastructures. */
void megastructuresDefineAll()
{
    // The starred lines are display text only; nothing here puts the effects they promise into
    // force. Ids start at 1, which leaves entry 0 at its defaults.
    megastructureDefine(1, 5000, "Homeworld Reconstruction",
                        "Turns Terra into Megacity\n* No food & resources production anymore.\n* 200 usable maxCities "
                        "size.\n* One time +3 Stability upon completion.");
    megastructureDefine(
        2, 10000, "Imperial Battlestar",
        "Giant battlestar\n* New battlestar special unit which can be relocated to any imperial system "
        "(starts on Terra).\n* planets adjacent to the Imperial Battlestar's location can be targeted by "
        "superweapon.\n* Planets within 1 jump from battlestar get +100 heavy fighters each fight.\n* "
        "Imperial planets within 1 jump of battlestar get a security rating bonus.");
    megastructureDefine(
        3, 10000, "Subspace Inhibitor",
        "Giant subspace emitter that inhibits overminds breeding abilities.\n* The Hive's overminds will "
        "not respawn anymore (regardless who killed them).");
}

// [SECTION] Projects

/** Defines one project with up to two effects (kind 0 = none). */
static void projectDefine(int32_t id, const char* name, const char* description, int32_t k1, int32_t s1, int32_t v1,
                          int32_t k2 = 0, int32_t s2 = 0, int32_t v2 = 0)
{
    CProjectDefine& p = projectDefines[id];
    // Starting from a fresh entry clears whatever an earlier definition left in fields that aren't
    // written below, such as effect slots after the second.
    p = CProjectDefine();
    p.defined = 1;
    // Availability follows from the id alone: project 3 is open from the start, project 4 is not.
    // Changing a PROJECT_ number can therefore change when it opens.
    p.availableAtStart = (id >= 1 && id <= 3) ? 1 : 0;
    p.name = name;
    p.description = description;
    p.kinds[0] = k1;
    p.subtypes[0] = s1;
    p.values[0] = v1;
    // With the default arguments this stores kind 0, TECHEFFECT_NONE, which marks the slot as
    // empty.
    p.kinds[1] = k2;
    p.subtypes[1] = s2;
    p.values[1] = v2;
}

/** Defines the thirteen projects. */
void projectsDefineAll()
{
    projectDefine(
        PROJECT_PALACE_EXPANSION, "Imperial Palace Expansion",
        "The latest survey among courtiers shows widespread support for the expansion of the imperial palace. "
        "Especially addition of winter garden and bigger dining halls is deemed necessary. There is a "
        "consensus that our beloved Emperor is worth it!",
        TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_BANQUETS);
    projectDefine(PROJECT_PROPAGANDA_CENTER, "Propaganda Center",
                  "Making sure each imperial citizen, no matter on how distant world, is well informed about the truth "
                  "about the Empire is vital to immunization the population from rebellious elements in our society.",
                  TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_LOYALTY);
    // The only project here with two effects: +3 points of base cities output, and -5 on ship
    // manufacturing cost, where a negative value is the benefit.
    projectDefine(PROJECT_INDUSTRIAL_COMPLEX, "Industrial Complex",
                  "Massive industrial complex can boost our manufacturing capabilities significantly.",
                  TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 3, TECHEFFECT_GBONUS, GBONUS_SHIP_COST, -5);
    projectDefine(PROJECT_CIVIL_SERVICE, "College of Civil Service",
                  "Only well rounded education of governors will assure efficiency on the local government level.",
                  TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_GOVERNORS);
    projectDefine(PROJECT_WAR_COLLEGE, "War College",
                  "Sophisticated AI driven simulations can teach officers that there are viable alternatives to a "
                  "honorable death in a frontal assault.",
                  TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_OFFICERS);
    projectDefine(
        PROJECT_IMPERIAL_UNIVERSITY, "Imperial University",
        "Planned and structured teaching of imperial scientists can improve a benefit to our research effort.",
        TECHEFFECT_RESEARCHPOINTS, 0, 10);
    // Legislation values count in hundredths, so 10 means 0.1 legislation points per turn.
    projectDefine(PROJECT_LEGISLATORS_BUREAU, "Independent Legislators Bureau",
                  "Sometimes the best ideas come from independent individuals.", TECHEFFECT_LEGISLATION, 0, 10);
    projectDefine(PROJECT_MODERNIZATION_CENTER, "Ships Modernization Center",
                  "Centralized modernization effort can optimize military vessels modernization effort.",
                  TECHEFFECT_MODERNIZATION, 0, 100);
    projectDefine(PROJECT_CHAMBER_OF_ADVISORS, "Chamber of Advisors",
                  "Expansion of the imperial palace with appropriate analytic equipment can allow to effectively "
                  "increase the number of highly specialized advisors.",
                  TECHEFFECT_GBONUS, GBONUS_ADVISORS, 1);
    projectDefine(PROJECT_BUDGET_ACCOUNTING, "Budget Accounting Bureau",
                  "An unconventional approach to budgeting issues can result in measurable savings.",
                  TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_BUDGET_PENALTY);
    // For TECHEFFECT_SPECIAL the third number selects which special effect it is and is not an
    // amount; the subtype stays 0.
    projectDefine(PROJECT_SYNTHETIC_TRITANIUM, "Synthetic Tritanium Refinery",
                  "Wonders of bio-chemistry can allow even to produce rare metals.", TECHEFFECT_SPECIAL, 0,
                  SPECIALEFFECT_TRITANIUM_SOURCE);
    projectDefine(PROJECT_LAW_ENFORCEMENT, "Law Enforcement Agency",
                  "Each citizen has the right to be protected from all threats, especially of a political nature.",
                  TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_SECURITY);
    projectDefine(
        PROJECT_ROBOTS_FACTORY, "Robots Factory",
        "Mass production of Robots & Androids will provide an ample supply of intelligent mechanical servants.",
        TECHEFFECT_SPECIAL, 0, SPECIALEFFECT_ROBOTS_DOUBLED);
}

/** Empties the three tables (start-up state). */
void defTablesReset()
{
    // Assigning default objects also drops the loaded colours and the built flags, not just the
    // names and texts.
    for (CRareResource& r : rareResources) r = CRareResource();
    for (CMegastructure& m : megastructures) m = CMegastructure();
    for (CProjectDefine& p : projectDefines) p = CProjectDefine();
}
