#include "frmCfgView.h"

#include <QDate>
#include <QKeySequence>
#include <QLocale>

#include "CommandBase.h"
#include "ConfigTools.h"
#include "Cp1251.h"
#include "DarkScrollBars.h"
#include "Dialogs.h"
#include "EditQueries.h"
#include "FileSave.h"
#include "FormBorder.h"
#include "FormPosition.h"
#include "Glyph.h"
#include "Guard.h"
#include "QtPath.h"
#include "QtText.h"
#include "ScreenCursor.h"
#include "TextFile.h"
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

std::string todayShortDate() {
    return fromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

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
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmCfgView>()),
      base_(base) {
    ui->setupUi(this);
    setBorderStyle(this, TFormBorderStyle::bsSingle);
    centreOnScreen(this);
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
    guarded([this] { FormCreate(); });
}

TfrmCfgView::~TfrmCfgView() = default;

TColorMemo& TfrmCfgView::memoView() const { return *ui->memoView; }

void TfrmCfgView::bindHandlers() {
    // The usual keys for the three file buttons: they press the button itself.
    ui->btNew->setShortcut(QKeySequence::New);
    ui->btOpen->setShortcut(QKeySequence::Open);
    ui->btSave->setShortcut(QKeySequence::Save);
    connect(ui->btNew, &QToolButton::clicked, this, [this] { guarded([this] { btNewClick(); }); });
    connect(ui->btOpen, &QToolButton::clicked, this, [this] { guarded([this] { btOpenClick(); }); });
    connect(ui->btSave, &QToolButton::clicked, this, [this] { guarded([this] { btSaveClick(); }); });
    connect(ui->btAdd, &QToolButton::clicked, this, [this] { guarded([this] { btAddClick(); }); });
    connect(ui->btSet, &QToolButton::clicked, this, [this] { guarded([this] { btSetClick(); }); });
    connect(ui->btBack, &QToolButton::clicked, this, [this] { guarded([this] { btBackClick(); }); });
    ui->memoView->OnClick = [this](TColorMemo*) { guarded([this] { memoViewClick(); }); };
}

void TfrmCfgView::FormCreate() { setWindowTitle("Velmora v 0.9 by Pelda"); }

void TfrmCfgView::showHint() { edit::setText(*ui->memoTips2, editorHint()); }

void TfrmCfgView::OpenConfig(const std::filesystem::path& path) {
    const screen::BusyCursor busy;
    edit::setText(*ui->memoView, "");
    showHint();
    ui->lblCmd->clear();
    setWindowTitle(toQString(cp1251::fromUtf8("Анализ файла, ждите...")));

    std::string text = withCrLfBreaks(readFileContents(path));
    if (settings_.autoFont) {
        if (const auto font = fontFromFirstLine(text)) {
            QFont memoFont = ui->memoView->font();
            memoFont.setFamily(toQString(*font));
            ui->memoView->setFont(memoFont);
            if (fontTaken_) fontTaken_(*font);
        }
    }
    if (settings_.autoDate) text = withLineAdded(text, "//" + todayShortDate());
    edit::setText(*ui->memoView, text);

    setWindowTitle(toQString(cp1251::fromUtf8("Готово... ")) + pathToQString(path));
    showHint();
    configFile_ = path;
}

void TfrmCfgView::BuildColorRules() {
    buildEditorRules(ui->memoView->ColorRules(), base_, {settings_.found, settings_.values, settings_.comments});
    ui->memoView->viewport()->update();
    tools_->baseChanged();
}

void TfrmCfgView::applySettings(const EditorSettings& values, const std::vector<SettingsLine>& lines) {
    TColorMemo& memo = *ui->memoView;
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
        case SettingsLine::AutoLoad: break;  // the settings window opens that config itself
        }
    }
    if (font != memo.font()) memo.setFont(font);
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
    const auto path = dialogs().openFile(this, cp1251::fromUtf8("Открытие конфига"), "", configFile_);
    if (path) OpenConfig(*path);
}

void TfrmCfgView::btSaveClick() {
    const auto path =
        dialogs().saveFile(this, cp1251::fromUtf8("Сохранение конфига"), "Quake 3 Arena .cfg file|*.cfg", configFile_);
    if (!path) return;
    saveFileContents(*path, edit::text(*ui->memoView));
    configFile_ = *path;
}

void TfrmCfgView::btNewClick() {
    edit::setText(*ui->memoView, "");
    setWindowTitle("");
    // A new text has no name yet, but the folder stays (also after a second "Новый").
    std::error_code noFolder;
    if (!std::filesystem::is_directory(configFile_, noFolder)) configFile_ = configFile_.parent_path();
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
