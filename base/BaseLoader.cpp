/*
 * Turns base-file text into the command table entry by entry, letting a hook run before each line.
 */
#include "BaseLoader.h"

#include "BaseGrammar.h"
#include "FileRead.h"

void loadBaseFile(CommandBase& base, const std::filesystem::path& path, const LineHook& beforeLine) {
    base.clear();
    TextReader reader(readRegularFile(path, kBaseFileLimit));
    loadBase(base, reader, beforeLine);
}

void loadBase(CommandBase& base, TextReader& reader, const LineHook& beforeLine) {
    base.clear();
    // Lines before the first header belong to no entry and are dropped.
    bool collecting = false;
    // A do-while, so an empty file still costs one readLine and one hook call.
    do {
        if (beforeLine) beforeLine();
        const std::string line = reader.readLine();
        switch (classifyLine(line)) {
        case BaseLine::Header:
            base.startEntry();
            base.last().cmd = headerName(line);
            collecting = true;
            break;
        case BaseLine::Description:
            // Each line joins the last entry's tip ended by CR LF; lines before any header are
            // skipped.
            if (collecting) base.last().tip.append(line).append("\r\n");
            break;
        case BaseLine::Empty:
        case BaseLine::BrokenHeader: break;
        }
    } while (!reader.atEnd());
}

// Copies the bytes into a reader and loads with no hook.
CommandBase baseFromBytes(std::string_view bytes) {
    CommandBase base;
    TextReader reader{std::string(bytes)};
    loadBase(base, reader);
    return base;
}
