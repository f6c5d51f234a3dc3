// Endurance run of the game window (Soak.h).
#include "Soak.h"


// Settles options and environment first, then builds the application and lets soak::Soak run; its
// result is the exit status.
int main(int argc, char* argv[])
{
    long long rounds = soak::DefaultRounds;
    std::uint32_t seed = 1;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoll(argv[++i]);
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    }
    // atoll gives 0 for text without a number, so "--rounds abc" stops here just as 0 or -5 does.
    if (rounds < 1) {
        std::fprintf(stderr, "usage: veltiro_soak [--rounds N] [--seed S] [--trace]\n");
        return 2;
    }
    // Must precede QApplication, which picks its platform when constructed; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform notes this for every dialog shown; nothing else is dropped.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    // The handler must be a plain function pointer, so the lambda captures nothing and reaches
    // qtHandler because that is static.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
            qtHandler(type, context, text);
    });

    QApplication app(argc, argv);
    app::setUpApplication(app);
    words::installTranslations(QStringLiteral("ru"));
    // Declared before soak, so the folder is removed only after soak is destroyed.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "soak: no temporary folder\n");
        return 2;
    }
    soak::Soak soak(rounds, seed, folder.path());
    soak.trace_ = trace;
    return soak.run();
}
