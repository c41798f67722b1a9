// main.cpp: runs every asset family of the generator: vk_artgen <data folder>.
#include "tools/artgen/artgen.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vk_artgen <data folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    artgenEngine(root);
    artgenAudio(root);
    artgenGui(root);
    artgenGame(root);
    artgenMap(root);
    artgenIcons(root);
    artgenOwners(root);
    artgenTopbar(root);
    artgenPortraits(root);
    artgenCourt(root);
    artgenThrone(root);
    artgenShips(root);
    return 0;
}
