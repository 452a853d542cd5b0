# How we compile our own builds. None of it reaches a project that embeds the library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Woverloaded-virtual -Werror)

option(MISSIONS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(MISSIONS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # An empty optional or an index out of range stops the program.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Boost's default fibers give false reports as soon as one unwinds.
  add_compile_definitions(BOOST_USE_UCONTEXT BOOST_USE_ASAN)
endif()

option(MISSIONS_FUZZ "Build the scenario fuzzer; needs Clang" OFF)
if(MISSIONS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
