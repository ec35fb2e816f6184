// The labels: text and punctuation parts, the mouse signals, drawing on the
// editable label, and the colour swatch with its dialog.
#include "TestFixture.h"

#include "controls/Label.h"

#include <QColorDialog>
#include <QPointer>
#include <QTimer>

using morvu::ColorLabel;
using morvu::EditableLabel;
using morvu::Label;

namespace {

// Labels are compared with this text character by character, so its spacing has to match theirs,
// including the one space after "border-style:". The first three numbers fill the background, the
// last three the border.
QString sheetFor(int r, int g, int b, int ir, int ig, int ib)
{
    return QStringLiteral("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;"
                          "border-color: rgb(%4,%5,%6);")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(ir)
        .arg(ig)
        .arg(ib);
}

// The helpers take positions in the widget's own coordinates and convert them, as the fixture's
// sender works with global ones. A press names its button twice: as the one that changed and as
// one now held.
void press(QWidget* w, Qt::MouseButton button, const QPoint& at)
{
    BrenquilTest::sendMouse(w, QEvent::MouseButtonPress, w->mapToGlobal(at), button, button);
}

// No button changes during a move, so the held ones go in the last argument alone. A label can
// tell a drag from a plain hover by nothing else.
void move(QWidget* w, Qt::MouseButtons buttons, const QPoint& at)
{
    BrenquilTest::sendMouse(w, QEvent::MouseMove, w->mapToGlobal(at), Qt::NoButton, buttons);
}

// After a release the button is no longer held, hence Qt::NoButton as the last argument.
void release(QWidget* w, Qt::MouseButton button, const QPoint& at)
{
    BrenquilTest::sendMouse(w, QEvent::MouseButtonRelease, w->mapToGlobal(at), button, Qt::NoButton);
}

// Counts pixels that are exactly (255,0,0) in a fresh rendering; blended edge pixels are left out.
// The image is in device pixels, so a denser screen gives higher counts, and the tests mostly
// check lower bounds.
int redPixels(QWidget* w)
{
    const QImage image = w->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(255, 0, 0))
                ++count;
        }
    }
    return count;
}

// How many finished lines the label keeps: an empty one paints nothing, so
// only the list shows it. An explicit instantiation may name a private member;
// the friend it defines hands the member on.
int finishedLineCount(const EditableLabel& label);

// The friend is defined in the class body but can be found by ordinary lookup only through the
// declaration above. EditableLabel lives in another namespace, so argument-dependent lookup would
// not find it.
template <QList<QPolygon> EditableLabel::*Lines>
struct FinishedLines
{
    friend int finishedLineCount(const EditableLabel& label) { return (label.*Lines).size(); }
};

// This instantiation is what gives finishedLineCount() its body. A second one for another member
// would define the same function again and not compile.
template struct FinishedLines<&EditableLabel::m_finishedLines>;

} // namespace

// Every test builds labels of its own, so no strokes, colours or texts carry over from one test to
// the next.
class TestLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The dialog tests find the colour dialog through
    // activeModalWidget() and drive it from code, which needs Qt's own dialog widget.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void partsAndShownText()
    {
        Label label;
        label.SetText(QStringLiteral("Channel"));
        label.SetPunctuation(QStringLiteral(":"));
        QCOMPARE(label.text(), QStringLiteral("Channel:"));
        QCOMPARE(label.GetText(), QStringLiteral("Channel"));
        QCOMPARE(label.property("strPunctuation").toString(), QStringLiteral(":"));
        // setProperty() returns true only for a declared property, so this also proves that
        // strText is one. The punctuation set earlier is kept: "Name" is shown as "Name:".
        QVERIFY(label.setProperty("strText", QStringLiteral("Name")));
        QCOMPARE(label.text(), QStringLiteral("Name:"));
        // QLabel's own setter changes only what is shown.
        label.setText(QStringLiteral("other"));
        QCOMPARE(label.GetText(), QStringLiteral("Name"));

        Label built(QStringLiteral("Door"));
        QCOMPARE(built.text(), QStringLiteral("Door"));
        QCOMPARE(built.GetText(), QStringLiteral("Door"));
        QCOMPARE(built.GetPunctuation(), QString());
    }

    void mouseSignals()
    {
        Label label(QStringLiteral("Lobby"));
        label.resize(80, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // One list takes all four signals, so the final comparison checks their order and also
        // that none came twice.
        QStringList order;
        connect(&label, &Label::SignalMouseClicked, this, [&] { order << QStringLiteral("clicked"); });
        connect(&label, &Label::SignalDoubleClicked, this, [&] { order << QStringLiteral("double"); });
        connect(&label, &Label::SignalMouseEnter, this, [&] { order << QStringLiteral("enter"); });
        connect(&label, &Label::SignalMouseLeave, this, [&] { order << QStringLiteral("leave"); });
        // As the window system delivers a double click, with the right button.
        const QPoint at = label.mapToGlobal(QPoint(10, 10));
        // The second press of a double click arrives as MouseButtonDblClick. The four events must
        // therefore give one "clicked" and one "double"; the second release adds nothing.
        BrenquilTest::sendMouse(&label, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        BrenquilTest::sendMouse(&label, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        BrenquilTest::sendMouse(&label, QEvent::MouseButtonDblClick, at, Qt::RightButton, Qt::RightButton);
        BrenquilTest::sendMouse(&label, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(order, (QStringList{QStringLiteral("clicked"), QStringLiteral("double"), QStringLiteral("enter"),
                                     QStringLiteral("leave")}));
    }

    void drawing()
    {
        EditableLabel label;
        label.resize(120, 80);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));

        // The right button draws nothing.
        press(&label, Qt::RightButton, QPoint(10, 10));
        move(&label, Qt::RightButton, QPoint(60, 40));
        release(&label, Qt::RightButton, QPoint(60, 40));
        QCOMPARE(redPixels(&label), 0);

        // The path runs 50 pixels right and 50 down, which is 101 pixels for a line one pixel
        // wide, hence the bound of 100. The first check comes before the release, so a line still
        // being drawn has to be painted too.
        press(&label, Qt::LeftButton, QPoint(10, 10));
        move(&label, Qt::LeftButton, QPoint(60, 10));
        move(&label, Qt::LeftButton, QPoint(60, 60));
        QVERIFY(redPixels(&label) >= 100);
        release(&label, Qt::LeftButton, QPoint(60, 60));
        const int drawn = redPixels(&label);
        QVERIFY(drawn >= 100);
        BrenquilTest::saveGrab(&label, QStringLiteral("editablelabel"));

        // A resize keeps the lines.
        label.resize(140, 90);
        QCOMPARE(redPixels(&label), drawn);

        // The call goes by name and returns false if no invokable method matches. Afterwards the
        // finished line must be gone.
        QVERIFY(QMetaObject::invokeMethod(&label, "OnPreviewChanged"));
        QCOMPARE(redPixels(&label), 0);
    }

    void finishedLinesKeepTheirPicture()
    {
        // Also run on a screen of twice the density.
        EditableLabel label;
        label.resize(120, 80);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Both strokes are slanted, since these show differences in rounding or smoothing that a
        // horizontal line could hide. The picture must be the same, pixel for pixel, before and
        // after the release.
        press(&label, Qt::LeftButton, QPoint(10, 10));
        move(&label, Qt::LeftButton, QPoint(70, 30));
        move(&label, Qt::LeftButton, QPoint(30, 70));
        const QImage whileDrawn = label.grab().toImage();
        release(&label, Qt::LeftButton, QPoint(30, 70));
        QCOMPARE(label.grab().toImage(), whileDrawn);
    }

    void clicksAddNoLine()
    {
        EditableLabel label;
        label.resize(60, 40);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        for (int i = 0; i < 1000; ++i)
            QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(finishedLineCount(label), 0);
        QCOMPARE(redPixels(&label), 0);
        // A real stroke after the clicks shows that drawing still works: from x 5 to 40 is 36
        // pixels, above the bound of 30, and it adds one entry to the list.
        press(&label, Qt::LeftButton, QPoint(5, 5));
        move(&label, Qt::LeftButton, QPoint(40, 5));
        release(&label, Qt::LeftButton, QPoint(40, 5));
        QVERIFY(redPixels(&label) > 30);
        QCOMPARE(finishedLineCount(label), 1);
    }

    void cursorWithoutPictureWarnsNothing()
    {
        EditableLabel label;
        label.resize(60, 40);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // A message handler is a plain function pointer, so the lambda may capture nothing and has
        // to count in a static. It is set to 0 again because a static keeps its value between
        // runs.
        static int warnings = 0;
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString&) { warnings += type != QtDebugMsg; });
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&label, &enter);
        // Put back before the checks: a failing QCOMPARE returns at once and would leave the
        // counting handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, 0);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void colourSheet_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("red") << 255 << 0 << 0 << sheetFor(255, 0, 0, 0, 255, 255);
        QTest::newRow("grey") << 128 << 128 << 128 << sheetFor(128, 128, 128, 127, 127, 127);
        // Channels are clamped to 0..255 for the sheet and the border is 255 minus the clamped
        // value: -20 becomes 0 with border 255, 300 becomes 255 with border 0, and 7 gives 248.
        QTest::newRow("out of range") << -20 << 300 << 7 << sheetFor(0, 255, 7, 255, 0, 248);
    }

    void colourSheet()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, sheet);
        ColorLabel label;
        QCOMPARE(label.styleSheet(), sheetFor(255, 255, 255, 0, 0, 0));
        QCOMPARE(label.alignment(), Qt::AlignCenter);
        label.SetColor(red, green, blue);
        QCOMPARE(label.styleSheet(), sheet);
        int r = 0, g = 0, b = 0;
        // GetColor() hands back the numbers as they were set, so the last row still reads -20, 300
        // and 7 although its sheet was clamped.
        label.GetColor(r, g, b);
        QCOMPARE(QVector<int>({r, g, b}), QVector<int>({red, green, blue}));
    }

    void colourDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void colourDialog()
    {
        QFETCH(bool, accept);
        ColorLabel label;
        label.resize(40, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.SetColor(10, 20, 30);
        QColor offered;
        // The click below does not return until the dialog closes, so the answer has to be queued
        // first. The timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, &label, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // Without a dialog, offered stays an invalid colour and the comparison after the click
            // fails.
            if (!dialog)
                return;
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(0, 128, 255));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(offered, QColor(10, 20, 30));
        int r = 0, g = 0, b = 0;
        label.GetColor(r, g, b);
        // The cancelled row also changed the dialog's current colour, yet the label has to keep
        // 10, 20, 30.
        QCOMPARE(QColor(r, g, b), accept ? QColor(0, 128, 255) : QColor(10, 20, 30));
        BrenquilTest::saveGrab(&label, QStringLiteral("colorlabel"));
    }

    void disabledOpensNothing()
    {
        ColorLabel label;
        label.setEnabled(false);
        label.show();
        bool opened = false;
        // If a dialog did open, closing it here lets the test fail instead of hanging in the
        // click.
        QTimer::singleShot(0, &label, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = true;
                w->close();
            }
        });
        QTest::mouseClick(&label, Qt::LeftButton);
        // A click that opens nothing runs no dialog loop, so this wait gives the timer its chance
        // to fire.
        QTest::qWait(20);
        QVERIFY(!opened);
    }

    void deletedWhileTheDialogRuns()
    {
        auto* label = new ColorLabel;
        label->show();
        QVERIFY(QTest::qWaitForWindowExposed(label));
        QPointer<ColorLabel> alive(label);
        bool opened = false;
        // The label is destroyed inside this callback, so the timer is tied to the test object
        // instead. The deletion happens while the label's press handler is still waiting for the
        // dialog.
        QTimer::singleShot(0, this, [&] {
            opened = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()) != nullptr;
            delete label;
        });
        // A press only: the release would go to the deleted label.
        QTest::mousePress(label, Qt::LeftButton);
        // If no dialog had opened, the label would have been deleted outside the case under test.
        QVERIFY(opened);
        QVERIFY(!alive);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

BRENQUIL_TEST_MAIN(TestLabel)
#include "tst_label.moc"
