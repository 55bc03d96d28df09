#pragma once
// The three rules the config editor builds, with a 1000-command base: quoted
// values, the commands as keywords, "//" comments. Shared by the benchmarks
// of the key scan and of the memo.
#include <string>

#include "rules/DrawRules.h"

template <class CommandName>
void AddEditorRules(TDrawRules& rules, CommandName commandName) {
    TColorRule& values = rules.Add();
    values.KeyBegEndLst().push_back("\";\";$0000FFFF");
    TColorRule& keywords = rules.Add();
    keywords.KeyDrawingType = dtKeyShow;
    keywords.ZOrder = 1;
    for (int i = 0; i < 1000; ++i) keywords.Keywords().push_back(commandName(i) + ";$0000FF00");
    TColorRule& comments = rules.Add();
    comments.KeyDrawingType = dtBeginLineEnd;
    comments.ZOrder = 2;
    comments.KeyLineEndLst().push_back("//;$00808080");
    rules.NeedCompile = true;
}
