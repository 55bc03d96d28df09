/*
 * Collects every statement a config runs into one vector, with depths_ and scripts_ as parallel
 * vectors indexed the same way. The constructor reads the config as list 0. readList reads bind
 * texts right after their own list is complete. expandScripts then adds, pass after pass, the
 * values of set statements that some vstr runs. reads_ and texts_ are deques, so the ConfigText
 * and SourcedText that Statement pointers refer to stay put as more are added.
 */
#include "Statements.h"

#include <unordered_set>

#include "Cp1251.h"

namespace {

// Binds and scripts nest only a few levels in real configs; the cap keeps a
// made-up text from costing time to the square of its length.
constexpr int kMaxDepth = 8;
// kNoScript marks a statement not yet expanded. kTooDeep stays on a set statement cut off by
// kMaxDepth, so later passes skip it and expandScripts can end.
constexpr int kNoScript = -1;
constexpr int kTooDeep = -2;

}  // namespace

std::size_t Statement::placeOf(std::size_t i) const {
    const std::size_t offset = command->args[i].offset;
    // Nested texts are joined argument texts, so their offsets go through origin back to the
    // config; statements of the config itself already hold config offsets.
    return source ? source->origin(offset) : offset;
}

bool isAcceptedSet(const Statement& statement) { return isSetCommand(statement.engine) && statement.accepted; }

ConfigStatements::ConfigStatements(std::string_view config) {
    readList(config, nullptr, Context::Config, 0);
    // Each pass may read values that hold new vstr or set statements, which feed the next pass;
    // the loop stops when a pass expands nothing.
    while (expandScripts()) {}
}

void ConfigStatements::readList(std::string_view text, const SourcedText* source, Context context, int depth) {
    const ConfigText& read = reads_.emplace_back(readConfig(text));
    const int list = lists_++;
    listBegins_.push_back(statements_.size());
    for (const SplitNote& note : read.notes)
        notes_.push_back({note.kind, source ? source->origin(note.offset) : note.offset});
    const std::size_t first = statements_.size();
    for (const ConfigCommand& command : read.commands) {
        std::string upperName = cp1251::upper(command.args[0].text);
        const EngineCommand engine = engineCommand(upperName);
        const bool accepted = accepts(engine, command.args.size());
        statements_.push_back({&command, source, context, list, std::move(upperName), engine, accepted});
        depths_.push_back(depth);
        scripts_.push_back(kNoScript);
    }
    const std::size_t last = statements_.size();
    // Bound texts are read only now, after the whole list is pushed, so their statements follow
    // the list instead of splitting it. statements_ is indexed here, not referenced, because
    // readNested grows it.
    for (std::size_t i = first; i < last; ++i)
        if (statements_[i].engine == EngineCommand::Bind && statements_[i].argCount() >= 3)
            readNested(i, Context::Bind);
}

int ConfigStatements::readNested(std::size_t statement, Context context) {
    if (depths_[statement] >= kMaxDepth) return kTooDeep;
    const Statement& parent = statements_[statement];
    // Arguments from index 2 on form the nested text. parent.source carries the mapping, so texts
    // nested twice still place back in the config.
    const SourcedText& text = texts_.emplace_back(SourcedText::joined(parent.command->args, 2, parent.source));
    // readList numbers the new list with lists_ before raising it.
    const int list = lists_;
    readList(text.text(), &text, context, depths_[statement] + 1);
    return list;
}

bool ConfigStatements::expandScripts() {
    // Holds the upper-cased names run by a one-argument vstr anywhere so far, including in lists
    // read in earlier passes. Example: with set a "vstr b", set b x and vstr a, pass one expands
    // a, whose value adds B, and pass two expands b.
    std::unordered_set<std::string> runByVstr;
    for (const Statement& s : statements_)
        if (s.engine == EngineCommand::Vstr && s.argCount() == 2) runByVstr.insert(cp1251::upper(s.arg(1)));
    bool grew = false;
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        if (scripts_[i] != kNoScript || !isAcceptedSet(statements_[i])) continue;
        if (!runByVstr.contains(cp1251::upper(statements_[i].arg(1)))) continue;
        scripts_[i] = readNested(i, Context::Script);
        grew = true;
    }
    return grew;
}
