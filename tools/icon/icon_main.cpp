#include <cstdio>
#include <exception>
#include <string>

#include "bear_icon.h"
#include "exit_codes.h"
#include "files/output_file.h"
#include "png/screen_png.h"

// Writes the program's icons, FOLDER/nalle-SIZE.png for every size it ships. The output
// depends on nothing but the drawing code, so the committed icons can be checked against it.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: nalle_icon FOLDER\n");
        return nalle::kExitBadInput;
    }
    const std::string folder = argv[1];
    try {
        for (int size : nalle::kIconSizes) {
            const nalle::IconImage icon = nalle::bearIcon(size);
            nalle::OutputFile file(folder + "/nalle-" + std::to_string(size) + ".png");
            file.commit(nalle::picturePng(size, size, nalle::PngChannels::Rgba, icon.rgba));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nalle_icon: %s\n", error.what());
        return nalle::kExitFailure;
    }
    return nalle::kExitDone;
}
