# The fuzz cases as a library, for the libFuzzer targets and for the corpus replay
# that the normal test run makes.
if(NOT TARGET nalle_fuzz_cases)
    add_library(nalle_fuzz_cases STATIC
        ${CMAKE_CURRENT_LIST_DIR}/draw_commands_case.cpp
        ${CMAKE_CURRENT_LIST_DIR}/game_keys_case.cpp
        ${CMAKE_CURRENT_LIST_DIR}/kept_games_case.cpp
        ${CMAKE_CURRENT_LIST_DIR}/key_script_case.cpp
        ${CMAKE_CURRENT_LIST_DIR}/recording_replay_case.cpp
        ${CMAKE_CURRENT_LIST_DIR}/screen_checks.cpp
        ${CMAKE_CURRENT_LIST_DIR}/screen_operations_case.cpp
        ${CMAKE_CURRENT_LIST_DIR}/summary_checks.cpp
        ${CMAKE_CURRENT_LIST_DIR}/summary_lines_case.cpp
    )
    target_include_directories(nalle_fuzz_cases PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(nalle_fuzz_cases PUBLIC nalle_pictures nalle_headless nalle_history nalle_places nalle_summary nalle_game_session)
endif()
