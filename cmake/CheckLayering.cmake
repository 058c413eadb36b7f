# Fails when a file includes from a folder that sits above it.
# - The shell (src/app) sits on top of every subsystem: nothing but the shell
#   itself (src/app, src/main.cpp and the shell's tests, tests/app*) and the
#   benchmarks, which time the program as a whole, may reach into it.
# - The program manager (src/manager) sits above the engine and the other
#   subsystems: only the manager itself, the shell, the tests and the
#   benchmarks may include from it.
# Run as: cmake -DROOT=<source folder> -P CheckLayering.cmake
file(GLOB_RECURSE files RELATIVE "${ROOT}"
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp"
     "${ROOT}/bench/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/fuzz/*.cpp" "${ROOT}/fuzz/*.h")
set(offending "")
foreach(f IN LISTS files)
  set(shell OFF)
  if(f MATCHES "^src/app/" OR f STREQUAL "src/main.cpp" OR f MATCHES "^tests/app" OR f MATCHES "^bench/")
    set(shell ON)
  endif()
  if(NOT shell)
    file(STRINGS "${ROOT}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]app/")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      list(APPEND offending "${f}: ${line}")
    endforeach()
  endif()
  if(NOT shell AND NOT f MATCHES "^src/manager/" AND NOT f MATCHES "^tests/" AND NOT f MATCHES "^bench/")
    file(STRINGS "${ROOT}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]manager/")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      list(APPEND offending "${f}: ${line}")
    endforeach()
  endif()
endforeach()
if(offending)
  list(JOIN offending "\n  " text)
  message(FATAL_ERROR "Files include from a folder above them:\n  ${text}")
endif()
message(STATUS "No file includes from a folder above it.")
