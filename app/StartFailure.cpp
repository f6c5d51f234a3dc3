/*
 * Chooses the single line that explains a failed start. Texts::translatedBy words the candidates
 * in advance; failureLine then searches the held messages by their English wording, from the most
 * specific cause to the most general, and puts Qt's own words into the last text when neither
 * known cause is found.
 */
#include "StartFailure.h"

#include <QCoreApplication>
#include <QTranslator>

namespace start {
namespace {

// Must equal the literal in the macros below, which mark the texts without translating them.
constexpr const char* Context = "Start";
const char* const NoDisplay = QT_TRANSLATE_NOOP(
    "Start", "Veltiro: cannot open a display. Start the game in a graphical session or under a "
             "virtual display: xvfb-run veltiro");
const char* const NoWaylandPlugin = QT_TRANSLATE_NOOP(
    "Start", "Veltiro: there is a Wayland display, but Qt's platform plugin for Wayland is not "
             "installed. Install the package qt6-wayland, or start the game in an X session.");
const char* const Failed = QT_TRANSLATE_NOOP("Start", "Veltiro: the game could not start: %1");

bool fromPlatformLayer(const Message& message)
{
    return message.category.startsWith(QLatin1String("qt.qpa"));
}

}  // namespace

Texts Texts::translatedBy(const QTranslator* translator)
{
    const auto words = [translator](const char* source) {
        const QString translated = translator ? translator->translate(Context, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    // In the order of the fields: all are strings, so a swap would still compile.
    return {words(NoDisplay), words(NoWaylandPlugin), words(Failed)};
}

QString failureLine(const Texts& texts, const std::vector<Message>& held, const QString& fatal)
{
    // Qt tries Wayland first when a Wayland display is named, then X.
    for (const Message& message : held)
        if (fromPlatformLayer(message) &&
            message.text.contains(QLatin1String("Could not find the Qt platform plugin \"wayland\"")))
            return texts.noWaylandPlugin;
    // A separate loop, so that a missing Wayland plugin wins even if this message was held
    // earlier.
    for (const Message& message : held)
        if (message.text.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive))
            return texts.noDisplay;

    QString cause = fatal;
    const Message* platform = nullptr;
    const Message* critical = nullptr;
    for (const Message& message : held) {
        const bool serious = message.type == QtWarningMsg || message.type == QtCriticalMsg;
        if (!platform && serious && fromPlatformLayer(message))
            platform = &message;
        if (!critical && message.type == QtCriticalMsg)
            critical = &message;
    }
    // The first warning or critical message of the platform layer wins, then the first critical
    // one from elsewhere, then the fatal text.
    if (platform)
        cause = platform->text;
    else if (critical)
        cause = critical->text;
    // A cause may span several lines; only its first is kept, so that the result stays one line.
    return texts.failed.arg(cause.section(QLatin1Char('\n'), 0, 0).trimmed());
}

}  // namespace start
