# 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) against
# the Debian arm64 libraries unpacked by tools/cross/sysroot; programs built
# here run through qemu-user (the build's sound generator, every test).
#   -DCMAKE_TOOLCHAIN_FILE=tools/cross/arm64.cmake -DPK_SYSROOT=<sysroot>
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Try-compiles and the build see the same sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PK_SYSROOT)
set(CMAKE_SYSROOT ${PK_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${PK_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR} "${PK_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${PK_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${PK_SYSROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${PK_SYSROOT})
