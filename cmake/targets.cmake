# One folder is one target. These functions give every such target the same shape.

# Gives a target the source root as include path and the precompiled headers of `pch_owner`.
function(darvolex_configure target pch_owner)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
    target_link_libraries(${target} PRIVATE ${pch_owner})
    target_precompile_headers(${target} REUSE_FROM ${pch_owner})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# darvolex_precompiled_headers(<name> HEADERS <header>... LINKS <library>...)
function(darvolex_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(GENERATE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# darvolex_library(<name> [LINKS <library>...]): the static library darvolex_<name>, made of every source below the
# calling folder.
function(darvolex_library name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(darvolex_${name} STATIC ${sources})
    target_link_libraries(darvolex_${name} PUBLIC ${ARG_LINKS})
    darvolex_configure(darvolex_${name} darvolex_pch)
endfunction()

# darvolex_test(<name> [LABEL <label>] [LINKS <library>...]): the test program test_<name>, made of every source below
# the calling folder but those of a folder below with its own CMakeLists.txt (a helper program, say). Its ctest label
# is <name> unless another is given.
function(darvolex_test name)
    cmake_parse_arguments(ARG "" "LABEL" "LINKS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS own_lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE darvolex_test_main ${ARG_LINKS})
    darvolex_configure(test_${name} darvolex_test_pch)
    add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 1200
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${DARVOLEX_TEST_ENVIRONMENT}")
endfunction()

# Adds every folder below the calling one that has a CMakeLists.txt.
function(darvolex_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
