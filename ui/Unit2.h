// The options dialog: a choice of side and of match length. Nothing in the
// game reads it yet; it keeps what the player last chose.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class TOptions final : public QDialog {
    Q_OBJECT

public:
    explicit TOptions(QWidget* parent = nullptr);

private:
    QGroupBox* GroupXO = nullptr;
    QGroupBox* KolRounds = nullptr;
    QLineEdit* kolR = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};
