# Fills share/tallowby in the build tree with the packages, the fonts, the music and the default settings:
# the target `content`.
set(resources "${PROJECT_BINARY_DIR}/share/tallowby")

set(TALLOWBY_BAKED "" CACHE PATH "Another build tree whose baked content this one uses instead of baking")
if(TALLOWBY_BAKED)
    file(CREATE_LINK "${TALLOWBY_BAKED}/share" "${PROJECT_BINARY_DIR}/share" SYMBOLIC)
    add_custom_target(content)
    return()
endif()

foreach(font Lato-Bold.ttf EBGaramond12-Regular.otf)
    find_file(path_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES truetype/lato opentype/ebgaramond REQUIRED)
    configure_file("${path_${font}}" "${resources}/fonts/${font}" COPYONLY)
endforeach()
configure_file(content/music/bgSound.ogg "${resources}/bgSound.ogg" COPYONLY)
configure_file(content/settings.json "${resources}/settings.json" COPYONLY)

# Each build tree signs its fetched rooms with a key pair of its own. Only the public half is among the resources.
set(private_key "${PROJECT_BINARY_DIR}/keys/private.key")
add_custom_command(OUTPUT "${private_key}" "${resources}/public.key"
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${private_key}"
    COMMAND tallowby-pack keys "${private_key}" "${resources}/public.key"
    COMMENT "Making a key pair" VERBATIM)
add_custom_target(keys DEPENDS "${private_key}" "${resources}/public.key")

# Adds the target bake-<name> for a folder that holds a room.json. Only the signed package is among the resources.
function(tallowby_fetched_room name baked description)
    string(REGEX MATCH "[0-9]+$" number "${name}")
    set(package "${resources}/games/vellumcrest/level${number}.pack")
    add_custom_command(OUTPUT "${package}"
        COMMAND tallowby-pack room ${number} "${baked}" "${description}" --key "${private_key}" -o "${package}"
        DEPENDS tallowby-pack "${baked}" "${description}" "${private_key}"
        COMMENT "Signing ${name}" VERBATIM)
    add_custom_target(bake-${name} DEPENDS "${package}")
    add_dependencies(bake-${name} keys)
endfunction()

file(GLOB kit CONFIGURE_DEPENDS content/kit/*.svg)
file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true content/*)
list(FILTER folders EXCLUDE REGEX "/(kit|music)$")
set(packages)
foreach(folder ${folders})
    get_filename_component(name "${folder}" NAME)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS "${folder}/*.svg")
    if(NOT drawings)
        continue()
    endif()
    file(GLOB description CONFIGURE_DEPENDS "${folder}/room.json")
    if(description)
        set(baked "${PROJECT_BINARY_DIR}/unsigned/${name}.pack")
        tallowby_fetched_room(${name} "${baked}" "${description}")
    else()
        set(baked "${resources}/${name}.pack")
        add_custom_target(bake-${name} DEPENDS "${baked}")
    endif()
    # The baker uses every core itself, so bakes run one at a time, on the console.
    add_custom_command(OUTPUT "${baked}"
        COMMAND tallowby-bake "${folder}" "${baked}"
        DEPENDS tallowby-bake ${drawings} ${kit}
        COMMENT "Baking ${name}" USES_TERMINAL VERBATIM)
    list(APPEND packages bake-${name})
endforeach()
add_custom_target(content ALL)
if(packages)
    add_dependencies(content ${packages})
endif()

# The rendered music is committed, so only someone who changes its score needs the tools for this.
add_custom_target(music COMMAND "${PROJECT_SOURCE_DIR}/scripts/render-music" USES_TERMINAL)
