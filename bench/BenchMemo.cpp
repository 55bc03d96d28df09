/*
 * Builds edit controls for the benchmarks. showScreen gives a control a monospaced font without
 * wrapping, loads the text, sizes and shows it, and drains pending events. colouredMemo and
 * plainEdit each set white-on-black colours and then call it; the memo first gets the editor's
 * colour rules, built from a generated 1000-command base.
 */
#include "BenchMemo.h"

#include <QApplication>

#include "EditQueries.h"
#include "GeneratedBase.h"
#include "rules/EditorRules.h"

void idle() { QApplication::processEvents(); }

void showScreen(QPlainTextEdit& e, const std::string& text, int screenLines) {
    e.setFont(QFont("DejaVu Sans Mono", 10));
    e.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit::setText(e, text);
    // One line more than asked plus 12 pixels: at a 15-pixel line height, 40 lines give 627
    // pixels.
    e.resize(900, edit::lineHeight(e) * (screenLines + 1) + 12);
    e.show();
    idle();
}

std::unique_ptr<TColorMemo> colouredMemo(const std::string& text, int screenLines) {
    auto memo = std::make_unique<TColorMemo>();
    memo->SetColor(colors::clBlack);
    memo->SetFontColor(colors::clWhite);
    // Generated once and kept for every later memo.
    static const CommandBase base = generatedBase(1000);
    buildEditorRules(memo->ColorRules(), base, RuleColors{});
    showScreen(*memo, text, screenLines);
    memo->setFocus();
    idle();
    return memo;
}

std::unique_ptr<QPlainTextEdit> plainEdit(const std::string& text, int screenLines) {
    auto plain = std::make_unique<QPlainTextEdit>();
    QPalette p = plain->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    plain->setPalette(p);
    showScreen(*plain, text, screenLines);
    return plain;
}
