// main.cpp: runs the asset families of the generator: vk_artgen <data folder> [family],
// every family when none is named. Exits with status 1 when a file could not be written
// (or the font the lettered pictures are drawn with could not be opened), 2 on bad arguments.
#include "tools/artgen/artgen.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vk_artgen <data folder> [family]\n");
        return 2;
    }
    const std::string root = argv[1];
    const char* only = argc == 3 ? argv[2] : nullptr;
    static const struct {
        const char* name;
        void (*run)(const std::string&);
    } FAMILIES[] = {{"engine", artgenEngine},
                    {"audio", artgenAudio},
                    {"gui", artgenGui},
                    {"game", artgenGame},
                    {"map", artgenMap},
                    {"icons", artgenIcons},
                    {"owners", artgenOwners},
                    {"topbar", artgenTopbar},
                    {"portraits", artgenPortraits},
                    {"court", artgenCourt},
                    {"throne", artgenThrone},
                    {"ships", artgenShips},
                    {"frontend", artgenFrontend},
                    {"military", artgenMilitary},
                    {"militaryscreens", artgenMilitaryScreens},
                    {"empire", artgenEmpire},
                    {"politics", artgenPolitics},
                    {"victory", artgenVictory},
                    {"planetscreens", artgenPlanetScreens}};
    bool ran = false;
    for (const auto& f : FAMILIES) {
        if (only != nullptr && std::strcmp(only, f.name) != 0) continue;
        f.run(root);
        ran = true;
    }
    if (!ran) {
        std::fprintf(stderr, "vk_artgen: no family named %s\n", only);
        return 2;
    }
    return artFailures() == 0 ? 0 : 1;
}
