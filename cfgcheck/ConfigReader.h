#pragma once
// A config read the way Quake 3 1.32 runs it (qcommon/cmd.c): the command
// buffer cuts the text into commands (Cbuf_Execute), the tokenizer cuts each
// command into arguments (Cmd_TokenizeString).
//
// Command buffer: a command ends at CR, at LF, or at a ";" after an even
// number of double quotes counted from the command's start; a NUL byte ends
// the text. A command of 1023 bytes or more is cut after 1023 bytes, the
// byte there is dropped and the rest runs as a command of its own.
// Tokenizer: bytes up to the blank, and (the engine's char being signed) every
// byte from 0x80 up, separate arguments; "//" ends the command; "/*" skips to
// "*/" (or to the end); a quoted argument runs to the next double quote or, with
// none, to the end of the command.
//
// Where the ports differ: ioquake3 and Quake3e keep a "//" comment whole up to
// the line end and a "/* */" comment over ";" and line ends, so no ";" in a
// comment splits a command; Quake3e drops the rest of an overlong command
// instead of running it, and reads "x://" as part of an argument.
#include <cstddef>
#include <string_view>
#include <vector>

struct ConfigArg {
    std::string_view text;  // as the engine passes it: quotes taken off
    std::size_t offset;     // of the first byte of text in the read text
    bool quoted;
};

struct ConfigCommand {
    std::vector<ConfigArg> args;  // never empty: args[0] names the command
    int line = 0;                 // of args[0], from 1
    int column = 0;               // of args[0], from 1, in bytes
};

// What the command buffer does to a text that its writer may not expect.
struct SplitNote {
    enum class Kind {
        SemicolonInComment,  // a ";" after "//" or "/*" still ends the command
        LongCommandCut,      // the byte the 1023-byte cut drops
    };
    Kind kind;
    std::size_t offset;
};

struct ConfigText {
    std::vector<ConfigCommand> commands;  // commands without arguments left out
    std::vector<SplitNote> notes;
};

// The args keep pointing into text.
ConfigText readConfig(std::string_view text);

// The engine's test for a byte between arguments.
bool isEngineBlank(char c);
