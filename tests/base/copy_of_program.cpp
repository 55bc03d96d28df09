// One copy of the program doing its file work, for the tests of two copies
// at once (TwoCopiesTest). Exit status 0 when every step succeeded; a file
// error's message goes to standard error.
//   copy_of_program append <base> <first> <count>   appends commands n<first>...
//   copy_of_program save <folder> <count>            saves the same settings as new files 0.tnw...
//   copy_of_program first-start <shipped> <user> <origin>
#include <cstdio>
#include <string>
#include <string_view>

#include "BaseAppender.h"
#include "FileError.h"
#include "FileSave.h"
#include "UserBase.h"

namespace {

const std::string_view kSettings = "Courier New\r\n10\r\n";

std::filesystem::path pathOf(const char* utf8) { return std::u8string(utf8, utf8 + std::string_view(utf8).size()); }

void run(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "append" && argc == 5) {
        const int first = std::stoi(argv[3]), count = std::stoi(argv[4]);
        for (int i = first; i < first + count; ++i) appendCommand(pathOf(argv[2]), "n" + std::to_string(i), {"copy"});
    } else if (mode == "save" && argc == 4) {
        for (int i = 0; i < std::stoi(argv[3]); ++i)
            saveWholeFile(pathOf(argv[2]) / (std::to_string(i) + ".tnw"), kSettings, FollowLinks::ToExistingFile);
    } else if (mode == "first-start" && argc == 5) {
        prepareUserBase(pathOf(argv[2]), pathOf(argv[3]), pathOf(argv[4]));
    } else {
        throw FileError("usage: copy_of_program append|save|first-start ...");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(argc, argv);
        return 0;
    } catch (const FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
