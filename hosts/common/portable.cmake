# What every host shares, the browser build too: the key script and recording format,
# recording while playing and replaying in real time. Plain C++, no files, no libraries.
set(NALLE_COMMON_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(nalle_recording STATIC
    ${NALLE_COMMON_DIR}/key_script.cpp
    ${NALLE_COMMON_DIR}/recording_host.cpp
    ${NALLE_COMMON_DIR}/recording_writer.cpp
    ${NALLE_COMMON_DIR}/replay_schedule.cpp
)
target_include_directories(nalle_recording PUBLIC ${NALLE_COMMON_DIR})
target_link_libraries(nalle_recording PUBLIC nalle_platform)

# The screen read back as text and the sharp scaler, for the runner, the window and the page.
add_library(nalle_host_portable STATIC
    ${NALLE_COMMON_DIR}/sharp_scaler.cpp
    ${NALLE_COMMON_DIR}/text_readback.cpp
)
target_include_directories(nalle_host_portable PUBLIC ${NALLE_COMMON_DIR})
target_link_libraries(nalle_host_portable PUBLIC nalle_platform)
