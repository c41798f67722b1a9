// file.cpp: the file layer (see file.h).
#include "engine/core/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/core/log.h"

namespace {

/** Attempts at a fresh temporary name before a write gives up. */
constexpr int32_t FILE_TEMP_ATTEMPTS = 32;
/** Random characters in a temporary name. */
constexpr int32_t FILE_TEMP_RANDOM_CHARS = 8;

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
/** errno of the last FILEREAD_FAILED (for fileReadResultText). */
int g_lastReadErrno = 0;

/** The selected slot. */
CFile& fileCurrent() { return fileSlots()[g_currentSlot]; }

/** Opens a path (relative to the folder dirFd, AT_FDCWD for the working folder) for
 *  reading without ever blocking (a pipe named like a file would wait for a writer) and
 *  checks that it is a regular file; extraFlags are added to the open (O_NOFOLLOW).
 *  Returns the descriptor, or -1 with result set to FILEREAD_MISSING,
 *  FILEREAD_NOT_REGULAR or FILEREAD_FAILED. */
int fileOpenRegular(int dirFd, const char* path, int extraFlags, struct stat& st, int32_t& result)
{
    result = FILEREAD_OK;
    if (path == nullptr || path[0] == '\0') {
        result = FILEREAD_MISSING;
        errno = ENOENT;
        return -1;
    }
    const int fd = openat(dirFd, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | extraFlags);
    if (fd < 0) {
        result = errno == ENOENT || errno == ENOTDIR ? FILEREAD_MISSING : FILEREAD_FAILED;
        return -1;
    }
    if (fstat(fd, &st) != 0) {
        const int e = errno;
        close(fd);
        errno = e;
        result = FILEREAD_FAILED;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        result = FILEREAD_NOT_REGULAR;
        return -1;
    }
    // Regular files never block; reads go back to the ordinary mode.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

/** The folder part of a path, for syncing it ("." for a bare name). */
std::string fileFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

/** A fresh temporary name next to target: "<target>.XXXXXXXX.vk-tmp". The characters
 *  mix the process id, a counter and the clock; O_EXCL makes the name unique. */
std::string fileTempName(const std::string& target)
{
    static uint64_t counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t v = (static_cast<uint64_t>(getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(now.tv_sec) << 20) ^ static_cast<uint64_t>(now.tv_nsec);
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = target + ".";
    for (int32_t i = 0; i < FILE_TEMP_RANDOM_CHARS; ++i) {
        v = v * 6364136223846793005ull + 1442695040888963407ull;
        name += digits[(v >> 33) % 36];
    }
    return name + FILE_TEMP_SUFFIX;
}

/** Creates and locks a temporary file next to target (both relative to the folder dirFd,
 *  AT_FDCWD for the working folder). The lock tells the start-up clean-up of another
 *  process that the file is being written. Returns the stream, or null with why set. */
FILE* fileCreateTemp(int dirFd, const std::string& target, std::string& tempPath, std::string& why)
{
    fileIgnoreSizeLimitSignal();
    for (int32_t attempt = 0; attempt < FILE_TEMP_ATTEMPTS; ++attempt) {
        tempPath = fileTempName(target);
        const int fd = openat(dirFd, tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            why = strerror(errno);
            return nullptr;
        }
        // A clean-up that saw the name before the lock may have removed it: start over.
        struct stat st;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0 || st.st_nlink == 0) {
            close(fd);
            continue;
        }
        FILE* f = fdopen(fd, "wb");
        if (f == nullptr) {
            why = strerror(errno);
            unlinkat(dirFd, tempPath.c_str(), 0);
            close(fd);
            return nullptr;
        }
        return f;
    }
    why = "no free temporary name";
    return nullptr;
}

/** Syncs done so far (see fileSyncCount). */
int64_t g_syncCount = 0;

/** fsync, counted. */
int fileSync(int fd)
{
    ++g_syncCount;
    return fsync(fd);
}

/** Syncs a folder so that a rename in it survives a power loss. File systems that
 *  cannot sync folders are no error. */
void fileSyncFolder(const std::string& target)
{
    const std::string folder = fileFolderOf(target);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (fileSync(fd) != 0 && errno != EINVAL && errno != EROFS)
        logWarning("[CFile] folder sync failed %s %s.\n", folder.c_str(), strerror(errno));
    close(fd);
}

/** Finishes a temporary file: flush, sync (when durable), rename over the target (while
 *  still locked), close, sync the folder (when durable). Both names are relative to the
 *  folder dirFd (AT_FDCWD for the working folder). When anything failed (or ok is false on
 *  entry) the temporary file is removed and the target left as it was. Returns whether the
 *  target was written. */
bool fileFinishWrite(int dirFd, FILE* stream, const std::string& tempPath, const std::string& path, bool ok,
                     std::string& errorText, bool durable = true)
{
    if (fflush(stream) != 0 && ok) {
        ok = false;
        errorText = strerror(errno);
    }
    if (ok && durable && fileSync(fileno(stream)) != 0) {
        ok = false;
        errorText = strerror(errno);
    }
    if (ok && renameat(dirFd, tempPath.c_str(), dirFd, path.c_str()) != 0) {
        ok = false;
        errorText = strerror(errno);
    }
    if (!ok) unlinkat(dirFd, tempPath.c_str(), 0);
    // The bytes are flushed (and synced when durable): a failing close cannot lose them.
    if (fclose(stream) != 0 && ok) errorText = strerror(errno);
    if (!ok || !durable) return ok;
    if (dirFd == AT_FDCWD) fileSyncFolder(path);
    else if (fileSync(dirFd) != 0 && errno != EINVAL && errno != EROFS)
        logWarning("[CFile] folder sync failed %s %s.\n", path.c_str(), strerror(errno));
    return ok;
}

/** Why the last atomic write failed (made on first use, never destroyed). */
std::string& fileLastWriteErrorText()
{
    static std::string* const text = new std::string();
    return *text;
}

/** Whether a folder entry's name is one of our temporary files. */
bool fileIsTempName(const char* name)
{
    const size_t n = strlen(name);
    const size_t s = strlen(FILE_TEMP_SUFFIX);
    return n > s && strcmp(name + n - s, FILE_TEMP_SUFFIX) == 0;
}

/** Reads the whole regular file open on fd (st its status) and closes it. */
int32_t fileReadOpened(int fd, const struct stat& st, std::string& out, size_t maxSize)
{
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxSize) {
        close(fd);
        return FILEREAD_TOO_LARGE;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = read(fd, &out[done], out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            g_lastReadErrno = got < 0 ? errno : EIO;  // a file shorter than its size: cut while read
            close(fd);
            out.clear();
            return FILEREAD_FAILED;
        }
        done += static_cast<size_t>(got);
    }
    close(fd);
    return FILEREAD_OK;
}

/** The system's text of the last FILEBELOW_FAILED (made on first use, never destroyed). */
std::string& fileBelowText()
{
    static std::string* const text = new std::string();
    return *text;
}

/** FILEBELOW_FAILED with the system's text. */
int32_t fileBelowFailed(const char* why)
{
    fileBelowText() = why;
    return FILEBELOW_FAILED;
}

/** What a failed open of part in the folder dirFd means (errno still that of the open):
 *  a link when the name is one, else from errno. */
int32_t fileBelowOpenFailure(int dirFd, const char* part)
{
    const int e = errno;
    struct stat st;
    if (fstatat(dirFd, part, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) return FILEBELOW_LINK;
    if (e == ENOENT) return FILEBELOW_MISSING;
    if (e == ENOTDIR) return FILEBELOW_NOT_FOLDER;
    return fileBelowFailed(strerror(e));
}

/** Opens root and every folder of relative but its last part, none through a link.
 *  Returns the last folder's descriptor and the last part in leaf, or -1 with result set. */
int fileBelowOpenFolder(const char* root, const char* relative, std::string& leaf, int32_t& result)
{
    result = FILEBELOW_BAD_PATH;
    if (root == nullptr || root[0] == '\0' || relative == nullptr || relative[0] == '/') return -1;
    std::vector<std::string> parts;
    for (const char* p = relative; *p != '\0';) {
        const char* slash = strchr(p, '/');
        const size_t n = slash != nullptr ? static_cast<size_t>(slash - p) : strlen(p);
        const std::string part(p, n);
        if (part == "..") return -1;
        if (!part.empty() && part != ".") parts.push_back(part);
        p += n;
        if (*p == '/') ++p;
    }
    if (parts.empty()) return -1;
    int fd = open(root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        result = errno == ENOENT    ? FILEBELOW_MISSING
                 : errno == ENOTDIR ? FILEBELOW_NOT_FOLDER
                                    : fileBelowFailed(strerror(errno));
        return -1;
    }
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int next = openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            result = fileBelowOpenFailure(fd, parts[i].c_str());
            close(fd);
            return -1;
        }
        close(fd);
        fd = next;
    }
    leaf = parts.back();
    result = FILEBELOW_OK;
    return fd;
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

/** Opens a regular file for reading in the current slot (an open file of the slot is
 *  closed first). */
bool fOpenRead(const char* path)
{
    CFile& s = fileCurrent();
    if (s.stream != nullptr) fClose();
    if (path == nullptr) path = "";
    s.openRead = s.openWrite = 0;
    s.size = 0;
    struct stat st;
    int32_t result = FILEREAD_OK;
    const int fd = fileOpenRegular(AT_FDCWD, path, 0, st, result);
    FILE* f = nullptr;
    const char* why = nullptr;
    if (fd < 0) {
        why = result == FILEREAD_NOT_REGULAR ? "not a regular file" : strerror(errno);
    } else if (st.st_size > INT32_MAX) {
        why = "file too large";
        close(fd);
    } else if ((f = fdopen(fd, "rb")) == nullptr) {
        why = strerror(errno);
        close(fd);
    }
    if (f == nullptr) {
        s.error = 1;
        s.reportError("file open-read error", path, why);
        return false;
    }
    s.stream = f;
    s.openRead = 1;
    s.error = 0;
    s.size = static_cast<int32_t>(st.st_size);
    return true;
}

/** Opens a file for writing in the current slot: writes go to a unique temporary file. */
bool fOpenWrite(const char* path)
{
    CFile& s = fileCurrent();
    if (s.stream != nullptr) fClose();
    if (path == nullptr) path = "";
    s.openRead = s.openWrite = 0;
    s.path = path;
    s.tempPath.clear();
    std::string why = "empty name";
    FILE* f = path[0] != '\0' ? fileCreateTemp(AT_FDCWD, s.path, s.tempPath, why) : nullptr;
    if (f == nullptr) {
        s.error = 1;
        s.reportError("file open-write error", path, why.c_str());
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
        ok = fileFinishWrite(AT_FDCWD, s.stream, s.tempPath, s.path, s.error == 0, why);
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
    std::string bytes;
    const int32_t result = fileReadBounded(source, bytes, FILE_READ_MAX);
    // 1. The source must be a file (a folder or device is no file to copy).
    if (result == FILEREAD_MISSING || result == FILEREAD_NOT_REGULAR) {
        logError("fCopyFile(%s,%s) failed (source directory not found).\n", source, destination);
        return false;
    }
    // 3. More than the copy may hold in memory.
    if (result == FILEREAD_TOO_LARGE) {
        logError("fCopyFile(%s,%s) failed (out of memory).\n", source, destination);
        return false;
    }
    // 4. The source could not be read whole; the destination is not touched.
    if (result != FILEREAD_OK) {
        logError("[CFile] %s %s %s.\n", "[CreateFile] file open-read error", source, fileReadResultText(result));
        logError("fCopyFile(%s,%s) failed (read).\n", source, destination);
        return false;
    }
    // 2 and 5. Write the destination (an empty source gives an empty destination).
    if (!fileWriteAtomic(destination, bytes.data(), bytes.size())) {
        if (!bytes.empty()) logError("fCopyFile(%s,%s) failed (write).\n", source, destination);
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

/** Size and modification time of a regular file. */
bool fStat(const char* path, int64_t* size, int64_t* modified)
{
    struct stat st;
    if (path == nullptr || path[0] == '\0' || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size != nullptr) *size = static_cast<int64_t>(st.st_size);
    if (modified != nullptr)
        *modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + static_cast<int64_t>(st.st_mtim.tv_nsec);
    return true;
}

namespace {

/** Writes bytes over path through a unique, locked temporary file, synced when durable. */
bool fileWriteReplacing(const char* path, const void* bytes, size_t size, bool durable)
{
    std::string& lastError = fileLastWriteErrorText();
    if (path == nullptr || path[0] == '\0' || (size > 0 && bytes == nullptr)) {
        logError("[CFile] %s %s.\n", "[CreateFile] file open-write error", path != nullptr ? path : "");
        lastError = "no file name";
        return false;
    }
    const std::string target = path;
    std::string temp, why;
    FILE* f = fileCreateTemp(AT_FDCWD, target, temp, why);
    if (f == nullptr) {
        logError("[CFile] %s %s %s.\n", "[CreateFile] file open-write error", path, why.c_str());
        lastError = why;
        return false;
    }
    bool ok = size == 0 || fwrite(bytes, 1, size, f) == size;
    if (!ok) why = strerror(errno);
    if (!fileFinishWrite(AT_FDCWD, f, temp, target, ok, why, durable)) {
        logError("[CFile] %s %s %s.\n", "file write error", path, why.c_str());
        lastError = why;
        return false;
    }
    return true;
}

}  // namespace

/** Writes bytes durably over path through a unique, locked temporary file. */
bool fileWriteAtomic(const char* path, const void* bytes, size_t size)
{
    return fileWriteReplacing(path, bytes, size, true);
}

/** Writes a scratch file over path through a unique, locked temporary file, unsynced. */
bool fileWriteScratch(const char* path, const void* bytes, size_t size)
{
    return fileWriteReplacing(path, bytes, size, false);
}

/** See file.h. */
int64_t fileSyncCount() { return g_syncCount; }

/** See file.h. */
const char* fileLastWriteError() { return fileLastWriteErrorText().c_str(); }

/** Reads a whole regular file of at most maxSize bytes. */
int32_t fileReadBounded(const char* path, std::string& out, size_t maxSize)
{
    out.clear();
    struct stat st;
    int32_t result = FILEREAD_OK;
    const int fd = fileOpenRegular(AT_FDCWD, path, 0, st, result);
    if (fd < 0) {
        if (result == FILEREAD_FAILED) g_lastReadErrno = errno;
        return result;
    }
    return fileReadOpened(fd, st, out, maxSize);
}

/** Reads a whole regular file below root, no link followed. */
int32_t fileReadBelow(const char* root, const char* relative, std::string& out, size_t maxSize)
{
    out.clear();
    std::string leaf;
    int32_t result = FILEBELOW_OK;
    const int dirFd = fileBelowOpenFolder(root, relative, leaf, result);
    if (dirFd < 0) return result;
    struct stat st;
    const int fd = fileOpenRegular(dirFd, leaf.c_str(), O_NOFOLLOW, st, result);
    if (fd < 0 && result != FILEREAD_NOT_REGULAR) result = fileBelowOpenFailure(dirFd, leaf.c_str());
    close(dirFd);
    if (fd < 0) return result;
    result = fileReadOpened(fd, st, out, maxSize);
    if (result == FILEREAD_FAILED) fileBelowText() = fileReadResultText(result);
    return result;
}

/** Writes a file below root durably, no link followed or replaced. */
int32_t fileWriteBelow(const char* root, const char* relative, const void* bytes, size_t size)
{
    if (size > 0 && bytes == nullptr) return fileBelowFailed(strerror(EINVAL));
    std::string leaf;
    int32_t result = FILEBELOW_OK;
    const int dirFd = fileBelowOpenFolder(root, relative, leaf, result);
    if (dirFd < 0) return result;
    struct stat st;
    if (fstatat(dirFd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) result = FILEBELOW_LINK;
        else if (!S_ISREG(st.st_mode)) result = FILEBELOW_NOT_REGULAR;
    } else if (errno != ENOENT) {
        result = fileBelowFailed(strerror(errno));
    }
    std::string temp, why;
    FILE* f = result == FILEBELOW_OK ? fileCreateTemp(dirFd, leaf, temp, why) : nullptr;
    if (result == FILEBELOW_OK && f == nullptr) result = fileBelowFailed(why.c_str());
    if (f != nullptr) {
        bool ok = size == 0 || fwrite(bytes, 1, size, f) == size;
        if (!ok) why = strerror(errno);
        if (!fileFinishWrite(dirFd, f, temp, leaf, ok, why)) result = fileBelowFailed(why.c_str());
    }
    close(dirFd);
    return result;
}

/** Creates a folder below root, no link followed. */
int32_t fileMakeDirBelow(const char* root, const char* relative)
{
    std::string leaf;
    int32_t result = FILEBELOW_OK;
    const int dirFd = fileBelowOpenFolder(root, relative, leaf, result);
    if (dirFd < 0) return result;
    struct stat st;
    if (fstatat(dirFd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        result = S_ISLNK(st.st_mode) ? FILEBELOW_LINK : S_ISDIR(st.st_mode) ? FILEBELOW_EXISTS : FILEBELOW_NOT_FOLDER;
    else if (errno != ENOENT || mkdirat(dirFd, leaf.c_str(), 0755) != 0) result = fileBelowFailed(strerror(errno));
    close(dirFd);
    return result;
}

/** What a FILEBELOW_ result means. */
const char* fileBelowResultText(int32_t result)
{
    switch (result) {
    case FILEBELOW_OK: return "done";
    case FILEBELOW_EXISTS: return "already there";
    case FILEBELOW_MISSING: return "not found";
    case FILEBELOW_NOT_REGULAR: return "not a regular file";
    case FILEBELOW_TOO_LARGE: return "file too large";
    case FILEBELOW_LINK: return "a symbolic link on the way";
    case FILEBELOW_BAD_PATH: return "not a plain relative path";
    case FILEBELOW_NOT_FOLDER: return "not a folder";
    default: return fileBelowText().empty() ? "refused by the system" : fileBelowText().c_str();
    }
}

/** What a FILEREAD_ result means. */
const char* fileReadResultText(int32_t result)
{
    switch (result) {
    case FILEREAD_OK: return "read";
    case FILEREAD_MISSING: return "file not found";
    case FILEREAD_NOT_REGULAR: return "not a regular file";
    case FILEREAD_TOO_LARGE: return "file too large";
    default: return g_lastReadErrno != 0 ? strerror(g_lastReadErrno) : "read error";
    }
}

/** Reads a whole file into out; refusals other than a missing file are logged. */
bool fileReadAll(const char* path, std::string& out)
{
    const int32_t result = fileReadBounded(path, out, FILE_READ_MAX);
    if (result == FILEREAD_TOO_LARGE)
        logError("[CFile] file read refused %s: larger than %zu bytes.\n", path, FILE_READ_MAX);
    else if (result != FILEREAD_OK && result != FILEREAD_MISSING)
        logError("[CFile] file read refused %s: %s.\n", path, fileReadResultText(result));
    return result == FILEREAD_OK;
}

/** Removes temporary files of ours that no writer holds. */
int32_t fileRemoveStaleTemps(const char* folder)
{
    const std::string dirPath = folder != nullptr && folder[0] != '\0' ? folder : ".";
    DIR* dir = opendir(dirPath.c_str());
    if (dir == nullptr) return 0;
    const std::string prefix = dirPath.back() == '/' ? dirPath : dirPath + "/";
    int32_t removed = 0;
    while (const dirent* e = readdir(dir)) {
        if (!fileIsTempName(e->d_name)) continue;
        const std::string path = prefix + e->d_name;
        struct stat before;
        if (lstat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) continue;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) continue;
        // A writer holds its lock until the file has its final name: a lock we get means
        // nobody writes this file any more.
        struct stat held;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && held.st_ino == before.st_ino &&
            held.st_dev == before.st_dev && unlink(path.c_str()) == 0) {
            logNotice("[CFile] Removed the stale temporary file %s\n", path.c_str());
            ++removed;
        }
        close(fd);
    }
    closedir(dir);
    return removed;
}

/** Ignores the file-size-limit signal once per process. */
void fileIgnoreSizeLimitSignal()
{
    static bool done = false;
    if (done) return;
    done = true;
    signal(SIGXFSZ, SIG_IGN);
}

/** Closes both slots and clears their counters. */
void fileResetSlots()
{
    CFile* slots = fileSlots();
    for (int32_t i = 0; i < FILE_SLOT_COUNT; ++i) {
        CFile& s = slots[i];
        if (s.openWrite && !s.tempPath.empty()) unlink(s.tempPath.c_str());
        if (s.stream != nullptr) fclose(s.stream);
        s = CFile();
    }
    g_currentSlot = 0;
    fileListing().clear();
}
