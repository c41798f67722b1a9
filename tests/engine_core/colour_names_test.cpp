// colour_names_test.cpp: every colour the code asks for by name is in data/color.ini.
//
// A name missing from the file draws black (and is logged when it is asked for); this
// reads the sources for the names given as literals to the named-colour calls (and to
// the colour constants) so that a missing one fails here before anybody sees black text.
// Names built at run time are met by the screen tests, which fail on the logged warning.
#include <gtest/gtest.h>

#include "tests/support/core/temp_folders.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/** The section names of an ini text, in lower case (the store matches them in any case). */
std::set<std::string> iniSections(const std::string& text)
{
    std::set<std::string> out;
    const std::regex section(R"(^\s*\[([^\]]+)\])", std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), section); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1].str();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.insert(name);
    }
    return out;
}

/** The calls that take a colour's name as their first argument. */
const char* const NAMED_COLOUR_CALLS[] = {
    "tSetColorByName",   "tSetColorByNameAndShadow",  "gSetColorByName",         "guiSetButtonColorByName",
    "colorSelectByName", "guiProgressBarColorByName", "guiProgressBarBarByName", "guiProgressBarTrackByName",
    "ingameColour",      "ingameSetButtonColour",     "ingameSetDrawColour",     "ingameSetTextColour"};

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/** The first arguments of every call of the function in the text. */
std::vector<std::string> firstArguments(const std::string& text, const std::string& function)
{
    std::vector<std::string> out;
    for (size_t at = text.find(function); at != std::string::npos; at = text.find(function, at + 1)) {
        if (at > 0 && identChar(text[at - 1])) continue;
        size_t p = at + function.size();
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) p++;
        if (p >= text.size() || text[p] != '(') continue;
        int depth = 0;
        size_t end = ++p;
        for (; end < text.size(); end++) {
            const char c = text[end];
            if (c == '(') depth++;
            if (c == ')' && depth-- == 0) break;
            if ((c == ',' && depth == 0) || c == ';') break;
        }
        out.push_back(text.substr(p, end - p));
    }
    return out;
}

/** Whole literals in a first argument (a literal joined to others with "+" builds a name). */
void literalsOf(const std::string& argument, std::set<std::string>* out)
{
    const std::regex literal(R"re("([^"\\]*)")re");
    for (auto it = std::sregex_iterator(argument.begin(), argument.end(), literal); it != std::sregex_iterator();
         ++it) {
        const size_t before = static_cast<size_t>(it->position());
        const size_t after = before + static_cast<size_t>(it->length());
        const std::string left = argument.substr(0, before), right = argument.substr(after);
        const size_t l = left.find_last_not_of(" \t("), r = right.find_first_not_of(" \t");
        const bool joined = (l != std::string::npos && left[l] == '+') || (r != std::string::npos && right[r] == '+');
        if (!joined) out->insert((*it)[1].str());
    }
}

TEST(ColourNamesTest, EveryNamedColourTheCodeAsksForIsInTheColourFile)
{
    const fs::path root = sourceFolder();
    ASSERT_FALSE(root.empty());
    const std::set<std::string> defined = iniSections(readFile(root / "data" / "color.ini"));
    ASSERT_FALSE(defined.empty());
    const std::regex constant(R"re(constexpr\s+const\s+char\s*\*\s*\w*(COLOUR|COLOR)\w*\s*=\s*"([^"]*)")re");
    int32_t names = 0;
    for (const char* dir : {"engine", "gui", "game", "court", "empire", "military", "menus"}) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = readFile(e.path());
            std::set<std::string> asked;
            for (const char* function : NAMED_COLOUR_CALLS)
                for (const std::string& argument : firstArguments(text, function)) literalsOf(argument, &asked);
            if (text.find("COLOUR") != std::string::npos || text.find("COLOR") != std::string::npos)
                for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator();
                     ++it)
                    if (!(*it)[2].str().empty() && (*it)[2].str().find('/') == std::string::npos)
                        asked.insert((*it)[2].str());
            for (std::string name : asked) {
                if (name.empty()) continue;
                names++;
                std::string lower = name;
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_TRUE(defined.count(lower) != 0)
                    << e.path().lexically_relative(root).string() << " asks for the colour \"" << name
                    << "\", which data/color.ini does not define";
            }
        }
    }
    EXPECT_GT(names, 20);  // the scan found the calls
}

}  // namespace
