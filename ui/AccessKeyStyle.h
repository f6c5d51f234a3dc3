// Access-key underlines that show only while Alt is held, as desktops that
// hide them do.
#pragma once

class QApplication;

namespace ui {

// Under Qt's own styles (Fusion, Windows), which underline access keys all
// the time on this system, makes the underlines show only while Alt is held
// and while a menu opened from the keyboard is shown, without changing any
// caption; the access keys themselves work as before. A style the desktop
// brings (its platform theme's) decides for itself and is kept as it is.
void underlineAccessKeysWithAltOnly(QApplication& app);

}  // namespace ui
