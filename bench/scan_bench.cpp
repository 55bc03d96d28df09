// The key scan of one screen of a config, as the colour pass runs it on every
// paint: the config editor's own three rules, with a 1000-command base.
#include <benchmark/benchmark.h>

#include <string>

#include "GeneratedBase.h"
#include "rules/DrawRules.h"
#include "rules/EditorRules.h"
#include "rules/ScanOwner.h"

namespace {

class BenchOwner : public TScanOwner {
public:
    TKeyRange& keyRange() override { return range; }
    std::span<TKeyDescr> drawArray() override { return {}; }
    const TDrawEvent& OnDraw() const override { return onDraw; }
    TKeyRange range;
    TDrawEvent onDraw;
};

std::string configScreen(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 5) {
        case 0: text += "// ---- section " + std::to_string(i) + " ----"; break;
        case 1: text += "seta " + benchCommandName(i * 37 % 1000) + " \"" + std::to_string(i * 3) + "\""; break;
        case 2:
            text +=
                "bind MOUSE" + std::to_string(i % 3) + " \"+attack; " + benchCommandName(i * 11 % 1000) + "\" // fire";
            break;
        case 3: text += "set " + benchCommandName(i * 53 % 1000) + " \"vstr next" + std::to_string(i) + "\""; break;
        case 4: text += benchCommandName(i * 7 % 1000) + " 1; " + benchCommandName(i * 13 % 1000) + " 0"; break;
        }
        text += "\r\n";
    }
    return text;
}

void buildEditorRules(TDrawRules& rules) {
    static const CommandBase base = generatedBase(1000);
    buildEditorRules(rules, base, RuleColors{});
    rules.CompileRules();
}

void BM_ScanScreen(benchmark::State& state) {
    BenchOwner memo;
    TDrawRules rules(&memo);
    buildEditorRules(rules);
    const std::string text = configScreen(static_cast<int>(state.range(0)));
    const int limit = static_cast<int>(text.size());
    TKeyDescrList keys(100);
    int found = 0;
    for (auto _ : state) {
        memo.range.reset();
        int index = 0;
        for (int r = 0; r < rules.Count(); ++r)
            index = rules.Items(r).ScanKeys(index, text.c_str(), text.c_str(), limit, keys);
        found = index;
        benchmark::DoNotOptimize(index);
    }
    state.counters["keys"] = found;
    state.counters["chars"] = limit;
}
BENCHMARK(BM_ScanScreen)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What CompileRules costs on every second paint pass while the rules stay as
// they are (a client's change is compiled once, then kept).
void BM_CompileEditorRules(benchmark::State& state) {
    BenchOwner memo;
    TDrawRules rules(&memo);
    buildEditorRules(rules);
    for (auto _ : state) {
        rules.NeedCompile = true;
        rules.CompileRules();
    }
}
BENCHMARK(BM_CompileEditorRules)->Unit(benchmark::kMicrosecond);

}  // namespace
