// empire_save.h: the planets, economy and research blocks of a saved game: the research
// fields and the technologies. The flow's save-block table (game/flow/save_blocks.cpp)
// lists them in file order; the calls are those of court/model/court_save.h.
#pragma once
#include <cstdint>
#include <vector>

struct CSaveWriter;
struct CSaveReader;
struct CResearchField;
struct CResearch;

/** Record sizes of the blocks (their byte images are the file format). */
constexpr int32_t SAVEBLOCK_RESEARCHFIELD_SIZE = 584;
constexpr int32_t SAVEBLOCK_RESEARCH_SIZE = 96;
/** Most records a block may hold; a file with more is damaged. */
constexpr int32_t SAVEBLOCK_RESEARCHFIELD_MAX = 64;
constexpr int32_t SAVEBLOCK_RESEARCH_MAX = 4096;

/** Blocks 9 and 10: research fields, then technologies (one table entry). */
void researchSave(CSaveWriter& out);
bool researchLoad(CSaveReader& in);
void researchLoadCommit();
void researchLoadDiscard();
/** The staged field and technology rows of the load in progress, for the check of the
 *  whole state (empireStateBroken). */
const std::vector<CResearchField>& researchLoadStagedFields();
const std::vector<CResearch>& researchLoadStagedTechs();
