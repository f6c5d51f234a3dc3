// What the window settles once at start and what it leaves until it is
// needed: each font names the one installed family Qt would pick from its
// designed list, and the options dialog is built when first opened, then
// kept.
#include "Application.h"
#include "Look.h"
#include "OptionsDialog.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

#include <QFontInfo>
#include <QPointer>
#include <QtTest>

using testing_support::ScriptedRandom;

class StartUpTest : public QObject, private testing_support::WindowDriver {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachFontIsTheOneQtPicksFromItsDesignedFamilies_data();
    void eachFontIsTheOneQtPicksFromItsDesignedFamilies();
    void firstInstalledFamily_data();
    void firstInstalledFamily();
    void optionsDialogIsBuiltWhenFirstOpenedAndKept();
};

namespace {

// What a font draws with: the face Qt chose and its size.
QString face(const QFont& font)
{
    const QFontInfo info(font);
    return QStringLiteral("%1 %2 weight %3, %4 px")
        .arg(info.family(), info.styleName())
        .arg(info.weight())
        .arg(info.pixelSize());
}

}  // namespace

void StartUpTest::eachFontIsTheOneQtPicksFromItsDesignedFamilies_data()
{
    QTest::addColumn<QFont>("mapped");
    QTest::addColumn<QStringList>("designed");
    QTest::newRow("marks") << look::markFont() << look::MarkFamilies;
    QTest::newRow("score line") << look::scoreFont() << look::ScoreFamilies;
    QTest::newRow("dialogs") << look::dialogFont() << look::DialogFamilies;
}

void StartUpTest::eachFontIsTheOneQtPicksFromItsDesignedFamilies()
{
    QFETCH(QFont, mapped);
    QFETCH(QStringList, designed);
    // One family once one of the list is installed, as where the game is
    // installed: its package recommends a font for each.
    QVERIFY2(mapped.families().size() == 1 || mapped.families() == designed,
             qPrintable(mapped.families().join(", ")));
    QFont wholeList = mapped;
    wholeList.setFamilies(designed);
    QCOMPARE(face(mapped), face(wholeList));
}

void StartUpTest::firstInstalledFamily_data()
{
    // A family every system running the tests has: Qt's pick for "serif".
    const QString installed = QFontInfo(QFont(QStringLiteral("serif"))).family();
    QTest::addColumn<QStringList>("designed");
    QTest::addColumn<QStringList>("mapped");
    QTest::newRow("the first missing") << QStringList{"No Such Family", installed, "serif"}
                                       << QStringList{installed};
    QTest::newRow("case aside") << QStringList{"No Such Family", installed.toUpper()}
                                << QStringList{installed.toUpper()};
    QTest::newRow("none installed") << QStringList{"No Such Family", "serif"}
                                    << QStringList{"No Such Family", "serif"};
    // fontconfig picks for a generic name: the list is left to Qt as designed.
    QTest::newRow("installed after a generic name")
        << QStringList{"No Such Family", "sans-serif", installed}
        << QStringList{"No Such Family", "sans-serif", installed};
}

void StartUpTest::firstInstalledFamily()
{
    QFETCH(QStringList, designed);
    QFETCH(QStringList, mapped);
    QCOMPARE(look::firstInstalled(designed), mapped);
}

void StartUpTest::initTestCase()
{
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void StartUpTest::optionsDialogIsBuiltWhenFirstOpenedAndKept()
{
    ScriptedRandom random;
    start(random);
    QVERIFY(!window().findChild<OptionsDialog*>());

    QList<QPointer<QWidget>> opened;
    QList<QRect> where;
    for (int i = 0; i < 2; ++i) {
        QWidget& dialog = openFrom("settings");
        opened << &dialog;
        where << dialog.geometry();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    QVERIFY(opened.at(0));  // closing hid it
    QCOMPARE(opened.at(0), opened.at(1));
    QCOMPARE(where.at(0), where.at(1));
    QCOMPARE(window().findChildren<OptionsDialog*>().size(), 1);
    stop();
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
