/*
 * Keeps the editor's settings in the window's own controls: colour swatches, the font label, the
 * auto-load path and three check boxes. current() gathers them, with the editor's font, into one
 * EditorSettings, which SaveSettings writes. LoadSettings runs the other way: it shows each line
 * read in the controls, then passes the values to the editor. Each change made in the window goes
 * to the editor at once through applySettings, naming only the lines that changed. The constructor
 * links the editor to this window and the destructor unlinks it, so the editor's callbacks never
 * reach a destroyed window.
 */
#include "frmSet.h"

#include <QCloseEvent>

#include "CheckBoxLook.h"
#include "ClickFilter.h"
#include "Cp1251.h"
#include "Cp1251Validator.h"
#include "DataFiles.h"
#include "Dialogs.h"
#include "EscapeKey.h"
#include "FileRead.h"
#include "FormBorder.h"
#include "FormPosition.h"
#include "Guard.h"
#include "QtPath.h"
#include "QtText.h"
#include "Services.h"
#include "Swatch.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"
#include "ui_frmSet.h"

// The swatches start from a default EditorSettings, so current() gives the default colours until a
// file is read.
TfrmSet::TfrmSet(SettingsTarget& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmSet>()),
      editor_(editor) {
    ui->setupUi(this);
    dressCheckBoxes(this);
    setBorderStyle(this, TFormBorderStyle::bsSingle);
    centreOnScreen(this);
    const EditorSettings form;
    setSwatchColor(ui->lblFonColor, form.background);
    setSwatchColor(ui->lblFindColor, form.found);
    setSwatchColor(ui->lblOtherColor, form.other);
    setSwatchColor(ui->lblZnachColor, form.values);
    setSwatchColor(ui->lblCommentsColor, form.comments);
    bindHandlers();
    // The editor gets two callbacks: one moves the font label when a config brings a font, the
    // other shows the window and brings it forward.
    editor_.linkSettingsWindow([this](const std::string& fontName) { showFontName(fontName); },
                               [this] {
                                   show();
                                   raise();
                                   activateWindow();
                               });
}

// Empty functions replace the callbacks that capture this.
TfrmSet::~TfrmSet() { editor_.linkSettingsWindow({}, {}); }

void TfrmSet::bindHandlers() {
    ClickFilter::install(ui->lblFontName, [this] { lblFontNameClick(); });
    ClickFilter::install(ui->lblFonColor, [this] { lblFonColorClick(); });
    ClickFilter::install(ui->lblFindColor, [this] { lblFindColorClick(); });
    ClickFilter::install(ui->lblOtherColor, [this] { lblOtherColorClick(); });
    ClickFilter::install(ui->lblZnachColor, [this] { lblZnachColorClick(); });
    ClickFilter::install(ui->lblCommentsColor, [this] { lblCommentsColorClick(); });
    ClickFilter::install(ui->txtAutoLoad, [this] { txtAutoLoadClick(); });
    // The validator refuses typed characters that Windows-1251 cannot hold, and each refusal shows
    // refusePath's message.
    ui->txtAutoLoad->setValidator(new Cp1251Validator(ui->txtAutoLoad));
    connect(ui->txtAutoLoad, &QLineEdit::inputRejected, this, [this] { refusePath(); });
    // Auto-load only enables the path field; nothing goes to the editor.
    connect(ui->cbAutoLoad, &QCheckBox::toggled, this, guard(this, &TfrmSet::cbAutoLoadClick));
    // toggled also fires when applyLine sets a box during loading, though only when the state
    // actually changes.
    connect(ui->cbAutoFont, &QCheckBox::toggled, this, [this] { applyToEditor(SettingsLine::AutoFont); });
    connect(ui->cbAutoDate, &QCheckBox::toggled, this, [this] { applyToEditor(SettingsLine::AutoDate); });
    closeOnEscape(*this);  // as the close button does: the file is written
}

std::filesystem::path TfrmSet::settingsPath() { return dataFiles().settings; }

// The window closes only once the file is written. When SaveSettings throws, guarded reports the
// error and the close is ignored.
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

// Reads from settingsToRead(), while SaveSettings writes to settingsPath(). With no file, the
// controls keep their values and nothing is auto-loaded.
std::optional<std::filesystem::path> TfrmSet::LoadSettings() {
    const std::filesystem::path path = dataFiles().settingsToRead();
    if (!fileExists(path)) return std::nullopt;
    const SettingsRead read = readSettingsFile(path, current());
    // The lines read before a bad one are applied first, so the window and the editor already show
    // them when ConvertError is thrown.
    apply(read);
    if (read.error) throw colors::ConvertError(*read.error);
    // The box is read after apply, so it reflects the file's auto-load line.
    if (!ui->cbAutoLoad->isChecked()) return std::nullopt;
    return pathFromQString(ui->txtAutoLoad->text());
}

void TfrmSet::SaveSettings() { writeSettingsFile(settingsPath(), current()); }

// Name and size come from the editor, because this window keeps no font size of its own.
EditorSettings TfrmSet::current() const {
    const EditorFont font = editor_.currentFont();
    EditorSettings s;
    s.fontName = font.name;
    s.fontSize = font.size;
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

// SettingsLine values are cast from 1 up to linesApplied, so the enum must follow the file's line
// order. For example, with linesApplied 3 the values 1, 2 and 3 are applied.
void TfrmSet::apply(const SettingsRead& read) {
    std::vector<SettingsLine> lines;
    for (int n = 1; n <= read.linesApplied; ++n) {
        lines.push_back(static_cast<SettingsLine>(n));
        applyLine(lines.back(), read.values);
    }
    editor_.applySettings(read.values, lines);
}

// The whole of current() goes to the editor, but only the one named line is marked as changed.
void TfrmSet::applyToEditor(SettingsLine line) { editor_.applySettings(current(), {line}); }

void TfrmSet::applyLine(SettingsLine line, const EditorSettings& s) {
    switch (line) {
    case SettingsLine::FontName: showFontName(s.fontName); break;
    // The window has no control for the size.
    case SettingsLine::FontSize: break;  // the editor's own
    case SettingsLine::Background: setSwatchColor(ui->lblFonColor, s.background); break;
    case SettingsLine::Found: setSwatchColor(ui->lblFindColor, s.found); break;
    case SettingsLine::Other: setSwatchColor(ui->lblOtherColor, s.other); break;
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

// The label shows the name in that font's own family.
void TfrmSet::showFontName(const std::string& name) {
    QLabel* label = ui->lblFontName;
    QFont font = label->font();
    font.setFamily(toQString(name));
    label->setFont(font);
    // Centred, a name too long for the label would lose both ends.
    const QString full = toQString(name);
    // Elided at the right to the label's width; the full name appears as a tooltip only when it
    // was cut.
    const QString shown = QFontMetrics(font).elidedText(full, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == full ? QString() : full);
}

// Cancelling changes nothing. A choice sends both font lines, with the other values taken from
// current().
void TfrmSet::lblFontNameClick() {
    const EditorFont font = editor_.currentFont();
    const auto chosen = dialogs().chooseFont(this, {font.name, font.size});
    if (!chosen) return;
    EditorSettings values = current();
    values.fontName = chosen->name;
    values.fontSize = chosen->size;
    editor_.applySettings(values, {SettingsLine::FontName, SettingsLine::FontSize});
    showFontName(chosen->name);
}

// Every colour goes to the editor at once; the editor builds its rules anew
// for the three they carry.
void TfrmSet::pickColor(QLabel* swatch, SettingsLine line) {
    // The dialog starts from clr_, the last colour chosen for any swatch, not the colour of the
    // swatch that was clicked. Cancelling leaves the swatch and the editor untouched.
    const auto chosen = dialogs().chooseColor(this, clr_);
    if (!chosen) return;
    clr_ = *chosen;
    setSwatchColor(swatch, clr_);
    applyToEditor(line);
}

void TfrmSet::lblFonColorClick() { pickColor(ui->lblFonColor, SettingsLine::Background); }

void TfrmSet::lblOtherColorClick() { pickColor(ui->lblOtherColor, SettingsLine::Other); }

void TfrmSet::lblFindColorClick() { pickColor(ui->lblFindColor, SettingsLine::Found); }

void TfrmSet::lblZnachColorClick() { pickColor(ui->lblZnachColor, SettingsLine::Values); }

void TfrmSet::lblCommentsColorClick() { pickColor(ui->lblCommentsColor, SettingsLine::Comments); }

// Runs on the box's toggled signal, including when setAutoLoad sets it.
void TfrmSet::cbAutoLoadClick() { ui->txtAutoLoad->setEnabled(ui->cbAutoLoad->isChecked()); }

void TfrmSet::txtAutoLoadClick() {
    // The dialog starts at the path already in the field. A chosen path with characters outside
    // Windows-1251 is refused, and the field keeps its old text.
    const auto path = dialogs().openFile(this, cp1251::fromUtf8("Укажите конфиг для автозагрузки"), "",
                                         pathFromQString(ui->txtAutoLoad->text()));
    if (!path) return;
    const QString text = pathToQString(*path);
    if (fitsCp1251(text))
        ui->txtAutoLoad->setText(text);
    else
        refusePath();
}

// cfg.tnw holds Windows-1251 text: a path it cannot hold would come back broken.
void TfrmSet::refusePath() {
    // Only the message is shown here; the field is left as it is.
    services().showMessage(cp1251::fromUtf8(
        "Этот путь нельзя сохранить в настройках: в нём есть символы, которых нет в кодировке Windows-1251. "
        "Переименуйте файл или папку."));
}
