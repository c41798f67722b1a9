// util.h: small services used all over the program: translation markers, CMiniText,
// the cyclic previous/next finder, CRandomPicker, a point-against-line test and the
// built-in colours of the colour ids 1 to 34.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/** The text to show for a literal of the interface (its translation when one is loaded). */
const char* textTranslate(const char* text);
/** Returns its argument: marks literals that are not translated. */
const char* textNoTranslate(const char* text);

/** Errors a CMiniText logs before it goes quiet. */
constexpr int32_t MINITEXT_MAX_ERRORS = 32;
/** Largest id a CMiniText accepts (the table grows to id + 1 entries). */
constexpr int32_t MINITEXT_MAX_ID = 65535;

/** A table of title and text pairs addressed by id, with one selected entry. */
class CMiniText {
public:
    struct Entry {
        bool inUse = false;
        std::string title;
        std::string text;
    };
    std::vector<Entry> entries;  // indexed by id
    int32_t selected = -1;       // -1: nothing selected
    bool errorCapNoticed = false;
    int32_t errorCount = 0;

    /** Removes all entries; nothing selected (the error count stays). */
    void clear();
    /** Sets entry id (growing the table); ids below 0 or above MINITEXT_MAX_ID are refused. */
    void create(int32_t id, const char* title, const char* text);
    /** Selects an entry in use; anything else logs and selects nothing. */
    void select(int32_t id);
    /** The selected entry's title, "???" when nothing is selected. */
    std::string getTitle() const;
    /** The selected entry's text, "???" when nothing is selected. */
    std::string getText() const;

private:
    /** True while errors may still be logged; counts the error. */
    bool countError();
};

/** The next (+1) or previous (-1) index in first..last accepted by the predicate, wrapping; 0 for none. */
int32_t prevNextFinder(int32_t direction, int32_t current, int32_t first, int32_t last,
                       const std::function<bool(int32_t)>& predicate);
/** prevNextFinder with direction +1. */
int32_t prevNextFinderNext(int32_t current, int32_t first, int32_t last, const std::function<bool(int32_t)>& predicate);
/** prevNextFinder with direction -1. */
int32_t prevNextFinderPrev(int32_t current, int32_t first, int32_t last, const std::function<bool(int32_t)>& predicate);

/** Draws up to nine distinct values from a list of candidates in random order. */
class CRandomPicker {
public:
    std::vector<int32_t> candidates;

    /** Adds a candidate. */
    void add(int32_t value);
    /** Removes all candidates. */
    void clear();
    /** Shuffles the candidates; out[k-1] = candidate k for k <= n and k <= count, else 0. */
    void draw(int32_t n, int32_t (&out)[9]);
    /** draw with five outputs. */
    void draw5(int32_t n, int32_t (&out)[5]);
    /** draw with three outputs. */
    void draw3(int32_t n, int32_t (&out)[3]);
};

/** True when C lies strictly on the clockwise side of the directed line A->B (y-up); false on the line. */
bool lineSideTest(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy);

/** Number of built-in colour ids (1..34). */
constexpr int32_t COLID_BUILTIN_COUNT = 34;
/** The built-in colour of a colour id 1..34; false (black) for any other id. */
bool colorBuiltinById(int32_t id, uint8_t& r, uint8_t& g, uint8_t& b);

/** The palette's fallback for colour ids it does not hold yet. */
class CEngineColorString {
public:
    /** Defines the built-in colour of ids 1..34 in the palette (and so selects it); logs other ids. */
    static void selectByColId(int32_t id);
};
/** Makes the built-in colours the palette's fallback (called once at start-up). */
void colorBuiltinInstall();
