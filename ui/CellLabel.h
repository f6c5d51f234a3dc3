// A board cell: a label that reports a click, that is a left-button press
// and release on the same cell.
#pragma once

#include <QLabel>

class CellLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
