#pragma once
// Text the engine puts together from a config's arguments (a bind's command,
// a variable's value: the arguments joined by blanks), with the way back from
// each of its bytes to the place in the config it came from.
#include <cstddef>
#include <string>
#include <vector>

#include "ConfigReader.h"

class SourcedText {
public:
    // args[first..] joined by one blank, as Cmd_ArgsFrom and Cvar_Set_f do;
    // the args were read from within, when given.
    static SourcedText joined(const std::vector<ConfigArg>& args, std::size_t first, const SourcedText* within);

    const std::string& text() const { return text_; }
    // Place in the config of text()[offset]; a joining blank maps to the end
    // of the argument before it.
    std::size_t origin(std::size_t offset) const;

private:
    struct Piece {
        std::size_t start;   // in text_
        std::size_t origin;  // in the config
    };
    std::string text_;
    std::vector<Piece> pieces_;
};
