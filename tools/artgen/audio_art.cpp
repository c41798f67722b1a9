// audio_art.cpp: generated assets of this family (none yet).
#include "tools/artgen/artgen.h"

void artgenAudio(const std::string& root) { (void)root; }
