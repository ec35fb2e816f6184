#ifndef BRENQUIL_TEST_XVFBWORKAREA_H
#define BRENQUIL_TEST_XVFBWORKAREA_H

// For tests that run under tests/support/run-with-xvfb.sh: the work area it
// sets and the check that the screen reports it. Header-only, so tests
// include it as they need.
#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QtTest>

namespace BrenquilTest {

// "x,y,width,height" as run-with-xvfb.sh writes it; an invalid rectangle for
// anything else.
inline QRect parseRect(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 4)
        return QRect();
    return QRect(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(),
                 parts[3].trimmed().toInt());
}

} // namespace BrenquilTest

// For initTestCase: skips everything unless on xcb under run-with-xvfb.sh
// (xcbTestName, a string literal, names the test that runs it there), sets
// workArea and screen, and checks that the work area leaves a strip and is the
// screen's available area.
#define BRENQUIL_XVFB_INIT_WORK_AREA(xcbTestName, workArea, screen)                                                    \
  do {                                                                                                                 \
    if (QGuiApplication::platformName() != QLatin1String("xcb"))                                                       \
      QSKIP("needs X: runs as " xcbTestName);                                                                          \
    (workArea) = BrenquilTest::parseRect(qgetenv("BRENQUIL_XVFB_WORKAREA"));                                           \
    if (!(workArea).isValid())                                                                                         \
      QSKIP("needs the work area that tests/support/run-with-xvfb.sh sets");                                           \
    (screen) = QGuiApplication::primaryScreen()->geometry();                                                           \
    QVERIFY2((screen).contains(workArea) && (screen) != (workArea), "the work area must leave a strip");               \
    /* Qt takes the available area from the root window's _NET_WORKAREA, */                                            \
    /* also without a window manager. */                                                                               \
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), (workArea));                                       \
  } while (false)

#endif // BRENQUIL_TEST_XVFBWORKAREA_H
