# Installs the build into a fresh prefix, builds a small host against it with find_package(Darvolex) and runs it.
# Called by ctest with -DBUILD_DIR=... -DWORK_DIR=... -DGENERATOR=...

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(source ${WORK_DIR}/host)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

file(WRITE ${source}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(host LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Darvolex 1 REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(host host.cpp)
target_link_libraries(host PRIVATE Darvolex::darvolex Qt6::Widgets)
]])
file(WRITE ${source}/host.cpp [[
#include <darvolex/darvolex.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    cDarvolex k2;
    k2.setProperty("Branch", "KL");
    bool opened = true;
    QMetaObject::invokeMethod(&k2, "LoadForm", Q_RETURN_ARG(bool, opened), Q_ARG(QString, "K2DataEntry"));
    std::printf("%s\n", qPrintable(k2.lastError()));
    // Without connections the window is refused, with a reason; a name of no window is no error.
    return opened || k2.lastError().isEmpty() || !k2.LoadForm("NoSuchWindow");
}
]])

run(${CMAKE_COMMAND} -S ${source} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${WORK_DIR}/build/host)
file(REMOVE_RECURSE ${WORK_DIR})
