// audio_art.cpp: the game's sounds and music, synthesised and written as WAV files.
//
// Everything here is additive synthesis of sine partials with smooth envelopes (no noise),
// rendered at 22050 Hz, 16-bit mono:
//  - sound/: soft interface clicks and blips, an end-of-turn fanfare, an error tone and a
//    distant low thump;
//  - music/: short ambient loops (pads over a slow chord progression, a bass note and a few
//    bell tones); each loop wraps its note tails round to the start so it repeats seamlessly,
//    plus musicset.ini (naming them and the music credit) and playlist.ini.
// The only "randomness" is a fixed linear congruential generator per track, so the same
// sources always write the same bytes.
#include "tools/artgen/artgen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr int32_t AUDIO_RATE = 22050;
constexpr double AUDIO_PI = 3.14159265358979323846;

using Samples = std::vector<float>;

// [SECTION] Writing

/** Opens root/rel for writing (binary, truncated), creating its folders. */
std::ofstream audioOpenOutput(const std::string& root, const std::string& rel)
{
    const std::filesystem::path path = std::filesystem::path(root) / rel;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return std::ofstream(path, std::ios::binary | std::ios::trunc);
}

/** Writes 16-bit mono PCM samples (-1..1) as a WAV file at root/rel; false when it could not. */
bool audioWriteWavFile(const std::string& root, const std::string& rel, const Samples& samples)
{
    std::ofstream out = audioOpenOutput(root, rel);
    if (!out) return false;
    const auto u32 = [&out](uint32_t v) {
        const char b[4] = {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)};
        out.write(b, 4);
    };
    const auto u16 = [&out](uint16_t v) {
        const char b[2] = {char(v & 255), char((v >> 8) & 255)};
        out.write(b, 2);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(AUDIO_RATE);
    u32(AUDIO_RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    out.close();
    return static_cast<bool>(out);
}

/** Writes a WAV file at root/rel (a failure is reported through artFailed). */
void audioWriteWav(const std::string& root, const std::string& rel, const Samples& samples)
{
    if (!audioWriteWavFile(root, rel, samples)) artFailed("cannot write " + rel);
}

/** Writes a small text file at root/rel (a failure is reported through artFailed). */
void audioWriteText(const std::string& root, const std::string& rel, const std::string& text)
{
    std::ofstream out = audioOpenOutput(root, rel);
    out << text;
    out.close();
    if (!out) artFailed("cannot write " + rel);
}

/** Scales the samples so that the loudest one reaches peak. */
void audioNormalise(Samples& s, float peak)
{
    float most = 0.0f;
    for (float v : s) most = std::max(most, std::fabs(v));
    if (most <= 0.0f) return;
    const float k = peak / most;
    for (float& v : s) v *= k;
}

/** Short fades at both ends so that a one-shot sound starts and stops without a click. */
void audioFadeEnds(Samples& s, double inSeconds, double outSeconds)
{
    const size_t in = static_cast<size_t>(inSeconds * AUDIO_RATE);
    const size_t out = static_cast<size_t>(outSeconds * AUDIO_RATE);
    for (size_t i = 0; i < in && i < s.size(); i++) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out && i < s.size(); i++)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

/** Frequency of a MIDI note number. */
double audioMidi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

/** A fixed pseudo-random sequence (deterministic on every machine). */
struct AudioDice {
    uint32_t state;
    uint32_t next()
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    }
    int32_t range(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(next() % uint32_t(hi - lo + 1)); }
};

// [SECTION] Voices

/** One partial of a tone: a frequency ratio, an amplitude and its own decay time. */
struct AudioPartial {
    double ratio;
    double amplitude;
    double decay;  ///< seconds to fall to 1/e; 0 = no decay
};

/** Adds a struck tone (fast attack, exponential decay per partial) at start seconds.
 *  wrap: samples past the end continue at the start (seamless loops). */
void audioAddStrike(Samples& s, double start, double freq, double gain, double attack, double length,
                    const std::vector<AudioPartial>& partials, bool wrap, double glide = 0.0)
{
    const size_t n = s.size();
    const size_t first = static_cast<size_t>(start * AUDIO_RATE);
    const size_t count = static_cast<size_t>(length * AUDIO_RATE);
    std::vector<double> phase(partials.size(), 0.0);
    for (size_t i = 0; i < count; i++) {
        const size_t at = first + i;
        if (at >= n && !wrap) break;
        const double t = static_cast<double>(i) / AUDIO_RATE;
        const double env = (t < attack ? t / attack : 1.0) * std::min(1.0, (length - t) / 0.02);
        const double f = freq * (glide != 0.0 ? std::exp(-t / glide) * 0.5 + 0.5 : 1.0);
        double v = 0.0;
        for (size_t p = 0; p < partials.size(); p++) {
            phase[p] += 2.0 * AUDIO_PI * f * partials[p].ratio / AUDIO_RATE;
            const double d = partials[p].decay > 0.0 ? std::exp(-t / partials[p].decay) : 1.0;
            v += std::sin(phase[p]) * partials[p].amplitude * d;
        }
        s[at % n] += static_cast<float>(v * env * gain);
    }
}

/** Adds a pad note: slow attack, sustain, slow release, three slightly detuned voices with
 *  soft harmonics and a gentle tremolo. */
void audioAddPad(Samples& s, double start, double length, double freq, double gain, double attack, double release)
{
    const size_t n = s.size();
    const size_t first = static_cast<size_t>(start * AUDIO_RATE);
    const size_t count = static_cast<size_t>((length + release) * AUDIO_RATE);
    static const double detune[3] = {-0.004, 0.0, 0.0035};
    static const double harmonic[3] = {1.0, 0.28, 0.09};
    double phase[3][3] = {};
    for (size_t i = 0; i < count; i++) {
        const double t = static_cast<double>(i) / AUDIO_RATE;
        double env = t < attack ? 0.5 - 0.5 * std::cos(AUDIO_PI * t / attack) : 1.0;
        if (t > length) env *= 0.5 + 0.5 * std::cos(AUDIO_PI * std::min(1.0, (t - length) / release));
        const double tremolo = 1.0 + 0.08 * std::sin(2.0 * AUDIO_PI * 0.23 * (start + t));
        double v = 0.0;
        for (int d = 0; d < 3; d++)
            for (int h = 0; h < 3; h++) {
                phase[d][h] += 2.0 * AUDIO_PI * freq * (h + 1) * (1.0 + detune[d]) / AUDIO_RATE;
                v += std::sin(phase[d][h]) * harmonic[h];
            }
        s[(first + i) % n] += static_cast<float>(v * env * tremolo * gain / 3.0);
    }
}

// [SECTION] Sounds

const std::vector<AudioPartial> BELL = {{1.0, 1.0, 1.6}, {2.0, 0.35, 0.9}, {3.01, 0.12, 0.5}, {4.2, 0.05, 0.3}};

/** A soft tick: a high partial that dies in milliseconds over a short lower body. */
Samples soundTick(double high, double body, double length, double highDecay, double bodyDecay)
{
    Samples s(static_cast<size_t>(length * AUDIO_RATE), 0.0f);
    audioAddStrike(s, 0.0, high, 0.6, 0.0015, length, {{1.0, 1.0, highDecay}, {1.5, 0.2, highDecay * 0.6}}, false);
    audioAddStrike(s, 0.0, body, 0.5, 0.002, length, {{1.0, 1.0, bodyDecay}, {2.0, 0.15, bodyDecay * 0.5}}, false);
    audioFadeEnds(s, 0.0, 0.01);
    return s;
}

/** The interface click. */
Samples soundClick()
{
    auto s = soundTick(2100.0, 820.0, 0.05, 0.004, 0.012);
    audioNormalise(s, 0.45f);
    return s;
}

/** A lighter, higher tick. */
Samples soundClickLight()
{
    auto s = soundTick(3000.0, 1500.0, 0.035, 0.003, 0.007);
    audioNormalise(s, 0.35f);
    return s;
}

/** A round blip (E6 over E5): selecting one of the Empire's planets. */
Samples soundBlip()
{
    Samples s(static_cast<size_t>(0.09 * AUDIO_RATE), 0.0f);
    audioAddStrike(s, 0.0, audioMidi(88), 0.6, 0.002, 0.09, {{1.0, 1.0, 0.02}, {0.5, 0.5, 0.03}}, false);
    audioFadeEnds(s, 0.0, 0.015);
    audioNormalise(s, 0.45f);
    return s;
}

/** Two quick rising tones (A5, D6): selecting an explored foreign planet. */
Samples soundTwoTone()
{
    Samples s(static_cast<size_t>(0.14 * AUDIO_RATE), 0.0f);
    audioAddStrike(s, 0.0, audioMidi(81), 0.5, 0.002, 0.06, {{1.0, 1.0, 0.025}, {2.0, 0.2, 0.01}}, false);
    audioAddStrike(s, 0.05, audioMidi(86), 0.5, 0.002, 0.09, {{1.0, 1.0, 0.03}, {2.0, 0.2, 0.012}}, false);
    audioFadeEnds(s, 0.0, 0.02);
    audioNormalise(s, 0.42f);
    return s;
}

/** A muted wooden tock with inharmonic partials: clicking into the unknown. */
Samples soundTock()
{
    Samples s(static_cast<size_t>(0.1 * AUDIO_RATE), 0.0f);
    audioAddStrike(s, 0.0, 520.0, 0.7, 0.0015, 0.1, {{1.0, 1.0, 0.025}, {1.51, 0.4, 0.012}, {2.76, 0.2, 0.006}}, false);
    audioFadeEnds(s, 0.0, 0.02);
    audioNormalise(s, 0.45f);
    return s;
}

/** A short brass-like fanfare: G4 C5 E5 rising into a held G5 over a C major chord. */
Samples soundFanfare()
{
    const double length = 1.6;
    Samples s(static_cast<size_t>(length * AUDIO_RATE), 0.0f);
    const std::vector<AudioPartial> brass = {
        {1.0, 1.0, 0.0}, {2.0, 0.5, 0.0}, {3.0, 0.3, 0.0}, {4.0, 0.15, 0.0}, {5.0, 0.07, 0.0}};
    const struct {
        double at, len, note;
    } notes[] = {{0.00, 0.16, 67}, {0.14, 0.16, 72}, {0.28, 0.16, 76}, {0.42, 1.05, 79}};
    for (const auto& note : notes) {
        Samples tone(static_cast<size_t>(note.len * AUDIO_RATE), 0.0f);
        audioAddStrike(tone, 0.0, audioMidi(note.note), 0.5, 0.02, note.len, brass, false);
        for (size_t i = 0; i < tone.size(); i++) {
            const double t = static_cast<double>(i) / AUDIO_RATE;
            const double fall = std::exp(-t / (note.len * 0.7));
            s[static_cast<size_t>(note.at * AUDIO_RATE) + i] += tone[i] * static_cast<float>(fall);
        }
    }
    for (double root : {48.0, 55.0, 64.0})  // C3, G3, E4 under the last note
        audioAddStrike(s, 0.42, audioMidi(root), 0.22, 0.08, 1.15, {{1.0, 1.0, 0.7}, {2.0, 0.3, 0.4}}, false);
    audioAddStrike(s, 0.42, audioMidi(91), 0.12, 0.003, 1.1, BELL, false);  // a bell on top
    audioFadeEnds(s, 0.0, 0.25);
    audioNormalise(s, 0.6f);
    return s;
}

/** Two soft falling tones (A4, E4) with a hollow, square-ish colour: an action refused. */
Samples soundError()
{
    Samples s(static_cast<size_t>(0.34 * AUDIO_RATE), 0.0f);
    const std::vector<AudioPartial> hollow = {{1.0, 1.0, 0.12}, {3.0, 0.25, 0.06}, {5.0, 0.08, 0.04}};
    audioAddStrike(s, 0.0, audioMidi(69), 0.5, 0.006, 0.15, hollow, false);
    audioAddStrike(s, 0.14, audioMidi(64), 0.5, 0.006, 0.2, hollow, false);
    audioFadeEnds(s, 0.0, 0.03);
    audioNormalise(s, 0.45f);
    return s;
}

/** A distant low thump: a falling sine with a slow low rumble of a few beating partials. */
Samples soundDistantBang()
{
    const double length = 1.6;
    Samples s(static_cast<size_t>(length * AUDIO_RATE), 0.0f);
    audioAddStrike(s, 0.0, 95.0, 0.8, 0.004, length, {{1.0, 1.0, 0.35}, {2.0, 0.25, 0.15}}, false, 0.12);
    for (double f : {41.0, 43.5, 53.0, 67.0})
        audioAddStrike(s, 0.02, f, 0.18, 0.05, length - 0.02, {{1.0, 1.0, 0.55}}, false);
    audioFadeEnds(s, 0.0, 0.3);
    audioNormalise(s, 0.55f);
    return s;
}

// [SECTION] Music

/** One ambient loop: chords (MIDI notes) of equal length; the pad plays each chord, the
 *  bass its first note an octave down, the bells a few chord notes two octaves up. */
struct MusicTrack {
    const char* file;
    double seconds;
    std::vector<std::vector<int32_t>> chords;
    uint32_t seed;
    int32_t bellsPerChord;
};

Samples musicRender(const MusicTrack& track)
{
    Samples s(static_cast<size_t>(track.seconds * AUDIO_RATE), 0.0f);
    const double chordLength = track.seconds / static_cast<double>(track.chords.size());
    AudioDice dice{track.seed};
    for (size_t c = 0; c < track.chords.size(); c++) {
        const std::vector<int32_t>& chord = track.chords[c];
        const double start = chordLength * static_cast<double>(c);
        // Pads overlap the next chord by their release, which wraps round at the end.
        for (int32_t note : chord) audioAddPad(s, start, chordLength, audioMidi(note), 0.16, 1.1, 1.6);
        audioAddPad(s, start, chordLength, audioMidi(chord[0] - 12), 0.2, 0.6, 1.2);
        for (int32_t b = 0; b < track.bellsPerChord; b++) {
            const double at =
                start + chordLength * (0.1 + 0.8 * b / std::max(1, track.bellsPerChord)) + 0.05 * dice.range(0, 4);
            const int32_t note = chord[static_cast<size_t>(dice.range(0, static_cast<int32_t>(chord.size()) - 1))] + 12;
            audioAddStrike(s, at, audioMidi(note), 0.11, 0.004, 3.2, BELL, true);
        }
    }
    audioNormalise(s, 0.7f);
    return s;
}

/** The game's music: four playlist loops, the menu, game over and victory pieces. */
const std::vector<MusicTrack>& musicTracks()
{
    static const std::vector<MusicTrack> tracks = {
        // Playlist: C major (Cmaj7, Am7, Fmaj7, G6).
        {"ambient_1.wav", 15.0, {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}}, 11, 3},
        // D minor (Dm9, Bbmaj7, Fmaj7, Cadd9).
        {"ambient_2.wav", 15.0, {{50, 57, 60, 64}, {46, 53, 57, 62}, {53, 57, 60, 64}, {48, 55, 62, 64}}, 23, 2},
        // E flat (Ebmaj7, Cm7, Abmaj7, Bb sus).
        {"ambient_3.wav", 15.0, {{51, 58, 62, 67}, {48, 55, 58, 63}, {56, 60, 63, 67}, {58, 63, 65, 70}}, 37, 3},
        // A minor (Am, F, C, G), more open voicing.
        {"ambient_4.wav", 15.0, {{57, 64, 69, 72}, {53, 60, 65, 69}, {48, 55, 64, 67}, {55, 62, 67, 71}}, 41, 2},
        // Menu: G major (Gmaj7, Em7, Cmaj7, D6).
        {"menu.wav", 15.0, {{55, 59, 62, 66}, {52, 55, 59, 62}, {48, 55, 59, 64}, {50, 54, 57, 59}}, 53, 4},
        // Game over: C minor, slow and low (Cm, Ab, Fm, G).
        {"gameover.wav", 8.0, {{48, 55, 60, 63}, {44, 51, 56, 60}, {41, 48, 53, 56}, {43, 50, 55, 59}}, 67, 1},
        // Victory: bright C major (C, F, G, C) with more bells.
        {"gamewon.wav", 8.0, {{60, 64, 67, 72}, {53, 60, 65, 69}, {55, 62, 67, 71}, {60, 64, 67, 72}}, 79, 3},
    };
    return tracks;
}

}  // namespace

/** Writes data/sound/ and data/music/ below root. */
void artgenAudio(const std::string& root)
{
    const struct {
        const char* file;
        Samples (*make)();
    } sounds[] = {
        {"sound/click2.wav", soundClick},      {"sound/click14.wav", soundClickLight},
        {"sound/click_simple.wav", soundBlip}, {"sound/click19.wav", soundTwoTone},
        {"sound/click17.wav", soundTock},      {"sound/endturn_2.wav", soundFanfare},
        {"sound/error.wav", soundError},       {"sound/distantbang.wav", soundDistantBang},
    };
    for (const auto& sound : sounds) audioWriteWav(root, sound.file, sound.make());

    for (const MusicTrack& track : musicTracks()) {
        const std::string rel = std::string("music/") + track.file;
        audioWriteWav(root, rel, musicRender(track));
    }
    audioWriteText(root, "music/musicset.ini",
                   "; Music pieces of the front-end screens (files under data/music/).\n"
                   "[music]\n"
                   "menu = menu.wav\n"
                   "gameover = gameover.wav\n"
                   "gamewon = gamewon.wav\n"
                   "\n"
                   "[credits]\n"
                   "musicians = Music and sounds composed in code by vk_artgen, the game's own generator\n");
    audioWriteText(root, "music/playlist.ini",
                   "; Songs played in turn during a game (files under data/music/).\n"
                   "[playlist]\n"
                   "num = 4\n"
                   "\n[1]\nname = ambient_1.wav\n"
                   "\n[2]\nname = ambient_2.wav\n"
                   "\n[3]\nname = ambient_3.wav\n"
                   "\n[4]\nname = ambient_4.wav\n");
}
