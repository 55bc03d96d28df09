#include "frmSet.h"

#include <QCloseEvent>

#include "Application.h"
#include "Cp1251.h"
#include "ClickFilter.h"
#include "Dialogs.h"
#include "FormBorder.h"
#include "FormPosition.h"
#include "Guard.h"
#include "QtText.h"
#include "Swatch.h"
#include "TextFile.h"
#include "frmCfgView.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"
#include "ui_frmSet.h"
#include "widget/ColorMemo.h"

TfrmSet::TfrmSet(TfrmCfgView& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmSet>()),
      editor_(editor) {
    ui->setupUi(this);
    setBorderStyle(this, TFormBorderStyle::bsSingle);
    centreOnScreen(this);
    const EditorSettings form;
    setSwatchColor(ui->lblFonColor, form.background);
    setSwatchColor(ui->lblFindColor, form.found);
    setSwatchColor(ui->lblOtherColor, form.other);
    setSwatchColor(ui->lblZnachColor, form.values);
    setSwatchColor(ui->lblCommentsColor, form.comments);
    bindHandlers();
    editor_.setSettingsWindow(this);
    guarded([this] { FormCreate(); });
}

TfrmSet::~TfrmSet() {
    guarded([this] { FormDestroy(); });
    editor_.setSettingsWindow(nullptr);
}

void TfrmSet::bindHandlers() {
    ClickFilter::install(ui->lblFontName, [this] { lblFontNameClick(); });
    ClickFilter::install(ui->lblFonColor, [this] { lblFonColorClick(); });
    ClickFilter::install(ui->lblFindColor, [this] { lblFindColorClick(); });
    ClickFilter::install(ui->lblOtherColor, [this] { lblOtherColorClick(); });
    ClickFilter::install(ui->lblZnachColor, [this] { lblZnachColorClick(); });
    ClickFilter::install(ui->lblCommentsColor, [this] { lblCommentsColorClick(); });
    ClickFilter::install(ui->txtAutoLoad, [this] { txtAutoLoadClick(); });
    connect(ui->cbAutoLoad, &QCheckBox::toggled, this, guard(this, &TfrmSet::cbAutoLoadClick));
}

std::string TfrmSet::settingsPath() { return ProgramDir() + "cfg.tnw"; }

void TfrmSet::FormCreate() { LoadSettings(); }

void TfrmSet::FormDestroy() { SaveSettings(); }

void TfrmSet::closeEvent(QCloseEvent* event) {
    bool saved = false;
    guarded([&] {
        SaveSettings();
        saved = true;
    });
    if (saved)
        event->accept();
    else
        event->ignore();  // the error box said why; the window stays
}

void TfrmSet::LoadSettings() {
    const std::string path = settingsPath();
    if (!fileExists(path)) return;
    const SettingsRead read = readSettingsFile(path, current());
    apply(read);
    if (read.error) throw colors::ConvertError(*read.error);
    editor_.BuildColorRules();
    if (ui->cbAutoLoad->isChecked()) editor_.OpenConfig(fromQString(ui->txtAutoLoad->text()));
}

void TfrmSet::SaveSettings() { writeSettingsFile(settingsPath(), current()); }

EditorSettings TfrmSet::current() const {
    const QFont font = editor_.memoView().font();
    EditorSettings s;
    s.fontName = fromQString(font.family());
    s.fontSize = font.pointSize();
    s.background = swatchColor(ui->lblFonColor);
    s.found = swatchColor(ui->lblFindColor);
    s.other = swatchColor(ui->lblOtherColor);
    s.values = swatchColor(ui->lblZnachColor);
    s.comments = swatchColor(ui->lblCommentsColor);
    s.autoLoadPath = fromQString(ui->txtAutoLoad->text());
    s.autoLoad = ui->cbAutoLoad->isChecked();
    s.autoFont = ui->cbAutoFont->isChecked();
    s.autoDate = ui->cbAutoDate->isChecked();
    return s;
}

void TfrmSet::apply(const SettingsRead& read) {
    for (int n = 1; n <= read.linesApplied; ++n) applyLine(static_cast<SettingsLine>(n), read.values);
}

void TfrmSet::applyLine(SettingsLine line, const EditorSettings& s) {
    TColorMemo& memo = editor_.memoView();
    switch (line) {
    case SettingsLine::FontName: {
        QFont font = memo.font();
        font.setFamily(toQString(s.fontName));
        memo.setFont(font);
        showFontName(s.fontName);
        break;
    }
    case SettingsLine::FontSize: {
        QFont font = memo.font();
        if (s.fontSize > 0) font.setPointSize(s.fontSize);
        memo.setFont(font);
        break;
    }
    case SettingsLine::Background:
        setSwatchColor(ui->lblFonColor, s.background);
        memo.SetColor(s.background);
        break;
    case SettingsLine::Found: setSwatchColor(ui->lblFindColor, s.found); break;
    case SettingsLine::Other:
        setSwatchColor(ui->lblOtherColor, s.other);
        memo.SetFontColor(s.other);
        break;
    case SettingsLine::Values: setSwatchColor(ui->lblZnachColor, s.values); break;
    case SettingsLine::Comments: setSwatchColor(ui->lblCommentsColor, s.comments); break;
    case SettingsLine::AutoLoadPath: ui->txtAutoLoad->setText(toQString(s.autoLoadPath)); break;
    case SettingsLine::AutoLoad: setAutoLoad(s.autoLoad); break;
    case SettingsLine::AutoFont: ui->cbAutoFont->setChecked(s.autoFont); break;
    case SettingsLine::AutoDate: ui->cbAutoDate->setChecked(s.autoDate); break;
    }
}

void TfrmSet::setAutoLoad(bool on) {
    ui->cbAutoLoad->setChecked(on);
    ui->txtAutoLoad->setEnabled(on);
}

RuleColors TfrmSet::ruleColors() const {
    return {swatchColor(ui->lblFindColor), swatchColor(ui->lblZnachColor),
            swatchColor(ui->lblCommentsColor)};
}

bool TfrmSet::autoFont() const { return ui->cbAutoFont->isChecked(); }

bool TfrmSet::autoDate() const { return ui->cbAutoDate->isChecked(); }

void TfrmSet::showFontName(const std::string& name) {
    QFont font = ui->lblFontName->font();
    font.setFamily(toQString(name));
    ui->lblFontName->setFont(font);
    ui->lblFontName->setText(toQString(name));
}

void TfrmSet::lblFontNameClick() {
    TColorMemo& memo = editor_.memoView();
    const FontChoice start{fromQString(memo.font().family()), memo.font().pointSize()};
    const auto chosen = dialogs().chooseFont(this, start);
    if (!chosen) return;
    QFont font = memo.font();
    font.setFamily(toQString(chosen->name));
    if (chosen->size > 0) font.setPointSize(chosen->size);
    memo.setFont(font);
    showFontName(chosen->name);
}

bool TfrmSet::pickColor(QLabel* swatch) {
    const auto chosen = dialogs().chooseColor(this, clr_);
    if (!chosen) return false;
    clr_ = *chosen;
    setSwatchColor(swatch, clr_);
    return true;
}

void TfrmSet::lblFonColorClick() {
    if (pickColor(ui->lblFonColor)) editor_.memoView().SetColor(clr_);
}

void TfrmSet::lblOtherColorClick() {
    if (pickColor(ui->lblOtherColor)) editor_.memoView().SetFontColor(clr_);
}

void TfrmSet::lblFindColorClick() {
    if (pickColor(ui->lblFindColor)) editor_.BuildColorRules();
}

void TfrmSet::lblZnachColorClick() {
    if (pickColor(ui->lblZnachColor)) editor_.BuildColorRules();
}

void TfrmSet::lblCommentsColorClick() {
    if (pickColor(ui->lblCommentsColor)) editor_.BuildColorRules();
}

void TfrmSet::cbAutoLoadClick() { ui->txtAutoLoad->setEnabled(ui->cbAutoLoad->isChecked()); }

void TfrmSet::txtAutoLoadClick() {
    const auto path = dialogs().openFile(this, cp1251::fromUtf8("Укажите конфиг для автозагрузки"), "");
    if (path) ui->txtAutoLoad->setText(toQString(*path));
}
