// Help through the real main window, headless: F1 opens the player's guide
// beside the game, in the game's language, and Escape gives the keys back
// to the board; "Об игре..." names the version, the licence and where the
// code lives; every dialog and message has the game's own look under a light
// and a dark desktop palette. Run also at scale 2 (tests/CMakeLists.txt).
#include "Application.h"
#include "HelpWindow.h"
#include "Language.h"
#include "Look.h"
#include "Messages.h"
#include "ProgramInfo.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTextDocumentFragment>
#include <QtTest>

#include <cmath>
#include <memory>

using testing_support::ScriptedRandom;
using testing_support::openWindow;

namespace {

// A dark desktop palette, as a dark colour scheme gives: light text on dark grey.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(group, role, QColor(0xf0, 0xf0, 0xf0));
        dark.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    }
    return dark;
}

double luminance(const QColor& colour)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The contrast ratio of the web's accessibility guidelines: 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a widget is drawn in.
QColor mostDrawn(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int count = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > count)
            std::tie(most, count) = std::pair{it.key(), it.value()};
    return QColor(most);
}

// The mean colour of a widget as drawn, its frame left out: a button's
// face is a gradient.
QColor meanInside(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QRect inside = image.rect().adjusted(4, 4, -4, -4);
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
        }
    }
    const double count = std::max(1, inside.width() * inside.height());
    return QColor::fromRgbF(static_cast<float>(red / count), static_cast<float>(green / count),
                            static_cast<float>(blue / count));
}

}  // namespace

class HelpTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void f1OpensTheGuideInTheGamesLanguage_data();
    void f1OpensTheGuideInTheGamesLanguage();
    void escapeClosesTheGuideAndTheBoardHasTheKeys();
    void guideOpensBesideTheGameWhereThereIsRoom_data();
    void guideOpensBesideTheGameWhereThereIsRoom();
    void aboutNamesTheVersionLicenceAndAddress_data();
    void aboutNamesTheVersionLicenceAndAddress();
    void everyDialogHasTheGamesLookUnderAnyPalette_data();
    void everyDialogHasTheGamesLookUnderAnyPalette();

private:
    void remake(const QString& language);
    HelpWindow* guide() const { return window().findChild<HelpWindow*>(); }
    QTextEdit& guideText() const { return *guide()->findChild<QTextEdit*>("guideText"); }

    ScriptedRandom random_;
};

void HelpTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void HelpTest::remake(const QString& language)
{
    stop();
    words::installTranslations(language);
    random_ = ScriptedRandom{};
    start(random_);
}

void HelpTest::cleanup()
{
    stop();
}

void HelpTest::f1OpensTheGuideInTheGamesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");  // rules and keys the guide must hold
    QTest::newRow("ru") << "ru" << "Как играть"
                        << QStringList{"Кто первым выстроит три своих знака в ряд, в столбец или по диагонали",
                                       "Ходы чередуются и через конец раунда",
                                       "1–9 — поставить знак в клетку",
                                       "Ctrl+N — новый матч",
                                       "Ctrl+Z — отменить ход",
                                       "Ctrl+B — зачитать поле",
                                       "F1 — эта справка; Escape закрывает её"};
    QTest::newRow("en") << "en" << "How to Play"
                        << QStringList{"Whoever first lines up three of their marks in a row, a column or a diagonal",
                                       "Moves alternate across the end of a round too",
                                       "1–9 — put your mark in the square",
                                       "Ctrl+N — a new match",
                                       "Ctrl+Z — take back a move",
                                       "Ctrl+B — the board read aloud",
                                       "F1 — this guide; Escape closes it"};
}

void HelpTest::f1OpensTheGuideInTheGamesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    remake(language);
    const QSize gameSize = window().size();

    press(Qt::Key_F1);
    QVERIFY(QTest::qWaitFor([&] { return guide() && guide()->isActiveWindow(); }));
    QCOMPARE(guide()->windowTitle(), title);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);  // the game stays playable beside it
    QCOMPARE(window().size(), gameSize);

    const QString text = guideText().toPlainText();
    for (const QString& line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + " missing from:\n" + text));
    if (language == "ru")  // no sentence left in English
        QVERIFY2(!text.contains(QRegularExpression("\\b(the|and|of|to)\\b")), qPrintable(text));
    // What a screen reader reads: the guide's text, where the keys are.
    QCOMPARE(QApplication::focusWidget(), &guideText());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&guideText());
    QVERIFY(read && read->textInterface());
    QCOMPARE(read->textInterface()->text(0, read->textInterface()->characterCount()), text);
    QCOMPARE(read->text(QAccessible::Name), title);
    // Text a caret walks through line by line, as Orca reads it; not a label
    // it would name and leave.
    QCOMPARE(read->role(), QAccessible::EditableText);
    QVERIFY(read->state().readOnly);

    // A click on the board still plays; F1 from the game again brings the
    // same guide to the front.
    random_.add({{2, 2}});
    click("square11");
    QCOMPARE(squareNamed("square11").text(), QString("O"));
    reactivate();
    press(Qt::Key_F1);
    QVERIFY(QTest::qWaitFor([&] { return guide()->isActiveWindow(); }));
    QCOMPARE(window().findChildren<HelpWindow*>().size(), 1);
}

void HelpTest::escapeClosesTheGuideAndTheBoardHasTheKeys()
{
    remake(QStringLiteral("ru"));
    menuItem("howToPlay").trigger();
    QVERIFY(QTest::qWaitFor([&] { return guide() && guide()->isActiveWindow(); }));
    QTest::keyClick(&guideText(), Qt::Key_Down);  // reading on
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!guide()->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return window().isActiveWindow(); }));

    random_.add({{2, 2}});
    QTest::keyClick(QApplication::focusWindow(), Qt::Key_7);  // where the window system sends it
    QCOMPARE(squareNamed("square11").text(), QString("O"));
}

void HelpTest::guideOpensBesideTheGameWhereThereIsRoom_data()
{
    QTest::addColumn<QString>("where");  // where the game's window stands
    QTest::newRow("top left") << "top left";
    QTest::newRow("bottom right") << "bottom right";
    QTest::newRow("centred") << "centred";
    QTest::newRow("room for a narrower guide") << "room for a narrower guide";
}

void HelpTest::guideOpensBesideTheGameWhereThereIsRoom()
{
    QFETCH(QString, where);
    remake(QStringLiteral("ru"));
    const QRect screen = window().screen()->availableGeometry();
    // Room on the right for 48 characters of the guide, fewer than it wants.
    int characters = 0;
    if (where == "room for a narrower guide") {
        press(Qt::Key_F1);
        QVERIFY(QTest::qWaitFor([&] { return guide() && guide()->isVisible(); }));
        characters = guideText().fontMetrics().averageCharWidth();
        QTest::keyClick(guide(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !guide()->isVisible(); }));
        if (screen.width() - window().frameGeometry().width() < 48 * characters)
            QSKIP("at this scale the screen has no room beside the game for 48 characters");
    }
    // Twice: the window centres itself once, when it first learns its frame.
    for (int i = 0; i < 2; ++i) {
        if (where == "top left")
            window().move(screen.topLeft());
        else if (where == "bottom right")
            window().move(screen.bottomRight() - QPoint(window().width(), window().height()));
        else if (where == "room for a narrower guide")
            window().move(screen.right() + 1 - 48 * characters - window().frameGeometry().width(), screen.top());
        QCoreApplication::processEvents();
    }

    press(Qt::Key_F1);
    QVERIFY(QTest::qWaitFor([&] { return guide() && guide()->isVisible(); }));
    const QRect game = window().frameGeometry();
    const QRect shown = guide()->frameGeometry();
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("off the screen: %1,%2 %3x%4")
                                                     .arg(shown.x()).arg(shown.y())
                                                     .arg(shown.width()).arg(shown.height())));
    const bool room = game.left() - screen.left() >= shown.width() ||
                      screen.right() - game.right() >= shown.width();
    if (room) {  // beside the game, the board in sight, their tops level
        QVERIFY(!shown.intersects(game));
        QVERIFY(shown.left() == game.right() + 1 || shown.right() == game.left() - 1);
        QCOMPARE(shown.top(), std::min(game.top(), screen.bottom() + 1 - shown.height()));
    } else {  // over it
        QVERIFY(shown.intersects(game));
    }
    if (where != "centred" && window().devicePixelRatio() == 1)  // a corner leaves room at scale 1
        QVERIFY(room);
    if (characters > 0) {  // beside, narrowed to the room, no narrower than 40 characters
        QVERIFY(room);
        QVERIFY(shown.width() >= 40 * characters);
    }
}

void HelpTest::aboutNamesTheVersionLicenceAndAddress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    const QString version = QLatin1String(veltiro::Version);
    const QString address = QLatin1String(veltiro::Homepage);
    QTest::newRow("ru") << "ru" << "Об игре"
                        << QStringList{"Вельтиро", "Версия " + version, "по лицензии MIT",
                                       "Исходный код: " + address, "Справка → Как играть (F1)"};
    QTest::newRow("en") << "en" << "About Veltiro"
                        << QStringList{"Veltiro", "Version " + version, "under the MIT licence",
                                       "Source code: " + address, "Help → How to Play (F1)"};
}

void HelpTest::aboutNamesTheVersionLicenceAndAddress()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    remake(language);
    QVERIFY(menuItem("about").shortcut().isEmpty());  // F1 is the guide's

    // Opened without an event loop of its own: the menu command has returned
    // with the box open over the game.
    menuItem("about").trigger();
    auto* box = qobject_cast<QMessageBox*>(openWindow());
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->parentWidget(), &window());

    QCOMPARE(box->windowTitle(), caption);
    QVERIFY(!box->iconPixmap().isNull());
    const QString shown = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line + " missing from:\n" + shown));
    QVERIFY(box->text().contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(veltiro::Homepage))));

    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

void HelpTest::everyDialogHasTheGamesLookUnderAnyPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void HelpTest::everyDialogHasTheGamesLookUnderAnyPalette()
{
    QFETCH(bool, dark);
    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    if (dark)
        QApplication::setPalette(darkPalette());
    remake(QStringLiteral("ru"));  // made under that palette, as at a start

    QStringList problems;
    QStringList seen;
    const auto check = [&](QWidget& dialog) {
        seen << dialog.objectName();
        if (const QColor ground = mostDrawn(dialog); ground != look::MoneyGreen)
            problems << dialog.objectName() + " drawn on " + ground.name();
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            const QPalette& colours = button->palette();
            const QString name = dialog.objectName() + " " + button->text();
            if (contrast(colours.color(QPalette::ButtonText), colours.color(QPalette::Button)) < 4.5)
                problems << name + ": its text does not read on it";
            if (luminance(meanInside(*button)) < 0.5)
                problems << name + " drawn dark on the game's green";
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    for (const char* item : {"settings", "players", "records", "about"}) {
        check(openFrom(item));
        QVERIFY(QTest::qWaitFor([&] { return openWindow() == nullptr; }));
    }
    messages::inform(&window(), QStringLiteral("Выиграли нолики"));
    QVERIFY(openWindow());
    check(*openWindow());
    QCOMPARE(seen, QStringList({"optionsDialog", "playersDialog", "message", "aboutBox", "message"}));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

    // The guide is a document to read at length: it keeps the desktop's colours.
    menuItem("howToPlay").trigger();
    QVERIFY(QTest::qWaitFor([&] { return guide() && guide()->isVisible(); }));
    QCOMPARE(mostDrawn(*guideText().viewport()), QApplication::palette().color(QPalette::Base));
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
