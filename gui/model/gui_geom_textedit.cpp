// gui_geom_textedit.cpp: edit rules of the single-line text input (see gui_geom_textedit.h).
#include "gui/model/gui_geom_textedit.h"

#include <SDL_keycode.h>

#include "engine/core/utf8.h"

/** Keypad 1..9 and 0 give digits; printable ASCII gives itself. */
char guiTextKeyChar(int32_t key)
{
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<char>('1' + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return '0';
    if (key >= 32 && key <= 126) return static_cast<char>(key);
    return 0;
}

/** Slashes, backslashes and control characters (including DEL) are never typed in. */
bool guiTextRefusedChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 32 || u == 127;
}

/** One key: Backspace, or one accepted character appended. */
bool guiTextEditKey(std::string* buffer, int32_t key, bool shiftOrCaps, int32_t maxLen)
{
    if (!buffer) return false;
    if (key == GUI_KEY_BACKSPACE) {
        if (buffer->empty()) return false;
        // Remove a whole UTF-8 sequence, so a name never ends in half a character.
        utf8Cut(*buffer, buffer->size() - 1);
        return true;
    }
    char c = guiTextKeyChar(key);
    if (c == 0 || guiTextRefusedChar(c)) return false;
    const int32_t len = static_cast<int32_t>(buffer->size());
    if (len >= GUI_TEXTINPUT_TYPE_LIMIT || len >= maxLen) return false;
    if (shiftOrCaps) {
        if (c < 'a' || c > 'z') return false;
        c = static_cast<char>(c - 'a' + 'A');
    }
    buffer->push_back(c);
    return true;
}

/** Cuts at a character boundary. */
std::string guiTextEditRefill(const std::string& text)
{
    return text.substr(0, utf8CutLength(text.data(), text.size(), static_cast<size_t>(GUI_TEXTINPUT_KEEP)));
}
