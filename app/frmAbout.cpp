#include "frmAbout.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include "EscapeKey.h"
#include "FontFit.h"
#include "FormPosition.h"
#include "Guard.h"
#include "ui_frmAbout.h"

namespace {

// The signature is the nickname at the end of the text, before one line break.
constexpr int kNicknameLength = 5;
constexpr int kLineBreakLength = 1;

const QColor kMaroon(128, 0, 0), kRed(255, 0, 0), kBoxText(255, 255, 255);

void formatRange(QTextEdit* box, int start, int length, const QTextCharFormat& format) {
    QTextCursor cursor(box->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

QTextCharFormat colour(const QColor& c) {
    QTextCharFormat format;
    format.setForeground(c);
    return format;
}

// White and regular, as the box's font, and no wider than the box: the text
// was laid out for a narrower face than the one that may stand in for it.
QTextCharFormat boxFormat(QTextEdit* box) {
    box->ensurePolished();
    const qreal room = box->width() - 2 * (box->frameWidth() + box->document()->documentMargin());
    QTextCharFormat format = colour(kBoxText);
    format.setFont(fontToFit(box->font(), box->toPlainText().split('\n'), room));
    format.setFontWeight(QFont::Normal);
    return format;
}

// The signature's blanks bring the nickname to the right edge in the designed
// face; its line aligned right keeps it there in any face.
void alignRight(QTextEdit* box, int position) {
    QTextCursor line(box->document()->findBlock(position));
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignRight);
    line.mergeBlockFormat(format);
}

QTextCharFormat weight(QFont::Weight w) {
    QTextCharFormat format;
    format.setFontWeight(w);
    return format;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmAbout>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->memoAbout->viewport()->installEventFilter(this);
    ui->lblTessaly->installEventFilter(this);
    ui->lblMailtoMe->installEventFilter(this);
    closeOnEscape(*this, [this] { closeBox(); });
    guarded([this] { FormCreate(); });
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormCreate() {
    QTextEdit* memo = ui->memoAbout;
    const int n = memo->document()->characterCount() - 1;
    const int nickname = n - kLineBreakLength - kNicknameLength;
    formatRange(memo, 0, n, boxFormat(memo));
    formatRange(memo, nickname, 1, colour(kMaroon));
    formatRange(memo, nickname + 1, 1, colour(kRed));
    formatRange(memo, nickname + 2, 3, colour(kMaroon));
    formatRange(memo, nickname, kNicknameLength, weight(QFont::Bold));
    alignRight(memo, nickname);
    QTextCursor start(memo->document());
    memo->setTextCursor(start);

    ui->lblDate->setText(QStringLiteral("25/04/04"));
    ui->lblVersion->setText(QStringLiteral("v1.1"));
}

void TfrmAbout::closeBox() {
    close();
    if (mainWindow) mainWindow->setEnabled(true);
}

void TfrmAbout::FormClick() { closeBox(); }

void TfrmAbout::memoAboutMouseDown() { closeBox(); }

void TfrmAbout::lblTessalyClick() { QDesktopServices::openUrl(QUrl("http://" + ui->lblTessaly->text())); }

void TfrmAbout::lblMailtoMeClick() { QDesktopServices::openUrl(QUrl("mailto:" + ui->lblMailtoMe->text())); }

void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    // Clicks on the labels come here too when nobody takes them; only the
    // background closes the box.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) guarded([this] { FormClick(); });
}

void TfrmAbout::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    QWidget::showEvent(event);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->memoAbout->viewport() && event->type() == QEvent::MouseButtonPress) {
        guarded([this] { memoAboutMouseDown(); });
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->lblTessaly) guarded([this] { lblTessalyClick(); });
        if (watched == ui->lblMailtoMe) guarded([this] { lblMailtoMeClick(); });
    }
    return QWidget::eventFilter(watched, event);
}
