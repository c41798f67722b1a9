// utf8.h: cutting a UTF-8 text between its characters, and copying a name into the fixed
// field of a record.
//
// Names and texts are kept as UTF-8 in fields and limits counted in bytes; a cut that fell
// inside a character would leave half of it behind, which the fonts draw as garbage and a
// later cut could split again. Every cut backs up to the first byte of the character it
// would split.
#pragma once
#include <cstddef>
#include <string>

/** The length of the longest start of the text (length bytes) that is at most maxBytes long
 *  and ends between two UTF-8 characters: length itself when it is not longer. */
size_t utf8CutLength(const char* text, size_t length, size_t maxBytes);
/** Cuts the text in place to at most maxBytes, between two characters. */
void utf8Cut(std::string& text, size_t maxBytes);
/** Copies a name into a record's field of fieldSize bytes: at most maxBytes of it and never
 *  more than the field holds, cut between two characters; the rest of the field is zeroed.
 *  A field that keeps a terminator passes a maxBytes below its size; one that may be filled
 *  whole passes its size. A null text copies as an empty name. */
void utf8CopyName(char* field, size_t fieldSize, const char* text, size_t maxBytes);
