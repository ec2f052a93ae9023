# What every host shares that needs nothing beyond the language: UTF-8, code page 437 and
# Unicode, the virtual clock, the square wave. The browser build links it too.
if(NOT TARGET nalle_host_portable)
    add_library(nalle_host_portable STATIC
        ${CMAKE_CURRENT_LIST_DIR}/cp437.cpp
        ${CMAKE_CURRENT_LIST_DIR}/square_wave.cpp
        ${CMAKE_CURRENT_LIST_DIR}/utf8.cpp
        ${CMAKE_CURRENT_LIST_DIR}/virtual_clock.cpp
    )
    target_include_directories(nalle_host_portable PUBLIC ${CMAKE_CURRENT_LIST_DIR})
endif()
