// iarea.h: the area editor, a developer tool over the interface-area store
// (gui/model/iarea_store.h): it shows the entries of the selected domain and lets the
// developer change their four values with buttons and keys while the game runs.
#pragma once
#include <cstdint>

/** The editor's own state (kept for the run). */
struct CAreaEditorState {
    int32_t entry = 0;      // selected entry index
    int32_t active = 0;     // active value 0..3
    int32_t step = 1;       // keyboard step, at least 1
    int32_t handedKey = 0;  // a key taken for the editor before the screens saw it
};
extern CAreaEditorState areaEditorState;

/** Draws the area editor in its corner and applies its buttons and keys (while shown). */
void areaEditor();
/** While the editor is shown, takes this frame's key from the input when the editor uses
 *  it (values, entries, steps), so that no screen acts on it too; true when taken. */
bool areaEditorTakeKey();
/** Puts the editor's state back to its start (tests). */
void areaEditorReset();
