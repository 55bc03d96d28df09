/*
 * Walks the config's statements in order, taking only those of Context::Config, and keeps three
 * maps: the variables set and not read since, the keys bound, and each variable's value as the
 * config leaves it. A set of a name whose earlier set is still unread reports SetTwice at the
 * earlier place. A bind of a key that is already bound reports BoundTwice in the same way. A read,
 * a vstr, an unbind or an unbindall clears entries. After the walk, the tracked values that differ
 * from the base default become ChangedValue entries sorted by offset.
 */
#include "ConfigSequence.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "CheckTexts.h"
#include "Cp1251.h"
#include "KeyNames.h"
#include "ValueCheck.h"

namespace {

// Where a name or key stood: an index into statements.all() and the argument index within that
// statement.
struct Place {
    std::size_t statement;
    std::size_t arg;
};

// The track method stores entry only when its facts give a variable with a default, which is what
// lets changedValues dereference defaultValue.
struct CurrentValue {
    const baseType* entry;
    std::string value;
    Place last;
};

class SequenceCheck {
public:
    explicit SequenceCheck(const CheckScope& scope) : scope_(scope), all_(scope.statements.all()) {}

    std::vector<ChangedValue> run() {
        for (std::size_t i = 0; i < all_.size(); ++i)
            if (all_[i].context == Context::Config) step(i);
        return changedValues();
    }

private:
    // Order matters here. Reads clear unread_ before assign records this statement's own write.
    // Assignments are handled before the accepted test, while bind, unbind and unbindall count
    // only when the engine accepts the statement.
    void step(std::size_t i) {
        const Statement& s = all_[i];
        // A script may read any variable.
        if (s.engine == EngineCommand::Vstr) unread_.clear();
        if (isVariableQuery(s, scope_.names, scope_.userVariables)) unread_.erase(s.upperName);
        if (const auto& assignment = scope_.assignmentOf(i)) assign(i, *assignment);
        if (!s.accepted) return;
        if (s.engine == EngineCommand::Bind && s.argCount() >= 3) bind(i);
        if (s.engine == EngineCommand::Unbind)
            if (const auto key = keyNumber(s.arg(1))) binds_.erase(*key);
        if (s.engine == EngineCommand::UnbindAll) binds_.clear();
    }

    void assign(std::size_t i, const Assignment& assignment) {
        const std::string upper = cp1251::upper(all_[i].arg(assignment.nameArg));
        if (assignment.way == Assignment::Way::Toggle) unread_.erase(upper);  // it reads before it writes
        // Keys are upper-cased, so "Name" and "NAME" are one variable. Example: "sensitivity 5"
        // followed by "sensitivity 6", with no read between them, reports at the first.
        if (const auto earlier = unread_.find(upper); earlier != unread_.end())
            report(FindingKind::SetTwice, earlier->second, i, text::kSetAgain);
        unread_[upper] = {i, assignment.nameArg};
        track(i, assignment, upper);
    }

    void bind(std::size_t i) {
        const Statement& s = all_[i];
        const auto key = keyNumber(s.arg(1));
        if (!key) return;
        if (s.argCount() == 3 && s.arg(2).empty()) {  // bind KEY "" leaves the key free
            binds_.erase(*key);
            return;
        }
        // Only a bind that claims the key is recorded; Place arg 1 points a later finding at the
        // key name.
        if (const auto earlier = binds_.find(*key); earlier != binds_.end())
            report(FindingKind::BoundTwice, earlier->second, i, text::kBoundAgain);
        binds_[*key] = {i, 1};
    }

    // At the earlier place, naming the line of the later one.
    void report(FindingKind kind, Place earlier, std::size_t later, const std::string& pattern) {
        const Statement& s = all_[earlier.statement];
        std::string why = pattern;  // filled in before the name joins it: a name may hold "%1" too
        // The line is that of arg 0 of the later statement, and it replaces the first "%1" of the
        // pattern. The message is the earlier argument's text followed by the filled-in pattern,
        // and the finding's length is that argument's size.
        why.replace(why.find("%1"), 2, std::to_string(scope_.sink.lineOf(all_[later].placeOf(0))));
        scope_.sink.add(kind, s.placeOf(earlier.arg), s.arg(earlier.arg).size(), std::string(s.arg(earlier.arg)) + why);
    }

    void track(std::size_t i, const Assignment& assignment, const std::string& upper) {
        const baseType* entry = scope_.names.find(all_[i].arg(assignment.nameArg));
        const EntryFacts& facts = scope_.names.facts(entry);
        if (!facts.variable || !facts.defaultValue) return;
        const auto known = values_.find(upper);
        // Before the config's first setting, the variable holds the base default, and a toggle
        // starts from that.
        const std::string& before = known == values_.end() ? *facts.defaultValue : known->second.value;
        values_[upper] = {entry, valueAfter(assignment, before, *facts.defaultValue), {i, assignment.nameArg}};
    }

    static std::string valueAfter(const Assignment& assignment, const std::string& before,
                                  const std::string& defaultValue) {
        // Example for Toggle: when configNumber gives 0.7, that is below 1, so the result is "1";
        // a before of -2 gives "0"; a value with no number counts as 0 and gives "1".
        switch (assignment.way) {
        case Assignment::Way::Value: return assignment.value;
        case Assignment::Way::Reset: return defaultValue;
        case Assignment::Way::Toggle: break;
        }
        // Cvar_Toggle_f: the value cut to a whole number, negated.
        return std::fabs(configNumber(before).value_or(0)) < 1 ? "1" : "0";
    }

    std::vector<ChangedValue> changedValues() const {
        std::vector<ChangedValue> changed;
        for (const auto& [upper, current] : values_) {
            const std::string& defaultValue = *scope_.names.facts(current.entry).defaultValue;
            if (sameValue(current.value, defaultValue)) continue;
            const Statement& s = all_[current.last.statement];
            const std::size_t at = s.placeOf(current.last.arg);
            changed.push_back({current.entry->cmd, current.value, defaultValue, at, s.arg(current.last.arg).size(),
                               scope_.sink.lineOf(at)});
        }
        // values_ is an unordered map, so this sort is what puts the results in the order of each
        // variable's last setting in the text.
        std::sort(changed.begin(), changed.end(),
                  [](const ChangedValue& a, const ChangedValue& b) { return a.offset < b.offset; });
        return changed;
    }

    const CheckScope& scope_;
    const std::vector<Statement>& all_;
    std::unordered_map<std::string, Place> unread_;  // set, not read since
    // Keyed by keyNumber, so two spellings of one key share an entry.
    std::unordered_map<int, Place> binds_;
    std::unordered_map<std::string, CurrentValue> values_;
};

}  // namespace

std::vector<ChangedValue> checkSequence(const CheckScope& scope) { return SequenceCheck(scope).run(); }
