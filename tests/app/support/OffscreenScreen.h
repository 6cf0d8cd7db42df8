#pragma once
// Gives a test on the offscreen platform one screen of the size it needs, at 96 dpi; on a real
// display the test meets that display's screen. Called before the application is made (a
// test's initMain).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

inline void UseOffscreenScreen(int width, int height)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    // Kept until the program ends; the platform reads it when the application starts.
    static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/nimbulo-screen-XXXXXX.json"));
    if (!config.open())
        qFatal("cannot write the offscreen screen's settings");
    config.write(QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

