# Writes DATA/index.json: every file of the data folder DATA (through linked
# folders too), one path a line, sorted. The game reads it instead of listing
# the folder, which an Android app's packed assets do not allow.
#   cmake -DDATA=data -P tools/data-index.cmake             writes it when it has changed
#   cmake -DDATA=data -DCHECK=ON -P tools/data-index.cmake  fails when it is out of date
if(NOT DATA)
  message(FATAL_ERROR "usage: cmake -DDATA=<data folder> [-DCHECK=ON] -P tools/data-index.cmake")
endif()
get_filename_component(DATA ${DATA} ABSOLUTE)
file(GLOB_RECURSE files FOLLOW_SYMLINKS LIST_DIRECTORIES false RELATIVE ${DATA} ${DATA}/*)
list(REMOVE_ITEM files index.json)
list(SORT files)
set(lines "")
foreach(f IN LISTS files)
  # Names go into JSON strings as they are: nothing that would need escaping.
  if(NOT f MATCHES "^[A-Za-z0-9._/+ -]+$")
    message(FATAL_ERROR "${DATA}/${f}: a data file's name may hold letters, digits, space and ._+-")
  endif()
  list(APPEND lines "    \"${f}\"")
endforeach()
list(JOIN lines ",\n" body)
set(text "{\n  \"files\": [\n${body}\n  ]\n}\n")
set(index ${DATA}/index.json)
set(old "")
if(EXISTS ${index})
  file(READ ${index} old)
endif()
if(old STREQUAL text)
  return()
endif()
if(CHECK)
  message(FATAL_ERROR "${index} does not list the folder's files as they are now; "
                      "rebuild, or run: cmake -DDATA=${DATA} -P tools/data-index.cmake")
endif()
file(WRITE ${index} "${text}")
