/*
 * Provides an about panel wrapped in a widget action, so that a menu can hold it, a splash screen
 * with two text areas, and a build number made from the compiler's date. DialogAbout builds its
 * panel once; the setters then change the labels and buttons directly, and clicks go out as
 * signals. SplashScreen stores its texts and repaints, and drawContents() draws both of them.
 */
#include "windows/DialogAbout.h"

#include "controls/Widget.h"
#include "ui_AboutClass.h"
#include "windows/BuildDate_p.h"

#include <QPainter>

#include <cstring>

namespace morvu {

// Reads fixed columns: month in 0 to 2, day in 4 and 5, year in 7 to 10. "Sep  8 2025" gives month
// 9, day 8 and year 2025, so 20250908.
unsigned BuildDateNumber(const char* compilerDate)
{
    if (!compilerDate || std::strlen(compilerDate) < 11)
        return 0;
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (std::strncmp(compilerDate, months + 3 * i, 3) == 0) {
            month = i + 1;
            break;
        }
    }
    if (month == 0)
        return 0;
    int day = 0;
    // The compiler pads a one-digit day with a space; skipping what is not a digit makes " 8" come
    // out as 8.
    for (int i = 4; i < 6; ++i)
        if (compilerDate[i] >= '0' && compilerDate[i] <= '9')
            day = day * 10 + (compilerDate[i] - '0');
    unsigned year = 0;
    for (int i = 7; i < 11; ++i) {
        // Here a character that is not a digit rejects the whole text.
        if (compilerDate[i] < '0' || compilerDate[i] > '9')
            return 0;
        year = year * 10 + unsigned(compilerDate[i] - '0');
    }
    // Each part has its own decimal places, so a later date is always the larger number.
    return year * 10000 + unsigned(month) * 100 + unsigned(day);
}

unsigned LibraryBuildDate()
{
    // __DATE__ is filled in when this source file is compiled, so the number changes only when
    // this file is built again.
    return BuildDateNumber(__DATE__);
}

DialogAbout::DialogAbout(QObject* parent)
    : QWidgetAction(parent),
      m_pAboutPanel(new Widget(nullptr)),
      ui(new Ui_AboutClass)
{
    ui->setupUi(m_pAboutPanel);
    m_pAboutPanel->setWindowTitle(tr("About"));
    m_pAboutPanel->setFixedSize(312, 154);
    // Passes ownership of the panel, created without a parent, to the action.
    setDefaultWidget(m_pAboutPanel);
    m_pAboutPanel->setObjectName(QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
    // Stands until SetVersionValue() replaces the whole text, build number included.
    ui->m_labVersionValue->setText(tr(" v2.0.0.3") + QStringLiteral(" Build") + QString::number(LibraryBuildDate()));

    connect(ui->aboutbtn1, &QPushButton::clicked, this, &DialogAbout::siganlBtn1Clicked);
    connect(ui->aboutbtn2, &QPushButton::clicked, this, &DialogAbout::siganlBtn2Clicked);
    connect(ui->m_conerBtn, &QPushButton::clicked, this, &DialogAbout::signalConerBtnClicked);
}

DialogAbout::~DialogAbout()
{
    // The pointer is null if the panel has already been deleted, and then this does nothing. The
    // widgets named in ui are children of the panel and go with it.
    delete m_pAboutPanel.data();
    delete ui;
}

void DialogAbout::SetNameValue(const QString& name)
{
    ui->m_labNameValue->setText(tr("Name: ") + name);
}

void DialogAbout::SetVersionValue(const QString& version)
{
    ui->m_labVersionValue->setText(tr("Version: ") + version);
}

void DialogAbout::SetBtn1Text(const QString& text)
{
    ui->aboutbtn1->setText(text);
}

void DialogAbout::SetBtn2Text(const QString& text)
{
    ui->aboutbtn2->setText(text);
}

void DialogAbout::setConerText(const QString& text)
{
    ui->m_conerBtn->setText(text);
}

void DialogAbout::setConerBtnVisible(bool visible)
{
    ui->m_conerBtn->setVisible(visible);
}

// Sets the lines directly; the result is the same as from updateSeparators() with both buttons on
// or both off.
void DialogAbout::setBottomBtnsVisible(bool visible)
{
    ui->aboutLine1->setVisible(visible);
    ui->aboutLine2->setVisible(visible);
    ui->aboutbtn1->setVisible(visible);
    ui->aboutbtn2->setVisible(visible);
}

void DialogAbout::updateSeparators()
{
    // isHidden() is the buttons' own setting, true before the panel shows too.
    const bool one = !ui->aboutbtn1->isHidden();
    const bool two = !ui->aboutbtn2->isHidden();
    // With the first button off and the second on, aboutLine1 stays and aboutLine2 goes, as that
    // one needs both buttons.
    ui->aboutLine1->setVisible(one || two);
    ui->aboutLine2->setVisible(one && two);
}

void DialogAbout::setBtn1Visible(bool visible)
{
    ui->aboutbtn1->setVisible(visible);
    updateSeparators();
}

void DialogAbout::setBtn2Visible(bool visible)
{
    ui->aboutbtn2->setVisible(visible);
    updateSeparators();
}

QLabel* DialogAbout::getIconLabel() const
{
    return ui->SoftIcon;
}

Widget* DialogAbout::getContentWidget() const
{
    return m_pAboutPanel;
}

void DialogAbout::focusOutEvent(QFocusEvent*) {}

// ---------------------------------------------------------------------------

SplashScreen::SplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags) : QSplashScreen(pixmap, flags) {}

// Same window as Qt's deprecated parent-first constructor: a child splash of
// the parent (deleted with it) placed on the parent's screen.
SplashScreen::SplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags flags)
    : QSplashScreen(parent ? parent->screen() : nullptr, pixmap, flags)
{
    // The flags have to be passed along: setParent() with the parent alone would clear them and
    // turn the splash into a plain child widget.
    if (parent)
        setParent(parent, windowFlags());
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::SetMessageInfo(const QString& message, Qt::Alignment alignment, const QColor& color)
{
    m_strMessage = message;
    m_messageAlignment = alignment;
    m_messageColor = color;
    // Draws at once instead of waiting for the event loop, which often is not running yet during
    // start-up.
    repaint();
}

void SplashScreen::SetVersionInfo(const QString& version)
{
    m_strVersion = version;
    repaint();
}

// Drops the click; the base class would hide the splash screen on it.
void SplashScreen::mousePressEvent(QMouseEvent*) {}

// Replaces the base drawing, so a text set through QSplashScreen::showMessage() does not appear.
void SplashScreen::drawContents(QPainter* painter)
{
    const int w = width();
    // Keeps the message colour away from the version text, which uses the pen the painter came
    // with.
    painter->save();
    painter->setPen(m_messageColor);
    // The corner points of a QRect are inclusive, so w - 25 leaves 24 pixels free at the right, as
    // at the left.
    painter->drawText(QRect(QPoint(24, 235), QPoint(w - 25, 274)), int(m_messageAlignment), m_strMessage);
    painter->restore();
    painter->drawText(QRect(QPoint(24, 274), QPoint(w - 25, 356)), Qt::AlignLeft | Qt::AlignVCenter, m_strVersion);
}

} // namespace morvu
