/*
 * Checks each statement on its own: its argument count, and its name against the base and the
 * config's own variables. It also checks the key of a bind or unbind and, for an assignment,
 * whether the variable is blocked, latched without a later restart, or given a bad value.
 * checkStatements first finds, for each list, how far each restart command reaches. It then runs a
 * StatementCheck over every statement of every context, and all findings go to the scope's sink.
 */
#include "StatementChecks.h"

#include <array>
#include <vector>

#include "CheckTexts.h"
#include "Cp1251.h"
#include "KeyNames.h"
#include "ValueCheck.h"

namespace {

std::string quoted(std::string_view text) { return text::kOpenQuote + std::string(text) + text::kCloseQuote; }

struct Restart {
    const std::string& flag;  // as "Флаги:" writes it
    const std::string& when;
    std::vector<std::string> commands;  // upper-cased commands of the config that apply it
};

constexpr std::size_t kRestartCount = 4;

// A latched value waits for one of these; a config that runs the command
// later in the same text needs no note.
const std::array<Restart, kRestartCount>& restarts() {
    // Order counts, because checkLatched reports only the first flag not yet applied. vid_restart
    // also counts for sound, and no command applies the game-restart flag, so that flag is always
    // noted.
    static const std::array<Restart, kRestartCount> list{
        Restart{fact::kAfterVidRestart, text::kAfterVidRestart, {"VID_RESTART"}},
        Restart{fact::kAfterSndRestart, text::kAfterSndRestart, {"SND_RESTART", "VID_RESTART"}},
        Restart{fact::kAfterMapChange, text::kAfterMapChange, {"MAP", "DEVMAP", "SPMAP", "SPDEVMAP"}},
        Restart{fact::kAfterGameRestart, text::kAfterGameRestart, {}},
    };
    return list;
}

struct Blocked {
    const std::string& flag;
    const std::string& why;
};

// Only the first matching flag is reported, so a cheat variable that is also read-only gets the
// cheat message.
const std::array<Blocked, 3>& blocked() {
    static const std::array<Blocked, 3> list{
        Blocked{fact::kCheat, text::kCheatOnly},
        Blocked{fact::kCommandLineOnly, text::kCommandLineOnly},
        Blocked{fact::kReadOnly, text::kReadOnly},
    };
    return list;
}

// For every list, one past the last statement that runs each restart.
using AppliedUpTo = std::vector<std::array<std::size_t, kRestartCount>>;

// A statement at index i that runs a restart command sets the entry to i + 1, and a later run
// overwrites it, so the last one stays. 0 means the command never runs in that list. Every
// statement counts here, whatever its context or acceptance.
AppliedUpTo appliedUpTo(const ConfigStatements& statements) {
    AppliedUpTo applied(statements.listCount());
    const auto& all = statements.all();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t r = 0; r < kRestartCount; ++r)
            for (const std::string& command : restarts()[r].commands)
                if (all[i].upperName == command) applied[all[i].list][r] = i + 1;
    return applied;
}

class StatementCheck {
public:
    StatementCheck(const CheckScope& scope, const AppliedUpTo& applied, std::size_t index)
        : scope_(scope), applied_(applied), index_(index), s_(scope.statements.all()[index]) {}

    void run() {
        // A statement the engine refuses gets only the usage finding.
        if (!checkArgCount()) return;
        checkName();
        if (s_.engine == EngineCommand::Bind || s_.engine == EngineCommand::Unbind) checkKey();
        if (const auto& assignment = scope_.assignmentOf(index_)) checkAssignment(*assignment);
    }

private:
    void add(FindingKind kind, std::size_t arg, std::string message) const {
        scope_.sink.add(kind, s_.placeOf(arg), s_.arg(arg).size(), std::move(message));
    }

    bool checkArgCount() const {
        if (s_.accepted) return true;
        // Fewer arguments than the minimum is reported as too few. Any other refusal is worded as
        // several words for set commands and as too many arguments for the rest.
        const bool tooFew = static_cast<int>(s_.argCount()) < acceptedArgs(s_.engine)->min;
        const std::string& why = tooFew                    ? text::kTooFewArgs
                                 : isSetCommand(s_.engine) ? text::kSeveralWords
                                                           : text::kTooManyArgs;
        add(FindingKind::Usage, 0, std::string(s_.arg(0)) + why);
        return false;
    }

    void checkName() const {
        const std::string_view name = s_.arg(0);
        // A variable that the config itself creates counts as a known name.
        if (scope_.names.find(name) || scope_.userVariables.contains(s_.upperName)) return;
        add(FindingKind::UnknownName, 0, unknownMessage(name, false, text::kNoSuchName));
    }

    std::string unknownMessage(std::string_view name, bool variablesOnly, const std::string& what) const {
        std::string message = std::string(name) + what;
        if (const auto near = scope_.names.nearest(name, variablesOnly)) message += text::kDidYouMean + *near;
        return message;
    }

    void checkKey() const {
        // An unknown key is tested first, and a capital letter is always a known key. For "A" the
        // suggestion is "a", made by shifting the byte.
        const std::string_view key = s_.arg(1);
        if (!keyNumber(key))
            add(FindingKind::BadKey, 1,
                text::kNoSuchKey + quoted(key) + text::kNotInGame + std::string(s_.arg(0)) + text::kRefusesIt);
        else if (isCapitalLetterKey(key))
            add(FindingKind::BadKey, 1,
                text::kCapitalKey + quoted(key) + text::kSmallLettersOnly +
                    quoted(std::string(1, static_cast<char>(key[0] - 'A' + 'a'))));
    }

    void checkAssignment(const Assignment& assignment) const {
        const std::string_view name = s_.arg(assignment.nameArg);
        const baseType* entry = scope_.names.find(name);
        // Unknown names go to checkUnknownVariable, and known commands that are not variables need
        // no further test.
        if (!entry) return checkUnknownVariable(assignment, name);
        const EntryFacts& facts = scope_.names.facts(entry);
        if (!facts.variable) return;
        // A blocked variable gets no latched note as well. A reset is never blocked, but it can
        // still be latched.
        if (!checkBlocked(assignment, facts)) checkLatched(assignment, facts);
        // Only a plain value is checked, and the finding points at the value argument.
        if (assignment.way == Assignment::Way::Value)
            if (const auto problem = valueProblem(facts, assignment.value))
                scope_.sink.add(FindingKind::BadValue, s_.placeOf(assignment.valueArg), assignment.value.size(),
                                std::string(name) + ": " + *problem);
    }

    // Set commands may create variables of the config's own: fine when
    // something runs or reads them, else most likely a misspelt name.
    void checkUnknownVariable(const Assignment& assignment, std::string_view name) const {
        if (assignment.nameArg == 0) return;  // a bare name was already checked as a name
        // A name that something runs or reads counts as intended.
        if (scope_.usedNames.contains(cp1251::upper(name))) return;
        add(FindingKind::UnknownName, assignment.nameArg, unknownMessage(name, true, text::kNoSuchVariable));
    }

    bool checkBlocked(const Assignment& assignment, const EntryFacts& facts) const {
        if (assignment.way == Assignment::Way::Reset) return false;
        for (const Blocked& b : blocked()) {
            if (!facts.hasFlag(b.flag)) continue;
            add(FindingKind::NoEffect, assignment.nameArg, std::string(s_.arg(assignment.nameArg)) + b.why);
            return true;
        }
        return false;
    }

    void checkLatched(const Assignment& assignment, const EntryFacts& facts) const {
        for (std::size_t r = 0; r < kRestartCount; ++r) {
            // applied_ above index_ means the restart runs after this statement in the same list.
            // Example: r_mode at 4 and vid_restart at 9 give 10 > 4, so no note; vid_restart at 2
            // gives 3, so the set is noted.
            if (!facts.hasFlag(restarts()[r].flag) || applied_[s_.list][r] > index_) continue;
            add(FindingKind::Latched, assignment.nameArg,
                std::string(s_.arg(assignment.nameArg)) + text::kTakesEffect + restarts()[r].when);
            return;
        }
    }

    const CheckScope& scope_;
    const AppliedUpTo& applied_;
    std::size_t index_;
    const Statement& s_;
};

}  // namespace

void checkStatements(const CheckScope& scope) {
    // Computed once and shared by the checks of all statements.
    const AppliedUpTo applied = appliedUpTo(scope.statements);
    for (std::size_t i = 0; i < scope.statements.all().size(); ++i) StatementCheck(scope, applied, i).run();
}
