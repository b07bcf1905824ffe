# The browser page (./web build): pizza-kitchen.html with its .js, .wasm and the
# data package pizza-kitchen.data, which holds the scenes and art (/data), the
# sound clips (/sounds, generated on the host into PK_WEB_SOUNDS: Ogg Vorbis made
# from the WAVs by ./web build) and the font.
set(PK_WEB_SOUNDS "" CACHE PATH "the generated sound clips to package")
set(PK_WEB_FONT "" CACHE FILEPATH "the font file to package, at the same path")
if(NOT PK_WEB_SOUNDS OR NOT PK_WEB_FONT)
  message(FATAL_ERROR "the browser build needs PK_WEB_SOUNDS and PK_WEB_FONT (./web build sets them)")
endif()
set_target_properties(pizza-kitchen PROPERTIES SUFFIX ".html")
set(web ${CMAKE_SOURCE_DIR}/src/app/web)
target_link_options(pizza-kitchen PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMAXIMUM_MEMORY=1073741824
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
  -sMINIFY_HTML=0 -lidbfs.js
  # The window's loop gives the page back to the browser between frames and is resumed
  # after (app/MainLoop.cpp): only the few functions on that path are rewritten for it.
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1
  # A call on that path that may throw goes through an invoke_ of its signature: every
  # signature there is listed (runApp calls runWindow with six arguments: invoke_iiiiiii).
  "SHELL:-sASYNCIFY_IMPORTS=[\"pk_web_next_frame\",\"invoke_v\",\"invoke_vi\",\"invoke_vii\",\"invoke_viii\",\"invoke_ii\",\"invoke_iii\",\"invoke_iiii\",\"invoke_iiiii\",\"invoke_iiiiii\",\"invoke_iiiiiii\"]"
  "SHELL:-sASYNCIFY_ONLY=[\"main\",\"pk::runApp*\",\"pk::runWindow*\",\"pk::runMainLoop*\",\"dynCall_*\"]"
  # SHELL: keeps each option with its value (CMake would merge repeated options).
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/engine/platform/web/library.js"
  "SHELL:--pre-js ${web}/pre.js" "SHELL:--shell-file ${web}/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${PK_WEB_SOUNDS}@/sounds"
  "SHELL:--exclude-file ${PK_WEB_SOUNDS}/.generated"
  "SHELL:--preload-file ${PK_WEB_FONT}@${PK_WEB_FONT}")
set_property(TARGET pizza-kitchen APPEND PROPERTY LINK_DEPENDS
             ${web}/pre.js ${web}/shell.html ${CMAKE_SOURCE_DIR}/src/engine/platform/web/library.js)
# The package is made at link time: a changed scene, picture or clip links again.
file(GLOB_RECURSE PK_WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/* ${PK_WEB_SOUNDS}/*.ogg)
set_property(TARGET pizza-kitchen APPEND PROPERTY LINK_DEPENDS ${PK_WEB_DATA} ${PK_WEB_FONT})
