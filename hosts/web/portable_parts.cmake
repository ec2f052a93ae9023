# The browser host's parts that are plain C++ (key mapping, frame image, screen phrases,
# settings, the letters the answers hold, the results' tally): built into the page and,
# natively, into their tests.
set(NALLE_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(nalle_web_parts STATIC
    ${NALLE_WEB_DIR}/answer_letters.cpp
    ${NALLE_WEB_DIR}/browser_keys.cpp
    ${NALLE_WEB_DIR}/browser_shortcuts.cpp
    ${NALLE_WEB_DIR}/clock_setting.cpp
    ${NALLE_WEB_DIR}/frame_image.cpp
    ${NALLE_WEB_DIR}/results_tally.cpp
    ${NALLE_WEB_DIR}/screen_phrases.cpp
    ${NALLE_WEB_DIR}/web_options.cpp
)
target_include_directories(nalle_web_parts PUBLIC ${NALLE_WEB_DIR})
target_link_libraries(nalle_web_parts PUBLIC nalle_game nalle_platform nalle_text nalle_scaling nalle_places nalle_summary)
