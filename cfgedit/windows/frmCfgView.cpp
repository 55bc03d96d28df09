#include "frmCfgView.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QKeySequence>
#include <QLocale>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "CommandBase.h"
#include "ConfigTools.h"
#include "Cp1251.h"
#include "DarkScrollBars.h"
#include "Dialogs.h"
#include "EditQueries.h"
#include "FilePath.h"
#include "FormBorder.h"
#include "FormPosition.h"
#include "Glyph.h"
#include "Guard.h"
#include "QtPath.h"
#include "QtText.h"
#include "ScreenCursor.h"
#include "Services.h"
#include "WindowPlaces.h"
#include "config/ConfigFile.h"
#include "config/ConfigText.h"
#include "lookup/CommandMatch.h"
#include "lookup/WordAtCaret.h"
#include "rules/EditorRules.h"
#include "ui_frmCfgView.h"
#include "widget/ColorMemo.h"

namespace {

const std::string& editorHint() {
    static const std::string hint = cp1251::fromUtf8("Неизвестную команду можно выделить и добавить");
    return hint;
}

// Hot-spot text colour: red 0x56, green 0x6F, blue 0xA9.
constexpr TColor kHotSpotColor = 11104086;

constexpr double kPointsPerInch = 72;

// The designed description pane: four lines of its font in 57 pixels.
constexpr int kDescriptionLines = 4;
constexpr int kDescriptionHeight = 57;

std::u16string todayShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdU16String();
}

QString russian(const char* utf8) { return toQString(cp1251::fromUtf8(utf8)); }

// memoTips2 takes no line break from the Enter key.
class NoReturnFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The glyphs live in this static library: its resources need registering.
static void initGlyphs() { Q_INIT_RESOURCE(glyphs); }

TfrmCfgView::TfrmCfgView(const CommandBase& base, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmCfgView>()),
      base_(base) {
    ui->setupUi(this);
    setBorderStyle(this, TFormBorderStyle::bsSizeable);
    fitDescriptionPane();
    layout()->activate();  // the memo's room is known before the first show: the font size check needs it
    centreOnScreen(this);
    restorePlace(*this);
    initGlyphs();
    applyGlyphs(this);
    TColorMemo& memo = *ui->memoView;
    memo.SetColor(colors::clBlack);
    memo.SetFontColor(colors::clWhite);
    memo.SetWantTabs(true);
    memo.HotSpot().BeginChar = '<';
    memo.HotSpot().EndChar = '>';
    memo.HotSpot().Color = kHotSpotColor;
    memo.HotSpot().MarkerColor = colors::clBlack;
    memo.HotSpot().Underlined = false;
    memo.HotSpot().Active = false;
    ui->memoTips2->installEventFilter(new NoReturnFilter(ui->memoTips2));
    darkenScrollBars(ui->memoView);
    darkenScrollBars(ui->memoTips2);
    bindHandlers();
    tools_ = std::make_unique<ConfigTools>(*this, memo, base_);
    BuildColorRules();
    guarded([this] { FormCreate(); });
}

TfrmCfgView::~TfrmCfgView() {
    if (isVisible()) rememberPlace(*this);
}

TColorMemo& TfrmCfgView::memoView() const { return *ui->memoView; }

void TfrmCfgView::bindHandlers() {
    // The usual keys: Ctrl+N and Ctrl+O press their buttons; "Сохранить"
    // asks where as it always did (Ctrl+Shift+S), Ctrl+S saves a named file
    // in place; Ctrl+W closes the window, asking about unsaved changes.
    ui->btNew->setShortcut(QKeySequence::New);
    ui->btOpen->setShortcut(QKeySequence::Open);
    ui->btSave->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addKey("actSave", QKeySequence::keyBindings(QKeySequence::Save), [this] { save(); });
    addKey("actClose", {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)}, [this] { close(); });
    connect(ui->btNew, &QToolButton::clicked, this, [this] { guarded([this] { btNewClick(); }); });
    connect(ui->btOpen, &QToolButton::clicked, this, [this] { guarded([this] { btOpenClick(); }); });
    connect(ui->btSave, &QToolButton::clicked, this, [this] { guarded([this] { btSaveClick(); }); });
    connect(ui->btAdd, &QToolButton::clicked, this, [this] { guarded([this] { btAddClick(); }); });
    connect(ui->btSet, &QToolButton::clicked, this, [this] { guarded([this] { btSetClick(); }); });
    connect(ui->btBack, &QToolButton::clicked, this, [this] { guarded([this] { btBackClick(); }); });
    ui->memoView->OnClick = [this](TColorMemo*) { guarded([this] { memoViewClick(); }); };
    connect(ui->memoView, &QPlainTextEdit::textChanged, this, [this] { noteEdit(); });
}

void TfrmCfgView::addKey(const char* name, const QList<QKeySequence>& keys, std::function<void()> handler) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    addAction(action);
    connect(action, &QAction::triggered, this, [handler] { guarded(handler); });
}

// The pane was laid out for four lines of its font; a face standing in for
// that font may be taller. It takes whole lines, at least four, with no part
// of the next one showing under them; the memo gives up what it takes.
void TfrmCfgView::fitDescriptionPane() {
    QPlainTextEdit& pane = *ui->memoTips2;
    pane.ensurePolished();
    const QTextBlock first = pane.document()->firstBlock();
    pane.document()->documentLayout()->blockBoundingRect(first);  // lays the empty line out
    const qreal line = std::max<qreal>(first.layout()->lineAt(0).height(), 1);
    const int chrome = 2 * pane.frameWidth() + int(std::ceil(pane.document()->documentMargin()));
    const int lines = std::max(kDescriptionLines, int((kDescriptionHeight - chrome) / line));
    pane.setFixedHeight(chrome + int(std::ceil(lines * line)));
}

void TfrmCfgView::FormCreate() { setCaption("Velmora v 0.9 by Pelda"); }

// The caption carries the mark of unsaved changes; a "[*]" of the text
// itself is doubled so that it shows as written.
void TfrmCfgView::setCaption(const QString& text) { setWindowTitle(QString(text).replace("[*]", "[*][*]") + "[*]"); }

void TfrmCfgView::showHint() { edit::setText(*ui->memoTips2, editorHint()); }

void TfrmCfgView::showText(DecodedText saved) {
    saved_ = std::move(saved);
    edit::setUnicodeText(*ui->memoView, saved_.text);
    markSaved();
}

void TfrmCfgView::markSaved() {
    ui->memoView->document()->setModified(false);
    setWindowModified(false);
}

// Undo marks the text unchanged when it reaches the saved one; typing it
// back does too. The caption follows every change.
void TfrmCfgView::noteEdit() {
    QTextDocument& document = *ui->memoView->document();
    if (document.isModified() && std::size_t(edit::textLength(*ui->memoView)) == saved_.text.size() &&
        edit::unicodeText(*ui->memoView) == saved_.text)
        document.setModified(false);
    setWindowModified(document.isModified());
}

bool TfrmCfgView::hasUnsavedChanges() const { return ui->memoView->document()->isModified(); }

bool TfrmCfgView::mayDropText() {
    if (!hasUnsavedChanges()) return true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    const std::string question =
        fileName_ ? cp1251::fromUtf8("Сохранить изменения в ") + pathText(fileName_->filename()) + "?"
                  : cp1251::fromUtf8("Сохранить изменения в новом конфиге?");
    switch (services().askSaveChanges(question)) {
    case SaveChoice::Save: return save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

void TfrmCfgView::dropChanges() { showText(std::move(saved_)); }

void TfrmCfgView::OpenConfig(const std::filesystem::path& path) {
    if (const auto question = largeConfigQuestion(path); question && !services().confirm(*question)) return;
    const screen::BusyCursor busy;
    showText({});
    fileName_.reset();
    showHint();
    ui->lblCmd->clear();
    setCaption(russian("Анализ файла, ждите..."));

    DecodedText file = decodeText(readConfigFile(path));
    if (settings_.autoFont) {
        const std::u16string_view first = std::u16string_view(file.text).substr(0, file.text.find(u"\r\n"));
        if (const auto font = fontFromFirstLine(cp1251::encode(first))) {
            QFont memoFont = ui->memoView->font();
            memoFont.setFamily(toQString(*font));
            ui->memoView->setFont(memoFont);
            if (fontTaken_) fontTaken_(*font);
        }
    }
    // The date line belongs to the text as opened: it alone is no change to ask about.
    if (settings_.autoDate) file = encodeText(withLineAdded(file.text, u"//" + todayShortDate()), file).written;
    showText(std::move(file));

    fileName_ = path;
    configFile_ = path;
    setCaption(russian("Готово... ") + pathToQString(path));
    showHint();
}

void TfrmCfgView::BuildColorRules() {
    buildEditorRules(ui->memoView->ColorRules(), base_, {settings_.found, settings_.values, settings_.comments});
    ui->memoView->viewport()->update();
    tools_->baseChanged();
}

void TfrmCfgView::applySettings(const EditorSettings& values, const std::vector<SettingsLine>& lines) {
    TColorMemo& memo = *ui->memoView;
    const EditorSettings before = settings_;
    QFont font = memo.font();
    for (SettingsLine line : lines) {
        switch (line) {
        case SettingsLine::FontName: font.setFamily(toQString(values.fontName)); break;
        case SettingsLine::FontSize:
            if (showsFontSize(values.fontSize)) font.setPointSize(values.fontSize);
            break;
        case SettingsLine::Background: memo.SetColor(values.background); break;
        case SettingsLine::Other: memo.SetFontColor(values.other); break;
        case SettingsLine::Found: settings_.found = values.found; break;
        case SettingsLine::Values: settings_.values = values.values; break;
        case SettingsLine::Comments: settings_.comments = values.comments; break;
        case SettingsLine::AutoFont: settings_.autoFont = values.autoFont; break;
        case SettingsLine::AutoDate: settings_.autoDate = values.autoDate; break;
        case SettingsLine::AutoLoadPath:
        case SettingsLine::AutoLoad: break;  // start-up opens that config
        }
    }
    if (font != memo.font()) memo.setFont(font);
    // The rules carry these three colours.
    if (settings_.found != before.found || settings_.values != before.values || settings_.comments != before.comments)
        BuildColorRules();
}

// A size the memo can show: one whole line of it fits the memo's height.
bool TfrmCfgView::showsFontSize(int size) const {
    if (size <= 0) return false;
    const int room = ui->memoView->maximumViewportSize().height();
    // Far beyond the room the font's metrics would overflow: rule that out first.
    if (double(size) * ui->memoView->logicalDpiY() / kPointsPerInch > room) return false;
    QFont font = ui->memoView->font();
    font.setPointSize(size);
    return QFontMetrics(font).height() <= room;
}

EditorFont TfrmCfgView::currentFont() const {
    const QFont font = ui->memoView->font();
    return {fromQString(font.family()), font.pointSize()};
}

void TfrmCfgView::linkSettingsWindow(std::function<void(const std::string&)> fontTaken,
                                     std::function<void()> showSettings) {
    fontTaken_ = std::move(fontTaken);
    showSettings_ = std::move(showSettings);
}

void TfrmCfgView::btOpenClick() {
    if (!mayDropText()) return;
    const auto path = dialogs().openFile(this, cp1251::fromUtf8("Открытие конфига"), "", configFile_);
    if (path) OpenConfig(*path);
}

void TfrmCfgView::btSaveClick() { saveWithDialog(); }

bool TfrmCfgView::save() { return fileName_ ? saveTo(*fileName_) : saveWithDialog(); }

bool TfrmCfgView::saveWithDialog() {
    std::filesystem::path startAt = configFile_;
    while (const auto path = dialogs().saveFile(this, cp1251::fromUtf8("Сохранение конфига"),
                                                "Quake 3 Arena .cfg file|*.cfg", startAt)) {
        if (mayReplace(*path)) return saveTo(*path);
        startAt = *path;  // "Нет": the dialog again, for another name
    }
    return false;
}

// Another file of that name is replaced only when the player says so; the
// text's own file is just saved.
bool TfrmCfgView::mayReplace(const std::filesystem::path& path) const {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    if (fileName_ && std::filesystem::equivalent(*fileName_, path, error)) return true;
    return services().confirm(cp1251::fromUtf8("Файл ") + pathText(path.filename()) +
                              cp1251::fromUtf8(" уже существует. Заменить его?"));
}

bool TfrmCfgView::saveTo(const std::filesystem::path& path) {
    const EncodedText encoded = encodeText(edit::unicodeText(*ui->memoView), saved_);
    if (encoded.unfit) {
        refuseCharacter(*encoded.unfit);
        return false;
    }
    bool written = false;
    guarded([&] {
        saveConfigFile(path, encoded.bytes);
        written = true;
    });
    if (!written) return false;
    saved_ = encoded.written;
    markSaved();
    configFile_ = path;
    // Saved under another name, the text now belongs to that file.
    if (fileName_ != path) setCaption(russian("Готово... ") + pathToQString(path));
    fileName_ = path;
    return true;
}

// Never written as '?': the character is shown and the player decides.
void TfrmCfgView::refuseCharacter(std::size_t index) {
    const std::u16string text = edit::unicodeText(*ui->memoView);
    const bool pair = index + 1 < text.size() && QChar::isHighSurrogate(text[index]);
    edit::setSelection(*ui->memoView, int(index), pair ? 2 : 1);
    ui->memoView->ensureCursorVisible();
    const char* encoding = saved_.format.encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1251";
    services().showMessage(cp1251::fromUtf8(
        "Файл не сохранен: в строке " + std::to_string(edit::lineFromChar(*ui->memoView, int(index)) + 1) +
        " есть символ, которого нет в кодировке " + encoding + " этого файла. Он выделен в тексте."));
}

void TfrmCfgView::btNewClick() {
    if (!mayDropText()) return;
    showText({});
    fileName_.reset();
    setCaption("");
    // A new text has no name yet, but the folder stays (also after a second "Новый").
    std::error_code noFolder;
    if (!std::filesystem::is_directory(configFile_, noFolder)) configFile_ = configFile_.parent_path();
}

void TfrmCfgView::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    guarded([&] { mayClose = mayDropText(); });
    if (!mayClose) return event->ignore();
    // "Не сохранять": the hidden editor keeps the text as last saved.
    if (hasUnsavedChanges()) dropChanges();
    event->accept();
}

void TfrmCfgView::hideEvent(QHideEvent* event) {
    rememberPlace(*this);
    QWidget::hideEvent(event);
}

void TfrmCfgView::btAddClick() {
    const std::string all = edit::text(*ui->memoView);
    const int start = edit::selStart(*ui->memoView);
    const std::string selection = all.substr(start, edit::selLength(*ui->memoView));
    if (OnAddCommand) OnAddCommand(selection);
}

void TfrmCfgView::btSetClick() {
    if (showSettings_) showSettings_();
}

void TfrmCfgView::btBackClick() { showMinimized(); }

void TfrmCfgView::memoViewClick() {
    const std::string text = edit::text(*ui->memoView);
    if (text.empty()) return;
    const std::string word = wordAtCaret(text, edit::selStart(*ui->memoView));
    if (const baseType* entry = lastCommandNamed(base_, word)) {
        ui->lblCmd->setText(toQString(entry->cmd));
        edit::setText(*ui->memoTips2, entry->tip);
    }
}
