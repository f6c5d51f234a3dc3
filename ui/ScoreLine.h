// The score line under the board ("Вы 1 : 0 Компьютер"). A label of its own
// class, so that assistive technology knows it as the window's status bar:
// a screen reader's status-bar command reads the score.
#pragma once

#include <QLabel>

class ScoreLine final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};
