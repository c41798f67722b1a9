// audio_test.cpp: volumes, the playlist pick, and the sound list and music on SDL's dummy
// audio driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/audio.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** Log messages of at least a level whose text contains a part. */
int32_t countLog(int32_t level, const std::string& part)
{
    int32_t n = 0;
    // An empty part matches at position 0 of any text, so countLog(LOG_ERROR, "") counts every
    // stored message of at least that level.
    for (const CLogMessage& m : engineLog.stored)
        if (m.level >= level && m.text.find(part) != std::string::npos) n++;
    return n;
}

/** Audio in tests always goes to SDL's dummy driver, also when the runner did not set it. */
const bool audioDummyDriver = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

/** A temporary game folder with the repository's data and the mixer open on the dummy driver. */
class AudioTest : public CTempFoldersTest {
protected:
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        // The constant is initialised before main, so the driver name is in the environment before
        // SDL opens audio here. setenv with overwrite 0 leaves a value that is already set and
        // still returns 0.
        ASSERT_TRUE(audioDummyDriver);
        audioResetState();
        // Settings and the focus flag are globals that outlive a test, so they go back to their
        // defaults before the mixer opens.
        engineSettings = CEngineSettings();
        windowFocusLost = 0;
        // Emptied so that a later check of SDL's error text sees only what happened since this
        // point.
        SDL_ClearError();
        audioInit();
        ASSERT_EQ(audioIsEnabled(), 1) << "the dummy audio driver must open";
        // Taken after audioInit, so tests compare against this count and errors logged earlier do
        // not fail them.
        errorsBefore = countLog(LOG_ERROR, "");
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the game's audio state and mixer go first, then SDL's audio
        // subsystem, and the temporary folder last.
        audioResetState();
        audioQuit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        CTempFoldersTest::TearDown();
    }
    int32_t errorsBefore = 0;
};

}  // namespace

TEST(AudioVolume, CurveAndClamping)
{
    // The curve is not linear: 50 percent gives 39 rather than 63, and 20 gives 6. Low values
    // round down to silence (1 gives 0), 99 already reaches the top value 127, and input outside 0
    // to 100 behaves like the nearer end.
    const struct {
        int32_t percent, volume;
    } cases[] = {{100, 127}, {50, 39}, {20, 6}, {0, 0}, {1, 0}, {88, 123}, {99, 127}, {150, 127}, {-5, 0}, {255, 127}};
    for (const auto& c : cases) EXPECT_EQ(audioVolumeFromPercent(c.percent), c.volume) << c.percent;
}

TEST(AudioVolume, MasterScalesEachVolume)
{
    // The two settings are combined as percentages before the curve is applied: 100 with 50 mixes
    // to 50, which the curve turns into 39.
    EXPECT_EQ(audioVolumeFromPercent(audioMixPercent(100, 50)), 39);
    EXPECT_EQ(audioMixPercent(80, 50), 40);
    EXPECT_EQ(audioMixPercent(200, 100), 100);  // out-of-range settings are clamped
    EXPECT_EQ(audioMixPercent(100, 0), 0);
}

TEST(AudioPlaylist, NeverRepeatsTheLastThreePicks)
{
    // Four songs is the tightest case: after three different picks exactly one song is left, so
    // the order then repeats in a cycle of four. Five and nine songs leave a real choice.
    for (const int32_t songs : {4, 5, 9}) {
        for (const uint32_t seed : {1u, 77u, 123456u}) {
            // The pick history is global, so it is reset for each seed; otherwise the first picks
            // would depend on the previous round.
            audioResetState();
            randomSetSeed(seed);
            std::vector<int32_t> picks;
            // Songs are numbered from 1, so index 0 stays unused and the vector has one extra
            // entry.
            std::vector<int32_t> seen(static_cast<size_t>(songs) + 1, 0);
            for (int32_t i = 0; i < 3000; i++) {
                const int32_t pick = audioPlaylistPick(songs);
                ASSERT_GE(pick, 1);
                ASSERT_LE(pick, songs);
                // The second condition covers the first three picks, when fewer than three earlier
                // ones exist; without it the unsigned index would wrap around.
                for (size_t back = 1; back <= 3 && back <= picks.size(); back++)
                    ASSERT_NE(pick, picks[picks.size() - back])
                        << "songs " << songs << " seed " << seed << " pick " << i;
                ASSERT_EQ(audioPlaylistHistory[0], pick);
                picks.push_back(pick);
                seen[static_cast<size_t>(pick)]++;
            }
            // Guards against a picker that keeps the no-repeat rule but leaves a song out for
            // good.
            for (int32_t s = 1; s <= songs; s++) EXPECT_GT(seen[static_cast<size_t>(s)], 0) << "song " << s;
        }
    }
}

TEST(AudioPlaylist, SingleSongAndHistoryShift)
{
    audioResetState();
    // With one song the no-repeat rule cannot hold, so the pick must still return 1 instead of
    // searching for another song.
    for (int32_t i = 0; i < 5; i++) EXPECT_EQ(audioPlaylistPick(1), 1);
    audioResetState();
    randomSetSeed(5);
    const int32_t a = audioPlaylistPick(6);
    const int32_t b = audioPlaylistPick(6);
    // The history is ordered newest first: the second pick takes index 0 and pushes the first one
    // to index 1.
    EXPECT_EQ(audioPlaylistHistory[0], b);
    EXPECT_EQ(audioPlaylistHistory[1], a);
}

TEST_F(AudioTest, EverySoundOfTheListPlaysWithoutMixerErrors)
{
    // The argument -1 changes nothing in SDL_mixer and just returns the number of allocated
    // channels.
    EXPECT_EQ(Mix_AllocateChannels(-1), AUDIO_CHANNELS);
    soundLoadList();
    const int32_t listed[] = {
        SOUND_SCREEN_BANG, SOUND_PLANET_EXPLORED, SOUND_PLANET_EMPIRE, SOUND_PLANET_UNEXPLORED,      SOUND_CLICK_LIGHT,
        SOUND_ENDTURN,     SOUND_CLICK,           SOUND_CLICK_COPY,    SOUND_PLANET_UNEXPLORED_COPY, SOUND_BANG,
        SOUND_ERROR};
    // Loading the list reads the click sound at once, while these two others are merely defined;
    // their files are loaded when they are first played, which the loop below checks.
    EXPECT_EQ(audioSoundStatus(SOUND_CLICK), AUDIO_SLOT_LOADED);
    EXPECT_EQ(audioSoundStatus(SOUND_ERROR), AUDIO_SLOT_DEFINED);
    EXPECT_EQ(audioSoundStatus(SOUND_CLICK_COPY), AUDIO_SLOT_DEFINED);
    for (const int32_t id : listed) {
        audioPlaySound(id);
        EXPECT_EQ(audioSoundStatus(id), AUDIO_SLOT_LOADED) << id;
    }
    // The copy loads the file of its original into its own slot.
    EXPECT_STREQ(audioSoundFile(SOUND_CLICK_COPY), audioSoundFile(SOUND_CLICK));
    EXPECT_STREQ(audioSoundFile(SOUND_PLANET_UNEXPLORED_COPY), audioSoundFile(SOUND_PLANET_UNEXPLORED));
    // With -1 SDL_mixer returns how many channels are playing, so this shows that sounds really
    // reached the mixer.
    EXPECT_GT(Mix_Playing(-1), 0);
    EXPECT_EQ(countLog(LOG_ERROR, ""), errorsBefore);
    // SDL_mixer reports through SDL's error text, which SetUp emptied, so a mixer failure shows
    // here even if nobody logged it.
    EXPECT_STREQ(SDL_GetError(), "");
    // Playing more sounds than there are channels is no error.
    for (int32_t i = 0; i < AUDIO_CHANNELS + 8; i++) audioPlaySound(SOUND_ENDTURN);
    EXPECT_EQ(countLog(LOG_ERROR, ""), errorsBefore);
}

TEST_F(AudioTest, BadIdsAndMissingFilesAreLoggedOnce)
{
    // ID 0 is ignored without a log line, unlike the other IDs outside the range, 256 and -3.
    audioPlaySound(0);
    EXPECT_EQ(countLog(LOG_ERROR, ""), errorsBefore);
    audioPlaySound(256);
    EXPECT_EQ(countLog(LOG_ERROR, "[audio][audioPlaySound] invalid ID #256"), 1);
    audioPlaySound(-3);
    EXPECT_EQ(countLog(LOG_ERROR, "[audio][audioPlaySound] invalid ID #-3"), 1);
    // 7 is a valid ID that nothing has defined, so the message differs from the one for an invalid
    // ID and names the slot's status.
    audioPlaySound(7);
    EXPECT_EQ(countLog(LOG_ERROR, "[audio][audioPlaySound] unknown sound (status: 0) #7"), 1);
    audioDefineSound(300, "click2.wav");
    EXPECT_EQ(countLog(LOG_ERROR, "[audio][audioLoadSound] invalid ID #300"), 1);

    audioDefineSound(40, "no_such_sound.wav");
    audioPlaySound(40);
    EXPECT_EQ(countLog(LOG_ERROR, "file not found? #40 - 'data/sound/no_such_sound.wav'"), 1);
    // Counted after the first failed play, so the five further plays must add nothing.
    const int32_t errors = countLog(LOG_ERROR, "");
    for (int32_t i = 0; i < 5; i++) audioPlaySound(40);
    EXPECT_EQ(countLog(LOG_ERROR, ""), errors) << "a missing sound is not tried again";
    // A slot whose file is missing still ends up as loaded; that status is what sets it apart from
    // a defined slot waiting for its first load.
    EXPECT_EQ(audioSoundStatus(40), AUDIO_SLOT_LOADED);

    // The first call fills the slot, the second finds it taken and leaves a warning instead of
    // loading again.
    audioLoadSound(SOUND_CLICK, "click2.wav");
    audioLoadSound(SOUND_CLICK, "click2.wav");
    EXPECT_EQ(countLog(LOG_WARNING, "sound already loaded ID #13 click2.wav - skipped"), 1);
}

TEST_F(AudioTest, ApplyVolumesFollowsTheSettings)
{
    // Each volume is the master percentage times its own, put through the curve. In the second row
    // sound is 50 percent, giving 39, and music is 50 * 20 / 100 = 10 percent, giving 1. Lost
    // focus silences both only while muteOnFocusLost is set, as rows five and six show.
    const struct {
        uint8_t master, sound, musicPercent, mute, muteOnFocusLost, focusLost;
        int32_t soundVolume, musicVolume;
    } cases[] = {
        {100, 100, 100, 0, 1, 0, 127, 127}, {50, 100, 20, 0, 1, 0, 39, 1},  {100, 50, 20, 0, 1, 0, 39, 6},
        {100, 100, 100, 1, 1, 0, 0, 0},     {100, 100, 100, 0, 1, 1, 0, 0}, {100, 100, 50, 0, 0, 1, 127, 39},
        {200, 250, 100, 0, 1, 0, 127, 127},
    };
    for (const auto& c : cases) {
        engineSettings.mastervolume = c.master;
        engineSettings.soundvolume = c.sound;
        engineSettings.musicvolume = c.musicPercent;
        engineSettings.mute = c.mute;
        engineSettings.muteOnFocusLost = c.muteOnFocusLost;
        windowFocusLost = c.focusLost;
        audioApplyVolumes();
        EXPECT_EQ(audioState.soundVolume, c.soundVolume);
        EXPECT_EQ(audioState.musicVolume, c.musicVolume);
        // A volume of -1 queries without changing, so these two lines confirm that SDL_mixer
        // itself received the values held in audioState.
        EXPECT_EQ(Mix_Volume(0, -1), c.soundVolume);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musicVolume);
    }
}

TEST_F(AudioTest, MusicAndPlaylistPlayTheGamesTracks)
{
    music(MUSIC_MENU);
    EXPECT_EQ(audioIsMusicPlaying(), 1);
    EXPECT_EQ(countLog(LOG_NOTICE, "[notice] music(#2 'menu.wav')"), 1);
    for (const int32_t kind : {MUSIC_GAMEOVER, MUSIC_GAMEWON}) {
        music(kind);
        EXPECT_EQ(audioIsMusicPlaying(), 1) << kind;
    }
    randomSetSeed(9);
    for (int32_t i = 0; i < 6; i++) {
        musicPlaylist();
        EXPECT_EQ(audioIsMusicPlaying(), 1);
    }
    EXPECT_EQ(countLog(LOG_NOTICE, "[notice] play music once(Playlist:#"), 6);
    EXPECT_EQ(countLog(LOG_ERROR, ""), errorsBefore);
    audioStopMusic();
    EXPECT_EQ(audioIsMusicPlaying(), 0);
}

TEST(AudioPlaylistFailures, EmptyPlaylistLogsOnce)
{
    CTempFolders folders(false);
    folders.writeFile("data/music/playlist.ini", "[playlist]\nnum = 0\n");
    audioResetState();
    // Repeated calls stand for the frames of a running game; the error must not be logged once per
    // frame.
    for (int32_t i = 0; i < 50; i++) musicPlaylist();
    EXPECT_EQ(countLog(LOG_ERROR, "[musicPlaylist] playlist empty! - ABORTED"), 1);
    // What audioState remembers outlives this test, so it is cleared for the next one.
    audioResetState();
}

TEST(AudioPlaylistFailures, DisabledAudioLogsItsChoiceOnce)
{
    CTempFolders folders;
    audioResetState();
    // This test does not use the AudioTest fixture, so nothing has opened the mixer here.
    ASSERT_EQ(audioIsEnabled(), 0);
    EXPECT_EQ(audioIsMusicPlaying(), 0);
    for (int32_t i = 0; i < 50; i++) musicPlaylist();  // the in-game screen calls it every frame
    EXPECT_EQ(countLog(LOG_NOTICE, "[notice] play music once(Playlist:#"), 1);
    audioPlaySound(SOUND_CLICK);  // does nothing
    EXPECT_EQ(countLog(LOG_ERROR, ""), 0);
    audioResetState();
}

TEST_F(AudioTest, UnplayableSongsAreSkippedAndLoggedOnce)
{
    // SetUp opened the audio with another game folder in place, so it is closed and opened again
    // around the new playlist.
    audioQuit();
    CTempFolders folders(false);
    folders.writeFile(
        "data/music/playlist.ini",
        "[playlist]\nnum = 4\n[1]\nname = a.wav\n[2]\nname = b.wav\n[3]\nname = c.wav\n[4]\nname = d.wav\n");
    audioInit();
    ASSERT_EQ(audioIsEnabled(), 1);
    randomSetSeed(3);
    // Far more calls than the four songs need: each song fails to load once and is skipped
    // afterwards, and when none is left the abort is logged a single time.
    for (int32_t i = 0; i < 200; i++) musicPlaylist();
    EXPECT_EQ(countLog(LOG_ERROR, "Mix_LoadMUS("), 4) << "each missing song once";
    EXPECT_EQ(countLog(LOG_ERROR, "[musicPlaylist] no song of the playlist can be played - ABORTED"), 1);
}
