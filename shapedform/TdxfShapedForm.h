#pragma once
// A picture control that cuts the form it lies on to the picture's outline
// and lets the user drag the form by the picture.
#include <QImage>
#include <QWidget>

#include "Colors.h"
#include "FormBorder.h"
#include "WindowDrag.h"

class TdxfShapedForm : public QWidget {
    Q_OBJECT

public:
    // The owner must be a top-level form; anything else throws InvalidCast.
    explicit TdxfShapedForm(QWidget* owner);

    const QImage& Picture() const { return picture_; }
    // The control sizes itself to the picture. The shape follows only on the
    // next assignment of Active.
    void SetPicture(const QImage& Value);

    bool Active() const { return FActive; }
    // Shapes (true) or unshapes (false) the form on every assignment, also
    // when the value does not change.
    void SetActive(bool Value);

    TColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(TColor Value);

    bool AlwaysMove() const { return FAlwaysMove; }
    void SetAlwaysMove(bool Value);

    QSize sizeHint() const override { return picture_.isNull() ? size() : picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyShape();
    void RemoveShape();
    QPoint formOrigin() const;
    TColor pixelColor(QPoint point) const;

    bool FActive = false;
    QWidget* FForm;
    TColor FCaptionColor = colors::clBlack;
    TFormBorderStyle FOldBorderStyle;
    bool FAlwaysMove = true;
    QImage picture_;
    WindowDrag drag_;
};
