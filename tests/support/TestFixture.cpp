/*
 * Isolates a test process from the machine it runs on and supplies helpers for driving widgets,
 * guarding against stuck dialogs and measuring memory. prepareEnvironment has to run before the
 * QApplication is built, because the platform plugin is chosen there, and pinApplication
 * afterwards, because it sets application-wide style and font. The scoped classes save a
 * process-wide setting when constructed and put it back when destroyed, so nested ones unwind in
 * reverse order. The message filter and the memory helpers serve benchmarks.
 */
#include "TestFixture.h"

#include "core/GuiTextCodec.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>
#if defined(__GLIBC__)
#  include <malloc.h>
#endif

namespace BrenquilTest {

namespace {
QTemporaryDir* scratch()
{
    // Lives until exit; removed with its contents then.
    static QTemporaryDir* dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/brenquil-test-XXXXXX"));
    return dir;
}
} // namespace

void prepareEnvironment()
{
    QTemporaryDir* dir = scratch();
    const QByteArray root = dir->path().toLocal8Bit();
    // Test mode puts settings under $HOME/.qttest, so HOME moves too: tests that
    // run in parallel never share a settings file.
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    // Of the folders named here only the runtime one is created, with owner-only access, since Qt
    // warns about a runtime directory that others can enter.
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    QDir().mkpath(dir->path() + QStringLiteral("/runtime"));
    QFile::setPermissions(dir->path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only a default: a platform named by the caller, such as xcb, stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

void pinApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(english);
    morvu::InitGuiLocale(english);
}

QString scratchConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Both members are read before TZ is overwritten. The flag is needed because qgetenv returns an
// empty array for an unset variable as well as for an empty one.
ScopedTimeZone::ScopedTimeZone(const QByteArray& tz)
    : m_previous(qgetenv("TZ")),
      m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", tz);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

ScopedGuiCodec::ScopedGuiCodec(QTextCodec* codec) : m_previous(morvu::GetGuiTextCodec())
{
    morvu::InitGuiTextCodec(codec);
}

ScopedGuiCodec::~ScopedGuiCodec()
{
    morvu::InitGuiTextCodec(m_previous);
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // sendEvent delivers synchronously and takes no ownership, so the event can live on the stack.
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void drag(QWidget* target, const QPoint& from, const QPoint& to)
{
    // The buttons argument is the state after the event: left held for press and move, none after
    // release. The move names no button because none changed.
    sendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QString saveGrab(QWidget* widget, const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(file, "PNG");
    return file;
}

void clearStickyModifiers()
{
    QWidget w;
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier);
}

bool ChildCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        ++added;
    return QObject::eventFilter(watched, event);
}

// Arming again restarts the countdown. The connection is made once, so one timeout rejects one
// dialog, looked up when the timer fires; a modal widget that is no QDialog is left alone.
void ModalSafety::arm(int ms)
{
    m_timer.setSingleShot(true);
    if (!m_connected) {
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        m_connected = true;
    }
    m_timer.start(ms);
}

void ModalSafety::disarm()
{
    m_timer.stop();
}

namespace {
QtMessageHandler g_nextHandler = nullptr;

void dropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support raise()")
            || message == QLatin1String("This plugin does not support propagateSizeHints()")
            || message == QLatin1String("This plugin does not support setParent!")))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}
} // namespace

void quietOffscreenWarnings()
{
    // Call once: a second call would make the filter its own next handler and recurse.
    g_nextHandler = qInstallMessageHandler(dropOffscreenNoise);
}

double processMemoryMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The file reports no size, so it is read whole rather than up to atEnd().
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // The field must include its colon. For "VmRSS:", a line with "204800 kB" after the name
        // is trimmed, split to "204800" and divided by 1024, giving 200 MiB.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void releaseFreedHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void resetPeakMemory(bool releaseFirst)
{
    // Trimming comes first because the new peak starts from what is resident at the reset.
    if (releaseFirst)
        releaseFreedHeap();
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace BrenquilTest
