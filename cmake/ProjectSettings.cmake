# Settings every target of the project shares: warnings, Qt's stricter string rules, sanitizers.

# Warnings and sanitizers: for every target, tests included.
add_library(hw_build_flags INTERFACE)
target_compile_options(hw_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wzero-as-null-pointer-constant)
if(HW_WARNINGS_AS_ERRORS)
    target_compile_options(hw_build_flags INTERFACE -Werror)
endif()
if(HW_SANITIZE)
    target_compile_options(hw_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(hw_build_flags INTERFACE -fsanitize=address,undefined)
    # Tests that measure memory or limit address space skip themselves here: gcc says
    # __SANITIZE_ADDRESS__, clang does not.
    target_compile_definitions(hw_build_flags INTERFACE HW_SANITIZED)
endif()

# Fuzzing: every target gets the fuzzer's coverage instrumentation and the two sanitizers; only
# the fuzz targets link libFuzzer's main (see tests/fuzz/).
if(HW_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "HW_BUILD_FUZZ needs clang (libFuzzer), for example "
                            "-DCMAKE_CXX_COMPILER=clang++; this build uses ${CMAKE_CXX_COMPILER_ID}.")
    endif()
    target_compile_options(hw_build_flags INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(hw_build_flags INTERFACE -fsanitize=address,undefined)
    target_compile_definitions(hw_build_flags INTERFACE HW_SANITIZED)
endif()

# The program's own code also keeps to Qt's stricter rules: no implicit conversions between
# 8-bit strings and QString, no foreach, no bare signal/slot keywords.
add_library(hw_project_options INTERFACE)
target_link_libraries(hw_project_options INTERFACE hw_build_flags)
target_compile_definitions(hw_project_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_FOREACH
    QT_NO_KEYWORDS)

include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)
