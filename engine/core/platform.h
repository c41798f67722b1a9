// platform.h: the few services the engine asks of the operating system.
//
// The system version (from uname), the processor frequency for the log header, the
// locale for UTF-8 file names, high-DPI awareness and error texts. Each returns a
// neutral value when the system cannot tell.
#pragma once
#include <cstdint>
#include <string>

/** Version code of a Linux system in WV: newer than every code of the version table,
 *  so that file names are taken as UTF-8. */
constexpr int32_t WV_LINUX = 12;
/** Version code when the version query failed. */
constexpr int32_t WV_UNKNOWN = 1;

/** The system's version as reported by the kernel. */
struct CPlatformVersion {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    std::string name = "???";  ///< "???" when the query failed
    int32_t code = WV_UNKNOWN;
};

/** Queries the system version (uname: name and release "major.minor.patch..."). */
CPlatformVersion platformGetVersion();
/** Parses a kernel release text ("6.1.0-18-amd64") into major, minor and patch;
 *  false when it does not start with "number.number". */
bool platformParseRelease(const char* release, int32_t* major, int32_t* minor, int32_t* build);
/** The processor's clock in MHz as the system reports it; 0 when unknown. */
uint32_t platformGetCpuMhz();
/** Switches the C library's character type to UTF-8; false when the system refuses. */
bool platformEnableUtf8Locale();
/** Makes the process aware of high-DPI displays when the system needs a switch for it;
 *  false when there is nothing to switch (the window asks for high-DPI itself). */
bool platformSetDpiAware();
/** The working folder, ending in '/'; empty when unknown. */
std::string platformGetWorkingFolder();
/** Whether a message box can be shown: false without a display (no DISPLAY or
 *  WAYLAND_DISPLAY) or under the offscreen/dummy video drivers. */
bool platformCanShowMessageBox();
