// gui_geom_textedit.h: the edit rules of the single-line text input, as plain functions.
//
// The text input of gui/textinput.cpp keeps one shared buffer; what one key does to it
// is decided here so that the rules (limits, Shift, refused characters) are tested
// without a window. Texts are owned std::strings; nothing is ever used as a format.
#pragma once
#include <cstdint>
#include <string>

/** The buffer never holds more than this many characters (the caller's text is cut). */
constexpr int32_t GUI_TEXTINPUT_KEEP = 999;
/** Typing is accepted while the buffer holds fewer than this many characters. */
constexpr int32_t GUI_TEXTINPUT_TYPE_LIMIT = 1000;
/** Maximum length before any `guiTextInput` call set one. */
constexpr int32_t GUI_TEXTINPUT_DEFAULT_MAX = 999;

/** The key code the edit engine reacts to (the window system's key symbol). */
constexpr int32_t GUI_KEY_BACKSPACE = 8;

/** The character a key gives: keypad digits and codes 32..126; 0 for any other key. */
char guiTextKeyChar(int32_t key);

/** True for characters a name may not hold: path separators and control characters. */
bool guiTextRefusedChar(char c);

/** Applies one pressed key to the buffer: Backspace removes the last character; an
 *  accepted character is appended only while the buffer is shorter than maxLen (and than
 *  the type limit), so a box of maximum N keeps exactly N characters. With Shift or Caps
 *  Lock, letters become capitals and every other character is refused. Returns true when
 *  the buffer changed. */
bool guiTextEditKey(std::string* buffer, int32_t key, bool shiftOrCaps, int32_t maxLen);

/** The caller's text as the buffer keeps it: cut to GUI_TEXTINPUT_KEEP bytes (never in
 *  the middle of a UTF-8 sequence). */
std::string guiTextEditRefill(const std::string& text);
