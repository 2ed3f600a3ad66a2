# Installs the build into a fresh prefix, builds the example host (examples/host) against it with
# find_package(Darvolex), as a host's own build would, and runs it offscreen without databases: it must be refused
# its window with the component's reason, and say so.
# Called by ctest with -DBUILD_DIR=... -DEXAMPLE_DIR=... -DWORK_DIR=... -DGENERATOR=...

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# The installed office program reads its report layouts beside itself.
if(NOT EXISTS ${prefix}/bin/Report/Heading.inc OR NOT EXISTS ${prefix}/bin/darvolex-office)
    message(FATAL_ERROR "The installed office program has no report layouts beside it in ${prefix}/bin")
endif()
run(${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${WORK_DIR}/build/k2host
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
set(expected "The job list cannot open: Assign the job and master connections before opening a window.")
string(FIND "${output}" "${expected}\n" at)
if(NOT result EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "The example host should stop with exit code 1 and say\n  ${expected}\n"
                        "It ended with ${result} and said:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
