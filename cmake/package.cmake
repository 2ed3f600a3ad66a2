# What `cmake --install` puts in place: the component with its header and package files, its report layouts beside
# it, and the office program.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Darvolex)

install(TARGETS darvolex EXPORT DarvolexTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES include/darvolex/darvolex.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/darvolex)
install(DIRECTORY Report/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/Report)
# The component reads its layouts in the folder of the program that loads it: the office program gets its copy.
install(DIRECTORY Report/ DESTINATION ${CMAKE_INSTALL_BINDIR}/Report)
install(EXPORT DarvolexTargets NAMESPACE Darvolex:: DESTINATION ${package_dir})

configure_package_config_file(cmake/DarvolexConfig.cmake.in ${PROJECT_BINARY_DIR}/DarvolexConfig.cmake
    INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DarvolexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/DarvolexConfig.cmake ${PROJECT_BINARY_DIR}/DarvolexConfigVersion.cmake
    DESTINATION ${package_dir})
