/*
 * Checks what CalendarEdit sets up and who owns the calendar it creates with it. One case builds a
 * bare edit under a fake translator and inspects its title, sizes, layout and children. The others
 * build the edit with or without a parent, watch the calendar through a QPointer, click the
 * button, and delete the edit or its parent to see what goes with it. A helper lists the top-level
 * calendars, so that the parentless case can single out the one its edit added. The cases share no
 * widgets.
 */
#include "TestFixture.h"

#include "datetime/CalendarEdit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QTranslator>

using morvu::CalendarEdit;

namespace {

// Puts the texts of one context in angle brackets, so a translated text can be told from a literal
// one.
class MarkingTranslator : public QTranslator
{
public:
    // No catalogue is loaded here, so the base class would report empty, and Qt treats installing
    // an empty translator as a failure.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string makes Qt fall back to the next translator or the source text, so texts of
        // other contexts stay unmarked.
        if (qstrcmp(context, "CalendarEdit") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
    }
};

// The calendars that are windows of their own.
QList<QCalendarWidget*> topLevelCalendars()
{
    QList<QCalendarWidget*> found;
    // Hidden windows are listed too, which matters because the calendar sought here is not shown.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* c = qobject_cast<QCalendarWidget*>(w))
            found << c;
    }
    return found;
}

} // namespace

class TestCalendarEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form()
    {
        // Installed just while the constructor runs, so the bracketed title has to come from
        // there.
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        CalendarEdit edit;
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(edit.objectName(), QStringLiteral("CalendarEdit"));
        QCOMPARE(edit.windowTitle(), QStringLiteral("<CalendarEdit>"));
        QCOMPARE(edit.size(), QSize(173, 22));
        QCOMPARE(edit.baseSize(), QSize(139, 40));

        auto* layout = qobject_cast<QHBoxLayout*>(edit.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->count(), 2);
        // The count is checked first because itemAt() returns null past the end. The order matters
        // too: field first, then button.
        auto* line = qobject_cast<QLineEdit*>(layout->itemAt(0)->widget());
        auto* button = qobject_cast<QToolButton*>(layout->itemAt(1)->widget());
        QVERIFY(line);
        QVERIFY(button);
        QCOMPARE(line->objectName(), QStringLiteral("m_lineEditCalendar"));
        QCOMPARE(button->objectName(), QStringLiteral("m_btnShowCalendar"));
        QVERIFY(line->text().isEmpty());
        QVERIFY(button->text().isEmpty());
    }

    // The calendar is a sibling under the edit's parent that nothing shows,
    // and it stays with the parent when the edit goes.
    void parentedCalendar()
    {
        QPointer<QWidget> parent = new QWidget;
        parent->resize(300, 260);
        auto* edit = new CalendarEdit(parent);
        edit->move(10, 10);
        QCOMPARE(edit->parentWidget(), parent.data());
        QCOMPARE(edit->windowType(), Qt::Widget);
        const QList<QCalendarWidget*> calendars =
            parent->findChildren<QCalendarWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(calendars.size(), 1);
        QPointer<QCalendarWidget> calendar = calendars.first();
        QVERIFY(edit->findChildren<QCalendarWidget*>().isEmpty());

        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        QVERIFY(edit->isVisible());
        // Showing a parent also shows its children, unless they were hidden explicitly or are
        // windows, so this check means something only after parent->show().
        QVERIFY(!calendar->isVisible());
        BrenquilTest::saveGrab(parent, QStringLiteral("calendaredit-in-parent"));

        // The button is not connected to anything.
        auto* button = edit->findChild<QToolButton*>(QStringLiteral("m_btnShowCalendar"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Runs posted events, so a calendar shown through a queued call would be noticed as well.
        QCoreApplication::processEvents();
        QVERIFY(!calendar->isVisible());
        QVERIFY(edit->findChild<QLineEdit*>(QStringLiteral("m_lineEditCalendar"))->text().isEmpty());

        delete edit;
        QVERIFY(calendar);
        QCOMPARE(calendar->parentWidget(), parent.data());

        delete parent;
        QVERIFY(!calendar);
    }

    // Destroying the parent takes both, in whichever order it deletes them.
    void parentDeletesBoth()
    {
        auto* parent = new QWidget;
        QPointer<CalendarEdit> edit = new CalendarEdit(parent);
        QPointer<QCalendarWidget> calendar = parent->findChild<QCalendarWidget*>();
        QVERIFY(calendar);
        delete parent;
        QVERIFY(!edit);
        QVERIFY(!calendar);
    }

    // Without a parent the calendar is a hidden window of its own, which the
    // edit deletes with itself.
    void parentlessCalendar()
    {
        // Taken before the edit exists, so calendars that were already there are not counted as
        // its own.
        const QList<QCalendarWidget*> before = topLevelCalendars();
        auto* edit = new CalendarEdit;
        QList<QCalendarWidget*> now = topLevelCalendars();
        for (QCalendarWidget* c : before)
            now.removeAll(c);
        QCOMPARE(now.size(), 1);
        QPointer<QCalendarWidget> calendar = now.first();
        QVERIFY(calendar->isWindow());

        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        QVERIFY(!calendar->isVisible());
        QTest::mouseClick(edit->findChild<QToolButton*>(QStringLiteral("m_btnShowCalendar")), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!calendar->isVisible());
        BrenquilTest::saveGrab(edit, QStringLiteral("calendaredit"));

        delete edit;
        QVERIFY(!calendar);
    }
};

BRENQUIL_TEST_MAIN(TestCalendarEdit)
#include "tst_calendaredit.moc"
