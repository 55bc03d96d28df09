/*
 * Checks vstr in two steps: first, each vstr of a variable no statement assigns becomes a note;
 * then a graph of variables finds loops. An edge goes from a set statement's variable to each
 * variable its expanded value runs by vstr. A depth-first walk marks the variables on the current
 * path and reports an edge that returns to one. Variables are compared upper-cased and reported as
 * first written.
 */
#include "VstrChains.h"

#include <unordered_map>
#include <unordered_set>

#include "CheckTexts.h"
#include "Cp1251.h"

namespace {

struct Edge {
    std::string to;    // upper-cased variable
    std::size_t vstr;  // the statement that runs it
};

class VstrGraph {
public:
    // Only set statements whose value was read as a script (scriptOf not negative) give edges.
    explicit VstrGraph(const CheckScope& scope) : scope_(scope), all_(scope.statements.all()) {
        for (std::size_t i = 0; i < all_.size(); ++i)
            if (scope.statements.scriptOf(i) >= 0) addEdges(i, scope.statements.scriptOf(i));
    }

    void reportLoops() {
        // Walks start in the order sources first appear, so findings come in config order. A
        // variable already reached from an earlier start is not walked again.
        for (const std::string& start : order_)
            if (!state_.contains(start)) walk(start);
    }

private:
    // Edges from the set statement's variable to every variable its value
    // runs by vstr, unless the value sets that variable first.
    void addEdges(std::size_t set, int script) {
        const std::string from = cp1251::upper(all_[set].arg(1));
        std::unordered_set<std::string> setFirst;
        // The script's list stands together from listBegin. The loop stops at the first statement
        // of another list, so bind texts nested inside the value, which follow it, are not
        // counted.
        for (std::size_t i = scope_.statements.listBegin(script); i < all_.size() && all_[i].list == script; ++i) {
            const Statement& s = all_[i];
            if (isAcceptedSet(s)) setFirst.insert(cp1251::upper(s.arg(1)));
            if (s.engine != EngineCommand::Vstr || s.argCount() != 2) continue;
            const std::string to = cp1251::upper(s.arg(1));
            // The vstr then runs the value set just before it, so there is no edge: set a "set b
            // x; vstr b" gives no a -> b.
            if (setFirst.contains(to)) continue;
            // order_ takes a variable the first time it gets an edge, so each source appears once.
            if (!edges_.contains(from)) order_.push_back(from);
            edges_[from].push_back({to, i});
            // emplace keeps the first spelling seen.
            names_.emplace(to, std::string(s.arg(1)));
        }
        names_.emplace(from, std::string(all_[set].arg(1)));
    }

    enum class Mark { OnPath, Done };

    // Depth first without recursion: a made-up config may chain thousands.
    void walk(const std::string& start) {
        struct Frame {
            std::string node;
            std::size_t next;
        };
        // next is the index of the frame's next edge to follow; the path holds exactly the OnPath
        // variables.
        std::vector<Frame> path{{start, 0}};
        state_[start] = Mark::OnPath;
        while (!path.empty()) {
            Frame& top = path.back();
            // operator[] gives an empty list for a variable with no edges, which ends its frame at
            // once.
            const auto& out = edges_[top.node];
            if (top.next == out.size()) {
                state_[top.node] = Mark::Done;
                path.pop_back();
                continue;
            }
            const Edge& edge = out[top.next++];
            const auto mark = state_.find(edge.to);
            if (mark == state_.end()) {
                state_[edge.to] = Mark::OnPath;
                path.push_back({edge.to, 0});
            } else if (mark->second == Mark::OnPath) {
                // A Done target was fully explored without coming back here, so only an OnPath
                // target closes a loop; each closing edge gives its own finding.
                reportLoop(path, edge);
            }
        }
    }

    template <class Path>
    void reportLoop(const Path& path, const Edge& closing) {
        // Example: path A, B, C and a closing edge C -> A give "A -> B -> C -> A", placed on the
        // vstr word of the closing statement.
        std::string chain;
        bool inLoop = false;
        for (const auto& frame : path) {
            inLoop = inLoop || frame.node == closing.to;
            // Every variable has a name, because addEdges records both ends of each edge.
            if (inLoop) chain += names_.at(frame.node) + " -> ";
        }
        chain += names_.at(closing.to);
        const Statement& s = all_[closing.vstr];
        scope_.sink.add(FindingKind::VstrLoop, s.placeOf(0), s.arg(0).size(), text::kVstrLoops + chain);
    }

    const CheckScope& scope_;
    const std::vector<Statement>& all_;
    std::unordered_map<std::string, std::vector<Edge>> edges_;
    std::vector<std::string> order_;                      // sources in the order they appear
    std::unordered_map<std::string, std::string> names_;  // as first written
    std::unordered_map<std::string, Mark> state_;
};

NameSet assignedNames(const CheckScope& scope) {
    NameSet assigned;
    const auto& all = scope.statements.all();
    // Takes every statement CheckScope treats as an assignment, in any context, not only accepted
    // set commands.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (const auto& assignment = scope.assignmentOf(i))
            assigned.insert(cp1251::upper(all[i].arg(assignment->nameArg)));
    return assigned;
}

void reportUnsetVariables(const CheckScope& scope) {
    const NameSet assigned = assignedNames(scope);
    for (const Statement& s : scope.statements.all()) {
        // Only a vstr with exactly one argument counts; its variable is compared upper-cased.
        if (s.engine != EngineCommand::Vstr || s.argCount() != 2) continue;
        if (assigned.contains(cp1251::upper(s.arg(1)))) continue;
        const std::string name(s.arg(1));
        scope.sink.add(FindingKind::VstrUnset, s.placeOf(1), name.size(),
                       "vstr " + name + text::kNotSetHere + name + text::kMustComeFromElsewhere);
    }
}

}  // namespace

void checkVstrChains(const CheckScope& scope) {
    // Unset variables are reported before loops.
    reportUnsetVariables(scope);
    VstrGraph(scope).reportLoops();
}
