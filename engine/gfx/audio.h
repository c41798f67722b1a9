// audio.h: sound effects and music through SDL_mixer (32 channels, no callbacks).
//
// Effects live in 256 numbered slots: a slot is defined with a file name at start-up and
// its sound is loaded from "data/sound/" the first time it is played. Music is streamed
// from "data/music/": a named piece for the menu, game over and victory (from
// "data/music/musicset.ini") and during play a random song of "data/music/playlist.ini"
// that avoids the last three played. When the mixer cannot be opened audio is disabled
// and every call does nothing.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/sound_ids.h"

/** Mixing channels. */
constexpr int32_t AUDIO_CHANNELS = 32;
/** Sound slots (ids 1 to 255; 0 means no sound). */
constexpr int32_t AUDIO_SOUND_SLOTS = 256;
/** Highest volume of SDL_mixer. */
constexpr int32_t AUDIO_VOLUME_MAX = 127;
/** Entries of the playlist history (entry 0 the song playing, 1 to 3 the ones before). */
constexpr int32_t AUDIO_PLAYLIST_HISTORY = 16;
/** Songs of the history a new pick avoids. */
constexpr int32_t AUDIO_PLAYLIST_AVOID = 3;
/** Redraws of a playlist pick before the last draw is taken as it is. */
constexpr int32_t AUDIO_PLAYLIST_REDRAWS = 99;

constexpr const char* AUDIO_SOUND_FOLDER = "data/sound/";
constexpr const char* AUDIO_MUSIC_FOLDER = "data/music/";
constexpr const char* AUDIO_MUSICSET_FILE = "data/music/musicset.ini";
constexpr const char* AUDIO_PLAYLIST_FILE = "data/music/playlist.ini";

/** Sound slot status. */
constexpr int32_t AUDIO_SLOT_NONE = 0;
constexpr int32_t AUDIO_SLOT_DEFINED = 1;
constexpr int32_t AUDIO_SLOT_LOADED = 2;

/** Music kinds of music(). */
constexpr int32_t MUSIC_MENU = 2;
constexpr int32_t MUSIC_GAMEOVER = 3;
constexpr int32_t MUSIC_GAMEWON = 4;

/** The audio state. */
struct CAudioState {
    uint8_t status = 0;            ///< 1 while the mixer is open
    uint8_t extraErrorChecks = 1;  ///< log pending platform errors after audio calls
    uint8_t ignoreNoFreeChannels = 1;
    int32_t soundVolume = 0;  ///< last applied effect volume (0..127)
    int32_t musicVolume = 0;  ///< last applied music volume (0..127)
};
extern CAudioState audioState;

/** Playlist history: entry 0 the song playing now, 1 to 3 the three before it. */
extern int32_t audioPlaylistHistory[AUDIO_PLAYLIST_HISTORY];

/** Opens the mixer (44100 Hz, 16-bit stereo, 32 channels); failure disables audio. */
void audioInit();
/** Frees the sounds and the music and closes the mixer. */
void audioQuit();
/** 1 while the mixer is open. */
int32_t audioIsEnabled();
/** Defines slot id (1..255) with a file name; it loads on first play. */
void audioDefineSound(int32_t id, const char* file);
/** Defines slot id with the file of another slot; it loads its own copy. */
void audioDefineSoundAlias(int32_t id, int32_t otherId);
/** Loads "data/sound/" + file into slot id at once (a missing file is not tried again). */
void audioLoadSound(int32_t id, const char* file);
/** Plays the slot's sound once on the first free channel, loading it first when needed. */
void audioPlaySound(int32_t soundId);
/** The same as audioPlaySound. */
void playSound(int32_t soundId);
/** Plays "data/music/" + file with the loop count (-1 forever); true when it started. */
bool audioPlayMusic(const char* file, int32_t loops);
/** Plays a piece forever. */
bool audioPlayMusicLoop(const char* file);
/** Plays a piece once. */
bool audioPlayMusicOnce(const char* file);
/** Halts the music. */
void audioStopMusic();
/** Whether music is playing (0 when audio is off). */
int32_t audioIsMusicPlaying();
/** Volume of all effect channels in percent (clamped to 0..100). */
void audioSetSoundVolume(int32_t percent);
/** Music volume in percent (clamped to 0..100). */
void audioSetMusicVolume(int32_t percent);
/** Applies the [audio] settings: master x sound and master x music, silent when muted or
 *  when the window lost the focus with mute-on-focus-lost on. */
void audioApplyVolumes();
/** Defines the game's sound slots. */
void soundLoadList();
/** Plays the music piece of a kind (MUSIC_ codes) in a loop. */
void music(int32_t kind);
/** Plays one song of the playlist once, avoiding the last three played. */
void musicPlaylist();
/** Logs and clears a pending platform error after an audio call. */
void extraErrorChecks(const char* operation);

/** Volume curve: percent (clamped to 0..100) to a mixer volume 0..127. */
int32_t audioVolumeFromPercent(int32_t percent);
/** Effect (or music) percent from a setting and the master volume, before muting. */
int32_t audioMixPercent(int32_t percent, int32_t masterPercent);
/** Picks the next playlist song 1..count with the game's dice and shifts the history. */
int32_t audioPlaylistPick(int32_t count);
/** Slot status for tests and tools (0 for a bad id). */
int32_t audioSoundStatus(int32_t id);
/** File name of a slot ("" for a bad id). */
const char* audioSoundFile(int32_t id);
/** Clears the slots, the history and the one-time log flags (tests). */
void audioResetState();
