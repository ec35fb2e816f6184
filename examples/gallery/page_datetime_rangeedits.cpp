// Date and time page: the read-only range edits and, as a picture, the range
// pop-up that their calendar icon opens.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include "controls/PushButton.h"
#include "datetime/CalendarPopup_p.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>

namespace {

// Lays out one RangeDateEdit and one RangeDateTimeEdit with fixed ranges in March 2024, then
// clicks the second edit's calendar icon once so that its pop-up can be pictured in the third row.
// The registrar at the end hands this function to the gallery.
QWidget* createRangeEditsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Range edits"));
    box->setObjectName(QStringLiteral("rangeEditsSection"));
    // Style sheets write the :: of a C++ scope as --, so these type selectors match the morvu
    // classes.
    box->setStyleSheet(QStringLiteral("morvu--RangeDateEdit, morvu--RangeDateTimeEdit { border: 1px solid #9aa7b4;"
                                      "  border-radius: 3px; padding: 2px 4px; background: #f6f8fa; min-height: 20px; }"
                                      "QPushButton#m_pConfirmBtn { background: #2f7fd1; color: white; border: none;"
                                      "  border-radius: 3px; padding: 3px 12px; }"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(2, 1);

    auto* dates = new morvu::RangeDateEdit;
    dates->setFixedWidth(230);
    dates->SetDateRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
    auto* times = new morvu::RangeDateTimeEdit;
    times->setFixedWidth(330);
    times->setDateTimeRange(QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 7), QTime(18, 30)));
    grid->addWidget(galleryCaption(QStringLiteral("RangeDateEdit")), 0, 0);
    grid->addWidget(dates, 0, 1, Qt::AlignLeft);
    grid->addWidget(galleryCaption(QStringLiteral("RangeDateTimeEdit (at most seven calendar days)")), 1, 0);
    // The layout already belongs to box, so this call makes the edit a child of box. That has to
    // happen before the pop-up is pictured, or the box's style sheet would not reach it.
    grid->addWidget(times, 1, 1, Qt::AlignLeft);

    // The pop-up is a window of its own: shown once by its icon, pictured,
    // and closed again.
    auto* icon = times->findChildren<morvu::IconButton*>(QString(), Qt::FindDirectChildrenOnly)
                     .value(morvu::FancyLineEdit::Right);
    QWidget* picture = nullptr;
    if (icon) {
        // click() emits its signal synchronously, so the pop-up can be looked up on the very next
        // line.
        icon->click();
        auto* popup = times->findChild<morvu::BeginEndCalendarTimePopup*>();
        picture = galleryPicture(popup);
        if (popup)
            popup->hide();
    }
    grid->addWidget(galleryCaption(QStringLiteral("Its range pop-up")), 2, 0, Qt::AlignTop);
    if (picture)
        grid->addWidget(picture, 2, 1, 1, 2);
    return box;
}

} // namespace

static GalleryPageRegistrar rangeEdits(4, QStringLiteral("Date and time"), createRangeEditsSection, 74);
