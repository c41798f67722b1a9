# art_regeneration_test.cmake: the committed art and sounds are exactly what the generator
# makes today.
#
#   cmake -DARTGEN=<vk_artgen> -DDATA=<data folder> -DWORK=<scratch folder> -P art_regeneration_test.cmake
#
# Empties WORK, copies into it the one file the generator reads (the bold font its lettered
# pictures are drawn with), runs the whole generator into it and compares every file it
# wrote, byte for byte, with the committed file of the same path below DATA. Fails naming
# every file that differs or is not committed, when the generator reports a failure, or
# when it writes nothing. The scratch folder is removed when everything matches and kept
# for a look otherwise.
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

if(stale)
  list(LENGTH stale bad)
  list(JOIN stale "\n" lines)
  message(FATAL_ERROR
    "${bad} of the ${count} files the generator writes are not what is committed in ${DATA}:\n${lines}\n"
    "Regenerate with `${ARTGEN} data` from the repository root and commit the result, or fix "
    "the generator; what it makes today is in ${WORK}.")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "The ${count} files the generator writes match ${DATA}")
