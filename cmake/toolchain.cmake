# Compiler, linker and cache settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initializers leave members out on purpose. -fPIC is named so that programs and libraries can share one
# precompiled header; contracting a multiplication and an addition into one instruction could move a cent.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fPIC -ffp-contract=off)

if(DARVOLEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The leak check's reading of the thread-local storage that plugins get at run time can crash it after every test
    # has passed (its tracer takes a signal in a block of dynamic TLS), so it leaves that storage out.
    set(DARVOLEX_TEST_ENVIRONMENT
        "LSAN_OPTIONS=use_tls=0:print_suppressions=0:suppressions=${PROJECT_SOURCE_DIR}/tests/leak_suppressions.txt")
endif()

# mold 1.10 can begin a sanitizer build's read-only-after-relocation range on a page that no segment maps, and the
# loader then refuses to start the program ("cannot apply additional memory protection after relocation"): those
# builds link with gold.
find_program(MOLD_PROGRAM mold)
if(DARVOLEX_SANITIZE)
    add_link_options(-fuse-ld=gold)
elseif(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
