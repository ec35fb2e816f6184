// What the window frame adds over plain Qt: a title-bar drag and an edge resize
// against the QWidget::move / setGeometry calls they end in, and a message box
// against a plain QDialog with the same widgets.
#include "TestFixture.h"

#include "Dialogs/WarningDlg.h"
#include "windows/FancyTitle.h"
#include "windows/FramelessResizer_p.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const int moves = 10000;
const int boxes = 200;

// Delivers the event straight to the widget and returns once it has been handled, so a following
// call sees the result. The local position is worked out afresh each time because the target may
// have moved since the last event, while the global one stays the reference a drag can rely on.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The n-th cursor offset of a drag: a small loop that stays on screen.
QPoint step(int n)
{
    // x runs over 0 to 96 and y goes up by one after each 97 steps, up to 60, so the path repeats
    // after 5,917 steps. Step 0 is (0, 0). The last step of a run, 9999, gives (8, 42), and the
    // closing checks of both drag tests need that to be non-zero.
    return QPoint(n % 97, (n / 97) % 61);
}

// The same widgets a message box has: title, icon and text labels, Confirm and
// Cancel, and the title bar's five tool buttons, in nested box layouts.
QDialog* plainBox(const QString& text)
{
    auto* d = new QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    auto* column = new QVBoxLayout(d);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QToolButton);
    titleRow->addWidget(new QLabel(QStringLiteral("Recorder")));
    titleRow->addStretch(1);
    for (int i = 0; i < 4; ++i)
        titleRow->addWidget(new QToolButton);
    column->addLayout(titleRow);
    auto* centre = new QHBoxLayout;
    centre->addWidget(new QLabel);
    centre->addWidget(new QLabel(text));
    column->addLayout(centre, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(new QPushButton(QStringLiteral("Confirm")));
    bottom->addWidget(new QPushButton(QStringLiteral("Cancel")));
    column->addLayout(bottom);
    // The layouts hand their widgets to the dialog, so the caller owns only the dialog and
    // deleting it frees everything built here.
    return d;
}
} // namespace

// Each test has a data function with one bool column that picks the wrapped or the plain Qt path.
// Both rows run the same workload, so their difference is the cost of the wrapper.
class BenchWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drag_data()
    {
        QTest::addColumn<bool>("throughTitle");
        QTest::newRow("FancyTitle drag") << true;
        QTest::newRow("QWidget::move") << false;
    }

    void drag()
    {
        QFETCH(bool, throughTitle);
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        auto* layout = new QVBoxLayout(&window);
        auto* title = new morvu::FancyTitle;
        title->setFixedHeight(30);
        layout->addWidget(title);
        layout->addStretch(1);
        window.setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint grab = title->mapToGlobal(QPoint(20, 10));
        // Distance from the window's corner to the cursor, fixed for the whole drag. The plain
        // path subtracts it, so a cursor at grab + (8, 42) puts the window (8, 42) from where it
        // started.
        const QPoint offset = grab - window.pos();
        if (throughTitle)
            sendMouse(title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // The block may run several times under the one press sent above. Events are processed
        // inside it so that work the moves have queued is measured too.
        QBENCHMARK {
            for (int i = 0; i < moves; ++i) {
                const QPoint cursor = grab + step(i);
                if (throughTitle)
                    sendMouse(title, QEvent::MouseMove, cursor, Qt::NoButton, Qt::LeftButton);
                else
                    window.move(cursor - offset);
            }
            QCoreApplication::processEvents();
        }
        if (throughTitle)
            sendMouse(title, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        QVERIFY(window.pos() != QPoint(100, 100));
    }

    void edgeResize_data()
    {
        QTest::addColumn<bool>("throughFilter");
        QTest::newRow("resize filter") << true;
        QTest::newRow("QWidget::setGeometry") << false;
    }

    void edgeResize()
    {
        QFETCH(bool, throughFilter);
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        if (throughFilter)
            new morvu::FramelessResizer(&window); // owned by the window
        window.setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken after the window is exposed. Sizes below are computed from this rectangle, not
        // from the current one, so offsets don't add up: the last step gives 308 x 242 from 300 x
        // 200.
        const QRect start = window.geometry();
        // The bottom-right corner: both edges move.
        const QPoint grab = window.mapToGlobal(QPoint(window.width() - 1, window.height() - 1));
        if (throughFilter)
            sendMouse(&window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        QBENCHMARK {
            for (int i = 0; i < moves; ++i) {
                const QPoint delta = step(i);
                if (throughFilter)
                    sendMouse(&window, QEvent::MouseMove, grab + delta, Qt::NoButton, Qt::LeftButton);
                else
                    window.setGeometry(QRect(start.topLeft(), start.size() + QSize(delta.x(), delta.y())));
            }
            QCoreApplication::processEvents();
        }
        if (throughFilter)
            sendMouse(&window, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        QVERIFY(window.size() != start.size());
    }

    void messageBox_data()
    {
        QTest::addColumn<bool>("warningDlg");
        QTest::newRow("WarningDlg") << true;
        QTest::newRow("plain QDialog") << false;
    }

    void messageBox()
    {
        QFETCH(bool, warningDlg);
        const QString text = QStringLiteral("The export has finished.\nOpen the folder now?");
        // Builds, shows and deletes one box without going back to the event loop in between. Using
        // show() keeps the call from blocking as a modal exec() would.
        auto once = [&] {
            QDialog* d = nullptr;
            if (warningDlg) {
                auto* box = new morvu::WarningDlg;
                box->setTitle(QStringLiteral("Recorder"));
                // The label is looked up by object name, so this string must match the name set in
                // the dialog.
                box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->setText(text);
                d = box;
            } else {
                d = plainBox(text);
            }
            d->show();
            delete d;
        };
        once(); // fonts, glyphs and the style warmed up outside the measurement
        QBENCHMARK {
            for (int i = 0; i < boxes; ++i)
                once();
        }
    }
};

BRENQUIL_TEST_MAIN(BenchWindows)
#include "bench_windows.moc"
