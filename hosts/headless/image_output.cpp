/*
 * Builds the image in memory: a text header ending in a newline, then the raw pixel values.
 */
#include "image_output.h"

#include <string>

namespace nalle {

std::string pgmImage(const Screen& screen)
{
    std::string image = "P5\n" + std::to_string(kScreenWidth) + " " + std::to_string(kScreenHeight) + "\n3\n";
    image.append(screen.pixels().begin(), screen.pixels().end());
    return image;
}

}  // namespace nalle
