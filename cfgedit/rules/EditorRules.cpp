/*
 * Clears the rule set and adds three rules in order: double-quoted values, every base name as a
 * keyword, and comments from "//" to the line's end.
 */
#include "EditorRules.h"

#include "RuleText.h"

void buildEditorRules(TDrawRules& rules, const CommandBase& base, const RuleColors& colors) {
    rules.NeedCompile = true;
    rules.Clear();

    TColorRule& values = rules.Add();
    // One list line: a double quote begins the span and another ends it, followed by its colour.
    values.KeyBegEndLst().push_back("\";\";" + ColorToRuleText(colors.values));

    TColorRule& commands = rules.Add();
    commands.KeyDrawingType = dtKeyShow;
    const std::string found = ";" + ColorToRuleText(colors.found);
    // Each base entry adds a keyword with the found colour after ";", repeated names included.
    for (int i = 1; i <= base.baseCount(); ++i) commands.Keywords().push_back(base.entry(i).cmd + found);
    commands.PartWord = false;
    commands.ZOrder = 1;
    commands.KeyCase = false;

    TColorRule& comments = rules.Add();
    comments.KeyDrawingType = dtBeginLineEnd;
    comments.KeyLineEndLst().push_back("//;" + ColorToRuleText(colors.comments));
    comments.ZOrder = 2;
}
