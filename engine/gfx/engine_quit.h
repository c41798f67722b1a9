// engine_quit.h: the engine's last call of the run.
#pragma once

/** Releases fonts, audio and cursors, writes the ini store back, quits SDL, logs "QUIT"
 *  and closes the log. */
void engineQuit();
