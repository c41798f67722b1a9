// ini.h: the ini store: typed getters and setters over one cached ini document.
//
// Every call names its file. A call for another file than the cached one first writes
// the cached document back when it was modified, then loads the new file. Section and
// key names compare without regard to letter case; file names compare exactly.
// A document that exists but could not be read is never written back, so a read error
// cannot wipe a player's settings; a save that fails keeps the modified flag.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

/** The value, or the default, or "0" when no default is given. The text belongs to the
 *  store and stays valid until it switches to another file: copy it. */
const char* iniGetString(const char* file, const char* section, const char* key, const char* def = nullptr);
/** The value as an integer (atoi rules, clamped to the int32 range). */
int32_t iniGetInt(const char* file, const char* section, const char* key, const char* def = nullptr);
/** The value as a float (atof rules, clamped to the float range). */
float iniGetFloat(const char* file, const char* section, const char* key, const char* def = nullptr);
/** Stores a value; a value equal to the stored one changes nothing. */
void iniSetString(const char* file, const char* section, const char* key, const char* value);
/** Stores an integer ("%d"). */
void iniSetInt(const char* file, const char* section, const char* key, int32_t value);
/** Stores a float ("%f", six decimals). */
void iniSetFloat(const char* file, const char* section, const char* key, float value);
/** Writes the cached document back when modified. Returns false when a save failed. */
bool iniFlush();
/** Whether name is the cached file's name (exact comparison). */
bool iniIsCurrentFile(const char* name);
/** Whether the cached document has unsaved changes. */
bool iniIsModified();
/** Forgets the cached document without saving it (tests). */
void iniResetStore();
/** Forgets the cached document without saving it and takes bytes as the document of a
 *  file name, exactly as if that file had just been read (harnesses without files: the
 *  fuzz target). False when the bytes cannot be parsed: the document is then empty and
 *  never written back, as an unreadable file. */
bool iniAdoptBytes(const char* name, const char* bytes, size_t size);
/** The cached document as the text a write-back would give; false when it cannot be
 *  rendered. */
bool iniRenderCurrent(std::string& out);
