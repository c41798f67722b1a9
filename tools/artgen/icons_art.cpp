// icons_art.cpp: generated assets of this family (none yet).
#include "tools/artgen/artgen.h"

void artgenIcons(const std::string& root) { (void)root; }
