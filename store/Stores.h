// Where the settings and records are kept between runs. Both are written
// whole or not at all, so a crash or a second copy of the game never leaves
// half a file. A damaged file is set aside under a new name beside it and
// reported, never overwritten; a newer version's file, a file that cannot be
// read and anything that is not a file are left as they are, reported once
// and never written; a folder that cannot be written is reported once and
// the game plays on.
#pragma once

#include "RecordsStore.h"
#include "SettingsStore.h"
