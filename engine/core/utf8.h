// utf8.h: cutting a UTF-8 text between its characters, and copying a text into the fixed
// field of a record.
//
// Names and texts are kept as UTF-8 in fields and limits counted in bytes; a cut that fell
// inside a character would leave half of it behind, which the fonts draw as garbage and a
// later cut could split again. Every cut backs up to the first byte of the character it
// would split.
//
// A fixed field follows one of two rules, and the copy says which by its name:
// utf8CopyTerminated always leaves a terminator (at most the field's size - 1 bytes, or a
// smaller limit), utf8CopyMayFillField may fill the whole field, with no terminator when
// the text takes all of it. Both zero the rest of the field and copy a null text as an
// empty one.
#pragma once
#include <cstddef>
#include <string>

/** The length of the longest start of the text (length bytes) that is at most maxBytes long
 *  and ends between two UTF-8 characters: length itself when it is not longer. */
size_t utf8CutLength(const char* text, size_t length, size_t maxBytes);
/** Cuts the text in place to at most maxBytes, between two characters. */
void utf8Cut(std::string& text, size_t maxBytes);

/** Copies a text into a field of fieldSize bytes that keeps its terminator: at most maxBytes
 *  of it and never more than fieldSize - 1, cut between two characters; the rest of the
 *  field is zeroed. */
void utf8CopyTerminated(char* field, size_t fieldSize, const char* text, size_t maxBytes);
/** Copies a text into a field of fieldSize bytes that it may fill whole: at most fieldSize
 *  bytes, cut between two characters, with no terminator when it fills the field; the rest
 *  of the field is zeroed. */
void utf8CopyMayFillField(char* field, size_t fieldSize, const char* text);

/** utf8CopyTerminated into a whole field: at most maxBytes and never more than N - 1. */
template <size_t N> void utf8CopyTerminated(char (&field)[N], const char* text, size_t maxBytes = N - 1)
{
    utf8CopyTerminated(field, N, text, maxBytes);
}
/** utf8CopyMayFillField into a whole field: at most N bytes, no terminator when full. */
template <size_t N> void utf8CopyMayFillField(char (&field)[N], const char* text)
{
    utf8CopyMayFillField(field, N, text);
}
