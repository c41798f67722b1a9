// mutate_fields.h: what the mutation run over saved games knows of the records of every
// block: the record each block holds, the float fields of each record (offsets taken
// from the record's own declaration with offsetof, not written out as numbers) and the
// name of the field at any byte of a record.
//
// A self-test keeps the table of float fields whole: it reads the records' declarations
// in the headers, lays them out again (natural alignment, nested records, arrays), checks
// the layout against the compiler's size of each record and the offsets its comments
// give, and fails when the declarations hold a float the table lacks or the table names
// a word that is no float. A float field added to a saved record is then not missed.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

/** One float field of a record: a float, an array of floats (count of them, 4 bytes
 *  apart) or a float inside each element of an array of records (stride apart). */
struct CMutateFloatField {
    const char* name;
    size_t offset;
    size_t count;
    size_t stride;
};

/** The record a block of the save file holds. */
struct CMutateRecordKind {
    const char* block;   ///< as saveTestLayout names the block
    const char* header;  ///< where the record is declared (source folder relative)
    const char* record;  ///< the record's type name
    size_t size;         ///< sizeof of the record
    std::vector<CMutateFloatField> floats;
};

/** Every block of the save file but the reports (texts) and the trailer, in file order. */
const std::vector<CMutateRecordKind>& mutateRecordKinds();
/** The record kind of a block; nullptr for the reports, the trailer or an unknown name. */
const CMutateRecordKind* mutateRecordKind(const std::string& block);
/** The offsets of every float word of one record of the kind, ascending. */
std::vector<size_t> mutateFloatWords(const CMutateRecordKind& kind);
/** Checks the table of float fields against the records' declarations: "" when every
 *  float of every record is in the table and every table entry is a float, else what
 *  differs (or why a declaration could not be read). */
std::string mutateFieldsSelfTest();
/** The name of the 4-byte word at offset of one record of the block, as the declaration
 *  names it ("storedInfrastructure", "attributes[7]", "departments[2].efficiency",
 *  "billVote[4..7]", "pad81[1]..homeworld[0]"); "-" when the block has no record
 *  declaration. Never contains a blank. */
std::string mutateFieldName(const std::string& block, size_t offset);
