#include "Places.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace store {
namespace {

// An absolute path from the environment, cleaned; empty for anything else.
QString absolute(const QByteArray& value)
{
    const QString path = QFile::decodeName(value);
    return path.startsWith(QLatin1Char('/')) ? QDir::cleanPath(path) : QString();
}

// `base` (or `home` + `fallback` when `base` is not usable) + `rest`; empty
// when neither is usable.
QString under(const QString& base, const QString& home, const char* fallback, const char* rest)
{
    QString folder = base;
    if (folder.isEmpty() && !home.isEmpty())
        folder = QDir::cleanPath(home + QLatin1String(fallback));
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder + QLatin1String(rest));
}

}  // namespace

Places Places::fromEnvironment()
{
    return from([](const char* name) {
        const char* value = std::getenv(name);
        return value ? QByteArray(value) : QByteArray();
    });
}

Places Places::from(const std::function<QByteArray(const char*)>& variable)
{
    const QString home = absolute(variable("HOME"));
    const QString config = absolute(variable("XDG_CONFIG_HOME"));
    const QString data = absolute(variable("XDG_DATA_HOME"));
    Places places;
    places.settings = under(config, home, "/.config", "/veltiro/veltiro.conf");
    places.records = under(data, home, "/.local/share", "/veltiro/veltiro/records.sqlite");
    places.oldRecords = under(data, home, "/.local/share", "/veltiro/veltiro/records.json");
    return places;
}

}  // namespace store
