#pragma once
// Every command a config runs and where it runs it: in the config itself, in
// the text of a bind (when the key is pressed), or in the value of a variable
// that some vstr runs. Each is read with the engine's rules and each argument
// keeps its place in the config.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "CommandForms.h"
#include "ConfigReader.h"
#include "SourcedText.h"

enum class Context { Config, Bind, Script };

struct Statement {
    const ConfigCommand* command;
    const SourcedText* source;  // nullptr: read from the config itself
    Context context;
    int list;  // the commands of one text share a list
    std::string upperName;
    EngineCommand engine;
    bool accepted;  // an argument count the engine's command takes

    std::size_t argCount() const { return command->args.size(); }
    // "" past the last argument, as Cmd_Argv gives it.
    std::string_view arg(std::size_t i) const { return i < argCount() ? command->args[i].text : std::string_view(); }
    // Where argument i stands in the config.
    std::size_t placeOf(std::size_t i) const;
};

// A set command the engine runs: right name and argument count.
bool isAcceptedSet(const Statement& statement);

class ConfigStatements {
public:
    explicit ConfigStatements(std::string_view config);

    const std::vector<Statement>& all() const { return statements_; }
    // The command buffer's notes, placed in the config.
    const std::vector<SplitNote>& notes() const { return notes_; }
    // The list of the commands in the value a set statement gives, or a
    // negative number when no vstr runs that variable (or it nests too deep).
    int scriptOf(std::size_t statement) const { return scripts_[statement]; }
    // The statements of a list stand together, from this index on.
    std::size_t listBegin(int list) const { return listBegins_[list]; }
    int listCount() const { return lists_; }

private:
    void readList(std::string_view text, const SourcedText* source, Context context, int depth);
    int readNested(std::size_t statement, Context context);  // the list read
    bool expandScripts();

    std::deque<ConfigText> reads_;
    std::deque<SourcedText> texts_;
    std::vector<Statement> statements_;
    std::vector<int> depths_;
    std::vector<int> scripts_;
    std::vector<SplitNote> notes_;
    std::vector<std::size_t> listBegins_;
    int lists_ = 0;
};
