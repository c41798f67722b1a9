// window.h: the game window and its OpenGL context.
//
// One SDL window with a fixed-function (compatibility) OpenGL context. Screens lay
// themselves out in layout units: window pixels divided by uiScale (engine/core/engine.h).
// gInit opens everything at start-up, gChangeResolution recreates window and context
// (textures are remade lazily from the pixels kept in memory).
#pragma once
#include "engine/gfx/gl.h"

#include <cstdint>
#include <string>
#include <vector>

/** Interface scale for windows of at least 1920 x 1080 (when enabled in the settings). */
constexpr float WINDOW_SCALE_1K = 1.4f;
/** Interface scale for windows of at least 3840 x 2160 (when enabled in the settings). */
constexpr float WINDOW_SCALE_4K = 2.5f;
constexpr int32_t WINDOW_SCALE_1K_WIDTH = 1920;
constexpr int32_t WINDOW_SCALE_1K_HEIGHT = 1080;
constexpr int32_t WINDOW_SCALE_4K_WIDTH = 3840;
constexpr int32_t WINDOW_SCALE_4K_HEIGHT = 2160;

/** Full-screen modes (engineSettings.fullscreen). */
constexpr int32_t WINDOW_MODE_WINDOWED = 0;
constexpr int32_t WINDOW_MODE_BORDERLESS = 1;
constexpr int32_t WINDOW_MODE_FULLSCREEN = 2;

/** Largest window side the game opens (a start-up size beyond it is refused). */
constexpr int32_t WINDOW_SIZE_LIMIT = 16384;
/** Refresh rate assumed when the display does not tell its own (Hz). */
constexpr int32_t WINDOW_REFRESH_DEFAULT = 60;

/** The window icon, drawn by the art generator. */
constexpr const char* WINDOW_ICON_FILE = "data/images/system/icon.png";
/** Longest window title in characters. */
constexpr int32_t WINDOW_TITLE_MAX = 255;

extern int32_t windowWidth;  ///< window size in pixels
extern int32_t windowHeight;
extern int32_t screenWidth;  ///< layout size: window size / uiScale, truncated
extern int32_t screenHeight;
extern int32_t minWindowWidth;  ///< smallest size the window may be dragged to (also the safe-mode size)
extern int32_t minWindowHeight;
extern int32_t windowRefreshRate;     ///< refresh rate of the window's display (Hz); paces idle frames
extern uint8_t forcedBorderless;      ///< exclusive full screen failed once: mode 2 opens as mode 1
extern uint8_t confineMouseToWindow;  ///< keep the mouse inside the window in full-screen modes

/** The video settings as last opened; the options screen compares its choices with them. */
struct CAppliedVideoSettings {
    int32_t width = 1024;
    int32_t height = 768;
    int32_t fullscreen = 0;
    uint8_t vsync = 1;
    uint8_t confineMouseToWindow = 0;
};
extern CAppliedVideoSettings appliedVideoSettings;

/** The program title and version text shown in the window title ("%s (v%s)");
 *  the application sets the version text before gInit. */
extern std::string windowProgramTitle;
extern std::string windowVersionText;

/** Creates a platform window (SDL_CreateWindow); tests put in one that refuses. */
using WindowCreateFn = SDL_Window* (*)(const char* title, int x, int y, int w, int h, Uint32 flags);
extern WindowCreateFn windowCreateFunction;

extern SDL_Window* gWindow;       ///< the window (null before gInit)
extern SDL_GLContext gGLContext;  ///< its GL context
/** Counts the GL contexts made so far (gInit and every gChangeResolution make one). A
 *  texture name kept outside the image table is valid only in the context of the count it
 *  was made in: the names of an earlier context may name other textures now. */
extern uint32_t gContextGeneration;

/** Opens the window and GL context, logs what the machine offers, chooses uiScale and
 *  makes the image table and the texture atlas. A size the display cannot show falls
 *  back to the smallest window size (minWindowWidth x minWindowHeight), a smaller size is
 *  raised to it, and a window that cannot be created is tried once more at that size,
 *  windowed, on the first display. The layout follows the size the window really got.
 *  False when SDL or the window fails. */
bool gInit(int32_t width, int32_t height, int32_t fullscreenMode, bool withAudio);
/** The start-up window size: a size the display cannot show (0 or less, above
 *  WINDOW_SIZE_LIMIT, larger than the desktop for a window or than the largest display
 *  mode for exclusive full screen) falls back to the smallest window size, which always
 *  opens; a smaller size is raised to it. Borderless windows take the desktop's size
 *  and are left alone. Needs the video subsystem (gInit calls it). */
void gCheckStartSize(int32_t& width, int32_t& height, int32_t mode, int32_t display);
/** Recreates window and context at a new size (at least the smallest window size) with
 *  the current mode; every texture is made again from its pixels on its next draw.
 *  False (SDL shut down) when the window fails. */
bool gChangeResolution(int32_t width, int32_t height);
/** Takes the window's real size as the window size and lays out again when the window
 *  system gave another size than asked for; tag names the caller in the log. */
void gAdoptRealWindowSize(const char* tag);
/** Recomputes the layout size, resets GL state and projection, sets title, icon and
 *  mouse confinement. */
void gUpdateWindow();
/** Chooses uiScale from the window size and the rescale settings (clearing a setting the
 *  window is too small for). */
void gScreenRescaleCalculations();
/** Number of display modes of the configured monitor passing the filter; -1 on failure. */
int32_t gCountCompatibleVideoModes(int32_t minWidth, int32_t minHeight, int32_t minRefresh);
/** The n-th (from 0) mode passing the filter: 1 found, -2 none (zeros), -1 platform failure. */
int32_t gGetCompatibleVideoMode(int32_t n, int32_t minWidth, int32_t minHeight, int32_t minRefresh, int32_t* width,
                                int32_t* height, int32_t* refresh);
/** The filter of the two calls above over modes in the platform's order: at least 24 bits
 *  per pixel, at least the minimum size and refresh rate, and not the same size as the
 *  mode that passed just before it. */
std::vector<SDL_DisplayMode> gFilterVideoModes(const std::vector<SDL_DisplayMode>& modes, int32_t minWidth,
                                               int32_t minHeight, int32_t minRefresh);
/** Whether name is one of the blank-separated words of the context's extension list. */
bool gIsGLExtensionSupported(const char* name);
/** Sets a perspective frustum on the current GL matrix. */
void gPerspective(double fovy, double aspect, double zNear, double zFar);
/** Presents the frame. */
void gSwapWindow();
