# How a folder of src/ becomes a library and a QML module.

# What every target of the game is compiled with. One set of flags lets them share one precompiled header.
add_library(game_settings INTERFACE)
target_link_libraries(game_settings INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Sql Qt6::Svg)
target_include_directories(game_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(game_settings INTERFACE QT_NO_KEYWORDS)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE game_settings)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <vector>
    <QColor> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QPointer> <QQmlEngine> <QQuickItem> <QVariant>)

function(felmarsh_use_game_settings target)
    target_link_libraries(${target} PUBLIC game_settings)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# felmarsh_folder(Shop USES progression): the library `shop` and the QML module `Felmarsh.Shop`, from the files in
# src/shop/. USES names the last folder before it; those before that come with it.
function(felmarsh_folder module)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" USES)
    string(TOLOWER ${module} target)
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${target})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/*.qml)
    list(REMOVE_ITEM sources ${root}/main.cpp)

    # A module is one flat name space, whatever feature a view lies in.
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME name)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # AUTOMOC does not notice a new header by itself. Without its stamp it looks again.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    felmarsh_use_game_settings(${target})
    target_link_libraries(${target} PUBLIC ${ARG_USES})

    if(NOT FELMARSH_COMPILE_QML)
        set(no_cache NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI Felmarsh.${module} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${views}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Felmarsh/${module} NO_PLUGIN NO_LINT ${no_cache})

    # The generated type registration includes each header by its bare name, and nothing calls it but the QML
    # engine, so the linker must be told to keep it.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE features)
    list(REMOVE_DUPLICATES features)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        APPEND PROPERTY INCLUDE_DIRECTORIES ${features})
    string(LENGTH qml_register_types_Felmarsh_${module} length)
    target_link_options(${target} INTERFACE LINKER:-u,_Z${length}qml_register_types_Felmarsh_${module}v)
endfunction()

# The library `assets`: src/<…>/<feature>/art/<name> as :/art/<feature>/<name>, the sounds and music, and
# the default settings.
function(felmarsh_assets)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.svg ${CMAKE_CURRENT_SOURCE_DIR}/*.ogg)
    foreach(file IN LISTS files)
        if(file MATCHES "/([^/]+)/art/(.+)$")
            string(APPEND entries "<file alias=\"art/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}\">${file}</file>\n")
        elseif(file MATCHES "/(audio/[^/]+/[^/]+)$")
            string(APPEND entries "<file alias=\"${CMAKE_MATCH_1}\">${file}</file>\n")
        endif()
    endforeach()
    set(settings ${CMAKE_CURRENT_SOURCE_DIR}/platform/storage/felmarsh.conf)
    string(APPEND entries "<file alias=\"felmarsh.conf\">${settings}</file>\n")
    set(list ${CMAKE_CURRENT_BINARY_DIR}/assets.qrc)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"/\">\n${entries}</qresource></RCC>\n")
    qt_add_big_resources(objects ${list} OPTIONS --compress-algo zlib)
    add_library(assets STATIC ${objects})
    set_target_properties(assets PROPERTIES LINKER_LANGUAGE CXX)
    target_link_options(assets INTERFACE LINKER:-u,_Z21qInitResources_assetsv)
endfunction()
