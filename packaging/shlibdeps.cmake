# Run by CPack once the files are staged: the package's Depends, from the libraries its programs
# and BootFlasher link (dpkg-shlibdeps), and the packages of what they load at run time that no
# linker sees (@KAVREL_RUNTIME_DEPENDS@).
# CPack's own dpkg-shlibdeps run is off: with it, CPack adds maintainer scripts that call
# ldconfig for any library under /usr/lib, which BootFlasher, found through the programs' run
# path, does not need.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${root}/*")
set(elf_files)
foreach(file IN LISTS staged)
    if(NOT IS_SYMLINK "${file}")
        file(READ "${file}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            list(APPEND elf_files "${file}")
        endif()
    endif()
endforeach()
# dpkg-shlibdeps wants a source package's control file, and a DEBIAN folder to place $ORIGIN.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian" "${root}/DEBIAN")
file(TOUCH "${work}/debian/control")
execute_process(
    COMMAND dpkg-shlibdeps --ignore-missing-info "-l${root}@KAVREL_PACKAGE_PRIVATE_DIR@" -O
            ${elf_files}
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(REMOVE_RECURSE "${work}" "${root}/DEBIAN")
if(NOT status EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, @KAVREL_RUNTIME_DEPENDS@")
