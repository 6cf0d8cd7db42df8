#include "app/shell/MDIMain.h"
#include "core/shell/QuietMessages.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// Started again from this test as "--menus": the main window with each of its menus opened, as
// the program shows them. Ends with 3 where a font could still be found.
int ShowMenus(int argc, char** argv)
{
    QuietMessages::Install();
    QApplication app(argc, argv);
    Toolkit::ApplyProgramFont();
    if (QFontInfo(QApplication::font()).pixelSize() > 0)
        return 3;
    MDIMain window;
    window.show();
    for (QAction* top : window.menuBar()->actions())
        if (QMenu* menu = top->menu()) {
            menu->popup(QPoint(0, 0));
            QCoreApplication::processEvents();
            menu->grab();
            menu->hide();
        }
    return 0;
}

// What the test platform says of itself, which a desktop never shows.
QString withoutPlatformNotes(QString err)
{
    static const QRegularExpression notes(QStringLiteral("^This plugin does not support [^\\n]*\\n"),
                                          QRegularExpression::MultilineOption);
    return err.remove(notes);
}

} // namespace

// The program as a pupil starts it says nothing on standard error, here without XDG_RUNTIME_DIR
// too (a virtual display run as root, as the program itself advises where there is no display).
class tst_QuietStart : public QObject {
    Q_OBJECT
private slots:
    void startPrintsNothing_data();
    void startPrintsNothing();
    void menusWithoutFontsPrintNothing();
};

void tst_QuietStart::startPrintsNothing_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("runtime folder set") << true;
    QTest::newRow("runtime folder unset") << false;
}

void tst_QuietStart::startPrintsNothing()
{
    QFETCH(bool, runtimeFolder);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    if (runtimeFolder) {
        QDir(home.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    } else {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(NIMBULO_PROGRAM));
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // The splash and the main window come up well within this; a program that ends early
    // (a crash, a refusal) is caught below.
    QVERIFY(!program.waitForFinished(4000));
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(withoutPlatformNotes(QString::fromLocal8Bit(program.readAllStandardError())), QString());
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), QString());
}

// A system without a single font shows the menus without a word on standard error.
void tst_QuietStart::menusWithoutFontsPrintNothing()
{
    QTemporaryDir fonts;
    QVERIFY(fonts.isValid());
    // A font configuration that names no folder of fonts, and an empty folder for Qt's own look.
    QFile conf(fonts.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>"
               + QFile::encodeName(fonts.filePath(QStringLiteral("cache"))) + "</cachedir></fontconfig>\n");
    conf.close();
    QVERIFY(QDir(fonts.path()).mkdir(QStringLiteral("none")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    env.insert(QStringLiteral("QT_QPA_FONTDIR"), fonts.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess menus;
    menus.setProcessEnvironment(env);
    menus.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--menus")});
    QVERIFY(menus.waitForFinished(60000));
    if (menus.exitCode() == 3)
        QSKIP("the fonts of this system could not be hidden from the program");
    QCOMPARE(menus.exitCode(), 0);
    QCOMPARE(withoutPlatformNotes(QString::fromLocal8Bit(menus.readAllStandardError())), QString());
}

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--menus") == 0)
        return ShowMenus(argc, argv);
    QCoreApplication app(argc, argv);
    tst_QuietStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_quietstart.moc"
