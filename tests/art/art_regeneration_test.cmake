# art_regeneration_test.cmake: the committed art and sounds are exactly what the generator
# makes today.
#
#   cmake -DARTGEN=<vk_artgen> -DDATA=<data folder> -DWORK=<scratch folder> -P art_regeneration_test.cmake
#
# Empties WORK, copies into it the one file the generator reads (the bold font its lettered
# pictures are drawn with), runs the whole generator into it and compares every file it
# wrote, byte for byte, with the committed file of the same path below DATA. The folders
# it writes into (images, music, sound, expansion: the first folder of each path) are its
# own: a file there that it did not write is a leftover of an older generator, unless it
# is one of the few hand-written files those folders hold (HAND_WRITTEN below). Fails
# naming every file that differs, is not committed or is left over, when the generator
# reports a failure, or when it writes nothing. The scratch folder is removed when
# everything matches and kept for a look otherwise.
cmake_minimum_required(VERSION 3.20)
foreach(var ARTGEN DATA WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "art_regeneration_test.cmake: -D${var}=... is missing")
  endif()
endforeach()

set(font fonts/DejaVuSans-Bold.ttf)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/fonts")
file(COPY "${DATA}/${font}" DESTINATION "${WORK}/fonts")

execute_process(COMMAND "${ARTGEN}" "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vk_artgen ${WORK} failed (${status}); its output is in ${WORK}")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE "${WORK}" "${WORK}/*")
list(REMOVE_ITEM written "${font}")
list(SORT written)
list(LENGTH written count)
if(count EQUAL 0)
  message(FATAL_ERROR "vk_artgen wrote no file into ${WORK}")
endif()

set(stale "")
foreach(rel IN LISTS written)
  if(NOT EXISTS "${DATA}/${rel}")
    list(APPEND stale "  ${rel} (not committed)")
    continue()
  endif()
  file(SHA256 "${WORK}/${rel}" made)
  file(SHA256 "${DATA}/${rel}" committed)
  if(NOT made STREQUAL committed)
    list(APPEND stale "  ${rel}")
  endif()
endforeach()

# The hand-written files in the generator's folders: the front-end pictures' list.
set(HAND_WRITTEN images/background/backgroundset.ini)
set(owned "")
foreach(rel IN LISTS written)
  string(REGEX REPLACE "/.*" "" top "${rel}")
  if(NOT top STREQUAL rel)
    list(APPEND owned "${top}")
  endif()
endforeach()
list(REMOVE_DUPLICATES owned)
foreach(top IN LISTS owned)
  file(GLOB_RECURSE committed LIST_DIRECTORIES false RELATIVE "${DATA}" "${DATA}/${top}/*")
  foreach(rel IN LISTS committed)
    if(NOT rel IN_LIST written AND NOT rel IN_LIST HAND_WRITTEN)
      list(APPEND stale "  ${rel} (in a folder of the generator, which no longer writes it)")
    endif()
  endforeach()
endforeach()

if(stale)
  list(LENGTH stale bad)
  list(JOIN stale "\n" lines)
  message(FATAL_ERROR
    "${bad} files differ between what the generator writes (${count} files) and what is committed in ${DATA}:\n${lines}\n"
    "Regenerate with `${ARTGEN} data` from the repository root and commit the result, remove "
    "the files it no longer writes (or list a hand-written one in HAND_WRITTEN of this script), "
    "or fix the generator; what it makes today is in ${WORK}.")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "The ${count} files the generator writes match ${DATA}")
