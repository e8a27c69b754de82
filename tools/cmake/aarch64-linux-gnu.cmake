# Cross-builds for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers, against the arm64
# builds of the libraries installed side by side with the host's (multiarch). The test programs
# run under qemu-aarch64, which ctest and test discovery use as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# The arm64 libraries and their CMake and pkg-config files live in the triplet's folders beside
# the host's (/usr/lib/aarch64-linux-gnu); headers are shared. Host programs (ccache, mcs) are
# found on the host's PATH.
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triplet}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

find_program(QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
# The arm64 loader and C library are installed at their multiarch places, so no -L is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64})

# No fused multiply-adds: arm64 compilers fuse a * b + c by default, which rounds differently from
# x86-64 (which fuses nothing without FMA enabled), so the same step would give other floats
# (journals, saves, the tests' exact comparisons).
set(CMAKE_C_FLAGS_INIT -ffp-contract=off)
set(CMAKE_CXX_FLAGS_INIT -ffp-contract=off)
