#include "BaseLoader.h"

#include "BaseGrammar.h"

void loadBaseFile(CommandBase& base, const std::string& path, const LineHook& beforeLine) {
    base.clear();
    TextReader reader(path);
    loadBase(base, reader, beforeLine);
}

void loadBase(CommandBase& base, TextReader& reader, const LineHook& beforeLine) {
    base.clear();
    // Description lines belong to the latest stored entry only: lines before
    // the first header, and those of headers past the table's capacity, are
    // dropped instead of landing in a neighbour.
    bool collecting = false;
    do {
        if (beforeLine) beforeLine();
        const std::string line = reader.readLine();
        switch (classifyLine(line)) {
        case BaseLine::Header:
            collecting = base.startEntry();
            if (collecting) base.last().cmd = headerName(line);
            break;
        case BaseLine::Description:
            if (collecting) base.last().tip.append(line).append("\r\n");
            break;
        case BaseLine::Empty:
        case BaseLine::BrokenHeader: break;
        }
    } while (!reader.atEnd());
}
