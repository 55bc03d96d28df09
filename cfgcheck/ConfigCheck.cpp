/*
 * Runs the whole check of one config text. It cuts the text at its first NUL, parses it once, and
 * derives the shared sets the other parts read: base names, user variables, names run, and
 * assignments. It then hands all of these, with one FindingSink, to the size, split, statement,
 * sequence and vstr checks in that fixed order, and collects their findings.
 */
#include "ConfigCheck.h"

#include "CheckTexts.h"
#include "ConfigSequence.h"
#include "Cp1251.h"
#include "StatementChecks.h"
#include "VstrChains.h"

namespace {

// Cbuf_InsertText refuses a file that does not fit the 16384-byte command
// buffer together with its closing line break (ioquake3 and Quake3e hold 128 KB).
constexpr std::size_t kCommandBuffer = 16384;

// Collects every name the config runs as a command, plus each vstr target, upper-cased.
NameSet namesRun(const ConfigStatements& statements) {
    NameSet run;
    for (const Statement& s : statements.all()) {
        run.insert(s.upperName);
        if (s.engine == EngineCommand::Vstr) run.insert(cp1251::upper(s.arg(1)));
    }
    return run;
}

void reportSplits(const ConfigStatements& statements, FindingSink& sink) {
    for (const SplitNote& note : statements.notes()) {
        if (note.kind == SplitNote::Kind::SemicolonInComment)
            sink.add(FindingKind::CommentSplit, note.offset, 1, text::kSemicolonInComment);
        else
            sink.add(FindingKind::LongCommand, note.offset, 1, text::kLongCommand);
    }
}

void reportSize(std::string_view text, FindingSink& sink) {
    // The extra byte is the closing line break. A text of 16383 bytes fits, but one of 16384 bytes
    // is reported.
    if (text.size() + 1 <= kCommandBuffer) return;
    sink.add(FindingKind::TooLarge, 0, 0, text::kConfigTakes + std::to_string(text.size()) + text::kTooLarge);
}

}  // namespace

ConfigReport checkConfig(const CommandBase& base, std::string_view text) {
    // Anything after a NUL is ignored, the same cut that readConfig makes.
    text = text.substr(0, text.find('\0'));
    const NameIndex names(base);
    const ConfigStatements statements(text);
    // This must come before assignmentsOf, which needs the user variables to recognise bare
    // variables.
    const NameSet userVariables = userVariablesOf(statements, names);
    const NameSet usedNames = namesRun(statements);
    const Assignments assignments = assignmentsOf(statements, names, userVariables);
    FindingSink sink(text);
    sink.reserve(statements.all().size());  // rarely more than one each
    const CheckScope scope{names, statements, userVariables, usedNames, assignments, sink};

    // Findings are added in this order; the sink then gives them back through take.
    reportSize(text, sink);
    reportSplits(statements, sink);
    checkStatements(scope);
    ConfigReport report;
    report.changed = checkSequence(scope);
    checkVstrChains(scope);
    report.findings = sink.take();
    return report;
}
