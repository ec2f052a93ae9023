# Joins the page's parts (hosts/web/page/*.js, in the order given) into one script, page.js:
# the parts share one function's scope, as a single file would, and nothing of them reaches
# the window but what they put there themselves.
#
#   cmake -DOUTPUT=page.js "-DPARTS=a.js;b.js" -P join_page.cmake
if(NOT OUTPUT OR NOT PARTS)
    message(FATAL_ERROR "join_page: OUTPUT and PARTS are both needed")
endif()
set(joined [=[// The page around the game: the canvas, the keyboards (the physical one and the one on the
// screen), the speaker, the screen's text for screen readers, the page's buttons and the
// settings taken from the page address. Each game is a fresh instance of the program
// (nalle.js's factory, nalleGame) made from one compiled module, so a new game after the
// program has ended, or after a replay, needs no reload and no network. An instance calls
// into the page through the nallePage bridge on its Module (page_library.js).
// Joined from hosts/web/page/*.js by hosts/web/join_page.cmake.
'use strict';
(function () {
]=])
foreach(part IN LISTS PARTS)
    file(READ ${part} text)
    get_filename_component(name ${part} NAME)
    string(APPEND joined "// ==== ${name}\n${text}\n")
endforeach()
string(APPEND joined "})();\n")
file(WRITE ${OUTPUT}.part "${joined}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
