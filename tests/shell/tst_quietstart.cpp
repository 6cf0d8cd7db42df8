#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program as a pupil starts it says nothing on standard error, here without XDG_RUNTIME_DIR
// too (a virtual display run as root, as the program itself advises where there is no display).
class tst_QuietStart : public QObject {
    Q_OBJECT
private slots:
    void startPrintsNothing_data();
    void startPrintsNothing();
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
    // The test platform's own notice, which a desktop never shows.
    QString err = QString::fromLocal8Bit(program.readAllStandardError());
    err.remove(QStringLiteral("This plugin does not support propagateSizeHints()\n"));
    QCOMPARE(err, QString());
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), QString());
}

QTEST_GUILESS_MAIN(tst_QuietStart)
#include "tst_quietstart.moc"
