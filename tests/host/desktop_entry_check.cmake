# Installs the build into a fresh prefix and checks the office program's desktop entry there: desktop-file-validate
# accepts it, the program that it starts and the icon that it names are installed where a desktop finds them, and
# the entry's command, run as a menu runs it for a user who never started the office, makes and opens that user's own
# office in the user's data folder.
# Called by ctest with -DBUILD_DIR=... -DWORK_DIR=...

file(REMOVE_RECURSE ${WORK_DIR})
# A prefix with a blank and a percent sign, which the entry's command must escape.
set(prefix "${WORK_DIR}/office 100% prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix "${prefix}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The install failed (${result}):\n${output}")
endif()

set(entry "${prefix}/share/applications/darvolex-office.desktop")
if(NOT EXISTS "${entry}")
    message(FATAL_ERROR "No desktop entry was installed: ${entry}")
endif()
execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate refuses ${entry} (${result}):\n${output}")
endif()

file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon REGEX "^Icon=")
# A menu runs the command as it stands, with no PATH of the prefix: the program is named by its whole path.
if(NOT exec MATCHES "^Exec=\"([^\"]+)\"$")
    message(FATAL_ERROR "The entry's command is not the program's path alone: ${exec}")
endif()
# A menu reads "%%" as one percent sign.
string(REPLACE "%%" "%" program "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT program STREQUAL "${prefix}/bin/darvolex-office" OR NOT EXISTS "${program}")
    message(FATAL_ERROR "The entry starts \"${program}\", which is not the office program installed in ${prefix}/bin")
endif()
set(picture "${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg")
if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "The entry names the icon \"${icon}\", but ${picture} was not installed")
endif()
file(READ "${picture}" svg)
if(NOT svg MATCHES "^<svg ")
    message(FATAL_ERROR "${picture} is no SVG picture")
endif()

# A user's first start from the menu: a fresh home, and the menu's own working folder, which holds no office.
set(home ${WORK_DIR}/home)
set(data ${WORK_DIR}/data)
set(started_in ${WORK_DIR}/menu)
file(MAKE_DIRECTORY ${home} ${started_in})
set(ENV{HOME} ${home})
set(ENV{XDG_DATA_HOME} ${data})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${program}" WORKING_DIRECTORY ${started_in} TIMEOUT 8 RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(own_office ${data}/darvolex-office/office-jobs.sqlite)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "Started from the menu, the office did not stay open (${result}):\n${output}")
endif()
if(NOT EXISTS ${own_office})
    message(FATAL_ERROR "Started from the menu, the office made no office in ${own_office}:\n${output}")
endif()
file(GLOB strays ${started_in}/*)
if(strays)
    message(FATAL_ERROR "Started from the menu, the office wrote into the folder it was started in: ${strays}")
endif()
# Opened by name, without --create, the office that the first start made is an office, with its tables.
execute_process(COMMAND "${program}" --jobs ${own_office} --setup-only RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The office made at the first start cannot be opened (${result}):\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
