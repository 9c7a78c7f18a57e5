# Gathers what the game reads while it runs: story/, pictures/, sounds/ and font/.
# The typeface comes from the system's packages and takes its licence along.

if(NOT EXISTS ${PERIAPSIS_FONT})
    message(FATAL_ERROR "${PERIAPSIS_FONT} is missing: install fonts-paratype")
endif()

# Copies rather than links, so that nothing done to a build folder can harm the sources.
function(gather_data folder)
    set(kinds ${ARGN})
    set(story_files ${PROJECT_SOURCE_DIR}/story/*.ini)
    set(pictures_files ${PROJECT_SOURCE_DIR}/assets/pictures/*.png)
    set(sounds_files ${PROJECT_SOURCE_DIR}/assets/sounds/*.ogg)
    foreach(kind IN LISTS kinds)
        file(GLOB files CONFIGURE_DEPENDS ${${kind}_files})
        file(REMOVE_RECURSE ${folder}/${kind})
        foreach(file IN LISTS files)
            cmake_path(GET file FILENAME name)
            configure_file(${file} ${folder}/${kind}/${name} COPYONLY)
        endforeach()
    endforeach()
    configure_file(${PERIAPSIS_FONT} ${folder}/font/font.ttf COPYONLY)
    configure_file(${PERIAPSIS_FONT_LICENCE} ${folder}/font/LICENCE.txt COPYONLY)
endfunction()
