// ini.cpp: the ini store over one cached SimpleIni document (see ini.h).
#include "engine/core/ini.h"

// Text stays in its bytes (UTF-8); no wide-character conversion is needed.
#define SI_NO_CONVERSION
// The header carries the implementation: build it here rather than linking a library.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cstdio>
#include <string>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/number.h"

namespace {

/** The one cached document. */
struct CIniDocument {
    CSimpleIniA doc{true, false, false};  // UTF-8, one value per key, single-line values
    std::string fileName;
    uint8_t modified = 0;
    uint8_t loadFailed = 0;  ///< the file exists but could not be read: never write it back
};

/** The one cached document, made on first use and never destroyed: code that runs during
 *  static destruction at exit (a flush, a reset) must still find it intact. */
CIniDocument& iniDoc()
{
    static CIniDocument* const d = new CIniDocument();
    return *d;
}

/** Writes the cached document to its file through slot 1 when modified. */
bool iniSaveIfModified()
{
    CIniDocument& d = iniDoc();
    if (!d.modified || d.fileName.empty()) return true;
    if (d.loadFailed) {
        logError("[ini] \"%s\" was not read correctly; changes are not written back.\n", d.fileName.c_str());
        d.modified = 0;
        return false;
    }
    std::string text;
    if (d.doc.Save(text, false) < 0) {
        logError("[ini] \"%s\" could not be rendered.\n", d.fileName.c_str());
        return false;
    }
    const int32_t previous = fGetFilePointerId();
    fEngineOnly_SetFilePointerId(FILE_SLOT_INI);
    bool ok = fOpenWrite(d.fileName.c_str());
    if (ok) {
        ok = fWrite(text.data(), static_cast<int32_t>(text.size()));
        ok = fClose() && ok;
    }
    fEngineOnly_SetFilePointerId(previous == FILE_SLOT_INI ? 0 : previous);
    if (ok) d.modified = 0;
    return ok;
}

/** Parses a file's bytes into the cached document; a document that cannot be parsed is
 *  emptied and marked as never to be written back. */
bool iniParse(CIniDocument& d, const char* bytes, size_t size)
{
    if (d.doc.LoadData(bytes, size) >= 0) return true;
    logError("[ini] \"%s\" could not be parsed.\n", d.fileName.c_str());
    d.doc.Reset();
    d.loadFailed = 1;
    return false;
}

/** Makes file the cached document, saving the previous one when modified. */
void iniSwitch(const char* file)
{
    if (file == nullptr) file = "";
    CIniDocument& d = iniDoc();
    if (d.fileName == file) return;
    iniSaveIfModified();
    d.doc.Reset();
    d.modified = 0;
    d.loadFailed = 0;
    d.fileName = file;
    fEngineOnly_SetFilePointerId(FILE_SLOT_INI);
    if (fOpenRead(file)) {
        std::string bytes(static_cast<size_t>(fGetSize()), '\0');
        bool ok = bytes.empty() || fRead(&bytes[0], static_cast<int32_t>(bytes.size()));
        ok = fClose() && ok;
        if (ok) {
            iniParse(d, bytes.data(), bytes.size());
        } else {
            d.doc.Reset();
            d.loadFailed = 1;
        }
    } else if (fExists(file)) {
        d.loadFailed = 1;
    }
    fEngineOnly_SetFilePointerId(0);
}

}  // namespace

/** The value, or the default, or "0". */
const char* iniGetString(const char* file, const char* section, const char* key, const char* def)
{
    iniSwitch(file);
    const char* fallback = def != nullptr ? def : "0";
    if (section == nullptr || key == nullptr) return fallback;
    return iniDoc().doc.GetValue(section, key, fallback);
}

/** The value as an integer. */
int32_t iniGetInt(const char* file, const char* section, const char* key, const char* def)
{
    return numParseInt(iniGetString(file, section, key, def));
}

/** The value as a float. */
float iniGetFloat(const char* file, const char* section, const char* key, const char* def)
{
    return numParseFloat(iniGetString(file, section, key, def));
}

/** Stores a value unless it equals the stored one. */
void iniSetString(const char* file, const char* section, const char* key, const char* value)
{
    iniSwitch(file);
    if (section == nullptr || key == nullptr) return;
    if (value == nullptr) value = "";
    CIniDocument& d = iniDoc();
    const char* old = d.doc.GetValue(section, key, nullptr);
    if (old != nullptr && std::string(old) == value) return;
    if (d.doc.SetValue(section, key, value) >= 0) d.modified = 1;
}

/** Stores an integer. */
void iniSetInt(const char* file, const char* section, const char* key, int32_t value)
{
    char text[16];
    snprintf(text, sizeof(text), "%d", value);
    iniSetString(file, section, key, text);
}

/** Stores a float with six decimals. */
void iniSetFloat(const char* file, const char* section, const char* key, float value)
{
    char text[64];
    snprintf(text, sizeof(text), "%f", static_cast<double>(value));
    iniSetString(file, section, key, text);
}

/** Writes the cached document back when modified. */
bool iniFlush() { return iniSaveIfModified(); }

/** Whether name is the cached file. */
bool iniIsCurrentFile(const char* name) { return name != nullptr && iniDoc().fileName == name; }

/** Whether the cached document has unsaved changes. */
bool iniIsModified() { return iniDoc().modified != 0; }

/** Forgets the cached document without saving it. */
void iniResetStore()
{
    CIniDocument& d = iniDoc();
    d.doc.Reset();
    d.fileName.clear();
    d.modified = 0;
    d.loadFailed = 0;
}

/** Takes bytes as a file's document. */
bool iniAdoptBytes(const char* name, const char* bytes, size_t size)
{
    iniResetStore();
    CIniDocument& d = iniDoc();
    d.fileName = name != nullptr ? name : "";
    if (bytes == nullptr) size = 0;
    return iniParse(d, size > 0 ? bytes : "", size);
}

/** The cached document's text. */
bool iniRenderCurrent(std::string& out)
{
    out.clear();
    return iniDoc().doc.Save(out, false) >= 0;
}
