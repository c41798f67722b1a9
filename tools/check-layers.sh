#!/usr/bin/env bash
# Checks the layers of docs/layers.md on the sources: every file may include only what its
# layer may call and declares by hand no function that only what it may not include
# declares or defines, only the frame's files that docs/layers.md names include subsystems'
# screen headers, and every function a services header declares is named by code outside
# its subsystem. Prints each fault and fails (status 1) when there is one; a step of the
# check itself that fails (a folder or file that is not there, a grep that cannot read)
# ends it with status 2, so that nothing passes unchecked. Run from anywhere; CI runs it
# from tools/test.sh, ctest runs it too (LayersCheck) with its self-test
# (LayersCheckSelfTest, tests/layers/check_layers_test.sh).
#
#   tools/check-layers.sh [tree]     checks the tree (default: the one this script is in)
set -Eeuo pipefail

scratch=
finished=0
failedLine=
trap 'failedLine=$LINENO' ERR
trap 'rm -rf "$scratch"
if [ "$finished" = 0 ]; then
    echo "check-layers.sh: a step of the check failed${failedLine:+ (line $failedLine)}; the layers are not checked" >&2
    exit 2
fi' EXIT
scratch=$(mktemp -d)
cd "${1:-$(dirname "$0")/..}"

# fail <text>: ends the check on a step of its own that failed.
fail() {
    echo "check-layers.sh: $*" >&2
    exit 2
}

# grepLines <grep arguments>: grep, for which finding nothing (status 1) is no failure;
# any other status but a match (2: an unreadable file, a bad pattern) is.
grepLines() {
    grep "$@" || [ $? -eq 1 ]
}

# has <grep arguments>: whether grep -q finds a match; a grep that fails ends the check.
has() {
    local status=0
    grep -q "$@" || status=$?
    [ "$status" -le 1 ] || fail "grep $* failed"
    return "$status"
}

# The folders of the project's code: an include <folder/...> of one of them is the
# project's own (<SDL2/SDL.h>, <cstdint> are not).
PROJECT_FOLDERS='engine|gui|game|court|empire|military|menus|tests|bench|tools'

# includes <folder or file> <allowed pattern>: the project includes under it whose path
# does not match the allowed pattern (an extended regular expression on the included
# path), in both forms: "folder/file.h" (one without a folder is of the including file's
# folder, and is read as that path) and <folder/file.h> with a project folder.
includes() {
    grepLines -rHn --include='*.cpp' --include='*.h' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$1" |
        sed -n 's/^\([^:]*:[0-9]*\):[[:space:]]*#[[:space:]]*include[[:space:]]*\(["<]\)\([^">]*\)[">].*/\1 \2 \3/p' |
        ALLOWED="^($2)$" PROJECT="^($PROJECT_FOLDERS)/" awk '
            {
                path = $3
                if ($2 != "<" && path !~ /\//) {  # a file in the folder of the file that includes it
                    folder = $1
                    sub(/:[0-9]*$/, "", folder)
                    if (sub(/\/[^\/]*$/, "/", folder)) path = folder path
                }
            }
            path !~ ENVIRON["ALLOWED"] && ($2 == "<" ? path ~ ENVIRON["PROJECT"] : path ~ /\//) {
                print $1 ": " ($2 == "<" ? "<" $3 ">" : $3) (path != $3 ? " (" path ")" : "")
            }' |
        sort
}

# layer <folder> <allowed pattern>: the folder's files include only what the pattern allows
# (includes), and declare no function themselves that only what they may not include
# declares or defines (declaredAcross, which reads the folder and pattern from
# $scratch/layers).
layer() {
    includes "$1" "$2"
    printf '%s\t%s\n' "$1" "$2" >>"$scratch/layers"
}

# CODE_AWK: the awk function code(line), the code of a line with comments and the insides
# of string and character literals left out (each replaced by a space). A block comment
# may span lines: inComment carries it from line to line (set it to 0 at a file's start).
CODE_AWK='
function code(line,    out, mark, c, end) {
    out = ""
    while (line != "") {
        if (inComment) {
            end = index(line, "*/")
            if (end == 0) return out
            line = substr(line, end + 2); inComment = 0; out = out " "
            continue
        }
        if (!match(line, /\/\/|\/\*|["\047]/)) return out line
        out = out substr(line, 1, RSTART - 1) " "
        mark = substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
        if (mark == "//") return out
        if (mark == "/*") { inComment = 1; continue }
        while (line != "") {  # the literal, to its closing quote (or its line end)
            c = substr(line, 1, 1)
            line = substr(line, c == "\\" ? 3 : 2)
            if (c == mark) break
        }
    }
    return out
}'

# codeNames: "<top folder> <identifier>", once each, for every identifier in the code of
# the game's folders (engine, gui, game and the subsystems; tests, benchmarks and tools do
# not count). Comments and the insides of string and character literals are left out, so
# a name that only a comment, a log text or a step's label mentions is not counted.
codeNames() {
    # shellcheck disable=SC2016  # the awk program is quoted whole
    find engine gui game court empire military menus \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
        xargs -0 awk "$CODE_AWK"'
            FNR == 1 { inComment = 0; top = FILENAME; sub(/\/.*/, "", top) }
            {
                rest = code($0)
                while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
                    print top, substr(rest, RSTART, RLENGTH)
                    rest = substr(rest, RSTART + RLENGTH)
                }
            }' |
        sort -u
}

# functionsIn <file>...: every function the files declare or define outside any record or
# body, one line each: "file<TAB>line<TAB>name<TAB>body", body 1 for a definition. It
# reads every form: over several lines, with attributes ([[nodiscard]]), specifiers
# (static, inline, constexpr, extern), templates, and inside a namespace or extern "C"
# block. Preprocessor lines, typedefs, using and static_assert, records, variables (an
# initializer before the parenthesis, a function pointer), operators and members defined
# outside their record (a qualified name) are not functions.
functionsIn() {
    awk "$CODE_AWK"'
        function declared(s,    i, c, depth, before, name) {
            gsub(/\[\[[^]]*\]\]/, " ", s)
            sub(/^[ \t]+/, "", s)
            while (s ~ /^template[ \t]*</) {  # template <...>, to its closing bracket
                s = substr(s, index(s, "<") + 1)
                for (depth = 1; depth > 0 && s != ""; s = substr(s, 2)) {
                    c = substr(s, 1, 1)
                    if (c == "<") depth++
                    else if (c == ">") depth--
                }
                sub(/^[ \t]+/, "", s)
            }
            if (s ~ /^(typedef|using|static_assert|struct|class|union|enum|namespace|friend)([^A-Za-z0-9_]|$)/) return ""
            depth = 0
            for (i = 1; i <= length(s); i++) {  # the first parenthesis outside template arguments
                c = substr(s, i, 1)
                if (c == "<") depth++
                else if (c == ">") depth--
                else if (depth == 0 && c == "=") return ""
                else if (depth == 0 && c == "(") break
            }
            if (i > length(s)) return ""
            before = substr(s, 1, i - 1)
            if (!match(before, /[A-Za-z_][A-Za-z0-9_]*[ \t]*$/)) return ""
            name = substr(before, RSTART, RLENGTH)
            sub(/[ \t]+$/, "", name)
            before = substr(before, 1, RSTART - 1)
            if (before !~ /[A-Za-z_]/) return ""  # no type: a macro
            if (before ~ /::[ \t]*$/) return ""    # a member, or a function of a namespace, defined outside it
            if (name ~ /^(void|bool|char|short|int|long|float|double|signed|unsigned|auto|const|volatile)$/ ||
                name ~ /^(operator|decltype|alignas|sizeof|noexcept)$/) return ""
            return name
        }
        FNR == 1 { inComment = directive = blocks = parens = 0; stmt = "" }
        {
            line = code($0)
            if (directive || line ~ /^[ \t]*#/) { directive = ($0 ~ /\\$/); next }
            for (i = 1; i <= length(line); i++) {
                c = substr(line, i, 1)
                if (blocks > 0) {  # a record or a body: its declarations are members
                    if (c == "{") blocks++
                    else if (c == "}") blocks--
                    continue
                }
                if (c == "(") parens++
                else if (c == ")") parens--
                if (parens == 0 && (c == ";" || c == "{" || c == "}")) {
                    if (c == "{" && stmt ~ /^[ \t]*((inline[ \t]+)?namespace([^A-Za-z0-9_].*)?|extern[ \t]*)$/) {
                        stmt = ""  # its declarations are the file scope
                        continue
                    }
                    if (c != "}") {
                        name = declared(stmt)
                        if (name != "") print FILENAME "\t" FNR "\t" name "\t" (c == "{")
                    }
                    if (c == "{") blocks = 1
                    stmt = ""
                    continue
                }
                stmt = stmt c
            }
            stmt = stmt " "
        }' "$@"
}

# functionsDeclared <header>: the names of the functions the header declares (or defines),
# as functionsIn reads them.
functionsDeclared() {
    functionsIn "$1" | cut -f3 | sort -u
}

# declaredAcross: every function that a file of a layer of $scratch/layers declares itself
# (a declaration without body, of a function the file does not define) while only files
# of folders its layer may not include declare it in a header or define it: a call out of
# the layer that declaring the function instead of including its header hides from the
# include rules (a court model file declaring a flow function, both linked into vk_model).
declaredAcross() {
    find engine gui game court empire military menus \( -name '*.cpp' -o -name '*.h' \) | sort >"$scratch/files"
    local files
    mapfile -t files <"$scratch/files"
    functionsIn "${files[@]}" >"$scratch/functions"
    awk -F'\t' '
        FILENAME == ARGV[1] { folder[++layers] = $1; allowed[layers] = "^(" $2 ")$"; next }
        {
            if ($4) defines[$1, $3] = 1
            if (($4 || $1 ~ /\.h$/) && !(($3, $1) in owner)) {
                owner[$3, $1] = 1
                owners[$3] = owners[$3] " " $1
            }
            if (!$4) { n++; file[n] = $1; at[n] = $2; name[n] = $3 }
        }
        END {
            for (k = 1; k <= n; k++) {
                if ((file[k], name[k]) in defines) continue
                count = split(owners[name[k]], of, " ")
                for (l = 1; l <= layers; l++) {
                    if (index(file[k], folder[l] "/") != 1) continue
                    first = ""; fits = 0
                    for (o = 1; o <= count; o++) {  # named by its header where it has one
                        if (of[o] == file[k]) continue
                        if (of[o] ~ allowed[l]) fits = 1
                        else if (first == "" || (of[o] ~ /\.h$/ && first !~ /\.h$/)) first = of[o]
                    }
                    if (!fits && first != "") {
                        print file[k] ":" at[k] ": declares " name[k] " itself, a function of " first \
                            ", which its layer may not include (include a header it may, or reach up through a hook)"
                        break
                    }
                }
            }
        }' "$scratch/layers" "$scratch/functions" |
        sort
}

# servicesInternal <subsystem>: the functions its services header declares that no code
# outside the subsystem's folder names (the other subsystems' models and screens, the
# frame, the flow, the app, the kit and the engine), from the names of codeNames in
# $scratch/names.
servicesInternal() {
    header="$1/model/$1_services.h"
    functionsDeclared "$header" >"$scratch/declared"
    [ -s "$scratch/declared" ] || echo "$header: declares no function that this check can read"
    awk -v own="$1" '$1 != own { print $2 }' "$scratch/names" | sort -u >"$scratch/named"
    comm -23 "$scratch/declared" "$scratch/named" |
        sed "s|^|$header: declares |; s|\$| but no code outside its subsystem calls it (move it to one of its own headers)|"
}

SUBSYSTEMS='court|empire|military|menus'
# The frame's files that include subsystems' screen headers (named in docs/layers.md).
FRAME_SCREEN_INCLUDERS="game/ui/screens_table.cpp game/ui/empire_window.cpp game/ui/reports_window.cpp \
game/ui/starmap_elements.cpp game/ui/starmap_tooltips.cpp game/ui/topbar.cpp"
SERVICES="($SUBSYSTEMS)/model/($SUBSYSTEMS)_services\.h"
SAVES="(court|empire|military)/model/(court|empire|military)_save\.h"
SCREEN_INCLUDE='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](court|empire|military|menus)/ui/'

{
    # Engine: the platform layer calls nothing of the game or the kit.
    layer engine 'engine/.*'
    # Interface kit: the engine below it; its model part needs no OpenGL.
    layer gui 'engine/.*|gui/.*'
    layer gui/model 'engine/core/.*|gui/model/.*'
    # Base: the engine core and itself, nothing above.
    layer game/model 'engine/core/.*|game/model/.*'
    # Flow: the base, the kit's model, the subsystems' service and save headers.
    layer game/flow "engine/core/.*|gui/model/.*|game/model/.*|game/flow/.*|$SERVICES|$SAVES"
    # Subsystem models: the base, their own model, other subsystems' services only.
    for s in court empire military menus; do
        layer "$s/model" "engine/core/.*|gui/model/.*|game/model/.*|$s/model/.*|$SERVICES"
    done
    # Services headers declare what other subsystems call, with the records they read;
    # they include none of their subsystem's own headers (the base and the engine core
    # only), so that a caller gets the services and nothing more.
    for s in court empire military menus; do
        includes "$s/model/${s}_services.h" 'engine/core/.*|game/model/.*'
    done
    # Screens: anything but the application shell.
    for d in game/ui court/ui empire/ui military/ui menus/ui; do
        layer "$d" '(engine|gui|game/model|game/flow|game/ui|court|empire|military|menus)/.*'
    done
    # The in-game frame runs the subsystems' screens through the table of screens
    # (game/ui/screens_table.cpp): its own files include no subsystem's screen header.
    # The frame's windows that draw a subsystem's cards, crests or tabs do; they are
    # the files docs/layers.md names ("How to add a screen"), and no other.
    sed -n '/^## How to add a screen/,/^## /p' docs/layers.md >"$scratch/add_a_screen"
    [ -s "$scratch/add_a_screen" ] ||
        echo "docs/layers.md: has no section \"How to add a screen\" naming the frame's files"
    for f in $FRAME_SCREEN_INCLUDERS; do
        [ -f "$f" ] || echo "$f: named among the frame's files that include a subsystem's screen header, but not there"
    done
    for f in game/ui/*.cpp game/ui/*.h; do
        if has -E "$SCREEN_INCLUDE" "$f"; then
            case " $FRAME_SCREEN_INCLUDERS " in
                *" $f "*) has -F "\`$f\`" "$scratch/add_a_screen" ||
                    echo "$f: includes a subsystem's screen header; docs/layers.md (How to add a screen) does not name it" ;;
                *) echo "$f: includes a subsystem's screen header (the frame reaches screens through game/ui/screens_table.cpp)" ;;
            esac
        else
            case " $FRAME_SCREEN_INCLUDERS " in
                *" $f "*) echo "$f: includes no subsystem's screen header, but docs/layers.md and this check name it among those that do" ;;
            esac
        fi
    done
    # A services header declares what is called of its subsystem from outside it: every
    # function it declares is named in the code of another folder (comments and quoted
    # texts left out).
    codeNames >"$scratch/names"
    for s in court empire military menus; do
        servicesInternal "$s"
    done
    # A function of a layer above (or of another subsystem's own headers) is not declared
    # by hand to call it past the include rules.
    declaredAcross
} >"$scratch/faults"

finished=1
if [ -s "$scratch/faults" ]; then
    echo "Across the layers (see docs/layers.md):"
    awk '!seen[$0]++' "$scratch/faults"  # a fault two rules find, once
    exit 1
fi
echo "Layers: every include and every function declared by hand stays within its layer; every services function is called from outside its subsystem."
