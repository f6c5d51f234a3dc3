#include "Play.h"

#include "Stores.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

namespace ui {

int play(game::RandomSource& random, SettingsStore& settings, RecordsStore& records)
{
    // On the stack: the window outlives every modal loop it opens, however
    // the program is ended.
    TForm1 Form1(random, &settings, &records);
    TOptions Options(&Form1);
    Form1.setOptions(&Options);
    Form1.show();
    return QApplication::exec();
}

}  // namespace ui
