# Fails when a file below the shell includes from app/: the shell sits on top
# of every subsystem, so nothing but the shell itself (src/app, src/main.cpp
# and the shell's tests, tests/app*) may reach into it.
# Run as: cmake -DROOT=<source folder> -P CheckLayering.cmake
file(GLOB_RECURSE files RELATIVE "${ROOT}"
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp"
     "${ROOT}/bench/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/fuzz/*.cpp" "${ROOT}/fuzz/*.h")
set(offending "")
foreach(f IN LISTS files)
  if(f MATCHES "^src/app/" OR f STREQUAL "src/main.cpp" OR f MATCHES "^tests/app")
    continue()
  endif()
  file(STRINGS "${ROOT}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]app/")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    list(APPEND offending "${f}: ${line}")
  endforeach()
endforeach()
if(offending)
  list(JOIN offending "\n  " text)
  message(FATAL_ERROR "Files below the shell include from app/:\n  ${text}")
endif()
message(STATUS "No file below the shell includes from app/.")
