/*
 * Drives the paging widgets PagerCtrl and PageInfo from the outside. Totals and page numbers go in
 * through setters, clicks and keys; the outcome is read from the button strip, the arrows'
 * visibility and the SignalShowPage announcements. The total has to be set first, because a page
 * beyond it is ignored by PagerCtrl and lowered to the last page by PageInfo. Showing a page can
 * itself announce, so spies are created or cleared after any setup that must not be counted.
 */
#include "TestFixture.h"

#include "controls/LineEdit.h"
#include "controls/PushButton.h"
#include "controls/SelfDrawnButton.h"
#include "core/InputValidator.h"
#include "itemviews/ComboBoxModel.h"
#include "itemviews/MultiPageTableView.h"
#include "itemviews/MultiPageTreeView.h"
#include "itemviews/PageInfo.h"
#include "itemviews/PagerCtrl.h"

#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QStandardItemModel>
#include <QTranslator>

using morvu::PageInfo;
using morvu::PagerCtrl;
using morvu::SelfDrawnButton;

namespace {

QStringList stripTexts(const SelfDrawnButton* strip, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << strip->GetButtonText(i);
    return texts;
}

// Holds a shown PagerCtrl with its inner widgets, looked up by object name. findChild gives null
// for an unknown name; pagerForm checks the pointers, the other cases use them directly. The
// widgets belong to the pager, so the pointers end with this struct.
struct Pager
{
    Pager()
    {
        strip = pager.findChild<SelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
        previous = pager.findChild<QPushButton*>(QStringLiteral("m_pBtnPrevious"));
        next = pager.findChild<QPushButton*>(QStringLiteral("m_pBtnNext"));
        go = pager.findChild<QPushButton*>(QStringLiteral("m_pBtnGotoPage"));
        edit = pager.findChild<QLineEdit*>(QStringLiteral("m_pEditPage"));
        // A child of a window that is not shown reports isVisible() as false, so the arrow checks
        // depend on this call.
        pager.show();
    }
    PagerCtrl pager;
    SelfDrawnButton* strip;
    QPushButton* previous;
    QPushButton* next;
    QPushButton* go;
    QLineEdit* edit;
};

class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        asked.insert(QString::fromLatin1(context) + QLatin1Char('/') + QString::fromLatin1(sourceText));
        // A null string means no translation was found, so Qt goes on to the next translator and
        // finally to the source text.
        return QString();
    }
    mutable QSet<QString> asked;
};

} // namespace

class tst_Pagers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagerForm();
    void pagerLabels_data();
    void pagerLabels();
    void pagerEllipsisAndSteps();
    void pagerAnnouncements();
    void pagerGoToEdit_data();
    void pagerGoToEdit();
    void pagerCountZeroAndValidators();
    void pageInfoGroups_data();
    void pageInfoGroups();
    void pageInfoButtonsAndEdges();
    void translationContexts();
};

void tst_Pagers::pagerForm()
{
    Pager p;
    QCOMPARE(p.pager.objectName(), QStringLiteral("PagerCtrl"));
    QCOMPARE(p.pager.windowTitle(), QStringLiteral("PagerCtrl"));
    for (const char* name : {"gridLayout_4", "gridLayout_3", "gridLayout", "gridLayout_2"})
        QVERIFY2(p.pager.findChild<QLayout*>(QLatin1String(name)), name);
    QVERIFY(p.strip && p.previous && p.next && p.go && p.edit);
    QVERIFY(qobject_cast<morvu::PushButton*>(p.previous) && qobject_cast<morvu::LineEdit*>(p.edit));
    QCOMPARE(p.pager.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Page"));
    QCOMPARE(p.go->text(), QStringLiteral("Go"));
    QCOMPARE(p.previous->size(), QSize(30, 24));
    QCOMPARE(p.edit->size(), QSize(42, 22));
    // A fresh pager: both arrows, nine slots 1..9.
    QVERIFY(p.previous->isVisible() && p.next->isVisible());
    QCOMPARE(stripTexts(p.strip, 9), QString("1 2 3 4 5 6 7 8 9").split(' '));
}

// Texts are read from nine slots whatever the count. Page 10 of 20 shows two neighbours on either
// side between the first and last page, with dots in the gaps; page 17 is near enough to the end
// that 14 to 20 are written out. With six pages the labels still run to 9. The slot column is the
// zero-based position of the selected page, such as 4 for page 10.
void tst_Pagers::pagerLabels_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("slot");
    QTest::newRow("20/3") << 20u << 3u << "1 2 3 4 5 6 7 ... 20" << 2;
    QTest::newRow("20/10") << 20u << 10u << "1 ... 8 9 10 11 12 ... 20" << 4;
    QTest::newRow("20/17") << 20u << 17u << "1 ... 14 15 16 17 18 19 20" << 5;
    QTest::newRow("10/6") << 10u << 6u << "1 ... 4 5 6 7 8 9 10" << 4;
    QTest::newRow("6/4") << 6u << 4u << "1 2 3 4 5 6 7 8 9" << 3;
    QTest::newRow("1500/1000") << 1500u << 1000u << "1 ... 998 999 1000 1001 1002 ... 1500" << 4;
}

void tst_Pagers::pagerLabels()
{
    QFETCH(uint, count);
    QFETCH(uint, page);
    Pager p;
    p.pager.SetPageCount(count);
    p.pager.ShowSelectedPage(page);
    QTEST(stripTexts(p.strip, 9).join(' '), "texts");
    QTEST(p.strip->GetCurIndex(), "slot");
    QCOMPARE(p.strip->GetCurSelText(), QString::number(page));
    // No row picks page 1 or the last page, so both arrows are expected here;
    // pagerEllipsisAndSteps covers the ends.
    QCOMPARE(p.previous->isVisible(), page != 1);
    QCOMPARE(p.next->isVisible(), page != count);
}

void tst_Pagers::pagerEllipsisAndSteps()
{
    Pager p;
    QSignalSpy spy(&p.pager, &PagerCtrl::SignalShowPage);
    p.pager.SetPageCount(20);
    p.pager.ShowSelectedPage(10);
    // The strip reports its selection: the pager answers as to a click.
    p.strip->SetCurIndex(1);
    // The strip for page 10 reads 1 ... 8 9 10 11 12 ... 20. Slot 1 is the left gap and leads to
    // 7, just before 8; slot 7 below is the right gap and leads to 13, just after 12.
    QCOMPARE(spy.last().at(0).toUInt(), 7u);
    QCOMPARE(p.strip->GetCurSelText(), QStringLiteral("7"));
    p.pager.ShowSelectedPage(10);
    p.strip->SetCurIndex(7);
    QCOMPARE(spy.last().at(0).toUInt(), 13u);

    p.pager.ShowSelectedPage(5);
    QTest::mouseClick(p.next, Qt::LeftButton);
    QCOMPARE(spy.last().at(0).toUInt(), 6u);
    QTest::mouseClick(p.previous, Qt::LeftButton);
    QTest::mouseClick(p.previous, Qt::LeftButton);
    QCOMPARE(spy.last().at(0).toUInt(), 4u);
    p.pager.ShowSelectedPage(20);
    QVERIFY(!p.next->isVisible());
    p.pager.ShowSelectedPage(1);
    QVERIFY(!p.previous->isVisible());
}

void tst_Pagers::pagerAnnouncements()
{
    Pager p;
    p.pager.SetPageCount(20);
    p.pager.ShowSelectedPage(3);
    QSignalSpy spy(&p.pager, &PagerCtrl::SignalShowPage);
    // The selected slot moves (2 -> 4): the nested click and the call both announce.
    p.pager.ShowSelectedPage(10);
    QCOMPARE(spy.count(), 2);
    spy.clear();
    // Slot 4 stays selected for page 11.
    p.pager.ShowSelectedPage(11);
    QCOMPARE(spy.count(), 1);
    spy.clear();
    p.pager.ShowSelectedPage(0);
    p.pager.ShowSelectedPage(21);
    QCOMPARE(spy.count(), 0);
}

// The text is entered while page 6 is current, so 6 itself must stay silent. The announced column
// is for the Go button, byReturn for the Return key. They differ only for the padded 7, which Go
// reads as 7 but the validator turns down.
void tst_Pagers::pagerGoToEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("announced");
    // Return only fires for text the edit's validator accepts.
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("current") << "6" << false << false;
    QTest::newRow("next") << "7" << true << true;
    QTest::newRow("blank padded") << " 7 " << true << false;
    QTest::newRow("zero") << "0" << false << false;
    QTest::newRow("letters") << "abc" << false << false;
    QTest::newRow("blanks") << "   " << false << false;
    QTest::newRow("beyond") << "21" << false << false;
}

void tst_Pagers::pagerGoToEdit()
{
    QFETCH(QString, text);
    Pager p;
    p.pager.SetPageCount(20);
    p.pager.ShowSelectedPage(5);
    QTest::mouseClick(p.next, Qt::LeftButton);
    QSignalSpy spy(&p.pager, &PagerCtrl::SignalShowPage);
    p.edit->setText(text);
    QTest::mouseClick(p.go, Qt::LeftButton);
    QTEST(!spy.isEmpty(), "announced");
    if (!spy.isEmpty())
        QCOMPARE(spy.last().at(0).toUInt(), 7u);
    // Return in the edit does the same.
    spy.clear();
    // Go may have left the pager on 7, where entering 7 again would be no change. Going back to 6
    // can announce too, hence the second clear.
    p.pager.ShowSelectedPage(6);
    spy.clear();
    p.edit->setText(text);
    QTest::keyClick(p.edit, Qt::Key_Return);
    QTEST(!spy.isEmpty(), "byReturn");
}

// pagerForm finds both arrows on a new pager, while a count of zero hides them. Clicks sent
// straight to the hidden arrows, and a request for page 1, must then stay silent.
void tst_Pagers::pagerCountZeroAndValidators()
{
    Pager p;
    QSignalSpy spy(&p.pager, &PagerCtrl::SignalShowPage);
    // Unchanged from the fresh count, still no arrows to step with.
    p.pager.SetPageCount(0);
    QVERIFY(!p.previous->isVisible() && !p.next->isVisible());
    QTest::mouseClick(p.next, Qt::LeftButton);
    QTest::mouseClick(p.previous, Qt::LeftButton);
    p.pager.ShowSelectedPage(1);
    QCOMPARE(spy.count(), 0);

    // Twenty changes of the count must leave a single validator under the pager, not one per
    // change, and its upper limit must follow the last count.
    for (uint n = 1; n <= 20; ++n) {
        p.pager.SetPageCount(n);
        p.pager.ShowSelectedPage(1);
    }
    QCOMPARE(p.pager.findChildren<morvu::IntValidator*>().size(), 1);
    auto* validator = qobject_cast<const morvu::IntValidator*>(p.edit->validator());
    QVERIFY(validator);
    QCOMPARE(validator->top(), 20);
    QVERIFY(p.next->isVisible());
}

// PageInfo shows pages in groups of ten, so a total of 25 gives 1-10, 11-20 and 21-25. The step
// buttons depend on the group, not on the page: page 7 has no Previous because its group is the
// first.
void tst_Pagers::pageInfoGroups_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::newRow("7") << 7u << "1 2 3 4 5 6 7 8 9 10"
                       << "7" << false << true;
    QTest::newRow("21") << 21u << "21 22 23 24 25"
                        << "21" << true << false;
    QTest::newRow("30 is 25") << 30u << "21 22 23 24 25"
                              << "25" << true << false;
}

void tst_Pagers::pageInfoGroups()
{
    QFETCH(uint, page);
    QFETCH(QString, texts);
    PageInfo info;
    info.show();
    auto* strip = info.findChild<SelfDrawnButton*>();
    QList<morvu::PushButton*> buttons;
    for (auto* b : info.findChildren<morvu::PushButton*>())
        if (b != strip)
            buttons << b;
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Previous"));
    QVERIFY(!strip->isVisible() && !buttons.at(0)->isVisible());
    info.SetPageInfo(25);
    QSignalSpy spy(&info, &PageInfo::SignalShowPage);
    info.ShowSelectedPage(page);
    QCOMPARE(stripTexts(strip, texts.count(' ') + 1).join(' '), texts);
    QTEST(strip->GetCurSelText(), "selected");
    QTEST(buttons.at(0)->isVisible(), "previous");
    QTEST(buttons.at(1)->isVisible(), "next");
    QCOMPARE(spy.last().at(0).toUInt(), qMin(page, 25u));
}

void tst_Pagers::pageInfoButtonsAndEdges()
{
    PageInfo info;
    info.show();
    auto* strip = info.findChild<SelfDrawnButton*>();
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
    for (auto* b : info.findChildren<morvu::PushButton*>()) {
        if (b->text() == QLatin1String("Previous"))
            previous = b;
        else if (b->text() == QLatin1String("Next"))
            next = b;
    }
    QSignalSpy spy(&info, &PageInfo::SignalShowPage);
    // No total yet: nothing to show, nothing wraps.
    info.ShowSelectedPage(5);
    QVERIFY(!strip->isVisible());
    QCOMPARE(spy.count(), 0);

    info.SetPageInfo(25);
    info.ShowSelectedPage(7);
    // Next jumps a whole group: 7 lies in 1-10, so the step lands on 11, the start of 11-20.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(spy.last().at(0).toUInt(), 11u);
    // Going back from 21-25 lands on 11, the first page of the group before, and not on 20.
    info.ShowSelectedPage(25);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(spy.last().at(0).toUInt(), 11u);
    spy.clear();
    // The strip now holds 11-20, so slot 3 stands for 11 + 3 = 14.
    strip->SetCurIndex(3);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toUInt(), 14u);
    spy.clear();
    // Page 0 is not raised to 1: the strip and both buttons disappear and nothing is announced.
    info.ShowSelectedPage(0);
    QVERIFY(!strip->isVisible() && !previous->isVisible() && !next->isVisible());
    QCOMPARE(spy.count(), 0);
}

// Qt finds a translation by context and source text together. Moving a text to another context,
// for instance by renaming a class, would lose its translation without any error, so the pairs are
// fixed here.
void tst_Pagers::translationContexts()
{
    RecordingTranslator translator;
    // Has to be installed before the widgets are built, as they ask for their texts while being
    // set up.
    QCoreApplication::installTranslator(&translator);
    {
        PagerCtrl pager;
        PageInfo info;
        morvu::CMultiPageTableView table;
        morvu::MultiPageTreeView tree;
        morvu::ComboBoxModel model;
        QStandardItemModel host(3, 2);
        table.SetModel(&host);
    }
    QCoreApplication::removeTranslator(&translator);
    for (const char* key :
         {"PagerCtrl/Page", "PagerCtrl/Go", "MultiPageTableViewUi/CMultiPageTreeView", "MultiPageTableViewUi/FirstPage",
          "MultiPageTableViewUi/GoTo", "MultiPageTreeView/Total", "MultiPageTreeView/CMultiPageTreeView",
          "QObject/Page", "morvu::PageInfo/Previous", "morvu::PageInfo/Next", "morvu::ComboBoxModel/All"})
        QVERIFY2(translator.asked.contains(QLatin1String(key)), key);
    QVERIFY(!translator.asked.contains(QStringLiteral("PagerCtrl/PagerCtrl")));
}

BRENQUIL_TEST_MAIN(tst_Pagers)
#include "tst_pagers.moc"
