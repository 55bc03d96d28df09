#include "frmGlav.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "Application.h"
#include "DarkScrollBars.h"
#include "Guard.h"
#include "InputFilter.h"
#include "SkinPicture.h"
#include "TdxfShapedForm.h"
#include "WidgetText.h"
#include "ui_frmGlav.h"

TfrmGlav::TfrmGlav(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGlav>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    createSkin();
    darkenScrollBars(ui->memoTips);
    darkenScrollBars(ui->boxCmd);
    setMemoReadOnly(true);
    bindHandlers();
}

// The skin lies behind every control and gives the window its outline.
void TfrmGlav::createSkin() {
    auto* shForm = new TdxfShapedForm(this);
    shForm->setObjectName("shForm");
    shForm->SetPicture(skinPicture());
    shForm->SetCaptionColor(colors::clBlack);
    shForm->SetAlwaysMove(true);
    shForm->lower();
    shForm->SetActive(true);
}

TfrmGlav::~TfrmGlav() = default;

QLineEdit* TfrmGlav::txtInput() const { return ui->txtInput; }

std::string TfrmGlav::input() const { return textOf(ui->txtInput); }

void TfrmGlav::setMemoReadOnly(bool readOnly) {
    ui->memoTips->setReadOnly(readOnly);
    ui->memoTips->viewport()->setCursor(Qt::ArrowCursor);
}

// The base's loops let events run: a handler started from there (a second
// OK during an append's reload) would work on a half-loaded table.
void TfrmGlav::runHandler(const std::function<void()>& handler) {
    if (!application::processingMessages()) guarded(handler);
}

std::function<void()> TfrmGlav::handler(void (TfrmGlav::*member)()) {
    return [this, member] { runHandler([this, member] { (this->*member)(); }); };
}

void TfrmGlav::bindHandlers() {
    connect(ui->txtInput, &QLineEdit::textChanged, this, handler(&TfrmGlav::txtInputChange));
    // A click runs it even on the item already selected; the keys that move
    // the selection run it too.
    connect(ui->boxCmd, &QListWidget::itemClicked, this, handler(&TfrmGlav::boxCmdClick));
    connect(ui->boxCmd, &QListWidget::itemSelectionChanged, this, handler(&TfrmGlav::boxCmdClick));
    connect(ui->rbStart, &QRadioButton::clicked, this, handler(&TfrmGlav::rbStartClick));
    connect(ui->rbInclude, &QRadioButton::clicked, this, handler(&TfrmGlav::rbIncludeClick));
    const std::pair<QPushButton*, void (TfrmGlav::*)()> buttons[] = {
        {ui->btOK, &TfrmGlav::btOKClick},
        {ui->btCancel, &TfrmGlav::btCancelClick},
        {ui->btNew, &TfrmGlav::btNewClick},
        {ui->btTipsFind, &TfrmGlav::btTipsFindClick},
        {ui->btCfgViewer, &TfrmGlav::btCfgViewerClick},
        {ui->btAbout, &TfrmGlav::btAboutClick},
        {ui->btMin, &TfrmGlav::btMinClick},
        {ui->btExit, &TfrmGlav::btExitClick},
    };
    for (auto [button, member] : buttons) connect(button, &QPushButton::clicked, this, handler(member));
    ui->txtInput->installEventFilter(this);
    ui->boxCmd->installEventFilter(this);
}

bool TfrmGlav::eventFilter(QObject* watched, QEvent* event) {
    bool discard = false;
    if (watched == ui->txtInput) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (!movesFocus(key)) runHandler([&] { discard = txtInputKeyPress(key); });
            break;
        }
        case QEvent::MouseButtonDblClick: runHandler([this] { txtInputDblClick(); }); break;
        case QEvent::FocusOut: {
            // Only a move to another control of this window, not the window
            // losing activation or being disabled by "About...".
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !isEnabled()) break;
            runHandler([this] { txtInputExit(); });
            // Focus taken back by the duplicate test: the edit must not see a
            // stale focus-out, which would drop the selection just made.
            discard = ui->txtInput->hasFocus();
            break;
        }
        default: break;
        }
    } else if (watched == ui->boxCmd && event->type() == QEvent::KeyPress) {
        runHandler([&] { boxCmdKeyPress(*static_cast<QKeyEvent*>(event)); });
    }
    return discard || QWidget::eventFilter(watched, event);
}

void TfrmGlav::showEvent(QShowEvent* event) {
    if (!centred_ && screen()) {
        move(screen()->availableGeometry().center() - rect().center());
        centred_ = true;
    }
    QWidget::showEvent(event);
}

void TfrmGlav::closeEvent(QCloseEvent* event) {
    if (OnCloseQuery && !OnCloseQuery()) return event->ignore();
    event->accept();
    application::terminate();
}

void TfrmGlav::changeEvent(QEvent* event) {
    // Disabling the window took the focus from its control; it comes back
    // there, not to the first control of the window.
    if (event->type() == QEvent::EnabledChange && isEnabled() && focusBeforeAbout_) {
        focusBeforeAbout_->setFocus(Qt::ActiveWindowFocusReason);
        focusBeforeAbout_.clear();
    }
    QWidget::changeEvent(event);
}
