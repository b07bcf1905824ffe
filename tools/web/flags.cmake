# Compiler settings of the browser build (./web build), before any target exists.
# The libraries come from build/web-deps/prefix (tools/web/build-deps), found
# through pkg-config and CMAKE_PREFIX_PATH there; emscripten's ports stay off.
add_compile_options(-fexceptions -sUSE_SDL=0)
add_link_options(-fexceptions -sUSE_SDL=0)
# Linked statically, SDL2_ttf needs its font library named as well.
set(PK_WEB_SDL_EXTRA freetype2)
# The warnings are the desktop's; a GCC-only name among them is no error for clang.
add_compile_options(-Wno-unknown-warning-option)
# pkg-config looks in the browser libraries' folder only, never at the host's.
list(GET CMAKE_PREFIX_PATH 0 PK_WEB_PREFIX)
set(ENV{PKG_CONFIG_LIBDIR} "${PK_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Its standard library has coroutines only under std::experimental (engine/time/Coroutine.h),
# which this clang uses with a notice that a later one will not.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Its standard library has no range algorithms yet: the few the game uses, for every file.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/tools/web/ranges-compat.h")
