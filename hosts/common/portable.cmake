# What every host shares, the browser build too; plain C++, no files, no libraries:
# UTF-8, code page 437 and Unicode, the virtual clock and the square wave, the screen read
# back as text and the sharp scaler; the key script and recording format, recording while
# playing and replaying in real time.
if(NOT TARGET nalle_host_portable)
    set(NALLE_COMMON_DIR ${CMAKE_CURRENT_LIST_DIR})
    add_library(nalle_host_portable STATIC
        ${NALLE_COMMON_DIR}/cp437.cpp
        ${NALLE_COMMON_DIR}/sharp_scaler.cpp
        ${NALLE_COMMON_DIR}/square_wave.cpp
        ${NALLE_COMMON_DIR}/text_readback.cpp
        ${NALLE_COMMON_DIR}/utf8.cpp
        ${NALLE_COMMON_DIR}/virtual_clock.cpp
    )
    target_include_directories(nalle_host_portable PUBLIC ${NALLE_COMMON_DIR})
    # The read-back and the scaler read the platform's screen and font.
    target_link_libraries(nalle_host_portable PUBLIC nalle_platform)

    add_library(nalle_recording STATIC
        ${NALLE_COMMON_DIR}/key_script.cpp
        ${NALLE_COMMON_DIR}/recording_host.cpp
        ${NALLE_COMMON_DIR}/recording_writer.cpp
        ${NALLE_COMMON_DIR}/replay_schedule.cpp
    )
    target_include_directories(nalle_recording PUBLIC ${NALLE_COMMON_DIR})
    target_link_libraries(nalle_recording PUBLIC nalle_platform nalle_host_portable)
endif()
