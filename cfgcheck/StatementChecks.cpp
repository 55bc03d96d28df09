#include "StatementChecks.h"

#include <array>
#include <iterator>

#include "Cp1251.h"
#include "KeyNames.h"
#include "ValueCheck.h"

namespace {

std::string quoted(std::string_view text) { return cp1251::fromUtf8("«") + std::string(text) + cp1251::fromUtf8("»"); }

struct Restart {
    const char* flag;         // UTF-8, as "Флаги:" writes it
    const char* when;         // UTF-8
    const char* commands[4];  // upper-cased commands of the config that apply it
};

// A latched value waits for one of these; a config that runs the command
// later in the same text needs no note.
const Restart kRestarts[] = {
    {"после vid_restart", "после vid_restart или при следующем запуске игры", {"VID_RESTART"}},
    {"после snd_restart", "после snd_restart или при следующем запуске игры", {"SND_RESTART", "VID_RESTART"}},
    {"после смены карты", "после смены карты", {"MAP", "DEVMAP", "SPMAP", "SPDEVMAP"}},
    {"после перезапуска игры", "после перезапуска игры", {}},
};

struct Blocked {
    const char* flag;
    const char* why;
};

const Blocked kBlocked[] = {
    {"только при sv_cheats 1", " действует только при sv_cheats 1: на обычном сервере значение не изменится"},
    {"только из командной строки", " задаётся только из командной строки (+set): в конфиге не действует"},
    {"только для чтения", " только для чтения: в конфиге не действует"},
};

constexpr std::size_t kRestartCount = std::size(kRestarts);

// For every list, one past the last statement that runs each restart.
using AppliedUpTo = std::vector<std::array<std::size_t, kRestartCount>>;

AppliedUpTo appliedUpTo(const ConfigStatements& statements) {
    AppliedUpTo applied(statements.listCount());
    const auto& all = statements.all();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t r = 0; r < kRestartCount; ++r)
            for (const char* command : kRestarts[r].commands)
                if (command && all[i].upperName == command) applied[all[i].list][r] = i + 1;
    return applied;
}

class StatementCheck {
public:
    StatementCheck(const CheckScope& scope, const AppliedUpTo& applied, std::size_t index)
        : scope_(scope), applied_(applied), index_(index), s_(scope.statements.all()[index]) {}

    void run() {
        if (!checkArgCount()) return;
        checkName();
        if (s_.engine == EngineCommand::Bind || s_.engine == EngineCommand::Unbind) checkKey();
        if (const auto assignment = scope_.assignmentOf(s_)) checkAssignment(*assignment);
    }

private:
    void add(FindingKind kind, std::size_t arg, std::string message) const {
        scope_.sink.add(kind, s_.placeOf(arg), s_.arg(arg).size(), std::move(message));
    }

    bool checkArgCount() const {
        if (accepts(s_.engine, s_.argCount())) return true;
        const ArgCount args = *acceptedArgs(s_.engine);
        std::string message = std::string(s_.arg(0));
        if (static_cast<int>(s_.argCount()) < args.min)
            message += cp1251::fromUtf8(": не хватает аргументов, команда ничего не сделает");
        else if (isSetCommand(s_.engine))
            message += cp1251::fromUtf8(
                ": значение из нескольких слов — Quake 3 1.32 команду не выполнит; "
                "возьмите значение в кавычки");
        else
            message += cp1251::fromUtf8(": лишние аргументы — Quake 3 1.32 команду не выполнит");
        add(FindingKind::Usage, 0, std::move(message));
        return false;
    }

    void checkName() const {
        const std::string_view name = s_.arg(0);
        if (scope_.names.find(name) || scope_.userVariables.contains(s_.upperName)) return;
        add(FindingKind::UnknownName, 0, unknownMessage(name, false, cp1251::fromUtf8(": такого имени нет в базе")));
    }

    std::string unknownMessage(std::string_view name, bool variablesOnly, const std::string& what) const {
        std::string message = std::string(name) + what;
        if (const auto near = scope_.names.nearest(name, variablesOnly))
            message += cp1251::fromUtf8("; возможно, вы имели в виду ") + *near;
        return message;
    }

    void checkKey() const {
        const std::string_view key = s_.arg(1);
        if (!keyNumber(key))
            add(FindingKind::BadKey, 1,
                cp1251::fromUtf8("клавиши ") + quoted(key) + cp1251::fromUtf8(" нет в игре: ") +
                    std::string(s_.arg(0)) + cp1251::fromUtf8(" её не примет"));
        else if (isCapitalLetterKey(key))
            add(FindingKind::BadKey, 1,
                cp1251::fromUtf8("клавиша ") + quoted(key) +
                    cp1251::fromUtf8(": Quake 3 1.32 нажимает только строчные буквы — пишите ") +
                    quoted(std::string(1, static_cast<char>(key[0] - 'A' + 'a'))));
    }

    void checkAssignment(const Assignment& assignment) const {
        const std::string_view name = s_.arg(assignment.nameArg);
        const baseType* entry = scope_.names.find(name);
        if (!entry) return checkUnknownVariable(assignment, name);
        const EntryFacts& facts = scope_.names.facts(entry);
        if (!facts.variable) return;
        if (!checkBlocked(assignment, facts)) checkLatched(assignment, facts);
        if (assignment.way == Assignment::Way::Value)
            if (const auto problem = valueProblem(facts, assignment.value))
                scope_.sink.add(FindingKind::BadValue, s_.placeOf(assignment.valueArg), assignment.value.size(),
                                std::string(name) + ": " + *problem);
    }

    // Set commands may create variables of the config's own: fine when
    // something runs or reads them, else most likely a misspelt name.
    void checkUnknownVariable(const Assignment& assignment, std::string_view name) const {
        if (assignment.nameArg == 0) return;  // a bare name was already checked as a name
        if (scope_.usedNames.contains(cp1251::upper(name))) return;
        add(FindingKind::UnknownName, assignment.nameArg,
            unknownMessage(name, true, cp1251::fromUtf8(": такой переменной нет в базе")));
    }

    bool checkBlocked(const Assignment& assignment, const EntryFacts& facts) const {
        if (assignment.way == Assignment::Way::Reset) return false;
        for (const Blocked& blocked : kBlocked) {
            if (!facts.hasFlag(cp1251::fromUtf8(blocked.flag))) continue;
            add(FindingKind::NoEffect, assignment.nameArg,
                std::string(s_.arg(assignment.nameArg)) + cp1251::fromUtf8(blocked.why));
            return true;
        }
        return false;
    }

    void checkLatched(const Assignment& assignment, const EntryFacts& facts) const {
        for (std::size_t r = 0; r < kRestartCount; ++r) {
            if (!facts.hasFlag(cp1251::fromUtf8(kRestarts[r].flag)) || applied_[s_.list][r] > index_) continue;
            add(FindingKind::Latched, assignment.nameArg,
                std::string(s_.arg(assignment.nameArg)) + cp1251::fromUtf8(": новое значение вступит в силу ") +
                    cp1251::fromUtf8(kRestarts[r].when));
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
    const AppliedUpTo applied = appliedUpTo(scope.statements);
    for (std::size_t i = 0; i < scope.statements.all().size(); ++i) StatementCheck(scope, applied, i).run();
}
