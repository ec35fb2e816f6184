#ifndef BRENQUIL_DIALOGS_INFORMATIONDLG_H
#define BRENQUIL_DIALOGS_INFORMATIONDLG_H

#include "brenquil_global.h"

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QTimer;
class Ui_UiSnapshotInfoWnd;
QT_END_NAMESPACE

namespace morvu {

// The toolkit's passing notice: one shared, frameless, always-on-top tool
// window of 200 x 150 at the bottom right of the available screen area. It
// hides three seconds after the last accepted notice unless the pointer rests
// on it; notices that arrive meanwhile become further pages.
//
// A page may show its text as a link to the folder of a file path, and may show
// a check box whose every change is posted to the application object as a
// GUIToolkEvent (1 checked, 0 cleared). Other pages show their text as the text
// browser detects it (plain or rich). Links open only local folders that exist.
//
// The page buttons carry no text or icon: style them by object name
// (pHomePageBtn, pPreviousBtn, pNextBtn, pLastPageBtn, m_pLabelPage, ...).
class BRENQUIL_EXPORT InformationDlg : public QFrame
{
    Q_OBJECT
public:
    // Shows text as a page of the shared notice. openLinks: text is a file path,
    // shown as a link to its folder; showPswTip: show the check box with this
    // page; jumpToNew: display the new page at once when it is not the first.
    // A repeat of the last page's text with the same link flag adds nothing.
    // The notice's window is parent itself when parent is modal, else parent's
    // window; it dies with that window and the next call makes a new one.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool openLinks,
                                                   bool showPswTip, bool jumpToNew);
    // Hides the shared notice; its pages and timer stay, so the next timeout
    // still empties it.
    static void HideInformation();
    // True while the shared notice exists and has pages that have not timed out.
    static bool IsShown();

    // Always 0.
    int GetInfoStayNum();

Q_SIGNALS:
    // Restarts the close timer once control is back in the event loop.
    void SignalReStartTime();
    void SignalPageChanged();

protected:
    explicit InformationDlg(QWidget* parent = nullptr);
    ~InformationDlg() override;

    // Append the link and check-box flags of a page; nothing on screen changes.
    void SetTextLabelOpenExternalLinks(bool open);
    void SetChkPSWTipShow(bool show);
    void SetPixLabelVisible(bool visible);
    void SetPageChangeVisible(bool visible);
    // Displays text as the current page, as a folder link when that page's
    // link flag is set.
    void SetText(const QString& text);
    void ReStartTime();

    Ui_UiSnapshotInfoWnd* ui;

private Q_SLOTS:
    void OnClose();
    void OnAnchorClicked(QUrl url);
    void OnReStartTime();
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnCurrentPageChanged();
    void OnPSWTipHideChkClicked();

private:
    void AddPage(const QString& text, bool openLinks, bool showPswTip, bool jumpToNew);
    void SetPageButtonsEnabled(bool back, bool forward);
    bool PageFlag(const QStringList& flags, int index) const;

    QTimer* m_pCloseTimer;
    QStringList m_listText;
    QStringList m_listLinkFlag;
    QStringList m_listChkFlag;
    int m_nStayNum;
    int m_nPageCount;
    int m_nCurrentPage;
    // Per notice, so that another notice of this kind cannot switch it.
    bool m_bInfoDlgShow;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_INFORMATIONDLG_H
