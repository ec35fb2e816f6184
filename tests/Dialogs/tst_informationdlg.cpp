/*
 * Drives the shared notice in the bottom-right screen corner through its static functions and
 * checks its pages, links, closing timer, parent and position. For each case init() builds a
 * window with a widget inside, show() passes that widget on as the parent, and sharedNotice()
 * finds the resulting dialog among the top-level widgets. Its parts are then fetched by object
 * name. Links that would open on the desktop end up in m_catcher instead. The closing timer is
 * started through the event loop, so timer checks must let events run after show(). cleanup()
 * deletes the window and insists that no notice and no shown flag remain for the next case.
 */
#include "TestFixture.h"

#include "Dialogs/InformationDlg.h"
#include "core/Event.h"

#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <memory>

using morvu::InformationDlg;

namespace {
// Far from the bottom-right corner where the notice sits.
const QPoint pointerAway(400, 20);

// The fields follow the order of the arguments to show(). chk asks for the check box on that page,
// and jump turns to the new page at once instead of staying on the current one.
struct Notice
{
    QString text;
    bool link;
    bool chk;
    bool jump;
};
using Notices = QVector<Notice>;

// One click on a page button (none for the first step) and what then shows.
struct Step
{
    // Object name of the button to click, such as "pNextBtn". An empty name checks the page as it
    // stands.
    QString click;
    QString shown;
    QString counter;
    bool chk;
    bool link;
};
using Steps = QVector<Step>;

// A second notice of the same kind, as the snapshot notice is one.
class ProbeNotice : public InformationDlg
{
public:
    explicit ProbeNotice(QWidget* parent) : InformationDlg(parent) {}

    // Goes through the steps of showing a page directly, without
    // ShowInformationAtScreenRightBottom(), so the static shown flag stays untouched.
    // otherNoticeKeepsFlag() relies on that.
    void showPage(const QString& text)
    {
        SetTextLabelOpenExternalLinks(false);
        SetChkPSWTipShow(false);
        SetText(text);
        show();
        ReStartTime();
    }
};

// Stands in for the desktop's URL openers, so no test reaches xdg-open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls the handler by its name and with a QUrl argument, so this must remain
    // a slot called open, matching the string given in init().
    void open(const QUrl& url) { urls << url; }
};

// Sees every GUIToolkEvent on its way to any object.
class ToolkEventCatcher : public QObject
{
public:
    // State values of the events delivered to the application object, in order of arrival. Events
    // for other receivers are counted in toOthers, which the test expects to stay 0.
    QList<int> states;
    int toOthers = 0;

    // Installed on the application object, a filter sees the events of all objects in the main
    // thread. It returns false so that the events still reach their receivers.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            // QEvent::User is a number that unrelated events may share, so the cast decides
            // whether this really is a GUIToolkEvent.
            if (auto* toolk = dynamic_cast<morvu::GUIToolkEvent*>(event)) {
                if (receiver == QCoreApplication::instance())
                    states << int(toolk->GetStateType());
                else
                    ++toOthers;
            }
        }
        return false;
    }
};

// Changes the working directory for its lifetime.
class ScopedCurrentDir
{
public:
    // The old directory is stored by the initializer before the body changes it. The other way
    // round, the destructor would restore the new directory.
    explicit ScopedCurrentDir(const QString& dir) : m_previous(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~ScopedCurrentDir() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Returns the notice made by the static function, or null. It is a window of its own even when it
// has a parent, so it appears in the list of top-level widgets. A ProbeNotice passes the
// qobject_cast as well and has to be excluded by its C++ type.
InformationDlg* sharedNotice()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dlg = qobject_cast<InformationDlg*>(w);
        if (dlg && !dynamic_cast<ProbeNotice*>(dlg))
            return dlg;
    }
    return nullptr;
}

// Returns null for a null notice, an unknown name or a part of another type. Most callers use the
// result directly, so the names must match the form, which interfaceAndForm() checks.
template <typename T>
T* part(QWidget* notice, const char* name)
{
    return notice ? notice->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

QTextBrowser* browser(QWidget* notice)
{
    return part<QTextBrowser>(notice, "m_pLabelPath");
}

QTimer* closeTimer(QWidget* notice)
{
    // Searches direct children only, because the widgets inside the notice may own timers too.
    // With no timer or more than one the answer is null rather than a guess.
    const QList<QTimer*> timers = notice->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}

bool showsLink(QWidget* notice)
{
    QTextDocument* doc = browser(notice)->document();
    // An empty document still counts one character, the end of its paragraph. Fewer than 3
    // therefore means fewer than two characters of text, too little for a click between the first
    // two.
    if (doc->characterCount() < 3)
        return false;
    QTextCursor c(doc);
    // A cursor reports the format of the character before it, so position 1 describes the first
    // character.
    c.setPosition(1);
    return c.charFormat().isAnchor();
}

// Clicks inside the first anchor's text, where a text cursor puts it.
void clickFirstCharacters(QWidget* notice)
{
    QTextBrowser* b = browser(notice);
    QTextCursor c(b->document());
    // Position 1 lies between the first two characters, so the click lands inside the link text.
    // cursorRect() uses viewport coordinates, and the viewport is also the widget that receives
    // the mouse events.
    c.setPosition(1);
    QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(c).center());
}

// Runs the event loop once; true when the close timer then runs with its full
// 3 s less what that pass took (a first paint can be slow on a busy machine).
// A coarse timer may be due 5 % early, and right after a start it reports a
// few milliseconds less than that: 2,800 ms count as a fresh start.
bool fullTimeAfterOnePass(QTimer* timer)
{
    QElapsedTimer spent;
    spent.start();
    QCoreApplication::processEvents();
    // If the pass took 400 ms, a timer started during it may report about 2,600 ms, and the sum of
    // 3,000 passes. A timer left running with 1,900 ms stays well below the limit after a short
    // pass.
    return timer->isActive() && timer->interval() == 3000 && timer->remainingTime() + spent.elapsed() > 2800;
}

// QRect::right() and bottom() name the last pixel inside. For an area of 800 x 600 at the origin
// they are 799 and 599, so the notice starts at (599, 449) and ends at (798, 598), leaving one
// pixel free on both sides.
QRect expectedPlace(const QRect& available)
{
    return QRect(available.right() - 200, available.bottom() - 150, 200, 150);
}
} // namespace

// Lets the two table types travel through QVariant, which addColumn() and QFETCH need. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Notices)
Q_DECLARE_METATYPE(Steps)

class TestInformationDlg : public QObject
{
    Q_OBJECT

private:
    // Per case: the notice's window, and a widget inside it passed as parent.
    QWidget* m_window = nullptr;
    // A child of m_window and deleted with it. Passing this widget instead of the window makes the
    // notice look up the window by itself.
    QWidget* m_anchor = nullptr;
    UrlCatcher m_catcher;

    void show(const QString& text, bool link = false, bool chk = false, bool jump = false)
    {
        InformationDlg::ShowInformationAtScreenRightBottom(text, m_anchor, link, chk, jump);
    }

    void showAll(const Notices& notices)
    {
        for (const Notice& n : notices)
            show(n.text, n.link, n.chk, n.jump);
    }

    // The page bar, its buttons and the check box, as they should be for a page.
    static void checkPage(QWidget* notice, const QString& shown, const QString& counter, bool chk)
    {
        // A failed QCOMPARE leaves this helper only, so the calling test continues with its next
        // line. The test is marked as failed all the same.
        QCOMPARE(browser(notice)->toPlainText(), shown);
        QCOMPARE(part<QLabel>(notice, "m_pLabelPage")->text(), counter);
        const QStringList numbers = counter.split(QLatin1Char('/'));
        // The counter also tells which buttons must work. "2/3" enables all four, "1/3" only the
        // two forward ones, and "1/1" none.
        const bool back = numbers.first() != QLatin1String("1");
        const bool forward = numbers.first() != numbers.last();
        QCOMPARE(part<QPushButton>(notice, "pHomePageBtn")->isEnabled(), back);
        QCOMPARE(part<QPushButton>(notice, "pPreviousBtn")->isEnabled(), back);
        QCOMPARE(part<QPushButton>(notice, "pNextBtn")->isEnabled(), forward);
        QCOMPARE(part<QPushButton>(notice, "pLastPageBtn")->isEnabled(), forward);
        QCOMPARE(part<QCheckBox>(notice, "m_pChkPSWTipHide")->isVisible(), chk);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<Notices>();
        qRegisterMetaType<Steps>();
    }

    void init()
    {
        // Takes over the three schemes the links in these tests use, so a click is recorded in
        // m_catcher and no browser or file manager starts.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
        m_catcher.urls.clear();
        // A pointer resting on the notice would keep it open and upset the timing of the case.
        QCursor::setPos(pointerAway);
        m_window = new QWidget;
        m_window->setGeometry(20, 20, 300, 200);
        m_anchor = new QWidget(m_window);
        m_window->show();
    }

    void cleanup()
    {
        // Takes m_anchor along, and also a notice whose parent is this window.
        delete m_window;
        m_window = nullptr;
        // A notice made without a parent window outlives the case otherwise.
        if (InformationDlg* left = sharedNotice()) {
            left->deleteLater();
            // Carries out the deferred deletion right here. Without it the notice would still
            // exist when the checks below look for it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!sharedNotice());
        // The flag belongs to the class and not to one notice, so deleting the notice has to clear
        // it as well.
        QVERIFY(!InformationDlg::IsShown());
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // The snapshot notice derives from this class and hosts style it by these
    // names; connections by name need the exact signatures in this order.
    void interfaceAndForm()
    {
        const QMetaObject* mo = &InformationDlg::staticMetaObject;
        QCOMPARE(mo->className(), "morvu::InformationDlg");
        QStringList got;
        // Starts at methodOffset() to skip what the base classes declare. The list follows
        // declaration order with signals first, so a method that is added, renamed or moved fails
        // the comparison.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            // A slot that is not private is listed as "slot ", so a change in access shows up as
            // well.
            const QString kind = m.methodType() == QMetaMethod::Signal ? QStringLiteral("signal ")
                                 : m.access() == QMetaMethod::Private  ? QStringLiteral("private slot ")
                                                                       : QStringLiteral("slot ");
            got << kind + QString::fromLatin1(m.methodSignature());
        }
        const QStringList expected = {"signal SignalReStartTime()",
                                      "signal SignalPageChanged()",
                                      "private slot OnClose()",
                                      "private slot OnAnchorClicked(QUrl)",
                                      "private slot OnReStartTime()",
                                      "private slot OnHomePageClicked()",
                                      "private slot OnPreviousBtnClicked()",
                                      "private slot OnNextBtnClicked()",
                                      "private slot OnLastPageBtnClicked()",
                                      "private slot OnCurrentPageChanged()",
                                      "private slot OnPSWTipHideChkClicked()"};
        QCOMPARE(got, expected);

        show(QStringLiteral("form"));
        InformationDlg* notice = sharedNotice();
        QVERIFY(notice);
        QCOMPARE(notice->windowTitle(), QStringLiteral("Form"));
        const QList<QPair<const char*, const char*>> parts = {{"gridLayout_2", "QGridLayout"},
                                                              {"m_pLabelPic", "QLabel"},
                                                              {"m_pLabelPath", "morvu::TextBrowser"},
                                                              {"m_pChkPSWTipHide", "morvu::CheckBox"},
                                                              {"widget", "QWidget"},
                                                              {"gridLayout", "QGridLayout"},
                                                              {"pHomePageBtn", "QPushButton"},
                                                              {"pPreviousBtn", "QPushButton"},
                                                              {"m_pLabelPage", "QLabel"},
                                                              {"pNextBtn", "QPushButton"},
                                                              {"pLastPageBtn", "QPushButton"}};
        for (const auto& p : parts) {
            QObject* o = notice->findChild<QObject*>(QString::fromLatin1(p.first));
            QVERIFY2(o, p.first);
            // Compares the exact class, so replacing one of the morvu widgets with its plain Qt
            // base class would fail.
            QCOMPARE(o->metaObject()->className(), p.second);
        }
        QCOMPARE(part<QCheckBox>(notice, "m_pChkPSWTipHide")->text(), QStringLiteral("ChkPSWTipHide"));
        // With openLinks off, the browser merely reports a click through anchorClicked() and
        // neither follows nor opens the link. The notice can then decide for itself.
        QVERIFY(!browser(notice)->openLinks());
        for (const char* name : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"}) {
            auto* b = part<QPushButton>(notice, name);
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->styleSheet(), QStringLiteral("border:none;"));
            QCOMPARE(b->maximumSize(), QSize(24, 24));
        }
    }

    void beforeAnyNotice()
    {
        QVERIFY(!sharedNotice());
        // Hiding before anything was shown must neither create a notice nor set the flag.
        InformationDlg::HideInformation();
        QVERIFY(!InformationDlg::IsShown());
        QVERIFY(!sharedNotice());
    }

    void firstNotice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chk");
        QTest::newRow("plain") << QStringLiteral("Recording stopped") << false;
        QTest::newRow("with check box") << QStringLiteral("Password is weak") << true;
        // An empty text is not refused. It still makes a visible notice with the counter "1/1".
        QTest::newRow("empty text") << QString() << false;
    }

    void firstNotice()
    {
        QFETCH(QString, text);
        QFETCH(bool, chk);
        show(text, false, chk, false);
        InformationDlg* notice = sharedNotice();
        QVERIFY(notice);
        QVERIFY(InformationDlg::IsShown());
        QVERIFY(notice->isVisible());
        // The parent is the window around m_anchor, not m_anchor itself.
        QCOMPARE(notice->parentWidget(), m_window);
        QCOMPARE(notice->objectName(), QStringLiteral("UiSnapshotInfoWnd"));
        QCOMPARE(notice->windowFlags(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QCOMPARE(notice->size(), QSize(200, 150));
        QCOMPARE(notice->GetInfoStayNum(), 0);
        // With a single page there is nothing to turn, so the page bar stays hidden.
        QVERIFY(!part<QWidget>(notice, "widget")->isVisible());
        QVERIFY(!part<QLabel>(notice, "m_pLabelPic")->isVisible());
        checkPage(notice, text, QStringLiteral("1/1"), chk);
        QVERIFY(!showsLink(notice));

        // The timer starts only once the event loop runs.
        QTimer* timer = closeTimer(notice);
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QVERIFY(fullTimeAfterOnePass(timer));
        QVERIFY(timer->isSingleShot());
    }

    void furtherPages_data()
    {
        QTest::addColumn<Notices>("notices");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("chk");
        // Number of accepted notices, the first included. A dropped repeat does not count.
        QTest::addColumn<int>("restarts");

        const QString a = QStringLiteral("Channel 1 offline");
        const QString b = QStringLiteral("Channel 2 offline");
        const QString c = QStringLiteral("Disk full");
        // A notice with the same text and link flag as the one just before it is dropped. Its
        // check box and jump settings do not make it different, and the page on show keeps its
        // own.
        QTest::newRow("repeat, even with a check box")
            << Notices{{a, false, false, false}, {a, false, true, true}} << a << "1/1" << false << false << 1;
        // The link flag is part of the comparison, so the same text becomes a second page here.
        QTest::newRow("same text as a link")
            << Notices{{a, false, false, false}, {a, true, false, false}} << a << "1/2" << true << false << 2;
        // The page bar and the counter change at once, but the first page stays on show together
        // with its check box.
        QTest::newRow("second stays on the first")
            << Notices{{a, false, true, false}, {b, false, false, false}} << a << "1/2" << true << true << 2;
        QTest::newRow("second with jumpToNew")
            << Notices{{a, false, true, false}, {b, false, false, true}} << b << "2/2" << true << false << 2;
        // Its plain text differs from what it was given: it still is page 1.
        QTest::newRow("rich first page") << Notices{{"<b>bold</b> news", false, false, false}, {b, false, true, false}}
                                         << "bold news"
                                         << "1/2" << true << false << 2;
        QTest::newRow("three") << Notices{{a, false, false, false}, {b, false, false, false}, {c, false, false, false}}
                               << a << "1/3" << true << false << 3;
        QTest::newRow("jump to the third")
            << Notices{{a, false, false, false}, {b, false, false, false}, {c, false, true, true}} << c << "3/3" << true
            << true << 3;
    }

    void furtherPages()
    {
        QFETCH(Notices, notices);
        QFETCH(QString, shown);
        QFETCH(QString, counter);
        QFETCH(bool, bar);
        QFETCH(bool, chk);
        QFETCH(int, restarts);

        // The first notice is shown separately because the spy needs an existing dialog to attach
        // to. Its own restart is missed, which is why the check below adds 1.
        show(notices.first().text, notices.first().link, notices.first().chk, notices.first().jump);
        InformationDlg* notice = sharedNotice();
        QSignalSpy restart(notice, &InformationDlg::SignalReStartTime);
        showAll(notices.mid(1));
        QCOMPARE(restart.count() + 1, restarts);
        QCOMPARE(part<QWidget>(notice, "widget")->isVisible(), bar);
        checkPage(notice, shown, counter, chk);
        // Further notices reuse the same dialog and do not create another.
        QCOMPARE(sharedNotice(), notice);
    }

    void pagesByIndex_data()
    {
        QTest::addColumn<Notices>("notices");
        QTest::addColumn<Steps>("steps");

        const QString a = QStringLiteral("Channel 1 offline");
        const QString b = QStringLiteral("Channel 2 offline");
        // The first and the third page have equal text but differ in the check box. Finding a page
        // by its text would show the settings of page 1 on page 3. The row also shows that a
        // repeat is measured against the latest notice, as the third A is accepted.
        QTest::newRow("A, B, A with their own check boxes")
            << Notices{{a, false, true, false}, {b, false, false, false}, {a, false, false, false}}
            << Steps{{QString(), a, "1/3", true, false},
                     {"pNextBtn", b, "2/3", false, false},
                     {"pLastPageBtn", a, "3/3", false, false},
                     {"pPreviousBtn", b, "2/3", false, false},
                     {"pHomePageBtn", a, "1/3", true, false}};

        const QString path = QStringLiteral("/srv/captures/cam1/snap.png");
        // Both pages read the same, so the link format is the one thing that tells them apart
        // after each turn.
        QTest::newRow("the same path, then as a link")
            << Notices{{path, false, false, false}, {path, true, false, false}}
            << Steps{{QString(), path, "1/2", false, false},
                     {"pNextBtn", path, "2/2", false, true},
                     {"pHomePageBtn", path, "1/2", false, false}};

        // The browser shows "rich" for the given "<i>rich</i>". The text on show therefore cannot
        // be used to find the current page.
        QTest::newRow("a rich page, then a plain one")
            << Notices{{"<i>rich</i>", false, true, false}, {b, false, false, false}}
            << Steps{{QString(), "rich", "1/2", true, false},
                     {"pNextBtn", b, "2/2", false, false},
                     {"pPreviousBtn", "rich", "1/2", true, false}};
    }

    void pagesByIndex()
    {
        QFETCH(Notices, notices);
        QFETCH(Steps, steps);
        showAll(notices);
        InformationDlg* notice = sharedNotice();
        // The steps build on each other: every click starts from the page that the previous step
        // left on show.
        for (const Step& step : steps) {
            if (!step.click.isEmpty())
                QTest::mouseClick(part<QPushButton>(notice, qPrintable(step.click)), Qt::LeftButton);
            checkPage(notice, step.shown, step.counter, step.chk);
            QCOMPARE(showsLink(notice), step.link);
        }
    }

    void checkBoxPostsState()
    {
        ToolkEventCatcher catcher;
        qApp->installEventFilter(&catcher);
        show(QStringLiteral("Password is weak"), false, true, false);
        // The second notice does not jump, so the first page and its check box remain in front.
        show(QStringLiteral("Second page"), false, false, false);
        InformationDlg* notice = sharedNotice();
        auto* chk = part<QCheckBox>(notice, "m_pChkPSWTipHide");
        QVERIFY(chk->isVisible());

        // Clicks 8 pixels from the left edge at half height, since the middle of the widget may
        // lie beyond its text.
        QTest::mouseClick(chk, Qt::LeftButton, Qt::NoModifier, QPoint(8, chk->height() / 2));
        QVERIFY(chk->isChecked());
        QVERIFY(catcher.states.isEmpty()); // posted, not sent
        // Waits with the event loop running, which delivers the posted event. The value 1 stands
        // for checked and 0 for unchecked.
        QTRY_COMPARE(catcher.states, QList<int>{1});
        QCoreApplication::processEvents();
        BrenquilTest::saveGrab(notice, QStringLiteral("informationdlg-checkbox"));
        QTest::mouseClick(chk, Qt::LeftButton, Qt::NoModifier, QPoint(8, chk->height() / 2));
        QTRY_COMPARE(catcher.states, (QList<int>{1, 0}));
        // Changes made in code are reported too.
        chk->setChecked(true);
        // setChecked() produces no click, so a notice that listened to clicks alone would miss
        // this change.
        QTRY_COMPARE(catcher.states, (QList<int>{1, 0, 1}));
        chk->setChecked(false);
        QTRY_COMPARE(catcher.states, (QList<int>{1, 0, 1, 0}));
        QCOMPARE(catcher.toOthers, 0);
        qApp->removeEventFilter(&catcher);
    }

    void folderLink_data()
    {
        QTest::addColumn<QString>("folder"); // below the scratch folder
        QTest::addColumn<bool>("relative");
        // The names in these rows change their meaning if they are put into HTML or into a URL
        // without escaping.
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" it's") << false;
        // The slash in the closing tag splits this name into two nested folders.
        QTest::newRow("markup") << QStringLiteral("<b>a&amp;b</b> & <x>") << false;
        // Decoded once too often, "%41%2F" would turn into "A/" and the link would point to
        // another folder.
        QTest::newRow("percent") << QStringLiteral("100% sure %41%2F") << false;
        QTest::newRow("hash and query") << QStringLiteral("#1 take?x=1") << false;
        QTest::newRow("spaces") << QStringLiteral("  two  spaces ") << false;
        QTest::newRow("non-ASCII") << QStringLiteral("Überwachung 监控 café") << false;
        QTest::newRow("relative") << QStringLiteral("rel dir") << true;
        // The text is just "snap.png", so the link has to lead to the current directory.
        QTest::newRow("no slash") << QString() << true;
    }

    // The text names a file, but its link opens the folder around it. The file itself is never
    // created, so what counts is that the folder exists.
    void folderLink()
    {
        QFETCH(QString, folder);
        QFETCH(bool, relative);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // Declared after scratch and therefore destroyed first, so the process has left the folder
        // before it is removed.
        ScopedCurrentDir cwd(scratch.path());
        // currentPath() may spell the directory differently from scratch.path(), for instance when
        // a symbolic link was resolved, so relative texts are compared with the form the process
        // reports.
        const QString base = relative ? QDir::currentPath() : scratch.path();
        const QString expected = folder.isEmpty() ? base : base + QLatin1Char('/') + folder;
        // mkpath() and not mkdir(), because a folder name in the table may hold more than one
        // level.
        QVERIFY(QDir().mkpath(expected));
        const QString name = folder.isEmpty() ? QStringLiteral("snap.png") : folder + QStringLiteral("/snap.png");
        const QString text = relative ? name : scratch.path() + QLatin1Char('/') + name;

        show(text, true, false, false);
        InformationDlg* notice = sharedNotice();
        QCOMPARE(browser(notice)->toPlainText(), text);
        QVERIFY(showsLink(notice));
        QTextCursor c(browser(notice)->document());
        c.setPosition(1);
        QCOMPARE(c.charFormat().foreground().color(), QColor(255, 255, 255));
        if (QTest::currentDataTag() == QLatin1String("markup")) {
            // The link is white: look at it on the dark ground a host gives.
            notice->setStyleSheet(QStringLiteral("morvu--InformationDlg { background: #1f262d; }"
                                                 "#m_pLabelPath { background: transparent; }"));
            QCoreApplication::processEvents();
            BrenquilTest::saveGrab(notice, QStringLiteral("informationdlg-link"));
        }

        clickFirstCharacters(notice);
        // One click must give exactly one URL, and the browser must not open the link a second
        // time by itself.
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().scheme(), QStringLiteral("file"));
        QCOMPARE(m_catcher.urls.first().toLocalFile(), expected);

        // In this row the folder is the current directory, so it is not removed.
        if (folder.isEmpty())
            return;
        // Gone by the time of the click: nothing opens.
        QVERIFY(QDir(expected).removeRecursively());
        // This is an expectation as well as a filter: Qt Test fails the case if the announced
        // message never appears. The folder is thus checked at the click and not when the link was
        // made.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^InformationDlg: not opening")));
        clickFirstCharacters(notice);
        QCOMPARE(m_catcher.urls.size(), 1);
    }

    // Of all these targets, only a file URL of an existing folder may open. Web addresses, plain
    // files, missing folders and relative paths are refused.
    void richTextAnchors_data()
    {
        QTest::addColumn<QString>("target"); // "folder", "file" and "missing" lie in a scratch folder
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << QStringLiteral("http://example.com/") << false;
        QTest::newRow("https") << QStringLiteral("https://example.com/x") << false;
        // The folder exists, but the link names it without a scheme and is refused. The last row
        // uses the same target as a full file URL, which does open.
        QTest::newRow("relative") << QStringLiteral("folder") << false;
        QTest::newRow("file") << QStringLiteral("file") << false;
        QTest::newRow("missing folder") << QStringLiteral("missing") << false;
        QTest::newRow("existing folder") << QStringLiteral("folder") << true;
    }

    void richTextAnchors()
    {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
        QFile file(scratch.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString href = target;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // A target with a colon is a URL already. The "relative" row is picked out by its tag,
        // because its target equals that of the "existing folder" row.
        if (!target.contains(QLatin1Char(':')) && tag != QLatin1String("relative"))
            href = QUrl::fromLocalFile(scratch.filePath(target)).toString(QUrl::FullyEncoded);

        // Without the link flag the text is taken as rich text, so an anchor written by the caller
        // becomes clickable too.
        show(QStringLiteral("<a href=\"%1\">open it</a> now").arg(href.toHtmlEscaped()));
        InformationDlg* notice = sharedNotice();
        QCOMPARE(browser(notice)->toPlainText(), QStringLiteral("open it now"));
        if (!opens)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^InformationDlg: not opening")));
        clickFirstCharacters(notice);
        QCOMPARE(m_catcher.urls.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_catcher.urls.first().toLocalFile(), scratch.filePath(target));
    }

    // Restarts: an accepted notice restarts the 3-s timer, a repeat does not.
    void restartsOnAcceptedNoticesOnly()
    {
        show(QStringLiteral("first"));
        InformationDlg* notice = sharedNotice();
        QTimer* timer = closeTimer(notice);
        QSignalSpy restart(notice, &InformationDlg::SignalReStartTime);
        QCoreApplication::processEvents();
        // Lets more than a second pass first. A restart would then lift the remaining time back to
        // about 3,000 ms and could not be overlooked.
        QTRY_VERIFY_WITH_TIMEOUT(timer->remainingTime() < 2000, 3000);

        show(QStringLiteral("first"));
        QCOMPARE(restart.count(), 0);
        // A restart would be queued and not immediate, so the loop has to run before the timer
        // proves that the repeat left it alone.
        QCoreApplication::processEvents();
        QVERIFY(timer->remainingTime() < 2000);

        show(QStringLiteral("second"));
        QCOMPARE(restart.count(), 1);
        QVERIFY(fullTimeAfterOnePass(timer));
        QVERIFY(InformationDlg::IsShown());
    }

    void hidesAfterTimeout()
    {
        QElapsedTimer clock;
        // Started before the notice is shown, so the measured time cannot come out shorter than
        // the time on screen.
        clock.start();
        show(QStringLiteral("first"));
        show(QStringLiteral("second"));
        InformationDlg* notice = sharedNotice();
        QTRY_VERIFY_WITH_TIMEOUT(!InformationDlg::IsShown(), 5000);
        QVERIFY(clock.elapsed() > 2800); // 3 s, less a coarse timer's 5 %
        QVERIFY(notice->isHidden());
        QVERIFY(!closeTimer(notice)->isActive());
        // Clearing the pages must also switch off the buttons, since "pNextBtn" was enabled with
        // two pages.
        QVERIFY(!part<QPushButton>(notice, "pHomePageBtn")->isEnabled());
        QVERIFY(!part<QPushButton>(notice, "pNextBtn")->isEnabled());

        // All pages are gone: the next notice is a first page again.
        show(QStringLiteral("third"));
        QCOMPARE(sharedNotice(), notice);
        QVERIFY(InformationDlg::IsShown());
        QVERIFY(!part<QWidget>(notice, "widget")->isVisible());
        QCOMPARE(browser(notice)->toPlainText(), QStringLiteral("third"));
    }

    void staysWhileHovered()
    {
        show(QStringLiteral("first"));
        show(QStringLiteral("second"));
        InformationDlg* notice = sharedNotice();
        // Created after both notices, so what it counts are the restarts caused by timeouts.
        QSignalSpy restart(notice, &InformationDlg::SignalReStartTime);
        QCursor::setPos(notice->mapToGlobal(notice->rect().center()));

        // The timeout finds the pointer on it and starts over.
        QTRY_COMPARE_WITH_TIMEOUT(restart.count(), 1, 5000);
        QVERIFY(notice->isVisible());
        QVERIFY(InformationDlg::IsShown());
        QVERIFY(fullTimeAfterOnePass(closeTimer(notice)));
        // Starting over keeps the pages, unlike a timeout that closes the notice.
        QCOMPARE(part<QLabel>(notice, "m_pLabelPage")->text(), QStringLiteral("1/2"));

        QCursor::setPos(pointerAway);
        QTRY_VERIFY_WITH_TIMEOUT(!InformationDlg::IsShown(), 5000);
        QVERIFY(notice->isHidden());
        // With the pointer gone, the second timeout closes the notice instead of restarting it.
        QCOMPARE(restart.count(), 1);
    }

    // HideInformation() takes away the window and nothing else. The shown flag, the pages and the
    // timer remain until the timeout clears them.
    void hideInformationKeepsPages()
    {
        show(QStringLiteral("first"));
        show(QStringLiteral("second"));
        InformationDlg* notice = sharedNotice();
        const QPoint where = notice->mapToGlobal(notice->rect().center());
        // Lets the queued timer start happen while the notice is still visible.
        QCoreApplication::processEvents();
        InformationDlg::HideInformation();
        QVERIFY(notice->isHidden());
        QVERIFY(InformationDlg::IsShown());
        QVERIFY(closeTimer(notice)->isActive());

        // The pointer on its old place does not hold a hidden notice.
        QCursor::setPos(where);
        QTRY_VERIFY_WITH_TIMEOUT(!InformationDlg::IsShown(), 5000);
        show(QStringLiteral("third"));
        QVERIFY(!part<QWidget>(notice, "widget")->isVisible());
        QCOMPARE(browser(notice)->toPlainText(), QStringLiteral("third"));
    }

    // Two notices run side by side here. The timeout of one must not clear the shown flag that
    // belongs to the other.
    void otherNoticeKeepsFlag()
    {
        auto* probe = new ProbeNotice(m_window);
        // Placed well below the pointer at (400, 20), so that hovering does not prolong the time
        // of the probe.
        probe->move(40, 300);
        probe->showPage(QStringLiteral("probe"));
        QCoreApplication::processEvents();
        QTimer* probeTimer = closeTimer(probe);
        // Gives the probe a lead of at least 1.5 s, so it times out while the shared notice still
        // has time left.
        QTRY_VERIFY_WITH_TIMEOUT(probeTimer->remainingTime() < 1500, 3000);
        QVERIFY(!InformationDlg::IsShown());

        show(QStringLiteral("shared"));
        InformationDlg* notice = sharedNotice();
        QVERIFY(notice != probe);
        QTRY_VERIFY_WITH_TIMEOUT(probe->isHidden(), 3000);
        // The probe timed out while the shared notice is still running.
        QVERIFY(closeTimer(notice)->isActive());
        QVERIFY(InformationDlg::IsShown());
        QVERIFY(notice->isVisible());
    }

    void parentChoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("null parent") << QStringLiteral("null");
        QTest::newRow("modal parent") << QStringLiteral("modal");
        QTest::newRow("widget in a window") << QStringLiteral("child");
        QTest::newRow("top-level window") << QStringLiteral("window");
    }

    void parentChoice()
    {
        QFETCH(QString, kind);
        // A child of m_window, so cleanup() deletes it even though the test never does.
        auto* modal = new QWidget(m_window, Qt::Dialog);
        modal->setWindowModality(Qt::WindowModal);
        QWidget* parent = kind == QLatin1String("null")    ? nullptr
                          : kind == QLatin1String("modal") ? modal
                          : kind == QLatin1String("child") ? m_anchor
                                                           : m_window;
        // A modal widget becomes the parent itself, and a widget inside a window is replaced by
        // that window. A null parent and an ordinary top-level window both lead to a notice
        // without a parent, which cleanup() then has to delete.
        QWidget* expected = kind == QLatin1String("modal")   ? modal
                            : kind == QLatin1String("child") ? m_window
                                                             : nullptr;
        InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("where"), parent, false, false, false);
        InformationDlg* notice = sharedNotice();
        QCOMPARE(notice->parentWidget(), expected);
        // Without a parent there is no screen to take over, so the first one in the list is
        // expected.
        QScreen* screen = parent ? parent->screen() : QGuiApplication::screens().first();
        QCOMPARE(notice->geometry(), expectedPlace(screen->availableGeometry()));
    }

    // A later notice moves the same notice to the new parent's window.
    void followsNewParent()
    {
        show(QStringLiteral("first"));
        InformationDlg* notice = sharedNotice();
        std::unique_ptr<QWidget> other(new QWidget);
        // Owned by other, which is never shown. The notice is a window of its own and can be
        // visible regardless.
        auto* inside = new QWidget(other.get());
        InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("second"), inside, false, false, false);
        QCOMPARE(sharedNotice(), notice);
        QCOMPARE(notice->parentWidget(), other.get());
        QVERIFY(notice->isVisible());
        // The pages survive the move to another parent, so "second" is added after "first".
        QCOMPARE(part<QLabel>(notice, "m_pLabelPage")->text(), QStringLiteral("1/2"));
        // The notice now belongs to this window and goes with it, while m_window is still alive.
        other.reset();
        QVERIFY(!sharedNotice());
        QVERIFY(!InformationDlg::IsShown());
    }

    void parentDeleted_data()
    {
        QTest::addColumn<bool>("restartQueued");
        QTest::newRow("timer running") << false;
        QTest::newRow("restart still queued") << true;
    }

    void parentDeleted()
    {
        QFETCH(bool, restartQueued);
        show(QStringLiteral("first"), true, true, false);
        show(QStringLiteral("second"), false, false, true);
        // Running the loop starts the timer. Without that, the restart is still waiting in the
        // queue when the window, and the notice with it, is deleted.
        if (!restartQueued)
            QCoreApplication::processEvents();
        QVERIFY(InformationDlg::IsShown());
        delete m_window;
        // cleanup() deletes m_window again, which does nothing on a null pointer.
        m_window = nullptr;
        QVERIFY(!sharedNotice());
        QVERIFY(!InformationDlg::IsShown());
        // Delivers whatever is still queued. A restart meant for the deleted notice must not
        // arrive any more.
        QCoreApplication::processEvents();

        // The next call makes a new notice.
        std::unique_ptr<QWidget> window(new QWidget);
        InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("again"), new QWidget(window.get()), false,
                                                           false, false);
        QVERIFY(InformationDlg::IsShown());
        QCOMPARE(sharedNotice()->parentWidget(), window.get());
        // A single page again: the two pages of the deleted notice must not carry over to the new
        // one.
        QVERIFY(!part<QWidget>(sharedNotice(), "widget")->isVisible());
    }

    // Runs under Xvfb with a work area that leaves a strip at the bottom.
    void placementOnWorkArea()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs X: runs as Dialogs/tst_informationdlg_xcb");
        const QList<QByteArray> parts = qgetenv("BRENQUIL_XVFB_WORKAREA").split(',');
        // Expects four numbers in the order x, y, width and height. An unset variable does not
        // split into four parts and leads to the skip.
        if (parts.size() != 4)
            QSKIP("needs the work area that tests/support/run-with-xvfb.sh sets");
        const QRect workArea(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
        QScreen* screen = QGuiApplication::primaryScreen();
        // If the work area filled the whole screen, a notice placed by the screen geometry would
        // pass as well.
        QVERIFY(screen->geometry() != workArea);
        QCOMPARE(screen->availableGeometry(), workArea);

        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        show(QStringLiteral("on the work area"));
        InformationDlg* notice = sharedNotice();
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        // Under X11 the final position arrives later through events, so the check repeats until it
        // matches. The next line asks the same of the underlying window, as the widget could
        // already hold a place that its window has not taken.
        QTRY_COMPARE(notice->geometry(), expectedPlace(workArea));
        QTRY_COMPARE(notice->windowHandle()->geometry(), expectedPlace(workArea));
    }
};

// This file declares classes with Q_OBJECT, so their generated moc code is included below.
BRENQUIL_TEST_MAIN(TestInformationDlg)
#include "tst_informationdlg.moc"
