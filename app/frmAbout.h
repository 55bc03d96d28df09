#pragma once
// The About box: what the command base covers, version and date, links to the
// author, the thanks list. While it is shown the main window is disabled; a
// click on its background or into its text closes it.
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmAbout;
}

class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    // The main window, disabled by its "About..." while the box is shown and
    // enabled again when the box closes; start-up sets it.
    void setMainWindow(QWidget* window) { mainWindow = window; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClick();
    void memoAboutMouseDown();
    void lblTessalyClick();
    void lblMailtoMeClick();
    void closeBox();

    std::unique_ptr<Ui::TfrmAbout> ui;
    QPointer<QWidget> mainWindow;
};
