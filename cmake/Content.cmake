# From content sources to what the game loads, with one build rule a file. docs/content.md describes both ends.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
execute_process(COMMAND ${RSVG_CONVERT} --version OUTPUT_VARIABLE RSVG_VERSION)
string(REGEX MATCH "[0-9.]+" RSVG_VERSION "${RSVG_VERSION}")

set(SOUND_RENDERER ${PROJECT_SOURCE_DIR}/tools/sound/render)
file(GLOB_RECURSE SOUND_TOOL_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sound/*)

macro(_content_rule output)
    file(RELATIVE_PATH shown ${PROJECT_BINARY_DIR} ${output})
    add_custom_command(OUTPUT ${output} ${ARGN} COMMENT "Making ${shown}" VERBATIM)
    list(APPEND outputs ${output})
endmacro()

macro(_content_copy source output)
    _content_rule(${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
endmacro()

# Appends to `outputs` what is built from the files of one package: the application's or a bundle's.
function(_content_package from to)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
    list(FILTER files EXCLUDE REGEX "(^|/)[_.]|\\.md$")
    foreach(file ${files})
        set(source ${from}/${file})
        string(REGEX REPLACE "\\.[^./]*$" "" stem ${to}/${file})
        if(file MATCHES "\\.yaml$")
            _content_rule(${to}/${file} COMMAND pack document ${source} ${to}/${file} DEPENDS pack ${source})
        elseif(file MATCHES "\\.svg$")
            string(MD5 id ${stem})
            set(depfile ${PROJECT_BINARY_DIR}/staging/depfiles/${id}.d)
            _content_rule(${stem}.png ${stem}.png.json
                COMMAND pack sprite ${source} ${stem}.png --depfile ${depfile} --renderer-version ${RSVG_VERSION}
                DEPENDS pack ${source} DEPFILE ${depfile})
            list(APPEND outputs ${stem}.png.json)
        elseif(file MATCHES "\\.(sox|abc)$")
            _content_rule(${stem}.ogg
                COMMAND pack sound ${source} ${stem}.ogg --renderer ${SOUND_RENDERER} --inputs ${SOUND_TOOL_FILES}
                DEPENDS pack ${source} ${SOUND_TOOL_FILES})
        else()
            _content_copy(${source} ${to}/${file})
        endif()
    endforeach()
    set(outputs ${outputs} PARENT_SCOPE)
endfunction()

# Adds the rules of <staging>/<name>.pack.
function(_content_bundle from staging name)
    set(outputs)
    _content_package(${from} ${staging}/${name})
    string(REPLACE ${staging}/${name}/ "" files "${outputs}")
    _content_rule(${staging}/${name}.pack
        COMMAND pack bundle ${staging}/${name} ${staging}/${name}.pack ${files} DEPENDS pack ${outputs})
endfunction()

# orbireel_content(<target> <folder> [FONTS <file name>...]): builds the folder's app/, bundles/ and server/ into
# <build>/<target>/app, cdn and server. The fonts are copied from the system.
function(orbireel_content target from)
    cmake_parse_arguments(PARSE_ARGV 2 content "" "" FONTS)
    set(to ${PROJECT_BINARY_DIR}/${target})
    set(staging ${PROJECT_BINARY_DIR}/staging/${target})
    set(outputs)

    _content_package(${from}/app ${to}/app)

    foreach(font ${content_FONTS})
        find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
                  PATH_SUFFIXES opentype/league-spartan opentype/play OTF)
        _content_copy(${FONT_${font}} ${to}/app/fonts/${font})
    endforeach()

    if(IS_SYMLINK ${to}/server)
        file(REMOVE ${to}/server) # the copies must not land on their sources
    endif()
    file(GLOB_RECURSE server_files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/server/*)
    foreach(file ${server_files})
        _content_copy(${from}/${file} ${to}/${file})
    endforeach()

    set(bundles)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${from}/bundles ${from}/bundles/*)
    foreach(name ${names})
        if(IS_DIRECTORY ${from}/bundles/${name})
            _content_bundle(${from}/bundles/${name} ${staging} ${name})
            list(APPEND bundles ${staging}/${name}.pack)
        endif()
    endforeach()
    _content_rule(${to}/cdn/bundles.json COMMAND pack publish ${to}/cdn ${bundles} DEPENDS pack ${bundles})

    # What was built from a source that has since gone would hide a broken reference to it.
    file(GLOB_RECURSE stale ${to}/app/* ${to}/server/*)
    list(REMOVE_ITEM stale ${outputs})
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
