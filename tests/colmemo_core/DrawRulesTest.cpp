/*
 * Checks TDrawRules as a list of colour rules bound to an owner. Add creates default rules tied to
 * the list's memo, Items range-checks its index, and Assign replaces the rules with copies.
 * CompileRules compiles the rules according to the NeedCompile flag. The flag starts set and flips
 * on each call once some rule has list lines, and a client can set it to force the next call to
 * compile.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ScanFixture.h"
#include "rules/DrawRules.h"

namespace {

TEST(DrawRules, AddedRulesTakeTheOwnerMemoAndItemsChecksTheRange) {
    TestOwner memo;
    TDrawRules rules(&memo);
    EXPECT_TRUE(rules.NeedCompile);
    TColorRule& first = rules.Add();
    rules.Add().ZOrder = 5;
    EXPECT_EQ(rules.Count(), 2);
    EXPECT_EQ(&rules.Items(0), &first);
    EXPECT_EQ(rules.Items(1).ZOrder, 5);
    EXPECT_EQ(first.memo(), &memo);
    EXPECT_EQ(first.KeyDrawingType, dtBeginEnd) << "a new rule has every default";
    // Items throws std::out_of_range for any index outside 0..Count()-1, and the message carries
    // the bad index.
    try {
        rules.Items(2);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (2)");
    }
    EXPECT_THROW(rules.Items(-1), std::out_of_range);
    rules.Clear();
    EXPECT_EQ(rules.Count(), 0);
}

// A rule whose keyword list has lines, so a compilation notices it.
TColorRule& addKeywordRule(TDrawRules& rules, TStrings words) {
    // dtKeyShow makes CompileLists count the keyword list. The list is set raw and waits for a
    // compilation.
    TColorRule& rule = rules.Add();
    rule.KeyDrawingType = dtKeyShow;
    rule.Keywords() = std::move(words);
    return rule;
}

TEST(DrawRules, CompileRulesCompilesOnEverySecondPassOnceRulesHaveLines) {
    TDrawRules rules;
    TColorRule& rule = addKeywordRule(rules, {"bind"});

    rules.CompileRules();  // flag set at construction: compiles
    EXPECT_EQ(rule.compiledKeywords().keys().size(), 1u);
    EXPECT_FALSE(rules.NeedCompile);

    // Editing a list does not touch NeedCompile, so the change waits for the next compiling pass.
    rule.Keywords() = {"bind", "echo"};
    rules.CompileRules();  // flag clear: compiles nothing, sets it
    EXPECT_EQ(rule.compiledKeywords().keys().size(), 1u);
    EXPECT_TRUE(rules.NeedCompile);

    rules.CompileRules();
    EXPECT_EQ(rule.compiledKeywords().keys().size(), 2u);
    EXPECT_FALSE(rules.NeedCompile);

    rule.Keywords() = {"seta"};
    rules.NeedCompile = true;  // a client's change shows on the very next pass
    rules.CompileRules();
    EXPECT_EQ(rule.compiledKeywords().keys().size(), 1u);
}

TEST(DrawRules, CompileRulesCompilesEveryRuleAndStaysArmedWhileAllAreEmpty) {
    TDrawRules rules;
    TColorRule& empty = rules.Add();
    EXPECT_EQ(empty.pairCount(), 0);
    rules.CompileRules();
    EXPECT_EQ(empty.pairCount(), 40) << "compiled although it has no lines";
    // No rule had list lines, so every CompileLists returned false and the flag stays set for the
    // next call.
    EXPECT_TRUE(rules.NeedCompile);

    TColorRule& disabled = addKeywordRule(rules, {"bind"});
    disabled.Enabled = false;
    TColorRule& last = addKeywordRule(rules, {"echo"});
    rules.CompileRules();
    EXPECT_FALSE(rules.NeedCompile);
    EXPECT_EQ(disabled.compiledKeywords().keys().size(), 1u) << "disabled rules are compiled too";
    EXPECT_EQ(last.compiledKeywords().keys().size(), 1u) << "no stop after the first rule with lines";
}

TEST(DrawRules, AssignCopiesEveryRule) {
    TDrawRules source;
    addKeywordRule(source, {"bind"}).ZOrder = 3;
    source.Add().KeyBegEndLst() = {"\";\""};
    TestOwner memo;
    TDrawRules target(&memo);
    target.Add();
    target.Add();
    target.Add();
    // The target's three rules are discarded. Afterwards it holds one copy per source rule, in
    // source order.
    target.Assign(source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.Items(0).ZOrder, 3);
    EXPECT_EQ(target.Items(0).Keywords(), TStrings{"bind"});
    EXPECT_EQ(target.Items(1).KeyBegEndLst(), TStrings{"\";\""});
    EXPECT_EQ(target.Items(1).memo(), &memo) << "copies belong to the target's memo";
}

}  // namespace
