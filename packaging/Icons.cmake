# The icon at the usual fixed sizes, drawn from the scalable one at build time
# by our own renderer.
set(DV_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/dorvanto.svg)
set(DV_ICON_SIZES 16 32 48 64 128 256)
set(DV_ICON_PNGS)
foreach(size ${DV_ICON_SIZES})
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/dorvanto.png)
    list(APPEND DV_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${DV_ICON_DIR}/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${DV_ICON_PNGS}
                   COMMAND dorvanto-icon ${DV_ICON_SVG} ${CMAKE_CURRENT_BINARY_DIR}/icons ${DV_ICON_SIZES}
                   DEPENDS dorvanto-icon ${DV_ICON_SVG}
                   COMMENT "Drawing the fixed-size icons")
add_custom_target(dorvanto-icons ALL DEPENDS ${DV_ICON_PNGS})
