# The Windows program: a windowed executable with its icons, and beside it in bin/ what it needs to run
# (the Qt libraries and plugins, the MinGW runtime, zlib, the spreadsheet writer and the fonts), so that the
# build folder runs as it is and the installer takes the same files.
set_target_properties(brightwave PROPERTIES WIN32_EXECUTABLE ON)

set(BRIGHTWAVE_ICO ${CMAKE_BINARY_DIR}/icons/brightwave.ico)
set(BRIGHTWAVE_PROJECT_ICO ${CMAKE_BINARY_DIR}/icons/brightwave-project.ico)
add_custom_command(OUTPUT ${BRIGHTWAVE_ICO} ${BRIGHTWAVE_PROJECT_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${SVG2PNG} ${CMAKE_SOURCE_DIR}/resources/icons/brightwave.svg ${BRIGHTWAVE_ICO} 256
    COMMAND ${SVG2PNG} ${CMAKE_SOURCE_DIR}/resources/icons/open.svg ${BRIGHTWAVE_PROJECT_ICO} 256
    DEPENDS ${SVG2PNG} ${CMAKE_SOURCE_DIR}/resources/icons/brightwave.svg ${CMAKE_SOURCE_DIR}/resources/icons/open.svg
    VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/brightwave.rc.in ${CMAKE_BINARY_DIR}/brightwave.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/brightwave.rc PROPERTIES
    OBJECT_DEPENDS "${BRIGHTWAVE_ICO};${BRIGHTWAVE_PROJECT_ICO};${CMAKE_SOURCE_DIR}/resources/windows/brightwave.manifest")
target_sources(brightwave PRIVATE ${CMAKE_BINARY_DIR}/brightwave.rc)

# Where the run-time files come from: Qt's prefix, the libraries built for Windows, the compiler's own.
get_filename_component(BRIGHTWAVE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(runtime_files)
foreach(module Core Gui Widgets SerialPort Svg Network Test)
    list(APPEND runtime_files ${BRIGHTWAVE_QT_PREFIX}/bin/Qt6${module}.dll)
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        find_file(found_${dll} ${dll} PATHS ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES bin lib NO_DEFAULT_PATH)
        set(found ${found_${dll}})
    endif()
    if(NOT EXISTS "${found}")
        message(FATAL_ERROR "The Windows run-time file ${dll} was not found")
    endif()
    list(APPEND runtime_files ${found})
endforeach()
find_file(BRIGHTWAVE_XLSXWRITER_DLL libxlsxwriter.dll PATHS ${WINDOWS_DEPS_PREFIX} PATH_SUFFIXES bin lib
    NO_DEFAULT_PATH REQUIRED)
list(APPEND runtime_files ${BRIGHTWAVE_XLSXWRITER_DLL})
set(BRIGHTWAVE_WINDOWS_RUNTIME_FILES ${runtime_files} CACHE INTERNAL "")

set(plugin_files)
foreach(plugin platforms/qwindows.dll platforms/qoffscreen.dll platforms/qminimal.dll
        styles/qwindowsvistastyle.dll imageformats/qsvg.dll imageformats/qico.dll imageformats/qgif.dll
        imageformats/qjpeg.dll)
    if(EXISTS ${BRIGHTWAVE_QT_PREFIX}/plugins/${plugin})
        list(APPEND plugin_files ${plugin})
    endif()
endforeach()
set(BRIGHTWAVE_WINDOWS_PLUGINS ${plugin_files} CACHE INTERNAL "")

# The interface and sign fonts go with the program, which loads them from its fonts folder.
set(font_files)
foreach(font truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
        truetype/roboto/unhinted/RobotoCondensed-Regular.ttf truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
        truetype/dejavu/DejaVuSans.ttf truetype/dejavu/DejaVuSans-Bold.ttf)
    if(NOT EXISTS /usr/share/fonts/${font})
        message(FATAL_ERROR "The font ${font} is missing (scripts/install-deps.sh installs it)")
    endif()
    list(APPEND font_files /usr/share/fonts/${font})
endforeach()
set(BRIGHTWAVE_WINDOWS_FONTS ${font_files} CACHE INTERNAL "")

set(stamp ${CMAKE_BINARY_DIR}/windows-runtime.stamp)
set(copy_plugins)
foreach(plugin ${plugin_files})
    get_filename_component(kind ${plugin} DIRECTORY)
    list(APPEND copy_plugins COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/${kind}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BRIGHTWAVE_QT_PREFIX}/plugins/${plugin}
        ${CMAKE_BINARY_DIR}/bin/${kind}/)
endforeach()
add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_files} ${CMAKE_BINARY_DIR}/bin/
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font_files} ${CMAKE_BINARY_DIR}/bin/fonts/
    ${copy_plugins}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${runtime_files} ${font_files} VERBATIM)
add_custom_target(windows_runtime ALL DEPENDS ${stamp})
add_dependencies(brightwave windows_runtime)
