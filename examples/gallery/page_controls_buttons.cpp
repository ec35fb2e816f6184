// Controls page: push buttons (delay, rank, command, fading icon), the
// segmented text button, check boxes, the check widget and the ON/OFF switch.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Draws a 16 by 16 icon with a round spot in the given colour and a darker rim, used where a
// button needs some icon.
QPixmap swatch(const QColor& color)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is cleared first; the corners outside the circle
    // stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(color.darker(140));
    // The rectangle runs from 1.5 to 14.5 and the pen adds half a pixel on each side, so the
    // circle covers 1 to 15 and leaves one clear pixel at each edge.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return pixmap;
}

// A stand-in for a captured picture behind the check widget.
QImage snapshot(const QString& title, const QColor& top, const QColor& bottom)
{
    QImage image(160, 100, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    // The fill covers the whole image, which starts out uninitialised.
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(40, 60, 50));
    p.setPen(Qt::NoPen);
    // The outline starts and ends on the bottom edge at y = 100, so closing it runs along that
    // edge and fills the hills down to the border.
    p.drawPolygon(
        QPolygon({QPoint(0, 100), QPoint(50, 55), QPoint(90, 80), QPoint(130, 45), QPoint(160, 70), QPoint(160, 100)}));
    p.setPen(Qt::white);
    p.drawText(QRect(6, 4, 150, 20), Qt::AlignLeft | Qt::AlignVCenter, title);
    return image;
}

} // namespace

// Builds one group box with a grid: each row has a caption in column 0 and a row layout over
// columns 1 and 2. Widgets are made without a parent; adding the row layout to the grid hands them
// to the box, which in turn goes to the page that called this. The variable row is read for the
// caption and stepped on by the addLayout call after it, so the two calls must stay in that order.
static QWidget* createPushButtonsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Push buttons and the segmented text button"));
    box->setObjectName(QStringLiteral("pushButtonsSection"));
    // In a Qt style sheet the :: of a namespace is written as --, so these selectors match classes
    // in morvu. The caption rule matches the object name set by galleryCaption.
    box->setStyleSheet(
        QStringLiteral("QLabel#caption { color: #33414e; }"
                       "morvu--CommandButton { background: #2f6fb0; color: white; border: 1px solid #245a91;"
                       "  border-radius: 3px; padding: 4px 16px; }"
                       "morvu--CommandButton:hover { background: #3a80c6; }"
                       "morvu--RankButton, morvu--SelfDrawnButton { background: #f4f6f8; color: #33414e;"
                       "  border: 1px solid #9aa7b4; border-radius: 3px; }"
                       "morvu--RankButton:hover, morvu--SelfDrawnButton:hover { background: #4a90d9; color: white;"
                       "  border-color: #2f6fb0; }"));
    auto* grid = new QGridLayout(box);
    // Column 2 takes the spare width, which keeps the caption column as narrow as its longest
    // text.
    grid->setColumnStretch(2, 1);
    int row = 0;

    // PushButton: literal ampersand, icon dropped when narrow, own tool tip.
    auto* pushRow = new QHBoxLayout;
    // The size hint is Qt's (it does not count the shown ampersand): leave room.
    auto* literal = new morvu::PushButton(QStringLiteral("Save & Close"));
    literal->setMinimumWidth(literal->sizeHint().width() + 20);
    pushRow->addWidget(literal);
    auto* wide = new morvu::PushButton(QIcon(swatch(QColor(70, 160, 90))), QStringLiteral("Export all"));
    // This button and the next have the same icon and text and differ only in width, 120 against
    // 82 pixels, so the effect of the width can be compared directly.
    wide->setFixedWidth(120);
    pushRow->addWidget(wide);
    auto* narrow = new morvu::PushButton(QIcon(swatch(QColor(70, 160, 90))), QStringLiteral("Export all"));
    narrow->setFixedWidth(82);
    narrow->setCustomToolTip(QStringLiteral("Too narrow for icon and text: the icon goes"));
    pushRow->addWidget(narrow);
    auto* events = new QLabel(QStringLiteral("Hover or focus a button"));
    // Both buttons report to the same label, with their width in the text because their captions
    // are equal. The lambdas copy the pointers, since b changes with each turn; the label is the
    // context object, so the connections end with it.
    for (morvu::PushButton* b : {wide, narrow}) {
        QObject::connect(b, &morvu::PushButton::SignalMouseEnter, events, [events, b] {
            events->setText(QStringLiteral("Mouse on \"%1\" (%2 px)").arg(b->text()).arg(b->width()));
        });
        QObject::connect(b, &morvu::PushButton::SignalFocusIn, events,
                         [events, b] { events->setText(QStringLiteral("Focus on %1 px button").arg(b->width())); });
    }
    pushRow->addWidget(events);
    pushRow->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("PushButton")), row, 0);
    grid->addLayout(pushRow, row++, 1, 1, 2);

    // DelayButton: reports 2 s after the last release.
    auto* delayRow = new QHBoxLayout;
    auto* delay = new morvu::DelayButton(QStringLiteral("Click, then wait 2 s"));
    delay->setMinimumWidth(delay->sizeHint().width() + 12);
    auto* delayState = new QLabel(QStringLiteral("Waiting for a click"));
    // The click writes the interim text at once and the delayed signal replaces it later. Another
    // click in between puts the interim text back.
    QObject::connect(delay, &QPushButton::clicked, delayState,
                     [delayState] { delayState->setText(QStringLiteral("Released: signal in 2 s")); });
    QObject::connect(delay, &morvu::DelayButton::SignalDelayRelease, delayState,
                     [delayState] { delayState->setText(QStringLiteral("SignalDelayRelease()")); });
    delayRow->addWidget(delay);
    delayRow->addWidget(delayState);
    delayRow->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("DelayButton")), row, 0);
    grid->addLayout(delayRow, row++, 1, 1, 2);

    // RankButton: default texts at rank 2, and five ranks with three texts.
    auto* rankRow = new QHBoxLayout;
    auto* rank = new morvu::RankButton;
    rank->setFixedSize(198, 26);
    rank->SetCurrentRank(2);
    auto* five = new morvu::RankButton;
    // The count comes before the current rank, so that rank 4 is chosen against a range of five.
    five->SetRankCount(5);
    five->SetCurrentRank(4);
    five->setFixedSize(264, 26);
    auto* rankValue = new QLabel(QStringLiteral("Rank 2"));
    // The released signal carries no rank, so the handler asks the button for it. Only the first
    // button is connected; the label does not follow the one with five ranks. Its starting text
    // "Rank 2" is written by hand to agree with SetCurrentRank(2) above.
    QObject::connect(rank, &QPushButton::released, rankValue,
                     [rankValue, rank] { rankValue->setText(QStringLiteral("Rank %1").arg(rank->GetCurrentRank())); });
    rankRow->addWidget(rank);
    rankRow->addWidget(five);
    rankRow->addWidget(rankValue);
    rankRow->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("RankButton")), row, 0);
    grid->addLayout(rankRow, row++, 1, 1, 2);

    // CommandButton and IconButton with its fade.
    auto* iconRow = new QHBoxLayout;
    auto* command = new morvu::CommandButton;
    command->setText(QStringLiteral("Confirm"));
    iconRow->addWidget(command);
    // If the resource cannot be loaded the pixmap is null, and the icons below fall back to a
    // drawn swatch instead of showing nothing.
    const QPixmap clear(QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png"));
    const float opacities[] = {1.0f, 0.45f, 0.0f};
    // One icon for each opacity, with the value as a label beside it: 1, 0.45 and 0. The last is
    // fully transparent, so its place in the row looks empty.
    for (float opacity : opacities) {
        auto* icon = new morvu::IconButton;
        icon->setFixedSize(28, 28);
        icon->SetPixmap(clear.isNull() ? swatch(QColor(200, 80, 60)) : clear);
        icon->SetOpenAnimation(true);
        icon->SetIconOpacity(opacity);
        iconRow->addWidget(icon);
        iconRow->addWidget(new QLabel(QStringLiteral("%1").arg(double(opacity))));
    }
    auto* fading = new morvu::IconButton;
    fading->setFixedSize(28, 28);
    fading->SetPixmap(clear.isNull() ? swatch(QColor(200, 80, 60)) : clear);
    fading->SetOpenAnimation(true);
    fading->SetIconOpacity(1.0f);
    auto* fadeToggle = new morvu::PushButton(QStringLiteral("Fade out"));
    QObject::connect(fadeToggle, &QPushButton::clicked, fading, [fading, fadeToggle] {
        // An opacity below one half counts as hidden. At the starting value 1.0 show is false, so
        // the first click fades the icon out and the button then offers "Fade in": its text names
        // what the next click will do.
        const bool show = fading->GetIconOpacity() < 0.5f;
        fading->AnimateShow(show);
        fadeToggle->setText(show ? QStringLiteral("Fade out") : QStringLiteral("Fade in"));
    });
    iconRow->addSpacing(16);
    iconRow->addWidget(fadeToggle);
    iconRow->addWidget(fading);
    iconRow->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("CommandButton, IconButton")), row, 0);
    grid->addLayout(iconRow, row++, 1, 1, 2);

    // SelfDrawnButton: a pager strip, both ways of marking.
    QStringList pages;
    // Ten texts, "1" to "10", to match the count of 10 given to the constructor below.
    for (int i = 1; i <= 10; ++i)
        pages << QString::number(i);
    auto* current = new morvu::SelfDrawnButton(10, nullptr, morvu::SelfDrawnButton::CurrentOnly);
    current->setFixedHeight(26);
    current->SetTextList(pages);
    // The index counts from zero, so 3 selects the text "4". The label starts as "Page 4" by hand
    // because the signal is connected only afterwards; change both together.
    current->SetCurIndex(3);
    auto* currentText = new QLabel(QStringLiteral("Page 4"));
    QObject::connect(current, &morvu::SelfDrawnButton::SignalCurChanged, currentText, [currentText, current] {
        currentText->setText(QStringLiteral("Page ") + current->GetCurSelText());
    });
    auto* strip = new QHBoxLayout;
    strip->addWidget(current);
    strip->addWidget(currentText);
    strip->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("SelfDrawnButton (CurrentOnly)")), row, 0);
    grid->addLayout(strip, row++, 1, 1, 2);

    auto* upTo = new morvu::SelfDrawnButton(5, nullptr, morvu::SelfDrawnButton::UpToCurrent);
    upTo->setFixedHeight(26);
    upTo->SetTextList({QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month"),
                       QStringLiteral("Quarter"), QStringLiteral("Year")});
    // Counted from zero, index 2 is "Month". Nothing listens to this strip, so it has no label
    // beside it.
    upTo->SetCurIndex(2);
    auto* upToRow = new QHBoxLayout;
    upToRow->addWidget(upTo);
    upToRow->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("SelfDrawnButton (UpToCurrent)")), row, 0);
    grid->addLayout(upToRow, row++, 1, 1, 2);
    return box;
}

// Builds the second group box in the same grid pattern: caption in column 0, row layout over the
// other two, row stepped on by addLayout. Labels that report a state are given a first text that
// agrees with the initial settings, as no signal has reached them yet.
static QWidget* createCheckBoxesSection()
{
    auto* box = new QGroupBox(QStringLiteral("Check boxes, check widget and switch"));
    box->setObjectName(QStringLiteral("checkBoxesSection"));
    // These rules depend on names inside the toolkit's widgets: the object names m_btnClick,
    // m_btnON and m_btnOFF, and the property checked with the texts "ON" and "OFF". If one is
    // renamed, its rule stops matching without any error. Only the outer corners of the switch are
    // rounded, so its two halves look like one pill; the radius of 11 is about half the fixed
    // height of 23 set below.
    box->setStyleSheet(QStringLiteral(
        "QLabel#caption { color: #33414e; }"
        "morvu--CMiddleSwitchBox { color: #2f6fb0; font-weight: bold; }"
        "QToolButton#m_btnClick { background: transparent; border: 2px solid rgba(255, 255, 255, 90);"
        "  border-radius: 4px; }"
        "QToolButton#m_btnClick:checked { border: 3px solid #4a90d9; background: rgba(74, 144, 217, 50); }"
        "morvu--Switch QPushButton { background: #f4f6f8; color: #5b6875; border: 1px solid #9aa7b4;"
        "  padding: 0 10px; }"
        "morvu--Switch QPushButton#m_btnON { border-top-left-radius: 11px; border-bottom-left-radius: 11px; }"
        "morvu--Switch QPushButton#m_btnOFF { border-top-right-radius: 11px; border-bottom-right-radius: 11px; }"
        "morvu--Switch[checked=\"ON\"] QPushButton#m_btnON { background: #3fa35b; color: white;"
        "  border-color: #2f8a48; font-weight: bold; }"
        "morvu--Switch[checked=\"OFF\"] QPushButton#m_btnOFF { background: #c9504b; color: white;"
        "  border-color: #a63d39; font-weight: bold; }"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(2, 1);
    int row = 0;

    auto* checkRow = new QHBoxLayout;
    auto* remember = new morvu::CheckBox(QStringLiteral("Remember password"));
    remember->setChecked(true);
    remember->setCustomToolTip(QStringLiteral("Kept on this computer only"));
    checkRow->addWidget(remember);
    checkRow->addWidget(new morvu::CheckBox(QStringLiteral("Auto login")));
    auto* middle = new morvu::CMiddleSwitchBox(QStringLiteral("Main stream"));
    middle->setChecked(true);
    checkRow->addWidget(middle);
    checkRow->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("CheckBox, CMiddleSwitchBox")), row, 0);
    grid->addLayout(checkRow, row++, 1, 1, 2);

    auto* pictures = new QHBoxLayout;
    const QImage shots[] = {snapshot(QStringLiteral("Camera 1"), QColor(90, 140, 200), QColor(220, 200, 160)),
                            snapshot(QStringLiteral("Camera 2"), QColor(40, 50, 90), QColor(150, 110, 140))};
    auto* choice = new QLabel;
    for (int i = 0; i < 2; ++i) {
        auto* check = new morvu::CheckWidget;
        // The same size as the images made by snapshot, 160 by 100.
        check->setFixedSize(160, 100);
        check->setBackgroundImage(shots[i]);
        check->setChecked(i == 0);
        // The lambda copies i, which is gone by the time of a click. For i = 1 and an unchecked
        // widget the text is "Camera 2 dropped". The handler does not touch the other widget, so
        // the label tells of the last click and not of the whole choice.
        QObject::connect(check, &morvu::CheckWidget::clicked, choice, [choice, i](bool on) {
            choice->setText(QStringLiteral("Camera %1 %2").arg(i + 1).arg(on ? "picked" : "dropped"));
        });
        pictures->addWidget(check);
    }
    choice->setText(QStringLiteral("Camera 1 picked"));
    pictures->addWidget(choice);
    pictures->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("CheckWidget")), row, 0);
    grid->addLayout(pictures, row++, 1, 1, 2);

    auto* switches = new QHBoxLayout;
    auto* on = new morvu::Switch(true, nullptr);
    on->setFixedSize(110, 23);
    auto* off = new morvu::Switch(false, nullptr);
    off->setFixedSize(110, 23);
    auto* switchState = new QLabel(QStringLiteral("checked = \"OFF\""));
    // Only the switch that starts off is connected. The signal hands over the new state as text,
    // which is shown between quotes as the style sheet above writes it.
    QObject::connect(off, &morvu::Switch::checkedChanged, switchState, [switchState](const QString& text) {
        switchState->setText(QStringLiteral("checked = \"%1\"").arg(text));
    });
    switches->addWidget(on);
    switches->addWidget(off);
    switches->addWidget(switchState);
    switches->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("Switch")), row, 0);
    grid->addLayout(switches, row++, 1, 1, 2);
    return box;
}

// These run before main and only store the functions; the widgets are made once main calls them,
// after QApplication exists. Rank and title must be the same for all sections of this page, or
// they may end up in separate tabs. Orders 10 and 11 put the buttons above the check boxes.
static GalleryPageRegistrar pushButtons(2, QStringLiteral("Controls"), createPushButtonsSection, 10);
static GalleryPageRegistrar checkBoxes(2, QStringLiteral("Controls"), createCheckBoxesSection, 11);
