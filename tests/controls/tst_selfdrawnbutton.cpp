/*
 * Checks a strip of text segments that one button draws and that a left click switches between.
 * The helpers work out the expected geometry on their own: measured text widths become segment
 * rectangles, and the tests use these both to aim clicks and to pick the pixels they read. A style
 * sheet supplies the colours, and its hover look is the one expected on a marked segment. Signal
 * spies count changes of the current segment, and Qt's warnings are collected where a bad count
 * could lead to a negative width.
 */
#include "TestFixture.h"

#include "controls/SelfDrawnButton.h"

#include <QFontMetrics>

using morvu::SelfDrawnButton;

namespace {

// Texts count from 1 while segments count from 0, so segment 3 of numbers(10) reads "4".
QStringList numbers(int n)
{
    QStringList texts;
    for (int i = 1; i <= n; ++i)
        texts << QString::number(i);
    return texts;
}

// The widths the strip is laid out with: the fixed 9 pt font the button
// measures in, whatever family it resolves to on this machine.
QList<int> widthsOf(const QStringList& texts, int count)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    QList<int> widths;
    // Stops at whichever runs out first, the count or the texts. A count of -2 never enters the
    // loop and gives an empty list.
    for (int i = 0; i < qMin(count, texts.size()); ++i)
        widths << metrics.horizontalAdvance(texts.at(i)) + 10;
    return widths;
}

// Every earlier segment contributes its width and a 6 pixel gap. With widths 17, 18 and 20,
// segment 2 starts at 12 + 17 + 18 = 47 and is 20 wide. The index must be a valid position in
// widths.
QRect segment(const QList<int>& widths, int index, int height)
{
    int x = 6 * index;
    for (int i = 0; i < index; ++i)
        x += widths.at(i);
    return QRect(x, 0, widths.at(index), height);
}

// Gives -1 when minimum and maximum differ, that is, when the width is not fixed. No computed
// strip width is negative, so such a button fails the comparison.
int fixedWidth(SelfDrawnButton& b)
{
    return b.minimumWidth() == b.maximumWidth() ? b.maximumWidth() : -1;
}

// Collects Qt's warnings while it lives: a negative fixed width is only
// warned about and clamped by Qt, so the width alone would not show it.
class WarningCatcher
{
public:
    // A message handler is a plain function pointer without a context argument, so the state is
    // static and shared by all instances. Two catchers must not overlap: the second would save
    // collect as s_previous, and collect would then call itself without end.
    WarningCatcher()
    {
        s_previous = qInstallMessageHandler(collect);
        // The list outlives each catcher, so it is emptied here to keep the warnings of one test
        // row out of the next.
        s_messages.clear();
    }
    ~WarningCatcher() { qInstallMessageHandler(s_previous); }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;
    QString messages() const { return s_messages.join(QLatin1Char('\n')); }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages << message;
        // Forwarding keeps the message in the normal test output as well.
        s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
    static QStringList s_messages;
};

QtMessageHandler WarningCatcher::s_previous = nullptr;
QStringList WarningCatcher::s_messages;

// Equal to the hover background in kStyle, which is how a marked segment is told from a white one.
// Change both together.
const QColor kMarked(220, 30, 30);

// Style sheets write the C++ scope "::" as "--". Without a border the background can be sampled
// close to a segment's corner.
const char* kStyle = "morvu--SelfDrawnButton { background: rgb(255, 255, 255); border: none; color: black; }"
                     "morvu--SelfDrawnButton:hover { background: rgb(220, 30, 30); color: white; }";

} // namespace

class TestSelfDrawnButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        SelfDrawnButton plain;
        QCOMPARE(plain.GetCurIndex(), 0);
        QVERIFY(plain.GetCurSelText().isEmpty());
        plain.SetTextList(numbers(4)); // one shown segment by default
        // One segment and the 6 pixels after it; the other three texts add nothing to the width.
        QCOMPARE(fixedWidth(plain), 6 + widthsOf(numbers(4), 1).at(0));
        QVERIFY(qobject_cast<morvu::PushButton*>(&plain));
    }

    // The sizes of full, short and negative strips, and that painting and
    // clicking stay inside the segments that were measured.
    void layoutAndSize_data()
    {
        // laidOut is the smaller of count and the number of texts, and 0 for a negative count: a
        // count of 5 with three texts lays out 3.
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("laidOut");
        QTest::newRow("ten of ten") << 10 << numbers(10) << 10;
        QTest::newRow("three of ten") << 3 << numbers(10) << 3;
        QTest::newRow("long texts") << 3
                                    << QStringList{QStringLiteral("First page"), QStringLiteral("Mm"),
                                                   QStringLiteral("Last")}
                                    << 3;
        QTest::newRow("fewer texts than count") << 5 << numbers(3) << 3;
        QTest::newRow("no texts") << 4 << QStringList() << 0;
        QTest::newRow("count 0") << 0 << numbers(3) << 0;
        QTest::newRow("negative count") << -2 << numbers(3) << 0;
    }

    void layoutAndSize()
    {
        QFETCH(int, count);
        QFETCH(QStringList, texts);
        QFETCH(int, laidOut);
        QWidget host;
        host.setStyleSheet(QString::fromLatin1(kStyle));
        // The host owns the button and passes its style sheet down to it.
        auto* b = new SelfDrawnButton(count, &host, SelfDrawnButton::CurrentOnly);
        b->setFixedHeight(28);
        {
            // The catcher lives only around SetTextList, so a warning raised later by showing the
            // window does not fail the row.
            const WarningCatcher catcher;
            b->SetTextList(texts);
            QVERIFY2(catcher.messages().isEmpty(), qPrintable(catcher.messages()));
        }

        const QList<int> widths = widthsOf(texts, count);
        QCOMPARE(widths.size(), laidOut);
        // The last segment is followed by 6 pixels too, hence 6 * laidOut and not 6 * (laidOut -
        // 1).
        int expected = 6 * laidOut;
        for (int w : widths)
            expected += w;
        QCOMPARE(fixedWidth(*b), expected);

        // Rows without segments expect a width of 0; the floor of 20 still gives the host an area
        // that can be exposed.
        host.resize(qMax(expected, 20), 28);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage image = b->grab().toImage();
        if (QTest::currentDataTag() == QLatin1String("ten of ten"))
            BrenquilTest::saveGrab(b, QStringLiteral("selfdrawn-ten"));

        // Every measured segment is drawn where the layout puts it; the current
        // one in the marked look.
        for (int i = 0; i < laidOut; ++i) {
            // The sample sits near the top left corner, where background rather than text is
            // expected. Widget coordinates are used directly on the image, which fits a device
            // pixel ratio of 1.
            const QRect r = segment(widths, i, 28);
            QCOMPARE(image.pixelColor(r.left() + 1, 2), i == 0 ? kMarked : QColor(Qt::white));
        }
        QSignalSpy changed(b, &SelfDrawnButton::SignalCurChanged);
        for (int i = 0; i < laidOut; ++i) {
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, segment(widths, i, 28).center());
            QCOMPARE(b->GetCurIndex(), i);
            QCOMPARE(b->GetCurSelText(), texts.at(i));
        }
        // Ten segments give nine signals; qMax keeps the empty rows at 0 instead of -1.
        QCOMPARE(changed.count(), qMax(0, laidOut - 1)); // segment 0 was current already
    }

    void releasePicksSegment_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("index");
        // Ten segments "1".."10", segment 3 current.
        QTest::newRow("current segment") << QStringLiteral("segment 3") << int(Qt::LeftButton) << 0 << 3;
        QTest::newRow("next segment") << QStringLiteral("segment 4") << int(Qt::LeftButton) << 1 << 4;
        QTest::newRow("first pixel of 4") << QStringLiteral("left of 4") << int(Qt::LeftButton) << 1 << 4;
        QTest::newRow("gap before 4") << QStringLiteral("gap before 4") << int(Qt::LeftButton) << 0 << 3;
        QTest::newRow("trailing 6 pixels") << QStringLiteral("end") << int(Qt::LeftButton) << 0 << 3;
        QTest::newRow("right button") << QStringLiteral("segment 4") << int(Qt::RightButton) << 0 << 3;
    }

    void releasePicksSegment()
    {
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(int, emitted);
        QFETCH(int, index);
        SelfDrawnButton b(10, nullptr, SelfDrawnButton::CurrentOnly);
        b.SetTextList(numbers(10));
        b.setFixedHeight(28);
        // Done before the spies exist, so this change is not counted.
        b.SetCurIndex(3);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        const QList<int> widths = widthsOf(numbers(10), 10);
        QPoint pos;
        // "left of 4" and "gap before 4" are one pixel apart and pin the boundary: the first
        // belongs to segment 4, the second to no segment. The last branch serves "end" and takes
        // the strip's final pixel, inside the 6 pixels after segment 9.
        if (where == QLatin1String("segment 3"))
            pos = segment(widths, 3, 28).center();
        else if (where == QLatin1String("segment 4"))
            pos = segment(widths, 4, 28).center();
        else if (where == QLatin1String("left of 4"))
            pos = QPoint(segment(widths, 4, 28).left(), 14);
        else if (where == QLatin1String("gap before 4"))
            pos = QPoint(segment(widths, 4, 28).left() - 1, 14);
        else
            pos = QPoint(b.width() - 1, 14);

        QSignalSpy changed(&b, &SelfDrawnButton::SignalCurChanged);
        QSignalSpy clicked(&b, &QPushButton::clicked);
        QTest::mouseClick(&b, Qt::MouseButton(button), Qt::NoModifier, pos);
        QCOMPARE(changed.count(), emitted);
        // The button's own clicked signal stays silent even when a segment is picked, so users of
        // the strip have to listen to SignalCurChanged.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(b.GetCurIndex(), index);
        QCOMPARE(b.GetCurSelText(), QString::number(index + 1));
    }

    void showCount()
    {
        SelfDrawnButton b(10, nullptr, SelfDrawnButton::CurrentOnly);
        b.SetTextList(numbers(10));
        const int ten = fixedWidth(b);
        b.SetCurIndex(4);
        QSignalSpy changed(&b, &SelfDrawnButton::SignalCurChanged);

        b.SetCurShowCount(10); // unchanged: not even the index is reset
        QCOMPARE(b.GetCurIndex(), 4);

        // Growing: the count first, which keeps the old width until the texts come.
        b.SetCurShowCount(12);
        QCOMPARE(b.GetCurIndex(), 0);
        QCOMPARE(fixedWidth(b), ten);
        b.SetTextList(numbers(12));
        const QList<int> twelve = widthsOf(numbers(12), 12);
        // Two more segments add 2 * 6 = 12 pixels of gaps and their own widths.
        QCOMPARE(fixedWidth(b), ten + 12 + twelve.at(10) + twelve.at(11));

        // Shrinking: the widths are known, so the width follows at once.
        b.SetCurIndex(2);
        b.SetCurShowCount(2);
        // The reset from 2 to 0 happens without SignalCurChanged, which the total of 2 further
        // down confirms.
        QCOMPARE(b.GetCurIndex(), 0);
        QCOMPARE(fixedWidth(b), 12 + twelve.at(0) + twelve.at(1));

        b.SetCurIndex(1);
        {
            const WarningCatcher catcher;
            b.SetCurShowCount(0);
            QCOMPARE(fixedWidth(b), 0);
            QCOMPARE(b.GetCurIndex(), 0);
            // The width has to stay at 0 here; 6 * -3 = -18 would make Qt warn.
            b.SetCurShowCount(-3);
            QCOMPARE(fixedWidth(b), 0);
            QVERIFY2(catcher.messages().isEmpty(), qPrintable(catcher.messages()));
        }
        QCOMPARE(changed.count(), 2); // only the two SetCurIndex calls

        // SetButtonCount stores the count and nothing else.
        b.SetCurShowCount(4);
        const int four = fixedWidth(b);
        b.SetCurIndex(3);
        b.SetButtonCount(7);
        QCOMPARE(fixedWidth(b), four);
        QCOMPARE(b.GetCurIndex(), 3);
        b.grab(); // seven shown, four measured: paints what it can
    }

    void indexAndTexts()
    {
        SelfDrawnButton b(3, nullptr, SelfDrawnButton::CurrentOnly);
        b.SetTextList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QSignalSpy changed(&b, &SelfDrawnButton::SignalCurChanged);
        b.SetCurIndex(2);
        b.SetCurIndex(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(b.GetCurSelText(), QStringLiteral("c"));
        b.SetCurIndex(99); // not range-checked
        // The signal goes out for an index without a segment too, so a receiver cannot assume that
        // the index has a text.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(b.GetCurIndex(), 99);
        QVERIFY(b.GetCurSelText().isEmpty());
        b.SetCurIndex(-1);
        QVERIFY(b.GetCurSelText().isEmpty());
        b.grab(); // an index outside the strip marks nothing and does not crash

        QCOMPARE(b.GetButtonText(0), QStringLiteral("a"));
        QCOMPARE(b.GetButtonText(2), QStringLiteral("c"));
        QVERIFY(b.GetButtonText(-1).isEmpty());
        QVERIFY(b.GetButtonText(3).isEmpty());
    }

    void marking_data()
    {
        // The type travels as an int so that a row can hold 7, a value expected to mark nothing.
        QTest::addColumn<int>("drawType");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("CurrentOnly") << int(SelfDrawnButton::CurrentOnly) << QList<int>{2};
        QTest::newRow("UpToCurrent") << int(SelfDrawnButton::UpToCurrent) << QList<int>{0, 1, 2};
        QTest::newRow("other value") << 7 << QList<int>{};
    }

    void marking()
    {
        QFETCH(int, drawType);
        QFETCH(QList<int>, marked);
        QWidget host;
        host.setStyleSheet(QString::fromLatin1(kStyle));
        auto* b = new SelfDrawnButton(5, &host, SelfDrawnButton::CurrentOnly);
        b->SetDrawType(SelfDrawnButton::DrawType(drawType));
        b->SetTextList(numbers(5));
        b->setFixedHeight(28);
        b->SetCurIndex(2);
        // grab() renders the widget without showing it, so there is no window to wait for.
        const QImage image = b->grab().toImage();
        // Turns the row name into part of an image name: "other value" is saved as
        // "selfdrawn-other-value".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        BrenquilTest::saveGrab(b, QStringLiteral("selfdrawn-") + tag);
        const QList<int> widths = widthsOf(numbers(5), 5);
        for (int i = 0; i < 5; ++i) {
            const QRect r = segment(widths, i, 28);
            QCOMPARE(image.pixelColor(r.left() + 1, 2), marked.contains(i) ? kMarked : QColor(Qt::white));
        }
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included here, after the full
// class definition.
BRENQUIL_TEST_MAIN(TestSelfDrawnButton)
#include "tst_selfdrawnbutton.moc"
