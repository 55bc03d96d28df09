/*
 * Builds the editor's rules over a command base and runs the tab pass, then each compiled rule in
 * turn, over one config buffer. It merges the records and writes each resulting run back into the
 * config, wrapped in a tag named from its colour.
 */
#include "ColouredText.h"

#include "TestOwner.h"
#include "pass/KeyMerge.h"
#include "pass/TabKeys.h"
#include "rules/EditorRules.h"

namespace {

// Colours no two of which are alike, so a run's colour names its kind.
const RuleColors kColours{colors::clNavy, colors::clOlive, colors::clSilver};
constexpr TColor kBackground = colors::clBlack;

std::string tagOf(TColor colour) {
    if (colour == kColours.found) return "command";
    if (colour == kColours.values) return "value";
    if (colour == kColours.comments) return "comment";
    // Tabs carry the background colour, because FindTabs below is given kBackground.
    if (colour == kBackground) return "tab";
    return "colour " + std::to_string(colour);
}

}  // namespace

std::string colouredText(const CommandBase& base, const std::string& config) {
    TestOwner memo;
    TDrawRules rules(&memo);
    buildEditorRules(rules, base, kColours);
    rules.CompileRules();

    const std::string buffer = config + '\0';
    const char* text = buffer.data();
    const int limit = static_cast<int>(config.size());
    TKeyDescrList keys(100);
    int index = FindTabs(0, text, text, kBackground, keys, memo.range);  // as the editor's memo, which wants tabs
    for (int i = 0; i < rules.Count(); ++i) index = rules.Items(i).ScanKeys(index, text, text, limit, keys);
    TKeyMerge().merge(keys, memo.range);

    std::string out;
    int at = 0;
    // Merged runs are read in order until one whose BegPos is NoSpan. EndPos is inclusive, so a
    // run 0..3 copies four characters and at moves to 4.
    for (int i = 0; i < keys.Count() && keys[i].BegPos != TKeyDescr::NoSpan; ++i) {
        const TKeyDescr& run = keys[i];
        out += config.substr(at, run.BegPos - at);
        out += "{" + tagOf(run.Color) + "}" + config.substr(run.BegPos, run.EndPos - run.BegPos + 1) + "{/}";
        at = run.EndPos + 1;
    }
    return out + config.substr(at);
}
