// audio.cpp: sound slots, music, playlist and volumes on SDL_mixer (no mixer callbacks).
#include "engine/gfx/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

CAudioState audioState;
int32_t audioPlaylistHistory[AUDIO_PLAYLIST_HISTORY] = {};

namespace {

/** One sound slot. */
struct CSoundSlot {
    int32_t status = AUDIO_SLOT_NONE;
    std::string file;            ///< relative to "data/sound/"
    Mix_Chunk* chunk = nullptr;  ///< the loaded sound, or none (a file that failed to load)
};

CSoundSlot soundSlots[AUDIO_SOUND_SLOTS];
/** The music loaded last (freed when the next piece is loaded). */
Mix_Music* currentMusic = nullptr;

/** Playlist state: songs that failed to start, and whether the playlist gave up. */
std::set<int32_t> playlistFailedSongs;
bool playlistDead = false;
bool playlistSmallLogged = false;

/** Whether an id names a usable slot (1..255). */
bool audioValidId(int32_t id) { return id >= 1 && id < AUDIO_SOUND_SLOTS; }

/** Whether audio is on and id names a usable slot; an invalid id is logged for the operation. */
bool audioSlotUsable(int32_t id, const char* operation)
{
    if (!audioState.status) return false;
    if (!audioValidId(id)) {
        logError("[audio][%s] invalid ID #%d\n", operation, id);
        return false;
    }
    return true;
}

/** Logs and clears a pending platform error at notice level with the given tag. */
void audioCheckPending(const char* tag)
{
    const char* error = SDL_GetError();
    if (error == nullptr || error[0] == '\0') return;
    logNotice("%s SDL_ERROR(\"%s\")\n", tag, error);
    SDL_ClearError();
}

/** Frees a slot's sound. */
void audioFreeChunk(CSoundSlot& slot)
{
    if (slot.chunk != nullptr) Mix_FreeChunk(slot.chunk);
    slot.chunk = nullptr;
}

/** One row of the game's sound list. */
struct CSoundListEntry {
    int32_t id;
    const char* file;  ///< file under "data/sound/", or nullptr for an alias
    int32_t aliasOf;   ///< slot whose file an alias takes
    bool loadAtStart;
};

/** The game's sounds: the interface clicks are loaded at start, the rest on first play. */
const CSoundListEntry SOUND_LIST[] = {
    {SOUND_CLICK, "click2.wav", 0, true},
    {SOUND_PLANET_EXPLORED, "click19.wav", 0, true},
    {SOUND_PLANET_EMPIRE, "click_simple.wav", 0, true},
    {SOUND_PLANET_UNEXPLORED, "click17.wav", 0, true},
    {SOUND_CLICK_LIGHT, "click14.wav", 0, true},
    {SOUND_ENDTURN, "endturn_2.wav", 0, true},
    {SOUND_ERROR, "error.wav", 0, false},
    {SOUND_CLICK_COPY, nullptr, SOUND_CLICK, false},
    {SOUND_PLANET_UNEXPLORED_COPY, nullptr, SOUND_PLANET_UNEXPLORED, false},
    {SOUND_BANG, "distantbang.wav", 0, false},
    {SOUND_SCREEN_BANG, "distantbang.wav", 0, false},
};

}  // namespace

// [SECTION] Mixer

/** Opens the mixer; failure disables audio for the run. */
void audioInit()
{
    audioCheckPending("[???] unknown");
    SDL_version compiled;
    SDL_MIXER_VERSION(&compiled);
    const SDL_version* linked = Mix_Linked_Version();
    logNotice("SDL_mixer_version - CompiledVersion: %d.%d.%d  LinkedVersion: %d.%d.%d\n", compiled.major,
              compiled.minor, compiled.patch, linked->major, linked->minor, linked->patch);
    audioCheckPending("[audio] (A)");
    audioCheckPending("[audio] (B)");
    if (audioState.status) return;
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096) != 0) {
        logError("[audio] audioInit failed (%s).\n", Mix_GetError());
        logNotice("Audio DISABLED.\n");
        SDL_ClearError();
        audioState.status = 0;
        return;
    }
    Mix_AllocateChannels(AUDIO_CHANNELS);
    audioCheckPending("[audio] (C)");
    audioState.status = 1;
}

/** Frees every sound and the music and closes the mixer. */
void audioQuit()
{
    if (!audioState.status) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (CSoundSlot& slot : soundSlots) {
        audioFreeChunk(slot);
        if (slot.status == AUDIO_SLOT_LOADED) slot.status = AUDIO_SLOT_DEFINED;
    }
    if (currentMusic != nullptr) Mix_FreeMusic(currentMusic);
    currentMusic = nullptr;
    Mix_CloseAudio();
    extraErrorChecks("audioQuit");
    audioState.status = 0;
}

/** 1 while the mixer is open. */
int32_t audioIsEnabled() { return audioState.status; }

/** After an audio call: logs and clears a pending platform error (except the mixer's
 *  "No free channels available", which is neither logged nor cleared). */
void extraErrorChecks(const char* operation)
{
    if (!audioState.status || !audioState.extraErrorChecks) return;
    const char* error = SDL_GetError();
    if (error == nullptr || error[0] == '\0') return;
    if (audioState.ignoreNoFreeChannels && std::strstr(error, "No free channels available") != nullptr) return;
    logError("[audio][extraErrorChecks][%s] SDL_ERROR(\"%s\")\n", operation != nullptr ? operation : "", error);
    SDL_ClearError();
}

// [SECTION] Sound slots

/** Defines a slot with a file name; the sound loads on its first play. */
void audioDefineSound(int32_t id, const char* file)
{
    if (!audioSlotUsable(id, "audioLoadSound")) return;
    CSoundSlot& slot = soundSlots[id];
    audioFreeChunk(slot);
    slot.status = AUDIO_SLOT_DEFINED;
    slot.file = file != nullptr ? file : "";
}

/** Defines a slot with the file of another slot (it loads its own copy). */
void audioDefineSoundAlias(int32_t id, int32_t otherId)
{
    if (!audioState.status) return;
    if (!audioValidId(id) || !audioValidId(otherId)) {
        logError("[audio][audioLoadSound] invalid ID #%d\n", audioValidId(id) ? otherId : id);
        return;
    }
    const std::string file = soundSlots[otherId].file;
    audioDefineSound(id, file.c_str());
}

/** Loads a slot's file at once; the slot counts as loaded even when the file is missing,
 *  so a missing file is not tried again. */
void audioLoadSound(int32_t id, const char* file)
{
    if (!audioSlotUsable(id, "audioLoadSound")) return;
    CSoundSlot& slot = soundSlots[id];
    if (slot.status == AUDIO_SLOT_LOADED) {
        logWarning("[audio][audioLoadSound] sound already loaded ID #%d %s - skipped\n", id, slot.file.c_str());
        return;
    }
    const std::string name = file != nullptr ? file : "";
    const std::string path = std::string(AUDIO_SOUND_FOLDER) + name;
    slot.chunk = Mix_LoadWAV(path.c_str());
    if (slot.chunk == nullptr) logError("[audio][audioLoadSound] file not found? #%d - '%s'\n", id, path.c_str());
    extraErrorChecks("audioLoadSound");
    slot.status = AUDIO_SLOT_LOADED;
    slot.file = name;
}

/** Plays a slot's sound once on the first free channel, loading it on first play. A slot
 *  whose file failed to load plays nothing (its failure was logged when it loaded). */
void audioPlaySound(int32_t soundId)
{
    if (soundId == 0 || !audioSlotUsable(soundId, "audioPlaySound")) return;
    CSoundSlot& slot = soundSlots[soundId];
    if (slot.status != AUDIO_SLOT_DEFINED && slot.status != AUDIO_SLOT_LOADED) {
        logError("[audio][audioPlaySound] unknown sound (status: %d) #%d\n", slot.status, soundId);
        return;
    }
    if (slot.status == AUDIO_SLOT_DEFINED) {
        const std::string file = slot.file;
        audioLoadSound(soundId, file.c_str());
    }
    if (slot.chunk != nullptr) Mix_PlayChannel(-1, slot.chunk, 0);
    extraErrorChecks("audioPlaySound");
}

/** The game's short name for audioPlaySound. */
void playSound(int32_t soundId) { audioPlaySound(soundId); }

/** Slot status (0 for a bad id). */
int32_t audioSoundStatus(int32_t id) { return id >= 0 && id < AUDIO_SOUND_SLOTS ? soundSlots[id].status : 0; }

/** File name of a slot ("" for a bad id). */
const char* audioSoundFile(int32_t id) { return id >= 0 && id < AUDIO_SOUND_SLOTS ? soundSlots[id].file.c_str() : ""; }

/** Defines the game's sound slots. */
void soundLoadList()
{
    for (const CSoundListEntry& entry : SOUND_LIST) {
        if (entry.file == nullptr) audioDefineSoundAlias(entry.id, entry.aliasOf);
        else if (entry.loadAtStart) audioLoadSound(entry.id, entry.file);
        else audioDefineSound(entry.id, entry.file);
    }
}

// [SECTION] Music

/** Loads "data/music/" + file (freeing the piece loaded before) and plays it with the
 *  loop count (-1 forever); true when it started. */
bool audioPlayMusic(const char* file, int32_t loops)
{
    if (!audioState.status) return false;
    Mix_HaltMusic();
    if (currentMusic != nullptr) Mix_FreeMusic(currentMusic);
    currentMusic = nullptr;
    const std::string name = file != nullptr ? file : "";
    const std::string path = std::string(AUDIO_MUSIC_FOLDER) + name;
    currentMusic = Mix_LoadMUS(path.c_str());
    if (currentMusic == nullptr) {
        logError("[audio][audioPlayMusic] Mix_LoadMUS(%s) failed: %s\n", path.c_str(), Mix_GetError());
        SDL_ClearError();
        return false;
    }
    const bool played = Mix_PlayMusic(currentMusic, loops) == 0;
    if (!played) logError("[audio][audioPlayMusic] something is wrong... '%s'\n", name.c_str());
    extraErrorChecks("");
    return played;
}

/** Plays a piece forever. */
bool audioPlayMusicLoop(const char* file) { return audioPlayMusic(file, -1); }

/** Plays a piece once. */
bool audioPlayMusicOnce(const char* file) { return audioPlayMusic(file, 1); }

/** Halts the music. */
void audioStopMusic()
{
    if (!audioState.status) return;
    Mix_HaltMusic();
}

/** Whether music is playing (0 when audio is off). */
int32_t audioIsMusicPlaying()
{
    if (!audioState.status) return 0;
    return Mix_PlayingMusic() ? 1 : 0;
}

/** Plays the piece of "data/music/musicset.ini" [music] for a kind, looping. */
void music(int32_t kind)
{
    const char* key = kind == MUSIC_MENU       ? "menu"
                      : kind == MUSIC_GAMEOVER ? "gameover"
                      : kind == MUSIC_GAMEWON  ? "gamewon"
                                               : nullptr;
    const std::string name = key != nullptr ? iniGetString(AUDIO_MUSICSET_FILE, "music", key, "") : "";
    logNotice("[notice] music(#%d '%s')\n", kind, name.c_str());
    audioStopMusic();
    audioPlayMusicLoop(name.c_str());
}

/** Shifts the history and draws a song 1..count that is none of the last three played
 *  (after 99 redraws the last draw stands). */
int32_t audioPlaylistPick(int32_t count)
{
    for (int32_t i = AUDIO_PLAYLIST_HISTORY - 1; i > 0; i--) audioPlaylistHistory[i] = audioPlaylistHistory[i - 1];
    audioPlaylistHistory[0] = 0;
    const auto recent = [](int32_t song) {
        for (int32_t i = 1; i <= AUDIO_PLAYLIST_AVOID; i++)
            if (audioPlaylistHistory[i] == song) return true;
        return false;
    };
    int32_t pick = randomRange(1, count);
    if (count > 1)
        for (int32_t draws = 0; draws < AUDIO_PLAYLIST_REDRAWS && recent(pick); draws++) pick = randomRange(1, count);
    audioPlaylistHistory[0] = pick;
    return pick;
}

/** Plays one song of the playlist once. Called every frame in which no music plays, so
 *  failures are logged once: an empty playlist or disabled audio stops the playlist for
 *  the run, and a song that cannot be played is skipped silently from then on. */
void musicPlaylist()
{
    if (playlistDead) return;
    const int32_t num = iniGetInt(AUDIO_PLAYLIST_FILE, "playlist", "num", "0");
    if (num < 1) {
        logError("[musicPlaylist] playlist empty! - ABORTED\n");
        playlistDead = true;
        return;
    }
    if (num < AUDIO_PLAYLIST_AVOID && !playlistSmallLogged) {
        logWarning("[musicPlaylist] playlist too small - to work correctly needs at least 3 songs \n");
        playlistSmallLogged = true;
    }
    const int32_t pick = audioPlaylistPick(num);
    const std::string section = std::to_string(pick);
    const std::string name = iniGetString(AUDIO_PLAYLIST_FILE, section.c_str(), "name", "");
    if (playlistFailedSongs.count(pick) != 0) return;
    logNotice("[notice] play music once(Playlist:#%d '%s')\n", pick, name.c_str());
    audioStopMusic();
    if (audioPlayMusicOnce(name.c_str())) return;
    if (!audioState.status) {
        playlistDead = true;
        return;
    }
    playlistFailedSongs.insert(pick);
    if (static_cast<int32_t>(playlistFailedSongs.size()) >= num) {
        logError("[musicPlaylist] no song of the playlist can be played - ABORTED\n");
        playlistDead = true;
    }
}

// [SECTION] Volumes

/** Percent (clamped to 0..100) to a mixer volume: v = p * 127 / 100, volume = v * v / 100. */
int32_t audioVolumeFromPercent(int32_t percent)
{
    const int32_t v = std::clamp(percent, 0, 100) * AUDIO_VOLUME_MAX / 100;
    return std::min(v * v / 100, AUDIO_VOLUME_MAX);
}

/** A setting's percent scaled by the master percent (both clamped to 0..100). */
int32_t audioMixPercent(int32_t percent, int32_t masterPercent)
{
    return std::clamp(percent, 0, 100) * std::clamp(masterPercent, 0, 100) / 100;
}

/** Sets the volume of every effect channel from a percent. */
void audioSetSoundVolume(int32_t percent)
{
    if (!audioState.status) return;
    audioState.soundVolume = audioVolumeFromPercent(percent);
    Mix_Volume(-1, audioState.soundVolume);
}

/** Sets the music volume from a percent. */
void audioSetMusicVolume(int32_t percent)
{
    if (!audioState.status) return;
    audioState.musicVolume = audioVolumeFromPercent(percent);
    Mix_VolumeMusic(audioState.musicVolume);
}

/** Applies the [audio] settings: master x effect and master x music volume, both silent
 *  when muted or when the window lost the focus with mute-on-focus-lost on. */
void audioApplyVolumes()
{
    if (!audioState.status) return;
    int32_t sound = audioMixPercent(engineSettings.soundvolume, engineSettings.mastervolume);
    int32_t musicPercent = audioMixPercent(engineSettings.musicvolume, engineSettings.mastervolume);
    if (engineSettings.mute || (windowFocusLost && engineSettings.muteOnFocusLost)) sound = musicPercent = 0;
    audioSetSoundVolume(sound);
    audioSetMusicVolume(musicPercent);
}

/** Clears the slots, the playlist history and the one-time flags (tests). */
void audioResetState()
{
    for (CSoundSlot& slot : soundSlots) {
        if (audioState.status) audioFreeChunk(slot);
        slot = CSoundSlot();
    }
    std::fill(std::begin(audioPlaylistHistory), std::end(audioPlaylistHistory), 0);
    playlistFailedSongs.clear();
    playlistDead = false;
    playlistSmallLogged = false;
}
