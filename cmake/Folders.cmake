# Makes a library of a top-level folder's sources. Its headers are reached through a link of their
# own, so that whoever does not link the library cannot include them either.
function(add_folder_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    expose_headers(${name} ${name})
endfunction()

function(expose_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# The program itself: the folder's main.cpp, which joins the game to a back end.
function(add_game_program back_end)
    add_executable(periapsis main.cpp)
    target_link_libraries(periapsis PRIVATE screen ${back_end})
    target_compile_definitions(periapsis PRIVATE
        PERIAPSIS_PLATFORM=${PERIAPSIS_PLATFORM}
        PERIAPSIS_STORE_PAGE="${PERIAPSIS_STORE_PAGE}")
endfunction()
