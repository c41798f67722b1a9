// window.cpp: opening the window and its OpenGL context, the interface scale, display
// modes and resolution changes.
#include "engine/gfx/window.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

int32_t windowWidth = 1024;
int32_t windowHeight = 768;
int32_t screenWidth = 1024;
int32_t screenHeight = 768;
int32_t minWindowWidth = 1024;
int32_t minWindowHeight = 768;
uint8_t forcedBorderless = 0;
uint8_t confineMouseToWindow = 0;
CAppliedVideoSettings appliedVideoSettings;
std::string windowProgramTitle = ENGINE_PROGRAM_TITLE;
std::string windowVersionText;
int32_t windowRefreshRate = WINDOW_REFRESH_DEFAULT;
WindowCreateFn windowCreateFunction = SDL_CreateWindow;
SDL_Window* gWindow = nullptr;
SDL_GLContext gGLContext = nullptr;
uint32_t gContextGeneration = 0;

namespace {

/** Atlas pages gInit asks for (the atlas clamps it to what it supports). */
constexpr int32_t WINDOW_ATLAS_PAGE_REQUEST = 4096;
/** Oldest OpenGL version the game is made for (major * 10 + minor). */
constexpr int32_t WINDOW_GL_MIN_VERSION = 21;

/** Logs a pending SDL error at error level as "[tag] error: %s" (or "[tag] '%s'" when
 *  quoted), each a line of its own, and clears it. */
void logPendingSdlError(const char* tag, bool quoted = false)
{
    const char* err = SDL_GetError();
    if (err && err[0]) {
        if (quoted) logError("[%s] '%s'\n", tag, err);
        else logError("[%s] error: %s\n", tag, err);
        SDL_ClearError();
    }
}

/** Window flags for a full-screen mode; in mode 1 the size becomes the desktop's.
 *  tag names the caller in the log lines. */
uint32_t windowFlagsForMode(int32_t mode, int32_t display, const char* tag)
{
    uint32_t flags = SDL_WINDOW_OPENGL;
    if (mode == WINDOW_MODE_WINDOWED) {
        flags |= SDL_WINDOW_RESIZABLE;
    } else if (mode == WINDOW_MODE_FULLSCREEN) {
        flags |= SDL_WINDOW_FULLSCREEN;
    } else if (mode == WINDOW_MODE_BORDERLESS) {
        flags |= SDL_WINDOW_BORDERLESS;
        SDL_DisplayMode dm;
        if (SDL_GetDesktopDisplayMode(display, &dm) == 0) {
            windowWidth = dm.w;
            windowHeight = dm.h;
        } else {
            logError("[%s]  SDL_GetDesktopDisplayMode failed: %s\n", tag, SDL_GetError());
        }
    } else {
        logFatalError("[%s] invalid 'fullscreen' param.\n", tag);
    }
    return flags;
}

/** The configured monitor, reset to 0 with a warning when the machine has fewer displays. */
int32_t checkedMonitor(const char* tag)
{
    if (engineSettings.monitor < 0 || engineSettings.monitor >= SDL_GetNumVideoDisplays()) {
        logWarning("[%s] screenDisplay out or range! Set to 0.\n", tag);
        engineSettings.monitor = 0;
    }
    return engineSettings.monitor;
}

/** Reads the configured monitor's modes in the platform's order; false on a platform failure. */
bool readModes(std::vector<SDL_DisplayMode>& modes, const char* tag)
{
    const int32_t display = checkedMonitor(tag);
    const int32_t total = SDL_GetNumDisplayModes(display);
    for (int32_t i = 0; i < total; i++) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) {
            logError("%s : SDL_GetDisplayMode failed: %s\n", tag, SDL_GetError());
            return false;
        }
        modes.push_back(m);
    }
    return true;
}

/** The largest window the display can show in a mode: the desktop for a window, the
 *  largest display mode for exclusive full screen. False when the platform cannot tell. */
bool displayLimit(int32_t display, int32_t mode, int32_t& width, int32_t& height)
{
    SDL_DisplayMode dm;
    if (mode == WINDOW_MODE_FULLSCREEN) {
        width = height = 0;
        const int32_t total = SDL_GetNumDisplayModes(display);
        for (int32_t i = 0; i < total; i++) {
            if (SDL_GetDisplayMode(display, i, &dm) != 0) continue;
            width = std::max(width, static_cast<int32_t>(dm.w));
            height = std::max(height, static_cast<int32_t>(dm.h));
        }
        SDL_ClearError();
        return width > 0 && height > 0;
    }
    if (SDL_GetDesktopDisplayMode(display, &dm) != 0) {
        SDL_ClearError();
        return false;
    }
    width = dm.w;
    height = dm.h;
    return width > 0 && height > 0;
}

/** Raises a size below the smallest window size to it (the window could not be smaller). */
void raiseToMinimum(int32_t& width, int32_t& height)
{
    width = std::max(width, minWindowWidth);
    height = std::max(height, minWindowHeight);
}

/** Creates the game window through windowCreateFunction. */
SDL_Window* createWindow(const char* title, int32_t display, uint32_t flags)
{
    return windowCreateFunction(title, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                windowWidth, windowHeight, flags);
}

/** Refresh rate of the window's display; WINDOW_REFRESH_DEFAULT when unknown. */
int32_t windowDisplayRefreshRate()
{
    SDL_DisplayMode dm;
    if (gWindow && SDL_GetWindowDisplayMode(gWindow, &dm) == 0 && dm.refresh_rate > 0) return dm.refresh_rate;
    const int32_t display = gWindow ? SDL_GetWindowDisplayIndex(gWindow) : 0;
    if (SDL_GetCurrentDisplayMode(display >= 0 ? display : 0, &dm) == 0 && dm.refresh_rate > 0) return dm.refresh_rate;
    SDL_ClearError();
    return WINDOW_REFRESH_DEFAULT;
}

}  // namespace

// [SECTION] start-up

/** The start-up size (see window.h). */
void gCheckStartSize(int32_t& width, int32_t& height, int32_t mode, int32_t display)
{
    if (mode == WINDOW_MODE_BORDERLESS) return;  // takes the desktop's size
    int32_t limitW = WINDOW_SIZE_LIMIT, limitH = WINDOW_SIZE_LIMIT, shownW = 0, shownH = 0;
    if (displayLimit(display, mode, shownW, shownH)) {
        limitW = std::min(limitW, shownW);
        limitH = std::min(limitH, shownH);
    }
    const bool safe = width == minWindowWidth && height == minWindowHeight;
    if (!safe && (width < 1 || height < 1 || width > limitW || height > limitH)) {
        logWarning("[gInit] Window size %dx%d cannot be shown (largest %dx%d); using %dx%d.\n", width, height, limitW,
                   limitH, minWindowWidth, minWindowHeight);
        width = minWindowWidth;
        height = minWindowHeight;
        return;
    }
    if (width < minWindowWidth || height < minWindowHeight) {
        logNotice("[gInit] Window size %dx%d is below the smallest window size %dx%d; raised to it.\n", width, height,
                  minWindowWidth, minWindowHeight);
        raiseToMinimum(width, height);
    }
}

/** Lays the screens out to the window's real size when the window system gave another
 *  size than asked for (a window manager that keeps windows on the screen, a minimum
 *  size): the game then fills its window instead of a part of it. */
void gAdoptRealWindowSize(const char* tag)
{
    if (!gWindow) return;
    int realW = 0, realH = 0;
    SDL_GetWindowSize(gWindow, &realW, &realH);
    if (realW <= 0 || realH <= 0 || (realW == windowWidth && realH == windowHeight)) return;
    logNotice("[%s] Layout follows the window's real size %dx%d (asked for %dx%d).\n", tag, realW, realH, windowWidth,
              windowHeight);
    windowWidth = realW;
    windowHeight = realH;
    gScreenRescaleCalculations();
    gUpdateWindow();
}

/** Opens the window and GL context (see window.h). */
bool gInit(int32_t width, int32_t height, int32_t fullscreenMode, bool withAudio)
{
    if (forcedBorderless && fullscreenMode == WINDOW_MODE_FULLSCREEN) {
        logWarning("[gInit] Fullscreen changed to Borderless Window (Config setting).\n");
        fullscreenMode = WINDOW_MODE_BORDERLESS;
    }
    windowWidth = width;
    windowHeight = height;
    engineSettings.fullscreen = fullscreenMode;
    if (!engineSettings.vsync) logNotice("Vsync disabled.\n");

    SDL_SetHintWithPriority("SDL_VIDEO_HIGHDPI_DISABLED", "1", SDL_HINT_OVERRIDE);
    const char* hint = SDL_GetHint("SDL_VIDEO_HIGHDPI_DISABLED");
    logNotice("SDL_HINT_VIDEO_HIGHDPI_DISABLED=%s\n", hint ? hint : "");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | (withAudio ? SDL_INIT_AUDIO : 0)) != 0) {
        logFatalError("[gInit] SDL_Init failed: %s\n", SDL_GetError());
        return false;
    }

    // Hold the GL library for the whole run: a resolution change destroys the only GL window,
    // which would otherwise unload and reload the driver.
    if (SDL_GL_LoadLibrary(nullptr) != 0) logError("[gInit] SDL_GL_LoadLibrary failed: %s\n", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    logPendingSdlError("gInit");

    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0) {
        logNotice("DPI %.2f  (DDPI:%.2f HDPI:%.2f VDPI:%.2f)\n", hdpi / 96.0, ddpi / 96.0, hdpi / 96.0, vdpi / 96.0);
    } else {
        logError("[gInit] Get DisplayDPI failed! Assumed 1.00.\n");
        SDL_ClearError();
    }

    // The monitor is checked first: a borderless window takes the desktop size of the
    // monitor it opens on (as after a resolution change), not that of the first display.
    int32_t display = checkedMonitor("gInit");
    gCheckStartSize(windowWidth, windowHeight, fullscreenMode, display);
    uint32_t flags = windowFlagsForMode(fullscreenMode, display, "gInit");

    gWindow = createWindow("Unnamed window", display, flags);
    const bool safeAlready = fullscreenMode == WINDOW_MODE_WINDOWED && display == 0 && windowWidth == minWindowWidth &&
                             windowHeight == minWindowHeight;
    if (!gWindow && !safeAlready) {
        // Settings the machine cannot open must not lock the player out: once more with
        // the safe window (the smallest size, windowed, first display).
        logError("[gInit] Could not create window: %s; trying the safe window %dx%d.\n", SDL_GetError(), minWindowWidth,
                 minWindowHeight);
        SDL_ClearError();
        fullscreenMode = WINDOW_MODE_WINDOWED;
        engineSettings.fullscreen = fullscreenMode;
        engineSettings.monitor = display = 0;
        windowWidth = minWindowWidth;
        windowHeight = minWindowHeight;
        flags = windowFlagsForMode(fullscreenMode, display, "gInit");
        gWindow = createWindow("Unnamed window", display, flags);
    }
    if (!gWindow) {
        logFatalError("[gInit] Could not create window: %s\n", SDL_GetError());
        SDL_ClearError();
        return false;
    }
    SDL_SetWindowMinimumSize(gWindow, minWindowWidth, minWindowHeight);
    gGLContext = SDL_GL_CreateContext(gWindow);
    gContextGeneration++;
    if (!gGLContext) {
        logFatalError("[gInit] Could not create the OpenGL context: %s\n", SDL_GetError());
        SDL_ClearError();
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
        return false;
    }
    SDL_GL_SetSwapInterval(engineSettings.vsync ? 1 : 0);

    gScreenRescaleCalculations();
    gUpdateWindow();
    gClearScreen();

    appliedVideoSettings.width = windowWidth;
    appliedVideoSettings.height = windowHeight;
    appliedVideoSettings.fullscreen = fullscreenMode;
    appliedVideoSettings.vsync = engineSettings.vsync;
    appliedVideoSettings.confineMouseToWindow = confineMouseToWindow;
    logNotice("Screen Opened %dx%d Fullscreen:%d Flags:%d\n", windowWidth, windowHeight, fullscreenMode,
              static_cast<int>(flags));

    int realW = 0, realH = 0;
    SDL_GetWindowSize(gWindow, &realW, &realH);
    logNotice("Window size %dx%d\n", realW, realH);
    const bool inconsistent = realW != windowWidth || realH != windowHeight;
    if (inconsistent) logError("[gInit] Window size inconsistent! HighDPI problem?\n");

    int drawW = 0, drawH = 0;
    SDL_GL_GetDrawableSize(gWindow, &drawW, &drawH);
    logNotice("GLDrawableSize %dx%d\n", drawW, drawH);
    logNotice("Platform: %s\n", SDL_GetPlatform());
    const char* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    const char* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    logNotice("OpenGL Vendor: %s\n", vendor ? vendor : "");
    logNotice("OpenGL Renderer: %s\n", rendererName ? rendererName : "");
    logNotice("OpenGL Version: %s\n", version ? version : "");
    int major = 0, minor = 0;
    if (version) std::sscanf(version, "%d.%d", &major, &minor);
    logNotice("OpenGL Version (short): %d.%d\n", major, minor);
    if (major * 10 + minor < WINDOW_GL_MIN_VERSION) {
        char text[1024];
        std::snprintf(text, sizeof text,
                      "The game requires OpenGL v2.1 or better (v3.0 recommended). Detected OpenGL version %d.%d "
                      "(%s).\nYou can attempt to run the game but you might experience visual problems.\nPlease "
                      "update your drivers. Check readme_technical_FAQ.txt for details.",
                      major, minor, version ? version : "");
        logWarning("[gInit] %s\n", text);
        engineMessageBox("Warning! OpenGL version too low! Update drivers.", text);
    }

    int accelerated = 0;
    SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated);
    logNotice("SDL_GL_ACCELERATED_VISUAL: %d\n", accelerated);
    logNotice("OpenGLExtension GL_ARB_texture_rectangle: %d\n",
              gIsGLExtensionSupported("GL_ARB_texture_rectangle") ? 1 : 0);
    logNotice("OpenGLExtension ARB_texture_non_power_of_two: %d\n",
              gIsGLExtensionSupported("GL_ARB_texture_non_power_of_two") ? 1 : 0);
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    logNotice("OpenGL Max texture size: %d\n", maxTexture);
    const char* driver = SDL_GetCurrentVideoDriver();
    logNotice("VideoDriver: %s\n", driver ? driver : "");
    logNotice("NumVideoDrivers: %d NumVideoDisplays: %d NumDisplayModes(#%d): %d\n", SDL_GetNumVideoDrivers(),
              SDL_GetNumVideoDisplays(), display, SDL_GetNumDisplayModes(display));
    logNotice("Disabled log graphics.\n");
    logNotice("Disabled log font.\n");

    SDL_version linked;
    SDL_GetVersion(&linked);
    logNotice("SDL_version - CompiledVersion: %d.%d.%d  ", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL);
    logNotice("LinkedVersion: %d.%d.%d\n", linked.major, linked.minor, linked.patch);
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        logError("SDL_image could not initialize! SDL_image Error: %s\n", IMG_GetError());
    }
    const SDL_version* imgLinked = IMG_Linked_Version();
    logNotice("SDL_image_version - CompiledVersion: %d.%d.%d  ", SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION,
              SDL_IMAGE_PATCHLEVEL);
    logNotice("LinkedVersion: %d.%d.%d\n", imgLinked->major, imgLinked->minor, imgLinked->patch);
    logPendingSdlError("gInit");

    // A full-screen window of another size than asked for is the high-DPI failure:
    // borderless from now on. Any window of another size is laid out to its real size.
    if (inconsistent && fullscreenMode != WINDOW_MODE_WINDOWED) {
        logWarning("[gInit] Failed HighDPI detected. Disabled fullscreen and changed to borderless. Forced "
                   "gChangeResolution().\n");
        forcedBorderless = 1;
        if (!gChangeResolution(screenWidth, screenHeight)) return false;
    }
    gAdoptRealWindowSize("gInit");
    windowRefreshRate = windowDisplayRefreshRate();

    if (static_cast<int32_t>(engineImages.size()) == 0) gResizeImageSlots(IMAGE_TABLE_GROW);
    imagePreload = 0;
    if (engineSettings.basicoptimization) textureAtlasInit(maxTexture, WINDOW_ATLAS_PAGE_REQUEST, 0);
    return true;
}

// [SECTION] resolution changes

/** Recreates window and context at a new size (see window.h). */
bool gChangeResolution(int32_t width, int32_t height)
{
    logNotice("Change resolution %d x %d\n", width, height);
    raiseToMinimum(width, height);
    windowWidth = width;
    windowHeight = height;
    // The old context is deleted only once the new one exists (the GL driver stays loaded);
    // its texture names mean nothing to the new context.
    SDL_GLContext oldContext = gGLContext;
    gGLContext = nullptr;
    if (gWindow) {
        SDL_GL_MakeCurrent(gWindow, nullptr);
        SDL_DestroyWindow(gWindow);
    }
    gWindow = nullptr;

    const int32_t display = checkedMonitor("gChangeResolution");
    gScreenRescaleCalculations();
    int32_t mode = engineSettings.fullscreen;
    if (forcedBorderless && mode == WINDOW_MODE_FULLSCREEN) {
        logWarning("[gChangeResolution] Fullscreen changed to Borderless Window (Config setting).\n");
        mode = WINDOW_MODE_BORDERLESS;
    }
    const uint32_t flags = windowFlagsForMode(mode, display, "gChangeResolution");
    gWindow = createWindow("Unnamed(res.changed) window", display, flags);
    if (!gWindow) {
        logError("[gChangeResolution] Could not create window: %s\n", SDL_GetError());
        if (oldContext) SDL_GL_DeleteContext(oldContext);
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(gWindow, minWindowWidth, minWindowHeight);
    gGLContext = SDL_GL_CreateContext(gWindow);
    gContextGeneration++;
    if (oldContext) SDL_GL_DeleteContext(oldContext);
    if (gGLContext) SDL_GL_MakeCurrent(gWindow, gGLContext);
    if (!gGLContext) {
        logError("[gChangeResolution] Could not create the OpenGL context: %s\n", SDL_GetError());
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
        SDL_Quit();
        return false;
    }
    SDL_GL_SetSwapInterval(engineSettings.vsync ? 1 : 0);
    gUpdateWindow();
    gAdoptRealWindowSize("gChangeResolution");
    windowRefreshRate = windowDisplayRefreshRate();

    gInvalidateTextureAll();
    fontUnloadAll();
    if (engineSettings.basicoptimization) textureAtlasInvalidate();

    if (SDL_GetRelativeMouseMode()) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_SetRelativeMouseMode(SDL_TRUE);
    }
    logPendingSdlError("gChangeResolution");
    return true;
}

/** Chooses uiScale from the window size and the rescale settings. */
void gScreenRescaleCalculations()
{
    if (windowWidth < WINDOW_SCALE_1K_WIDTH || windowHeight < WINDOW_SCALE_1K_HEIGHT)
        engineSettings.enablescreenrescale = 0;
    if (windowWidth < WINDOW_SCALE_4K_WIDTH || windowHeight < WINDOW_SCALE_4K_HEIGHT)
        engineSettings.enablescreenrescale4k = 0;
    logNotice("gScreenRescaleCalculations w:%d h:%d active rescale: (1K=%d) (4K=%d)\n", windowWidth, windowHeight,
              engineSettings.enablescreenrescale, engineSettings.enablescreenrescale4k);
    if (engineSettings.enablescreenrescale4k) uiScale = WINDOW_SCALE_4K;
    else if (engineSettings.enablescreenrescale) uiScale = WINDOW_SCALE_1K;
    else uiScale = 1.0f;
}

/** Layout size, GL state, title, icon and mouse confinement (see window.h). */
void gUpdateWindow()
{
    if (uiScale == 1.0f) {
        screenWidth = windowWidth;
        screenHeight = windowHeight;
    } else {
        const float inv = 1.0f / uiScale;
        screenWidth = static_cast<int32_t>(static_cast<float>(windowWidth) * inv);
        screenHeight = static_cast<int32_t>(static_cast<float>(windowHeight) * inv);
    }
    logNotice("gUpdateWindow(%dx%d) (scale:%.2f %dx%d)\n", windowWidth, windowHeight, static_cast<double>(uiScale),
              screenWidth, screenHeight);
    if (!gWindow) return;

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glDepthFunc(GL_LEQUAL);
    glClearDepth(1.0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gPerspective(60.0, windowHeight > 0 ? static_cast<double>(windowWidth) / windowHeight : 1.0, 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    renderer.boundTexture = 0;
    renderer.texturing = 0;

    char title[WINDOW_TITLE_MAX + 1];
    std::snprintf(title, sizeof title, "%s (v%s)", windowProgramTitle.c_str(), windowVersionText.c_str());
    SDL_SetWindowTitle(gWindow, title);

    if (SDL_Surface* icon = gLoadImageFile(WINDOW_ICON_FILE, "icon")) {
        SDL_SetWindowIcon(gWindow, icon);
        SDL_FreeSurface(icon);
    }

    const bool confine = confineMouseToWindow && engineSettings.fullscreen != WINDOW_MODE_WINDOWED;
    SDL_SetWindowGrab(gWindow, confine ? SDL_TRUE : SDL_FALSE);
    logPendingSdlError("gUpdateWindow", true);
}

// [SECTION] display modes and queries

/** The modes passing the filter, in the platform's order. */
std::vector<SDL_DisplayMode> gFilterVideoModes(const std::vector<SDL_DisplayMode>& modes, int32_t minWidth,
                                               int32_t minHeight, int32_t minRefresh)
{
    std::vector<SDL_DisplayMode> out;
    for (const SDL_DisplayMode& m : modes) {
        if (SDL_BITSPERPIXEL(m.format) < 24) continue;
        if (m.w < minWidth || m.h < minHeight || m.refresh_rate < minRefresh) continue;
        // One entry per size when the platform lists several refresh rates of a size together.
        if (!out.empty() && out.back().w == m.w && out.back().h == m.h) continue;
        out.push_back(m);
    }
    return out;
}

/** Number of display modes of the configured monitor passing the filter. */
int32_t gCountCompatibleVideoModes(int32_t minWidth, int32_t minHeight, int32_t minRefresh)
{
    std::vector<SDL_DisplayMode> modes;
    if (!readModes(modes, "gCountCompatibleVideoModes")) return -1;
    return static_cast<int32_t>(gFilterVideoModes(modes, minWidth, minHeight, minRefresh).size());
}

/** The n-th mode passing the filter. */
int32_t gGetCompatibleVideoMode(int32_t n, int32_t minWidth, int32_t minHeight, int32_t minRefresh, int32_t* width,
                                int32_t* height, int32_t* refresh)
{
    *width = *height = *refresh = 0;
    std::vector<SDL_DisplayMode> modes;
    if (!readModes(modes, "gGetCompatibleVideoMode")) return -1;
    const std::vector<SDL_DisplayMode> passing = gFilterVideoModes(modes, minWidth, minHeight, minRefresh);
    if (n < 0 || n >= static_cast<int32_t>(passing.size())) return -2;
    const SDL_DisplayMode& m = passing[static_cast<size_t>(n)];
    *width = m.w;
    *height = m.h;
    *refresh = m.refresh_rate;
    return 1;
}

/** Whether name is one of the words of the context's extension string. */
bool gIsGLExtensionSupported(const char* name)
{
    if (!name || !name[0] || std::strchr(name, ' ')) return false;
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    const size_t len = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += len) {
        const bool startOk = p == list || p[-1] == ' ';
        const bool endOk = p[len] == ' ' || p[len] == '\0';
        if (startOk && endOk) return true;
    }
    return false;
}

/** Perspective frustum from a vertical field of view in degrees. */
void gPerspective(double fovy, double aspect, double zNear, double zFar)
{
    const double halfHeight = std::tan(fovy / 360.0 * M_PI) * zNear;
    const double halfWidth = halfHeight * aspect;
    glFrustum(-halfWidth, halfWidth, -halfHeight, halfHeight, zNear, zFar);
}

/** Presents the frame. */
void gSwapWindow()
{
    if (gWindow) SDL_GL_SwapWindow(gWindow);
}
