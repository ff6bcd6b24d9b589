# Installs the build into a fresh temporary prefix and checks that every desktop file lands in place.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/brightwave share/applications/brightwave.desktop
        share/icons/hicolor/scalable/apps/brightwave.svg share/mime/packages/brightwave.xml)
    if(NOT EXISTS ${prefix}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
# The installed executable finds its windows module where the install put it.
file(GLOB_RECURSE module ${prefix}/*/brightwave/libbrightwave_windows.so)
if(NOT module)
    message(FATAL_ERROR "not installed: the windows module")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen BRIGHTWAVE_QUIT_WHEN_SHOWN=1
    XDG_DATA_HOME=${prefix}/data-home XDG_CONFIG_HOME=${prefix}/config-home ${prefix}/bin/brightwave
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed brightwave did not show its window: ${rc} ${err}")
endif()
file(READ ${prefix}/share/applications/brightwave.desktop desktop)
if(NOT desktop MATCHES "Exec=brightwave %f" OR NOT desktop MATCHES "MimeType=application/x-brightwave-project;")
    message(FATAL_ERROR "desktop entry does not open .led projects")
endif()
file(READ ${prefix}/share/mime/packages/brightwave.xml mime)
if(NOT mime MATCHES "<glob pattern=\"\\*\\.led\"/>")
    message(FATAL_ERROR "MIME type does not claim *.led")
endif()
file(REMOVE_RECURSE ${prefix})
