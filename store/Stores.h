// Where the settings and records are kept between runs (Places), and the
// two stores. Both are written whole or not at all, so a crash or a second
// copy of the game never leaves half a file. A damaged file is set aside
// under a new name beside it and reported, never overwritten; a newer
// version's file, a file that cannot be read and anything that is not a
// file are left as they are, reported once and never written; what cannot
// be written now is kept in memory, tried again at the next change and at
// quit, and the player is told why.
#pragma once

#include "Places.h"
#include "RecordsStore.h"
#include "SettingsStore.h"
