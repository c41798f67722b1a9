// file.cpp: the file layer (see file.h).
#include "engine/core/file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "engine/core/log.h"

namespace {

/** The two slots, made on first use and never destroyed. */
CFile* fileSlots()
{
    static CFile* const slots = new CFile[FILE_SLOT_COUNT];
    return slots;
}

/** The listing of fListDirectory, made on first use and never destroyed. */
std::vector<std::string>& fileListing()
{
    static std::vector<std::string>* const list = new std::vector<std::string>();
    return *list;
}

int32_t g_currentSlot = 0;

/** The selected slot. */
CFile& fileCurrent() { return fileSlots()[g_currentSlot]; }

/** Closes a write stream and renames the temporary file over the target when all went
 *  well; otherwise removes the temporary file. Returns whether the target was written. */
bool fileFinishWrite(FILE* stream, const std::string& tempPath, const std::string& path, bool ok,
                     std::string& errorText)
{
    if (fflush(stream) != 0 && ok) {
        ok = false;
        errorText = strerror(errno);
    }
    if (fclose(stream) != 0 && ok) {
        ok = false;
        errorText = strerror(errno);
    }
    if (ok && rename(tempPath.c_str(), path.c_str()) != 0) {
        ok = false;
        errorText = strerror(errno);
    }
    if (!ok) remove(tempPath.c_str());
    return ok;
}

}  // namespace

CFile* const fileSlot = fileSlots();
std::vector<std::string>& fDirectoryList = fileListing();

/** Counts an error and logs it while below the cap; the cap itself logs one notice. */
void CFile::reportError(const char* message, const char* text, const char* detail)
{
    ++errorCount;
    if (errorCount == maxErrors) {
        logError("[CFile] Too many errors reported, no more errors from the file system will be logged.\n");
    } else if (errorCount < maxErrors) {
        if (detail != nullptr && detail[0] != '\0') logError("[CFile] %s %s %s.\n", message, text, detail);
        else logError("[CFile] %s %s.\n", message, text);
    }
}

/** Selects slot 0 or 1; other ids are logged and change nothing. */
void fEngineOnly_SetFilePointerId(int32_t id)
{
    if (static_cast<uint32_t>(id) > 1u) {
        logError("fEngineOnly_SetFilePointerId(%d) id out of range!\n", id);
        return;
    }
    g_currentSlot = id;
}

/** The selected slot's index. */
int32_t fGetFilePointerId() { return g_currentSlot; }

/** Opens a file for reading in the current slot (an open file of the slot is closed first). */
bool fOpenRead(const char* path)
{
    CFile& s = fileCurrent();
    if (s.stream != nullptr) fClose();
    if (path == nullptr) path = "";
    s.openRead = s.openWrite = 0;
    s.size = 0;
    FILE* f = fopen(path, "rb");
    long length = -1;
    if (f != nullptr && fseek(f, 0, SEEK_END) == 0) {
        length = ftell(f);
        if (length < 0 || length > INT32_MAX || fseek(f, 0, SEEK_SET) != 0) length = -1;
    }
    if (f == nullptr || length < 0) {
        const char* why = f == nullptr ? strerror(errno) : "file size unknown or too large";
        if (f != nullptr) fclose(f);
        s.error = 1;
        s.reportError("file open-read error", path, why);
        return false;
    }
    s.stream = f;
    s.openRead = 1;
    s.error = 0;
    s.size = static_cast<int32_t>(length);
    return true;
}

/** Opens a file for writing in the current slot: writes go to "<path>.tmp". */
bool fOpenWrite(const char* path)
{
    CFile& s = fileCurrent();
    if (s.stream != nullptr) fClose();
    if (path == nullptr) path = "";
    s.openRead = s.openWrite = 0;
    s.path = path;
    s.tempPath = s.path + ".tmp";
    FILE* f = path[0] != '\0' ? fopen(s.tempPath.c_str(), "wb") : nullptr;
    if (f == nullptr) {
        s.error = 1;
        s.reportError("file open-write error", path, path[0] != '\0' ? strerror(errno) : "empty name");
        return false;
    }
    s.stream = f;
    s.openWrite = 1;
    s.error = 0;
    return true;
}

/** Reads exactly count bytes into buffer. */
bool fRead(void* buffer, int32_t count)
{
    CFile& s = fileCurrent();
    if (s.error) return false;
    if (!s.openRead || s.stream == nullptr) {
        s.reportError("file read error (no open for read)", "", "");
        return false;
    }
    if (count < 0 || (count > 0 && buffer == nullptr)) {
        s.reportError("file read error (bad arguments)", "", "");
        return false;
    }
    if (count == 0) return true;
    const size_t got = fread(buffer, 1, static_cast<size_t>(count), s.stream);
    if (got != static_cast<size_t>(count)) {
        s.reportError("file read error (short read)", "", "");
        return false;
    }
    return true;
}

/** Writes count bytes; a short write marks the file failed (it will not replace the target). */
bool fWrite(const void* buffer, int32_t count)
{
    CFile& s = fileCurrent();
    if (s.error) return false;
    if (!s.openWrite || s.stream == nullptr) {
        s.reportError("file write error (no open for write)", "", "");
        return false;
    }
    if (count < 0 || (count > 0 && buffer == nullptr)) {
        s.reportError("file write error (bad arguments)", "", "");
        return false;
    }
    if (count == 0) return true;
    if (fwrite(buffer, 1, static_cast<size_t>(count), s.stream) != static_cast<size_t>(count)) {
        s.error = 1;
        s.reportError("file write error (short write)", s.path.c_str(), strerror(errno));
        return false;
    }
    return true;
}

/** Writes the first count bytes of the value, little-endian. */
bool fWriteValue(int32_t value, int32_t count)
{
    if (count < 0) count = 0;
    if (count > 4) count = 4;
    unsigned char bytes[4];
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xffu);
    return fWrite(bytes, count);
}

/** Size of the file opened for reading. */
int32_t fGetSize() { return fileCurrent().size; }

/** Closes the current slot's file; a written file replaces its target only when all
 *  writes and the close succeeded. */
bool fClose()
{
    CFile& s = fileCurrent();
    if (!s.openRead && !s.openWrite) {
        s.reportError("file close error (not opened).", "", "");
        return false;
    }
    if (s.stream == nullptr) {
        s.reportError("file close error (no file pointer)", "", "");
        return false;
    }
    bool ok = true;
    if (s.openWrite) {
        std::string why;
        ok = fileFinishWrite(s.stream, s.tempPath, s.path, s.error == 0, why);
        if (!ok) s.reportError("file close error (not written)", s.path.c_str(), why.c_str());
    } else if (fclose(s.stream) != 0) {
        ok = false;
        s.reportError("file close error", "", strerror(errno));
    }
    s.stream = nullptr;
    s.openRead = s.openWrite = 0;
    return ok;
}

/** Whether a file or folder of that name exists. */
bool fExists(const char* path)
{
    struct stat st;
    return path != nullptr && path[0] != '\0' && stat(path, &st) == 0;
}

/** The standard existence test. */
bool fAccess(const char* path) { return path != nullptr && path[0] != '\0' && access(path, F_OK) == 0; }

/** Creates one folder. */
bool fMakeDir(const char* path)
{
    if (path != nullptr && path[0] != '\0' && mkdir(path, 0755) == 0) return true;
    logError("fMakeDir(%s) failed.\n", path != nullptr ? path : "");
    return false;
}

/** Deletes a file or an empty folder. */
void fRemove(const char* path)
{
    if (path != nullptr && path[0] != '\0') remove(path);
}

/** Copies source to destination: the whole file in memory, the destination written
 *  atomically (an interrupted copy never leaves a half-written destination). */
bool fCopyFile(const char* source, const char* destination)
{
    if (source == nullptr) source = "";
    if (destination == nullptr) destination = "";
    // 1. The source must open; its length decides the rest.
    FILE* f = fopen(source, "rb");
    struct stat st;
    if (f != nullptr && (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))) {
        fclose(f);  // a folder or device is no file to copy
        f = nullptr;
    }
    if (f == nullptr) {
        logError("fCopyFile(%s,%s) failed (source directory not found).\n", source, destination);
        return false;
    }
    long length = -1;
    if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
    fclose(f);
    // 2. An empty source gives an empty destination (a failure logs the open-write line only).
    if (length == 0) return fileWriteAtomic(destination, nullptr, 0);
    // 3. Memory for the whole file.
    char* bytes = length > 0 ? new (std::nothrow) char[static_cast<size_t>(length)] : nullptr;
    if (bytes == nullptr && length > 0) {
        logError("fCopyFile(%s,%s) failed (out of memory).\n", source, destination);
        return false;
    }
    // 4. Read the whole source again; the destination is not touched when that fails.
    bool ok = false;
    errno = 0;
    f = length > 0 ? fopen(source, "rb") : nullptr;
    if (f != nullptr) {
        ok = fread(bytes, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
        if (fclose(f) != 0) ok = false;
    }
    if (!ok) {
        const char* why = errno != 0 ? strerror(errno) : "";
        if (why[0] != '\0') logError("[CFile] %s %s %s.\n", "[CreateFile] file open-read error", source, why);
        else logError("[CFile] %s %s.\n", "[CreateFile] file open-read error", source);
        logError("fCopyFile(%s,%s) failed (read).\n", source, destination);
        delete[] bytes;
        return false;
    }
    // 5. Write the destination.
    ok = fileWriteAtomic(destination, bytes, static_cast<size_t>(length));
    delete[] bytes;
    if (!ok) {
        logError("fCopyFile(%s,%s) failed (write).\n", source, destination);
        return false;
    }
    return true;
}

/** Fills fDirectoryList with every entry of the folder, in the order the system gives. */
void fListDirectory(const char* folder)
{
    std::vector<std::string>& list = fileListing();
    list.clear();
    if (folder == nullptr || folder[0] == '\0') return;
    DIR* dir = opendir(folder);
    if (dir == nullptr) return;
    while (const dirent* e = readdir(dir)) list.emplace_back(e->d_name);
    closedir(dir);
}

/** Writes bytes to "<path>.tmp" and renames it over path. */
bool fileWriteAtomic(const char* path, const void* bytes, size_t size)
{
    if (path == nullptr || path[0] == '\0' || (size > 0 && bytes == nullptr)) {
        logError("[CFile] %s %s.\n", "[CreateFile] file open-write error", path != nullptr ? path : "");
        return false;
    }
    const std::string target = path;
    const std::string temp = target + ".tmp";
    FILE* f = fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        logError("[CFile] %s %s %s.\n", "[CreateFile] file open-write error", path, strerror(errno));
        return false;
    }
    std::string why;
    bool ok = size == 0 || fwrite(bytes, 1, size, f) == size;
    if (!ok) why = strerror(errno);
    if (!fileFinishWrite(f, temp, target, ok, why)) {
        logError("[CFile] %s %s %s.\n", "file write error", path, why.c_str());
        return false;
    }
    return true;
}

/** Reads a whole file into out. */
bool fileReadAll(const char* path, std::string& out)
{
    out.clear();
    if (path == nullptr || path[0] == '\0') return false;
    FILE* f = fopen(path, "rb");
    if (f == nullptr) return false;
    bool ok = fseek(f, 0, SEEK_END) == 0;
    const long length = ok ? ftell(f) : -1;
    ok = ok && length >= 0 && fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(length));
        ok = length == 0 || fread(&out[0], 1, out.size(), f) == out.size();
    }
    if (fclose(f) != 0) ok = false;
    if (!ok) out.clear();
    return ok;
}

/** Closes both slots and clears their counters. */
void fileResetSlots()
{
    CFile* slots = fileSlots();
    for (int32_t i = 0; i < FILE_SLOT_COUNT; ++i) {
        CFile& s = slots[i];
        if (s.stream != nullptr) fclose(s.stream);
        if (s.openWrite && !s.tempPath.empty()) remove(s.tempPath.c_str());
        s = CFile();
    }
    g_currentSlot = 0;
    fileListing().clear();
}
