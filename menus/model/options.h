// options.h: the player's stored settings: the in-game options block kept in
// "options.cfg" in the per-user folder, the [gameplay] keys of "config.ini", and the
// testing switches of the Options tabs that are never stored.
//
// The block is read once at start-up (optionsLoadGameplay) and written once at shutdown
// (optionsSave); the Options tabs change it in memory and write the [gameplay] keys at
// once (optionsGameplayWrite). The parts of the game that obey an option read its byte
// of optionsCustom.optionsBlock directly, by the OPTION_ names below.
//
// "options.cfg" (little-endian): int32 version 2, int32 block size (at most 32), then
// that many bytes of the block. A file of another version or a block size above 32 is
// ignored as a whole; a smaller size sets only the first bytes; bytes after the block
// are ignored. The file is written atomically.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/** Bytes of the options block. */
constexpr int32_t OPTIONS_BLOCK_SIZE = 32;
/** The version "options.cfg" is written with and the only one read. */
constexpr int32_t OPTIONS_FILE_VERSION = 2;
/** The file's name in the per-user folder. */
constexpr const char* OPTIONS_FILE_NAME = "options.cfg";

/** The options of the block, by byte (0 off, 1 on). */
constexpr int32_t OPTION_KEEP_AUDIENCE_WINDOW = 0;       ///< "Do not close audience window after choice"
constexpr int32_t OPTION_REPORTS_AUTO_FIND = 1;          ///< "Reports auto find planet" (on by default)
constexpr int32_t OPTION_NO_RESEARCH_QUEUE_WARNING = 2;  ///< "Disable research queue warning"
constexpr int32_t OPTION_AUTO_QUEUE_TECHNOLOGIES = 3;    ///< "Auto queue technologies"
constexpr int32_t OPTION_SCREEN_EDGE_PANNING = 4;        ///< "Screen edge panning" (on by default)
constexpr int32_t OPTION_NO_NEW_LAW_NOTICE = 5;          ///< "Disable new law available notice"
constexpr int32_t OPTION_AUTO_MODERNIZE_HULLS = 6;       ///< "Auto modernize ship hulls"

/** Autosave choices of the Gameplay tab (turns; 0 never). */
constexpr int32_t OPTIONS_AUTOSAVE_CHOICES[4] = {0, 3, 5, 10};

/** The in-game options block and its version. */
struct COptionsCustom {
    int32_t version = OPTIONS_FILE_VERSION;
    /** Defaults: every byte 0 but "Reports auto find planet" and "Screen edge panning". */
    uint8_t optionsBlock[OPTIONS_BLOCK_SIZE] = {0, 1, 0, 0, 1};

    /** Reads "options.cfg" from the per-user folder into the block (see the file
     *  comment); a missing or refused file leaves the block as it is. True when read. */
    bool load();
    /** Reads an options file from a path (load with the per-user file). */
    bool loadFrom(const char* path);
    /** Reads the bytes of an options file (loadFrom once the file is read): the block
     *  changes only when they are accepted; a refusal is logged. */
    bool loadFromBytes(const uint8_t* bytes, size_t size);
    /** The bytes saveTo writes. */
    std::vector<uint8_t> serialize() const;
    /** Writes the block to a path atomically; false (file untouched) on failure. */
    bool saveTo(const char* path) const;
    /** The block's defaults: every byte 0 but "Reports auto find planet" and "Screen edge
     *  panning". */
    void reset();
    /** Whether an option byte is on (false for a byte outside the block). */
    bool on(int32_t option) const;
    /** Sets an option byte to 0 or 1 (a byte outside the block is refused and logged). */
    void set(int32_t option, bool value);
};
/** The one options block of the run. */
extern COptionsCustom optionsCustom;

/** The [gameplay] settings of "config.ini" (defaults when the key is missing). The
 *  tester-mode key goes to testerMode (app_values.h), honoured only with tester access;
 *  "devshowdevreports" goes to reportsShowDevReports (report.h). */
struct CGameplaySettings {
    int32_t experimentalFeatures = 0;  ///< "enableexperimentalfeatures": used by the new-game set-up
    uint8_t showFps = 0;               ///< "showfps": frames per second in the in-game frame
    uint8_t quickExit = 0;             ///< "quickexit": leave without a confirmation box
    int32_t enableAudienceTip = 0;     ///< "enableaudiencetip": read and written back only
    int32_t enableTutorial = 0;        ///< "enabletutorial": read and written back only
};
extern CGameplaySettings gameplaySettings;

/** Switches of the Gameplay tab's "Testing" group (tester mode); never stored. */
struct CTestingOptions {
    uint8_t cleanScreenAlphaNotice = 0;  ///< "Clean screen mode still shows Alpha/Beta notice"
    uint8_t mouseMarker = 0;             ///< "Draw mouse marker (mouse problems)"
};
extern CTestingOptions testingOptions;

/** Reads the [gameplay] keys of "config.ini", then the options block (start-up). */
void optionsLoadGameplay();
/** Writes "options.cfg" in the per-user folder (shutdown). */
void optionsSave();
/** Writes the [gameplay] keys "showfps", "autosave", "quickexit", "testermode",
 *  "enableexperimentalfeatures", "enableaudiencetip" and "enabletutorial" with their
 *  current values (the Gameplay tab, after one of its stored choices changed). */
void optionsGameplayWrite();
/** The difficulty remembered in "config.ini" [gameplay] "difficulty" (default 4),
 *  clamped to 1..9. */
int32_t optionsConfigDifficulty();
/** The game mode remembered in "config.ini" [gameplay] "gamemode" (default 1), clamped
 *  to the game modes 1..9 of "data/gamemode.ini". */
int32_t optionsConfigGameMode();
/** Puts the block, the settings and the testing switches back to their defaults (tests). */
void optionsResetAll();
