/*
 * Shows texts as pages of one small notice at the bottom right of the screen, and closes it after
 * a delay unless the pointer rests on it. The static ShowInformationAtScreenRightBottom finds or
 * builds the shared notice and hands the text to AddPage. A page's text, link flag and check box
 * flag sit at the same index in three lists, while page numbers count from 1, so the lists must
 * grow and be cleared together. SignalPageChanged redraws the current page; SignalReStartTime
 * starts the timer, whose timeout runs OnClose.
 */
#include "Dialogs/InformationDlg.h"
#include "brenquil_logging_p.h"

#include "Dialogs/InformationDlg_p.h"
#include "core/CommonFunctions.h"
#include "core/Event.h"
#include "ui_UiSnapshotInfoWnd.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>

namespace morvu {

namespace {
// Counted from the last restart, not from the first page: each page that is added starts the three
// seconds again.
const int closeDelayMs = 3000;

// The one shared notice; cleared when it dies with its window.
QPointer<InformationDlg>& sharedNotice()
{
    static QPointer<InformationDlg> notice;
    return notice;
}

// The flags are kept as text in a QStringList; PageFlag turns them back with toInt(), so they have
// to stay numeric.
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// ------------------------------------------------------------ shared helpers

namespace notice {

QWidget* parentWindow(QWidget* parent)
{
    if (!parent)
        return nullptr;
    // A modal window blocks input to windows outside its own children, so the notice has to hang
    // below it to stay clickable.
    if (parent->windowModality() != Qt::NonModal)
        return parent;
    return GetIndependentWindow(parent, nullptr);
}

void moveToScreenRightBottom(QWidget* notice, QWidget* parent)
{
    QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return;
        screen = screens.first();
    }
    const QRect area = screen->availableGeometry();
    // right() and bottom() are the last pixel inside the area. With an available area of 1920 x
    // 1040 at the origin they are 1919 and 1039, so a 200 x 150 notice goes to (1719, 889). The
    // notice must have its final size before this call.
    notice->move(area.right() - notice->width(), area.bottom() - notice->height());
}

QString folderLink(const QString& path, const QString& text, const QString& style)
{
    // The folder as a file URL: every character that means something in a URL
    // (%, #, ?, ...) is percent-encoded, and the markup characters are escaped
    // on top. pre-wrap keeps runs of spaces, so the shown text is the path.
    const QString folder = QFileInfo(path).absolutePath();
    const QString href = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toHtmlEscaped();
    // The three strings go into one arg() call, which replaces all markers in a single pass. With
    // chained calls the %20 of an encoded space in the href would itself be taken for a marker.
    return QStringLiteral("<a href=\"%1\" style='%2'><span style='white-space:pre-wrap'>%3</span></a>")
        .arg(href, style, text.toHtmlEscaped());
}

} // namespace notice

// ------------------------------------------------------------ InformationDlg

InformationDlg::InformationDlg(QWidget* parent)
    : QFrame(parent, notice::windowFlags()),
      ui(new Ui_UiSnapshotInfoWnd),
      m_pCloseTimer(nullptr),
      m_nStayNum(0),
      m_nPageCount(0),
      m_nCurrentPage(0),
      m_bInfoDlgShow(false)
{
    ui->setupUi(this);
    ui->m_pLabelPic->hide();
    ui->widget->hide();
    SetPageButtonsEnabled(false, false);
    ui->m_pChkPSWTipHide->hide();

    m_pCloseTimer = new QTimer(this);
    // Single shot, because OnClose decides at each timeout whether the notice goes away or gets
    // another round.
    m_pCloseTimer->setSingleShot(true);
    connect(m_pCloseTimer, &QTimer::timeout, this, &InformationDlg::OnClose);
    // Queued: a notice shown from inside an event handler starts its timer
    // when the event loop runs again.
    connect(this, &InformationDlg::SignalReStartTime, this, &InformationDlg::OnReStartTime, Qt::QueuedConnection);

    setFixedSize(200, 150);

    connect(ui->pHomePageBtn, &QPushButton::clicked, this, &InformationDlg::OnHomePageClicked);
    connect(ui->pPreviousBtn, &QPushButton::clicked, this, &InformationDlg::OnPreviousBtnClicked);
    connect(ui->pNextBtn, &QPushButton::clicked, this, &InformationDlg::OnNextBtnClicked);
    connect(ui->pLastPageBtn, &QPushButton::clicked, this, &InformationDlg::OnLastPageBtnClicked);
    // Connected directly, so the page has been redrawn by the time an emit returns.
    connect(this, &InformationDlg::SignalPageChanged, this, &InformationDlg::OnCurrentPageChanged);
    connect(ui->m_pChkPSWTipHide, &QCheckBox::stateChanged, this, &InformationDlg::OnPSWTipHideChkClicked);
}

InformationDlg::~InformationDlg()
{
    m_bInfoDlgShow = false;
    // The guard is only cleared once QObject's destructor runs; until then a
    // caller of IsShown() must not reach this half-destroyed notice.
    QPointer<InformationDlg>& shared = sharedNotice();
    // Only the shared notice clears the guard. A notice of a derived class runs this destructor
    // too and must leave the shared one alone.
    if (shared == this)
        shared = nullptr;
    delete ui;
}

void InformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool openLinks,
                                                        bool showPswTip, bool jumpToNew)
{
    QWidget* window = notice::parentWindow(parent);
    QPointer<InformationDlg>& shared = sharedNotice();
    InformationDlg* dlg = shared.data();
    if (dlg) {
        // Re-parenting hides a window and rebuilds its native window: only
        // when something changes.
        if (dlg->parentWidget() != window || dlg->windowFlags() != notice::windowFlags())
            dlg->setParent(window, notice::windowFlags());
    } else {
        // The window owns the notice. When the window is deleted the notice goes with it, the
        // guard turns null and the next call builds a new one.
        dlg = new InformationDlg(window);
        shared = dlg;
    }
    dlg->show();
    notice::moveToScreenRightBottom(dlg, parent);
    dlg->AddPage(text, openLinks, showPswTip, jumpToNew);
}

void InformationDlg::AddPage(const QString& text, bool openLinks, bool showPswTip, bool jumpToNew)
{
    // No texts means a new notice or one that OnClose has emptied, so the page count starts again
    // at 1.
    if (m_listText.isEmpty()) {
        ui->widget->hide();
        m_listText.append(text);
        m_nPageCount = 1;
        m_nCurrentPage = 1;
        // The page number and the link flag must both be in place before SetText, which looks up
        // the flag of the current page to choose between a folder link and plain text.
        SetTextLabelOpenExternalLinks(openLinks);
        SetText(text);
        SetChkPSWTipShow(showPswTip);
        ui->m_pChkPSWTipHide->setVisible(showPswTip);
        m_bInfoDlgShow = true;
    } else {
        // A repeat of the last page changes nothing, not even the timer.
        if (text == m_listText.last() && openLinks == PageFlag(m_listLinkFlag, m_listLinkFlag.size() - 1))
            return;

        ui->widget->show();
        // Both flags are appended with the text, after the check for a repeat; a flag stored for a
        // rejected text would shift the flags of the pages that follow.
        SetTextLabelOpenExternalLinks(openLinks);
        SetChkPSWTipShow(showPswTip);
        m_listText.append(text);

        // The page on display is the current one, whatever its text.
        const int shown = m_nCurrentPage - 1;
        // With one page on display, shown is 0: back stays off and forward comes on, since a page
        // now follows. The check box keeps to the page on display, not to the new one.
        SetPageButtonsEnabled(shown != 0, true);
        ui->m_pChkPSWTipHide->setVisible(PageFlag(m_listChkFlag, shown));

        ++m_nPageCount;
        ui->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_nCurrentPage).arg(m_nPageCount));
        // Adding a second page leaves the label at 1/2 without a jump. With a jump the current
        // page becomes 2, and OnCurrentPageChanged sets 2/2, turns forward off and loads the new
        // text.
        if (jumpToNew) {
            m_nCurrentPage = m_nPageCount;
            emit SignalPageChanged();
        }
    }
    emit SignalReStartTime();
}

void InformationDlg::HideInformation()
{
    // Only hides: the pages and the running timer are kept, so a text that arrives before the
    // timeout joins the existing pages.
    if (InformationDlg* dlg = sharedNotice().data())
        dlg->hide();
}

bool InformationDlg::IsShown()
{
    const InformationDlg* dlg = sharedNotice().data();
    // Answers from the flag that AddPage sets and OnClose clears, not from the widget's
    // visibility.
    return dlg && dlg->m_bInfoDlgShow;
}

int InformationDlg::GetInfoStayNum()
{
    return m_nStayNum;
}

void InformationDlg::SetTextLabelOpenExternalLinks(bool open)
{
    m_listLinkFlag.append(flagText(open));
}

void InformationDlg::SetChkPSWTipShow(bool show)
{
    m_listChkFlag.append(flagText(show));
}

void InformationDlg::SetPixLabelVisible(bool visible)
{
    ui->m_pLabelPic->setVisible(visible);
}

void InformationDlg::SetPageChangeVisible(bool visible)
{
    ui->widget->setVisible(visible);
}

void InformationDlg::SetText(const QString& text)
{
    TextBrowser* browser = ui->m_pLabelPath;
    browser->setMaximumHeight(QWIDGETSIZE_MAX);
    if (PageFlag(m_listLinkFlag, m_nCurrentPage - 1)) {
        browser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The page text serves as path and as shown text: the reader sees the full path, and the
        // link leads to the folder that holds it.
        browser->setText(notice::folderLink(
            text, text, QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);")));
    } else {
        browser->setTextCursor(QTextCursor());
        browser->setText(text);
    }
}

void InformationDlg::ReStartTime()
{
    emit SignalReStartTime();
}

void InformationDlg::OnClose()
{
    // A hidden notice is not hovered, even when the pointer rests where it was.
    const bool hovered = isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
    if (hovered) {
        // The pointer rests on the notice, so it keeps its pages and gets another full delay; this
        // repeats until a timeout finds the pointer elsewhere.
        m_bInfoDlgShow = true;
        emit SignalReStartTime();
        return;
    }
    m_bInfoDlgShow = false;
    // The notice itself lives on for the next text. All three lists are emptied together, as a
    // leftover flag would be read for a page of the next round.
    m_listText.clear();
    m_listLinkFlag.clear();
    m_listChkFlag.clear();
    m_nPageCount = 0;
    m_nCurrentPage = 0;
    SetPageButtonsEnabled(false, false);
    m_pCloseTimer->stop();
    hide();
}

void InformationDlg::OnAnchorClicked(QUrl url)
{
    // Only our own kind of target: a local folder that is there. Anything else
    // a page's markup may carry (web links, files, schemes that run things) is
    // left alone.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isAbsolute() || !info.isDir()) {
        qCDebug(lcDialogs) << "InformationDlg: not opening" << url.toDisplayString();
        return;
    }
    // The URL is built anew from the checked path, so a query or fragment in the clicked link is
    // dropped.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void InformationDlg::OnReStartTime()
{
    // Starting a timer that is already running restarts it with the full delay.
    m_pCloseTimer->start(closeDelayMs);
}

void InformationDlg::OnHomePageClicked()
{
    m_nCurrentPage = 1;
    emit SignalPageChanged();
}

void InformationDlg::OnPreviousBtnClicked()
{
    // No range check here: OnCurrentPageChanged keeps this button disabled on page 1, and the next
    // button disabled on the last page.
    --m_nCurrentPage;
    emit SignalPageChanged();
}

void InformationDlg::OnNextBtnClicked()
{
    ++m_nCurrentPage;
    emit SignalPageChanged();
}

void InformationDlg::OnLastPageBtnClicked()
{
    m_nCurrentPage = m_nPageCount;
    emit SignalPageChanged();
}

void InformationDlg::OnCurrentPageChanged()
{
    // On page 2 of 3 both directions are on; on page 1 only forward, on page 3 only back. A single
    // page has neither.
    SetPageButtonsEnabled(m_nCurrentPage != 1, m_nCurrentPage != m_nPageCount);
    ui->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_nCurrentPage).arg(m_nPageCount));
    const int index = m_nCurrentPage - 1;
    if (index >= 0 && index < m_listText.size()) {
        SetText(m_listText.at(index));
        ui->m_pChkPSWTipHide->setVisible(PageFlag(m_listChkFlag, index));
    }
}

void InformationDlg::OnPSWTipHideChkClicked()
{
    // The event goes to the application object rather than to a widget, and is delivered from the
    // event loop after this slot has returned.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const auto state = ui->m_pChkPSWTipHide->isChecked() ? GUIToolkEvent::Checked : GUIToolkEvent::Unchecked;
    // Qt owns and deletes the posted event.
    QCoreApplication::postEvent(app, new GUIToolkEvent(state), Qt::NormalEventPriority);
}

void InformationDlg::SetPageButtonsEnabled(bool back, bool forward)
{
    ui->pHomePageBtn->setEnabled(back);
    ui->pPreviousBtn->setEnabled(back);
    ui->pNextBtn->setEnabled(forward);
    ui->pLastPageBtn->setEnabled(forward);
}

bool InformationDlg::PageFlag(const QStringList& flags, int index) const
{
    // An index outside the list counts as off. That covers -1, which callers get from page number
    // 0 when there are no pages.
    return index >= 0 && index < flags.size() && flags.at(index).toInt() != 0;
}

} // namespace morvu
