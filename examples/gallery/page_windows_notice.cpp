// Windows and dialogs page: the bottom-right notice. Three pictures of one
// notice with three pages (a folder link, the check box, rich text), and
// buttons that show live notices at the bottom right of the screen.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// What a host's style sheet gives the notice: the page buttons have no look of
// their own and are dressed by object name.
const char noticeStyle[] =
    "morvu--InformationDlg { background: #1f262d; border: 1px solid #46525e; }"
    "morvu--InformationDlg #m_pLabelPath { background: transparent; color: #e8edf2; }"
    "morvu--InformationDlg QCheckBox { color: #e8edf2; }"
    "#pHomePageBtn, #pPreviousBtn, #pNextBtn, #pLastPageBtn {"
    "  color: #ffffff; background: #3a4a5a; border-radius: 3px; font-weight: bold; }"
    "#pHomePageBtn:hover, #pPreviousBtn:hover, #pNextBtn:hover, #pLastPageBtn:hover { background: #4f6478; }"
    "#pHomePageBtn:disabled, #pPreviousBtn:disabled, #pNextBtn:disabled, #pLastPageBtn:disabled {"
    "  color: #5d6a76; background: transparent; }"
    "#pHomePageBtn { qproperty-text: \"\u00ab\"; }"
    "#pPreviousBtn { qproperty-text: \"\u2039\"; }"
    "#pNextBtn { qproperty-text: \"\u203a\"; }"
    "#pLastPageBtn { qproperty-text: \"\u00bb\"; }"
    "#m_pLabelPage { qproperty-alignment: AlignCenter; }";

// Shows what the host receives from the notice's check box.
class ToolkEventWatcher : public QObject
{
public:
    ToolkEventWatcher(QLabel* label, QObject* parent) : QObject(parent), m_label(label)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver == QCoreApplication::instance() && event->type() == QEvent::User) {
            if (auto* toolk = dynamic_cast<morvu::GUIToolkEvent*>(event))
                m_label->setText(QStringLiteral("The host received GUIToolkEvent %1").arg(int(toolk->GetStateType())));
        }
        return false;
    }

private:
    QLabel* m_label;
};

template <typename T>
T* part(QWidget* notice, const char* name)
{
    return notice->findChild<T*>(QString::fromLatin1(name));
}

QWidget* createNoticeSection()
{
    auto* box = new QGroupBox(QStringLiteral("InformationDlg: the bottom-right notice"));
    auto* column = new QVBoxLayout(box);

    // The host window that dresses the notice; it stays hidden, the notice is
    // a window of its own.
    auto* host = new QWidget(box, Qt::Window);
    host->setStyleSheet(QString::fromUtf8(noticeStyle));
    QWidget* hostChild = new QWidget(host);

    // Three pages in one notice, pictured without putting it on the screen.
    const QString snapshot = QStringLiteral("/home/operator/Captures/Entrance/2024-05-14 08.15.02.png");
    morvu::InformationDlg::ShowInformationAtScreenRightBottom(snapshot, hostChild, true, false, false);
    morvu::InformationDlg::HideInformation();
    auto* notice = host->findChild<morvu::InformationDlg*>();
    notice->setAttribute(Qt::WA_DontShowOnScreen, true);
    morvu::InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("The password is weak. Change it soon."),
                                                              hostChild, false, true, false);
    morvu::InformationDlg::ShowInformationAtScreenRightBottom(
        QStringLiteral("<b>Channel 4</b> lost its video signal at 08:17."), hostChild, false, false, false);
    QCoreApplication::sendPostedEvents();

    // Captions above, pictures below, each in its own column.
    auto* pictures = new QGridLayout;
    int index = 0;
    auto addPicture = [pictures, notice, &index](const QString& text) {
        QLabel* label = galleryNote(text);
        label->setFixedWidth(notice->width() + 20);
        pictures->addWidget(label, 0, index, Qt::AlignLeft | Qt::AlignBottom);
        pictures->addWidget(galleryPicture(notice), 1, index, Qt::AlignLeft | Qt::AlignTop);
        ++index;
    };
    addPicture(QStringLiteral("Page 1 of 3: a file path shown as a link to its folder"));
    part<QPushButton>(notice, "pNextBtn")->click();
    part<QCheckBox>(notice, "m_pChkPSWTipHide")->setChecked(true);
    QCoreApplication::sendPostedEvents(); // the tick's event, before anyone watches
    addPicture(QStringLiteral("Page 2: with the check box, ticked"));
    part<QPushButton>(notice, "pLastPageBtn")->click();
    addPicture(QStringLiteral("Page 3: rich text"));
    pictures->setColumnStretch(index, 1);
    column->addLayout(pictures);
    // Gone before the live buttons are used: they start a notice of their own.
    notice->hide();
    notice->deleteLater();

    column->addWidget(galleryNote(QStringLiteral(
        "Live notices appear at the bottom right of the screen and hide three seconds after the last one unless "
        "the pointer rests on them. Notices that arrive meanwhile become further pages.")));
    auto* buttons = new QHBoxLayout;
    auto* jump = new QCheckBox(QStringLiteral("jumpToNew"));
    auto counter = std::make_shared<int>(0);
    auto addButton = [buttons](const QString& text, std::function<void()> call) {
        auto* b = new QPushButton(text);
        QObject::connect(b, &QPushButton::clicked, b, call);
        buttons->addWidget(b);
    };
    addButton(QStringLiteral("Show a notice"), [hostChild, jump, counter] {
        morvu::InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Notice number %1").arg(++*counter),
                                                                  hostChild, false, false, jump->isChecked());
    });
    addButton(QStringLiteral("Show a folder link"), [hostChild, jump] {
        morvu::InformationDlg::ShowInformationAtScreenRightBottom(QDir::homePath() + QStringLiteral("/snapshot.png"),
                                                                  hostChild, true, false, jump->isChecked());
    });
    addButton(QStringLiteral("Show with the check box"), [hostChild, jump] {
        morvu::InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Do not remind me again?"), hostChild,
                                                                  false, true, jump->isChecked());
    });
    addButton(QStringLiteral("Hide"), [] { morvu::InformationDlg::HideInformation(); });
    buttons->addWidget(jump);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* received = new QLabel(QStringLiteral("The host has received no GUIToolkEvent yet"));
    new ToolkEventWatcher(received, box);
    column->addWidget(received);
    return box;
}

} // namespace

static GalleryPageRegistrar noticeSection(3, QStringLiteral("Windows and dialogs"), createNoticeSection, 50);
