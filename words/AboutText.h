// What "Об игре..." says: the game, its rule and its keys, with the version.
#pragma once

#include <QString>

namespace about {

QString text();

}  // namespace about
