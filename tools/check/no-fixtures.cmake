# Fails when the program holds a script type only the tests and examples use
# (their type names are in every binary that registers them).
# Usage: cmake -DBINARY=<program> -P no-fixtures.cmake
cmake_minimum_required(VERSION 3.25)
set(names "Fixture(Counter|DragFollow|Sequence|ThrowOnce)|Example(TweenSequence|DragDrop|Sparkle)")
file(STRINGS ${BINARY} hits REGEX "${names}")
if(hits)
  list(GET hits 0 first)
  string(REGEX MATCH "${names}" name "${first}")
  message(STATUS "holds test-only scripts: ${name}")
  message(FATAL_ERROR "${BINARY} holds test-only scripts")
endif()
message(STATUS "${BINARY}: no test-only scripts")
