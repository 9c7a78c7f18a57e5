# Gathers what the game reads while it runs: story/, pictures/, sounds/ and font/.

if(NOT EXISTS ${PERIAPSIS_FONT})
    message(FATAL_ERROR "${PERIAPSIS_FONT} is missing: install fonts-paratype")
endif()

# Copies rather than links, so that nothing done to a build folder can harm the sources.
function(copy_files folder)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        configure_file(${file} ${folder}/${name} COPYONLY)
    endforeach()
endfunction()

# Makes `folder` hold one kind of data, and nothing that the sources no longer have.
function(gather folder pattern)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
    file(REMOVE_RECURSE ${folder})
    copy_files(${folder} ${files})
endfunction()

# The typeface comes from the system's packages, and takes its licence along.
function(gather_assets folder)
    gather(${folder}/pictures assets/pictures/*.png)
    gather(${folder}/sounds assets/sounds/*.ogg)
    configure_file(${PERIAPSIS_FONT} ${folder}/font/font.ttf COPYONLY)
    configure_file(${PERIAPSIS_FONT_LICENCE} ${folder}/font/LICENCE.txt COPYONLY)
endfunction()
