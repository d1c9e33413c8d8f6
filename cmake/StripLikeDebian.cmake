# Run by cpack once the package's files are in its staging folder: removes
# from every ELF file the sections dh_strip removes besides the symbols, the
# compilers' .comment and .note (the build ID's own note stays).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND objcopy --remove-section=.comment --remove-section=.note "${file}"
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "objcopy could not strip ${file}")
        endif()
    endif()
endforeach()
