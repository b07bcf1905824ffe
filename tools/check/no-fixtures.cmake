# Fails when the program holds a test fixture script (their type names are in
# every binary that registers them). Usage: cmake -DBINARY=<program> -P no-fixtures.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${BINARY} hits REGEX "Fixture(Counter|DragFollow|Sequence|ThrowOnce)")
if(hits)
  list(GET hits 0 first)
  string(REGEX MATCH "Fixture(Counter|DragFollow|Sequence|ThrowOnce)" name "${first}")
  message(STATUS "holds fixture scripts: ${name}")
  message(FATAL_ERROR "${BINARY} holds fixture scripts")
endif()
message(STATUS "${BINARY}: no fixture scripts")
