// platform.cpp: the operating system services of the engine (see platform.h).
#include "engine/core/platform.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

/** Parses "major.minor[.patch]..." from a kernel release text. */
bool platformParseRelease(const char* release, int32_t* major, int32_t* minor, int32_t* build)
{
    *major = *minor = *build = 0;
    if (release == nullptr) return false;
    int a = 0, b = 0, c = 0;
    const int n = sscanf(release, "%9d.%9d.%9d", &a, &b, &c);
    if (n < 2 || a < 0 || b < 0 || c < 0) return false;
    *major = a;
    *minor = b;
    *build = n >= 3 ? c : 0;
    return true;
}

/** Queries the system version. */
CPlatformVersion platformGetVersion()
{
    CPlatformVersion v;
    struct utsname u;
    if (uname(&u) != 0) return v;
    if (!platformParseRelease(u.release, &v.major, &v.minor, &v.build)) return CPlatformVersion();
    v.name = u.sysname;
    v.code = WV_LINUX;
    return v;
}

/** The processor clock from the first "cpu MHz" line of /proc/cpuinfo. */
uint32_t platformGetCpuMhz()
{
    FILE* f = fopen("/proc/cpuinfo", "r");
    if (f == nullptr) return 0;
    char line[512];
    uint32_t mhz = 0;
    while (fgets(line, sizeof(line), f) != nullptr) {
        if (strncmp(line, "cpu MHz", 7) != 0) continue;
        const char* colon = strchr(line, ':');
        if (colon != nullptr) {
            const double v = strtod(colon + 1, nullptr);
            if (v > 0.0 && v < 1.0e6) mhz = static_cast<uint32_t>(v);
        }
        break;
    }
    fclose(f);
    return mhz;
}

/** Switches the character type to UTF-8. */
bool platformEnableUtf8Locale()
{
    return setlocale(LC_CTYPE, "C.UTF-8") != nullptr || setlocale(LC_CTYPE, "C.utf8") != nullptr;
}

/** Nothing to switch on this system: the window requests high-DPI drawing itself. */
bool platformSetDpiAware() { return false; }

/** The working folder, ending in '/'. */
std::string platformGetWorkingFolder()
{
    char buffer[4096];
    if (getcwd(buffer, sizeof(buffer)) == nullptr) return std::string();
    std::string path = buffer;
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

/** Whether a message box can be shown. */
bool platformCanShowMessageBox()
{
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver == nullptr) driver = getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (strcasecmp(driver, "offscreen") == 0 || strcasecmp(driver, "dummy") == 0)) return false;
    const char* x = getenv("DISPLAY");
    const char* w = getenv("WAYLAND_DISPLAY");
    return (x != nullptr && x[0] != '\0') || (w != nullptr && w[0] != '\0');
}
