#ifndef BRENQUIL_TEST_FIXTURE_H
#define BRENQUIL_TEST_FIXTURE_H

// Shared by every test: pins what a machine could otherwise change (style, font,
// locale, time zone) and keeps settings in a scratch folder.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QtTest>

class QTextCodec;

namespace BrenquilTest {

// Before the QApplication exists: scratch XDG folders and test-mode paths, so
// no test can touch the real user's settings.
void prepareEnvironment();

// After the QApplication exists: Fusion style, DejaVu Sans 9 pt, en_US locale
// (Sunday first) for Qt and for the toolkit.
void pinApplication();

// The scratch folder that holds the settings of this test run.
QString scratchConfigDir();

// Sets TZ for its lifetime ("UTC", "Europe/Berlin", "UTC+5" style names are
// passed to the C library as they are).
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray& tz);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Sets the toolkit codec for its lifetime, so widgets built meanwhile take it,
// and puts the previous one back.
class ScopedGuiCodec
{
public:
    explicit ScopedGuiCodec(QTextCodec* codec);
    ~ScopedGuiCodec();
    ScopedGuiCodec(const ScopedGuiCodec&) = delete;
    ScopedGuiCodec& operator=(const ScopedGuiCodec&) = delete;

private:
    QTextCodec* m_previous;
};

// Sends a mouse event at a global position to target, as the window system
// would deliver it (QTest::mouseMove only warps the cursor in Qt 5).
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons);
// Left-button press at from, one move to to, release there.
void drag(QWidget* target, const QPoint& from, const QPoint& to);

// Saves a widget's rendering next to the test binary (in "screenshots/"), so a
// person can look at it. Returns the file path.
QString saveGrab(QWidget* widget, const QString& name);

// Rejects whatever dialog is still modal when it fires, so a case that forgot
// to end its exec cannot hang the run; a case that ends in time disarms it.
class ModalSafety : public QObject
{
public:
    void arm(int ms = 8000);
    void disarm();

private:
    QTimer m_timer;
    bool m_connected = false;
};

// Qt Test keeps the modifiers of one event for the next, across test
// functions: a plain click on a throwaway widget clears them (call in init()).
void clearStickyModifiers();

// Counts the children added to the objects it is installed on as an event
// filter; filters nothing out.
class ChildCounter : public QObject
{
public:
    int added = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Benchmarks only: drops the offscreen platform's "does not support raise()",
// "propagateSizeHints()" and "setParent!" warnings, which would bury the results; every other
// message goes on to Qt Test. Call after Qt Test has installed its handler.
void quietOffscreenWarnings();

// Benchmarks' memory figures, from /proc/self/status: field is "VmRSS:"
// (resident now) or "VmHWM:" (peak since the last reset), in MiB; -1 when
// unknown.
double processMemoryMiB(const char* field);
// Gives freed heap back to the system, so that it cannot hide what a row takes.
void releaseFreedHeap();
// Starts a new peak; with releaseFirst, after giving freed heap back.
void resetPeakMemory(bool releaseFirst = false);

} // namespace BrenquilTest

#if defined(BRENQUIL_BENCHMARK)
#  define BRENQUIL_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
      BrenquilTest::prepareEnvironment();                                                                              \
      QApplication app(argc, argv);                                                                                    \
      BrenquilTest::pinApplication();                                                                                  \
      TestObject tc;                                                                                                   \
      QTEST_SET_MAIN_SOURCE_PATH                                                                                       \
      QTest::qInit(&tc, argc, argv);                                                                                   \
      BrenquilTest::quietOffscreenWarnings();                                                                          \
      const int result = QTest::qRun();                                                                                \
      QTest::qCleanup();                                                                                               \
      return result;                                                                                                   \
    }
#else
#  define BRENQUIL_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
      BrenquilTest::prepareEnvironment();                                                                              \
      QApplication app(argc, argv);                                                                                    \
      BrenquilTest::pinApplication();                                                                                  \
      TestObject tc;                                                                                                   \
      QTEST_SET_MAIN_SOURCE_PATH                                                                                       \
      return QTest::qExec(&tc, argc, argv);                                                                            \
    }
#endif

#endif // BRENQUIL_TEST_FIXTURE_H
