// Replays the reference runs and compares them with what they are known to show, or writes
// that anew after a deliberate change:
//   nalle_references check RUN_FOLDER OUT_FOLDER
//   nalle_references write RUN_FOLDER...
//   nalle_references sheets RUN_FOLDER OUT_FOLDER   (the known screens, twelve to a sheet)
#include <cstdio>
#include <exception>
#include <string>

#include "reference_files.h"

int main(int argc, char** argv)
{
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "check" && argc == 4) {
            nalle::ReferenceFolder folder{argv[2]};
            return folder.check(folder.play(), argv[3]) ? 0 : 1;
        }
        if (command == "write" && argc > 2) {
            for (int i = 2; i < argc; ++i) {
                nalle::ReferenceFolder folder{argv[i]};
                folder.write(folder.play());
            }
            return 0;
        }
        if (command == "sheets" && argc == 4) {
            nalle::ReferenceFolder{argv[2]}.writeSheets(argv[3]);
            return 0;
        }
        std::fprintf(stderr, "usage: nalle_references check RUN_FOLDER OUT_FOLDER | write RUN_FOLDER... | sheets RUN_FOLDER OUT_FOLDER\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nalle_references: %s\n", error.what());
    }
    return 2;
}
