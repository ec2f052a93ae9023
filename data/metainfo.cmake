# Writes the AppStream metainfo from its template. Run at configure time (data/CMakeLists.txt)
# and by the package tests with `cmake -P`:
#   cmake -DTEMPLATE=IN -DOUTPUT=OUT -DPROJECT_VERSION=V -DNALLE_RELEASE_DATE=D
#         [-DNALLE_HOMEPAGE_URL=URL] [-DNALLE_SCREENSHOT_URL=URL] -P metainfo.cmake
# The home page and the screenshot are named only when the publisher gives their addresses:
# no address is made up for them.
foreach(setting IN ITEMS NALLE_HOMEPAGE_URL NALLE_SCREENSHOT_URL)
    if(${setting} AND NOT ${setting} MATCHES "^https?://[^/ ]+[^ ]*$")
        message(FATAL_ERROR "${setting} is not an http or https address: '${${setting}}'")
    endif()
endforeach()

function(xml_text out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(NALLE_METAINFO_HOMEPAGE "")
if(NALLE_HOMEPAGE_URL)
    xml_text(url "${NALLE_HOMEPAGE_URL}")
    set(NALLE_METAINFO_HOMEPAGE "  <url type=\"homepage\">${url}</url>\n")
endif()
set(NALLE_METAINFO_SCREENSHOTS "")
if(NALLE_SCREENSHOT_URL)
    xml_text(url "${NALLE_SCREENSHOT_URL}")
    string(CONCAT NALLE_METAINFO_SCREENSHOTS
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>Kierros kesken: kysytty KABUL, valtion nimestä on löytynyt neljä kirjainta</caption>\n"
        "      <caption xml:lang=\"en\">A round in play: KABUL asked, four letters of AFGANISTAN found</caption>\n"
        "      <image type=\"source\" width=\"640\" height=\"480\">${url}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>\n")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
