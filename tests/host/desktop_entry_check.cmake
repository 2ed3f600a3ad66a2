# Installs the build into a fresh prefix and checks the office program's desktop entry there: desktop-file-validate
# accepts it, and the program that it starts and the icon that it names are installed where a desktop finds them.
# Called by ctest with -DBUILD_DIR=... -DWORK_DIR=...

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The install failed (${result}):\n${output}")
endif()

set(entry ${prefix}/share/applications/darvolex-office.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "No desktop entry was installed: ${entry}")
endif()
execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate refuses ${entry} (${result}):\n${output}")
endif()

file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${prefix}/bin/${program})
    message(FATAL_ERROR "The entry starts \"${program}\", which is not installed in ${prefix}/bin")
endif()
set(picture ${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg)
if(NOT EXISTS ${picture})
    message(FATAL_ERROR "The entry names the icon \"${icon}\", but ${picture} was not installed")
endif()
file(READ ${picture} svg)
if(NOT svg MATCHES "^<svg ")
    message(FATAL_ERROR "${picture} is no SVG picture")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
