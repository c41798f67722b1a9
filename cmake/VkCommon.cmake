# Compiler settings shared by every target of the project.

# Floating point must repeat bit for bit across runs and machines: the galaxy,
# the new game and the turn are replayed from a seed.
set(VK_COMMON_FLAGS -ffp-contract=off -fno-fast-math)
set(VK_WARNING_FLAGS -Wall -Wextra -Wshadow=local -Wformat=2 -Werror=format-security
    -Wno-unused-parameter -Wno-missing-field-initializers)

# GCC's undefined-behaviour group leaves out float-to-integer conversions that do not
# fit: a saved float (a hostile save's) converted to an int must be seen too.
if(VK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# vk_project_target(target): applies the project's flags to one of our own targets.
# Debug builds (the test builds) abort on a broken invariant (VK_ASSERT, engine/core/vk_assert.h).
function(vk_project_target target)
  target_compile_options(${target} PRIVATE ${VK_COMMON_FLAGS} ${VK_WARNING_FLAGS})
  target_compile_definitions(${target} PRIVATE $<$<CONFIG:Debug>:VK_ASSERT_ABORTS>)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# vk_glob_sources(var dir...): every .cpp file directly in the given folders.
function(vk_glob_sources var)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(NOT files)
    # A library whose folder holds no code yet still builds.
    set(files ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${var} ${files} PARENT_SCOPE)
endfunction()
