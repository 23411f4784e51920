# The copyright file as it is; the changelog and the manual pages compressed
# the way Debian keeps them (gzip -9n: no name, no time stamp, so every build
# writes the same bytes).
find_program(DV_GZIP gzip REQUIRED)
install(FILES copyright DESTINATION ${DV_DOC_DIR})

set(DV_GZIPPED)
# dv_gzip(<source> <output>): <output> in the build folder, compressed.
function(dv_gzip source output)
    get_filename_component(dir ${output} DIRECTORY)
    get_filename_component(plain ${output} NAME_WLE)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dir}/${plain}
                       COMMAND ${DV_GZIP} -9nf ${dir}/${plain}
                       DEPENDS ${source}
                       COMMENT "Compressing ${plain}")
    set(DV_GZIPPED ${DV_GZIPPED} ${output} PARENT_SCOPE)
endfunction()

set(DV_GZ_DIR ${CMAKE_CURRENT_BINARY_DIR}/gz)
dv_gzip(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${DV_GZ_DIR}/doc/changelog.gz)
dv_gzip(${CMAKE_CURRENT_SOURCE_DIR}/man/dorvanto.6 ${DV_GZ_DIR}/man6/dorvanto.6.gz)
dv_gzip(${CMAKE_CURRENT_SOURCE_DIR}/man/pt_BR/dorvanto.6 ${DV_GZ_DIR}/pt_BR/man6/dorvanto.6.gz)
add_custom_target(dorvanto-docs ALL DEPENDS ${DV_GZIPPED})

install(FILES ${DV_GZ_DIR}/doc/changelog.gz DESTINATION ${DV_DOC_DIR})
install(FILES ${DV_GZ_DIR}/man6/dorvanto.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DV_GZ_DIR}/pt_BR/man6/dorvanto.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pt_BR/man6)
