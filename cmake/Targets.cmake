# orbireel_sources(<target> <folder>...): adds every .cpp file below the folders.
function(orbireel_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# orbireel_layer(<name> [SEES <folder>...]): a library of src/<name> whose include path holds only its own folder and
# those it SEES, so that it cannot come to depend on the game.
function(orbireel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" SEES)
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${name} ${layer_SEES})
        file(RELATIVE_PATH source ${view} ${PROJECT_SOURCE_DIR}/src/${folder})
        file(CREATE_LINK ${source} ${view}/${folder} SYMBOLIC)
    endforeach()

    add_library(${name} STATIC)
    orbireel_sources(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(${name} PRIVATE ${view})
endfunction()

# orbireel_precompile(<target> [<header>...]): precompiles the libraries that nearly every file uses, and any others named.
function(orbireel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <charconv> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
endfunction()

set(ENGINE_HEADERS <boost/describe.hpp> <boost/mp11.hpp> <boost/smart_ptr/intrusive_ptr.hpp> <glm/glm.hpp>)
