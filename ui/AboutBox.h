// "Об игре...": the game's icon, name, version, licence and where its code
// lives, as desktops' About boxes show them. It opens over the game's window
// and blocks only that window, without an event loop of its own: open(),
// never exec().
#pragma once

#include <QMessageBox>

class AboutBox final : public QMessageBox {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};
