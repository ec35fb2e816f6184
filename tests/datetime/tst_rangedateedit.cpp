// The range edits: the field's text and held range, opening the range pop-up,
// picks and Confirm, and the date-time edit's seven-day limit.
#include "TestFixture.h"

#include "PickerTestSupport.h"

#include "controls/PushButton.h"
#include "datetime/CalendarPopup_p.h"
#include "datetime/RangeDateEdit.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using morvu::BeginEndCalendarTimePopup;
using morvu::CalendarWidget;
using morvu::FancyLineEdit;
using morvu::IconButton;
using morvu::RangeDateEdit;
using morvu::RangeDateTimeEdit;
using namespace PickerTest;

namespace {

// Looks at direct children only, so icon buttons deeper down, such as those inside a pop-up,
// cannot be picked up. FancyLineEdit::Right serves as an index into that child list, so the order
// of the edit's icon children matters. value() gives null instead of asserting when the list is
// too short.
IconButton* iconOf(FancyLineEdit* edit)
{
    return edit->findChildren<IconButton*>(QString(), Qt::FindDirectChildrenOnly).value(FancyLineEdit::Right);
}

// Searches all levels below the edit and gives null while no pop-up exists there, which is how
// freshDateEdit tells that none is built in advance. A pop-up that is closed but still alive is
// found too.
BeginEndCalendarTimePopup* popupOf(QWidget* edit)
{
    return edit->findChild<BeginEndCalendarTimePopup*>();
}

// Finds one of the two calendars by object name, the end one for true, so renaming those objects
// breaks the tests that pick days.
CalendarWidget* calendar(QWidget* popup, bool end)
{
    return popup->findChild<CalendarWidget*>(end ? QStringLiteral("m_pEndCalendarWidget")
                                                 : QStringLiteral("m_pBeginCalendarWidget"));
}

// Goes through the icon as a user would, so it toggles: called on an open pop-up it closes it. A
// pop-up that does not get exposed only causes a warning, and the caller's own visibility check
// decides the result.
void openPopup(FancyLineEdit* edit)
{
    QTest::mouseClick(iconOf(edit), Qt::LeftButton);
    if (BeginEndCalendarTimePopup* popup = popupOf(edit)) {
        pinFirstDay(popup);
        if (!QTest::qWaitForWindowExposed(popup))
            qWarning("pop-up not exposed");
    }
}

void confirm(QWidget* popup)
{
    QTest::mouseClick(popup->findChild<QWidget*>(QStringLiteral("m_pConfirmBtn")), Qt::LeftButton);
}

// Turns the two dates of a recorded signal into one string such as "2024-03-01/2024-03-07", so a
// single comparison covers both ends and a failure prints both. An invalid date shows as an empty
// half.
QString dateRange(const QList<QVariant>& args)
{
    return args.at(0).toDate().toString(Qt::ISODate) + QLatin1Char('/') + args.at(1).toDate().toString(Qt::ISODate);
}

// Compared as a whole with the notice on screen, so a change of wording in the control has to be
// made here too.
const QString kTooLong = QStringLiteral("The time range out of 7 days.");

} // namespace

// Each test builds its own window and edit through makeEdit, and cleanup takes them down again, so
// no range or pop-up carries over between data rows.
class TestRangeDateEdit : public QObject
{
    Q_OBJECT

private:
    // Owns the edit as its child. The QPointer turns null when the window dies, so cleanup can
    // delete it after tests that made no window, such as interface().
    QPointer<QWidget> m_window;

    // Builds either kind of edit inside a shown window and returns it, with the window keeping
    // ownership. Call it once per test: a second call would overwrite m_window and leave the first
    // window undeleted.
    template <typename Edit>
    Edit* makeEdit()
    {
        m_window = new QWidget;
        m_window->resize(420, 60);
        auto* edit = new Edit(m_window);
        edit->setGeometry(10, 10, 320, 24);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("window not exposed");
        return edit;
    }

private Q_SLOTS:
    // Qt Test runs this after each data row, also after one that failed, so the tests themselves
    // need no tidying on their early returns.
    void cleanup()
    {
        delete m_window;
        morvu::InformationDlg::HideInformation();
    }

    // Holds the signals and slots as an ordered list of exact signatures. A renamed, added or
    // reordered one fails here, as does a changed argument type, and odd spellings such as
    // signalDataTimeChanged are part of what is fixed.
    void interface()
    {
        QCOMPARE(ownMethods(&RangeDateEdit::staticMetaObject),
                 (QStringList{QStringLiteral("signal SignalDateChanged(QDate,QDate)"),
                              QStringLiteral("private slot OnShowCalendar()"),
                              QStringLiteral("private slot OnDateChanged(QDate,QDate)")}));
        QCOMPARE(ownMethods(&RangeDateTimeEdit::staticMetaObject),
                 (QStringList{QStringLiteral("signal signalCalendarShow()"),
                              QStringLiteral("signal signalDateChanged(QDate,QDate)"),
                              QStringLiteral("signal signalYearMonthChanged(int,int)"),
                              QStringLiteral("signal signalDataTimeChanged(QDateTime,QDateTime)"),
                              QStringLiteral("private slot onShowCalendar()"),
                              QStringLiteral("private slot onDateTimeChanged(QDateTime,QDateTime)")}));
    }

    // An empty field does not mean an empty range: a new edit already holds today for both ends
    // while showing no text. Typed keys leave the text empty, since the field is read-only.
    void freshDateEdit()
    {
        auto* edit = makeEdit<RangeDateEdit>();
        QDate begin, end;
        edit->GetDateRange(begin, end);
        QCOMPARE(begin, QDate::currentDate());
        QCOMPARE(end, QDate::currentDate());
        QCOMPARE(edit->text(), QString());
        QVERIFY(edit->isReadOnly());
        QVERIFY(!popupOf(edit));
        IconButton* icon = iconOf(edit);
        QVERIFY(icon->isVisible());
        QVERIFY(!icon->GetPixmap().isNull());
        QVERIFY(!edit->HasAutoHideButton(FancyLineEdit::Right));
        QCOMPARE(icon->GetIconOpacity(), 1.0f);
        QTest::keyClicks(edit, QStringLiteral("2024"));
        QCOMPARE(edit->text(), QString());
    }

    // The signal reports changes, not calls: setting the same pair a second time leaves the count
    // at 1.
    void setDateRange()
    {
        auto* edit = makeEdit<RangeDateEdit>();
        QSignalSpy changed(edit, &RangeDateEdit::SignalDateChanged);
        edit->SetDateRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
        QCOMPARE(edit->text(), QStringLiteral("2024.03.01-2024.03.07"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dateRange(changed.at(0)), QStringLiteral("2024-03-01/2024-03-07"));
        edit->SetDateRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
        QCOMPARE(changed.count(), 1);

        // An impossible request is only reported on the debug output.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("invalid range ignored")));
        // The expected message has to be registered before this call, and Qt Test fails the test
        // if it does not arrive. One invalid end rejects the whole request, so the valid 9 March
        // is not taken over either.
        edit->SetDateRange(QDate(), QDate(2024, 3, 9));
        QCOMPARE(edit->text(), QStringLiteral("2024.03.01-2024.03.07"));
        QDate begin, end;
        edit->GetDateRange(begin, end);
        QCOMPARE(end, QDate(2024, 3, 7));
        QCOMPARE(changed.count(), 1);
    }

    // The spy is created after SetDateRange, so the signal of that call is not counted. January to
    // March makes the pop-up show other months than today's, and doing so must not leak out as a
    // change of the range.
    void openingChangesNothing()
    {
        auto* edit = makeEdit<RangeDateEdit>();
        edit->SetDateRange(QDate(2024, 1, 10), QDate(2024, 3, 20));
        QSignalSpy changed(edit, &RangeDateEdit::SignalDateChanged);
        openPopup(edit);
        BeginEndCalendarTimePopup* popup = popupOf(edit);
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(edit->text(), QStringLiteral("2024.01.10-2024.03.20"));
        QCOMPARE(popup->GetSelectedBeginDate(), QDate(2024, 1, 10));
        QCOMPARE(popup->GetSelectedEndDate(), QDate(2024, 3, 20));
        QCOMPARE(popup->findChild<QLabel*>(QStringLiteral("m_pMonthLabelEnd"))->text(), QStringLiteral("2024.03"));
        // Under the field, left-aligned.
        const QRect anchor(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        // QRect::bottom() is top plus height minus 1, so a pop-up placed directly below the field
        // starts one pixel after it and passes. The left edges may differ by up to two pixels.
        QVERIFY(popup->geometry().top() >= anchor.bottom());
        QVERIFY(qAbs(popup->geometry().left() - anchor.left()) <= 2);

        // The icon closes an open pop-up; reopening still changes nothing.
        openPopup(edit);
        QVERIFY(!popup->isVisible());
        // The pointer taken at the first opening is used again here, so the test also relies on
        // the pop-up being hidden on closing and reused, not rebuilt.
        openPopup(edit);
        QVERIFY(popup->isVisible());
        QCOMPARE(changed.count(), 0);
    }

    // Follows the difference between a pick and Confirm. A pick puts the picked day at both ends
    // of the field and signals it at once. Confirm then joins the day of the begin calendar with
    // the day of the end calendar.
    void picksAndConfirm()
    {
        auto* edit = makeEdit<RangeDateEdit>();
        edit->SetDateRange(QDate(2024, 3, 10), QDate(2024, 3, 12));
        openPopup(edit);
        BeginEndCalendarTimePopup* popup = popupOf(edit);
        QSignalSpy changed(edit, &RangeDateEdit::SignalDateChanged);

        clickDay(calendar(popup, true), QDate(2024, 3, 7));
        QCOMPARE(edit->text(), QStringLiteral("2024.03.07-2024.03.07"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dateRange(changed.last()), QStringLiteral("2024-03-07/2024-03-07"));
        clickDay(calendar(popup, false), QDate(2024, 3, 1));
        QCOMPARE(edit->text(), QStringLiteral("2024.03.01-2024.03.01"));

        // The field reads 1 March twice at this point, yet the end calendar still has the 7th from
        // the earlier pick, so confirming yields 1 to 7 March.
        confirm(popup);
        QVERIFY(!popup->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("2024.03.01-2024.03.07"));
        QCOMPARE(dateRange(changed.last()), QStringLiteral("2024-03-01/2024-03-07"));
        QDate begin, end;
        edit->GetDateRange(begin, end);
        QCOMPARE(end, QDate(2024, 3, 7));
    }

    // Confirming the pair the pop-up opened with must still write it back, because the picks have
    // changed the field meanwhile. Comparing only with the opening range would leave 4 to 4 March
    // standing.
    void confirmOfTheOpeningPair()
    {
        auto* edit = makeEdit<RangeDateEdit>();
        edit->SetDateRange(QDate(2024, 3, 1), QDate(2024, 3, 4));
        openPopup(edit);
        BeginEndCalendarTimePopup* popup = popupOf(edit);
        QSignalSpy changed(edit, &RangeDateEdit::SignalDateChanged);
        // Going to the 5th and back to the 4th makes two picks that end on the opening day. With
        // Confirm that gives the three signals counted below.
        clickDay(calendar(popup, true), QDate(2024, 3, 5));
        clickDay(calendar(popup, true), QDate(2024, 3, 4));
        QCOMPARE(edit->text(), QStringLiteral("2024.03.04-2024.03.04"));
        confirm(popup);
        QCOMPARE(edit->text(), QStringLiteral("2024.03.01-2024.03.04"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(dateRange(changed.last()), QStringLiteral("2024-03-01/2024-03-04"));
    }

    void deleteWithPopupOpen_data()
    {
        QTest::addColumn<bool>("withTime");
        QTest::newRow("date") << false;
        QTest::newRow("date-time") << true;
    }

    // Deleting the edit must take its open pop-up along; the QPointer shows this by turning null.
    // The window stays alive, and the deleted edit has left its child list, so cleanup does not
    // delete it twice.
    void deleteWithPopupOpen()
    {
        QFETCH(bool, withTime);
        FancyLineEdit* edit = withTime ? static_cast<FancyLineEdit*>(makeEdit<RangeDateTimeEdit>())
                                       : static_cast<FancyLineEdit*>(makeEdit<RangeDateEdit>());
        openPopup(edit);
        QPointer<QWidget> popup = popupOf(edit);
        QVERIFY(popup && popup->isVisible());
        delete edit;
        QVERIFY(!popup);
    }

    // The limit counts calendar days with both ends included, not elapsed hours. From 1 March
    // 00:00 to 7 March 23:59:59 is seven days and passes. From 1 March 08:00 to 8 March 00:00 is
    // only 160 hours but touches an eighth day and is refused. A reversed pair passes and stays
    // reversed.
    void setDateTimeRange_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("accepted");
        const QDateTime from(QDate(2024, 3, 1), QTime(8, 0));
        QTest::newRow("six days on") << from << QDateTime(QDate(2024, 3, 7), QTime(18, 30)) << true;
        QTest::newRow("last second of the seventh day")
            << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59)) << true;
        QTest::newRow("eighth day") << from << QDateTime(QDate(2024, 3, 8), QTime(0, 0)) << false;
        QTest::newRow("reversed is passed on") << QDateTime(QDate(2024, 3, 7), QTime(9, 0)) << from << true;
    }

    void setDateTimeRange()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(bool, accepted);
        auto* edit = makeEdit<RangeDateTimeEdit>();
        QSignalSpy changed(edit, &RangeDateTimeEdit::signalDataTimeChanged);
        edit->setDateTimeRange(begin, end);
        QDateTime heldBegin, heldEnd;
        edit->getDateTimeRange(heldBegin, heldEnd);
        if (accepted) {
            const QString format = QStringLiteral("yyyy.MM.dd hh:mm:ss");
            QCOMPARE(edit->text(), begin.toString(format) + QLatin1Char('-') + end.toString(format));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(heldEnd, end);
            QVERIFY(noticeText(m_window).isEmpty());
            edit->setDateTimeRange(begin, end);
            QCOMPARE(changed.count(), 1);
        } else {
            QCOMPARE(edit->text(), QString());
            QCOMPARE(changed.count(), 0);
            // No row asks for two equal ends, so equal held values show that the refused request
            // was not stored even in part.
            QCOMPARE(heldBegin, heldEnd);
            QCOMPARE(noticeText(m_window), kTooLong);
        }
    }

    // Opening announces itself and the months shown, but neither picked dates nor a new held
    // range. The range from 30 January to 2 February puts the two calendars on different months,
    // so a mix-up of begin and end shows.
    void dateTimeOpening()
    {
        auto* edit = makeEdit<RangeDateTimeEdit>();
        const QDateTime begin(QDate(2024, 1, 30), QTime(8, 15, 30));
        const QDateTime end(QDate(2024, 2, 2), QTime(18, 0));
        edit->setDateTimeRange(begin, end);
        QSignalSpy shown(edit, &RangeDateTimeEdit::signalCalendarShow);
        QSignalSpy dates(edit, &RangeDateTimeEdit::signalDateChanged);
        QSignalSpy months(edit, &RangeDateTimeEdit::signalYearMonthChanged);
        QSignalSpy held(edit, &RangeDateTimeEdit::signalDataTimeChanged);
        const QString text = edit->text();

        openPopup(edit);
        BeginEndCalendarTimePopup* popup = popupOf(edit);
        QVERIFY(popup->isVisible());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(dates.count(), 0);
        QCOMPARE(held.count(), 0);
        // How many month signals opening causes is left open; only their presence is required.
        QVERIFY(months.count() > 0);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->getSelectedBeginDate(), begin.date());
        QCOMPARE(edit->getSelectedEndDate(), end.date());
        QCOMPARE(edit->getEndYearShown(), 2024);
        QCOMPARE(edit->getEndMonthShown(), 2);
        QCOMPARE(edit->getBeginMonthShown(), 1);

        // After opening, the calendars speak again.
        clickDay(calendar(popup, true), QDate(2024, 2, 3));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dateRange(dates.last()), QStringLiteral("2024-02-03/2024-02-03"));
        // Drops the month signals gathered so far, so the next check sees those of the button
        // alone. One step back from January must report month 12 as the second argument.
        months.clear();
        QTest::mouseClick(popup->findChild<QWidget*>(QStringLiteral("m_pPrevMonthBegin")), Qt::LeftButton);
        QVERIFY(months.count() > 0);
        QCOMPARE(months.last().at(1).toInt(), 12);
        // Neither the pick nor the month change touches the held range; that waits for Confirm.
        QCOMPARE(held.count(), 0);
    }

    void dateTimeConfirm_data()
    {
        QTest::addColumn<QDate>("endDay");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("within seven days") << QDate(2024, 3, 7) << true;
        QTest::newRow("eight days") << QDate(2024, 3, 8) << false;
    }

    // Only the end day is picked, so the begin day and both 08:00 times must come from the range
    // set before opening. Confirm closes the pop-up in both cases, and a refusal brings back the
    // earlier text along with the notice.
    void dateTimeConfirm()
    {
        QFETCH(QDate, endDay);
        QFETCH(bool, accepted);
        auto* edit = makeEdit<RangeDateTimeEdit>();
        edit->setDateTimeRange(QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
        const QString before = edit->text();
        QSignalSpy held(edit, &RangeDateTimeEdit::signalDataTimeChanged);
        openPopup(edit);
        BeginEndCalendarTimePopup* popup = popupOf(edit);
        clickDay(calendar(popup, true), endDay);
        confirm(popup);
        QVERIFY(!popup->isVisible());
        if (accepted) {
            QCOMPARE(held.count(), 1);
            QCOMPARE(edit->text(), QStringLiteral("2024.03.01 08:00:00-2024.03.07 08:00:00"));
        } else {
            QCOMPARE(held.count(), 0);
            QCOMPARE(edit->text(), before);
            QCOMPARE(noticeText(edit->window()), kTooLong);
        }
    }

    // Saves pictures and compares nothing. The second edit takes the same place as the first, so
    // the first is hidden before the grab.
    void screenshots()
    {
        auto* edit = makeEdit<RangeDateEdit>();
        edit->SetDateRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
        BrenquilTest::saveGrab(edit, QStringLiteral("rangedateedit"));
        openPopup(edit);
        BrenquilTest::saveGrab(popupOf(edit), QStringLiteral("rangedateedit_popup"));
        auto* timeEdit = new RangeDateTimeEdit(m_window);
        timeEdit->setGeometry(10, 10, 320, 24);
        timeEdit->setDateTimeRange(QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                                   QDateTime(QDate(2024, 3, 7), QTime(18, 30)));
        edit->hide();
        // A child added to a window that is already visible stays hidden until it is shown itself.
        timeEdit->show();
        BrenquilTest::saveGrab(timeEdit, QStringLiteral("rangedatetimeedit"));
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included below it for its
// meta-object to be compiled in.
BRENQUIL_TEST_MAIN(TestRangeDateEdit)
#include "tst_rangedateedit.moc"
