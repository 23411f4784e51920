# The icon at the usual fixed sizes, drawn from the scalable one at build time.
# Without ImageMagick the scalable icon alone is installed, which every
# current desktop accepts.
find_program(DV_CONVERT convert)
if(NOT DV_CONVERT)
    message(WARNING "convert (package imagemagick) not found: only the scalable icon is installed")
    return()
endif()

set(DV_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/dorvanto.svg)
set(DV_ICON_PNGS)
foreach(size 16 32 48 64 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/dorvanto.png)
    # -strip keeps the file free of time stamps, so builds give the same bytes.
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
                       COMMAND ${DV_CONVERT} -background none ${DV_ICON_SVG} -resize ${size}x${size}
                               -strip -depth 8 PNG32:${png}
                       DEPENDS ${DV_ICON_SVG}
                       COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND DV_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${DV_ICON_DIR}/${size}x${size}/apps)
endforeach()
add_custom_target(dorvanto-icons ALL DEPENDS ${DV_ICON_PNGS})
