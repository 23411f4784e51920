# A stripped install (as the package's) also drops the compiler's notes, which
# plain strip keeps; Debian's own packages are stripped the same way.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/dorvanto\"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
")
