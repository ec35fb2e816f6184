/*
 * Provides a card widget with a picture, title, check box and key and value rows, and a picture
 * list that fills its pages with such cards. Paging, records and clearing come from the base list;
 * only the page builder and the mouse press differ. Titles and rows are stored in maps by picture
 * number, because cards are destroyed with their page and must be filled again when it returns. A
 * card reports its selection by signal, and the list passes it on with the picture's number.
 */
#include "pictures/PictureFrame.h"

#include "ui_PictureFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>

#include <algorithm>

namespace morvu {

PictureFrame::PictureFrame(QWidget* parent) : PicBaseLabel(parent), ui(new Ui_PictureFrame)
{
    ui->setupUi(this);
    // Shown again by AddRowTexts once there is a first row, so a card without rows has no empty
    // line.
    ui->m_pLabelFirstRow->hide();
    connect(ui->m_pCheckBox, &QCheckBox::stateChanged, this, &PictureFrame::OnCheckBoxStateChanged);
}

PictureFrame::~PictureFrame()
{
    // Frees only the object holding the widget pointers; the widgets are children of the card and
    // go with it.
    delete ui;
}

void PictureFrame::PutPicture(uint uLsh, QString strPath)
{
    ui->m_pPicLabel->setFixedSize(110, 95);
    ui->m_pPicLabel->PutPicture(uLsh, strPath);
    // The base class needs the number too: the list finds its cards through the base pointer's
    // GetPicLsh.
    PicBaseLabel::PutPicture(uLsh, strPath);
}

void PictureFrame::SetPicTitle(const QString& strTitle)
{
    ui->m_pTitleLabel->setText(strTitle);
}

// The first pair uses the label from the form; each further pair gets a new label, so pair 1 lands
// in grid row 2. Three keys with two values give two rows.
void PictureFrame::AddRowTexts(const QStringList& keys, const QStringList& values)
{
    // A row needs its value: keys past the values get no row.
    const int rows = std::min(keys.size(), values.size());
    for (int i = 0; i < rows; ++i) {
        const QString text = keys.at(i) + QLatin1Char(' ') + values.at(i);
        if (i == 0) {
            ui->m_pLabelFirstRow->setText(text);
            ui->m_pLabelFirstRow->setToolTip(text);
            ui->m_pLabelFirstRow->show();
            continue;
        }
        auto* label = new QLabel(text, this);
        // The text's own width is ignored, so a long value cannot widen the card; the minimum
        // below keeps the label visible.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(80);
        ui->m_pGridLayout->addWidget(label, i + 1, 1, 1, 1);
    }
    ui->m_pGridLayout->setContentsMargins(0, 0, 0, 0);
}

void PictureFrame::SetAnimationState(int n)
{
    ui->m_pPicLabel->SetAnimationState(n);
}

void PictureFrame::OnCheckBoxStateChanged(int iState)
{
    // A partly checked box counts as not selected.
    const bool bSelected = iState == Qt::Checked;
    SetSelected(bSelected);
    emit SignalFrameSelected(bSelected);
}

// A click only turns selection on. A selected card returns early, so no second signal is sent.
void PictureFrame::OnPicLabelClicked()
{
    if (IsSelected())
        return;
    SetSelected(true);
    ui->m_pPicLabel->update();
    emit SignalFrameSelected(true);
}

// Paging uses the size given to the base class, while BuildPage sizes the cards from the two
// members here; they must agree for cards to fit the pages.
PicFrameList::PicFrameList(uint uFrameWidth, uint uFrameHeight, QWidget* parent)
    : PicLabelList(uFrameWidth, uFrameHeight, parent),
      m_uFrameWidth(uFrameWidth),
      m_uFrameHeight(uFrameHeight)
{}

PicFrameList::~PicFrameList() = default;

bool PicFrameList::ShowPage(uint uPageNO)
{
    // The page builder is virtual, so the list's own ShowPage builds cards.
    return PicLabelList::ShowPage(uPageNO);
}

void PicFrameList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

// The title is kept even when the picture is on another page, and BuildPage applies it once that
// page is shown.
void PicFrameList::SetPicTitle(uint uLsh, const QString& strTitle)
{
    m_mapTitles.insert(uLsh, strTitle);
    if (PicBaseLabel* card = GetPicLabel(uLsh))
        card->SetPicTitle(strTitle);
}

void PicFrameList::AddRowTexts(uint uLsh, const QStringList& keys, const QStringList& values)
{
    m_mapRowKeys.insert(uLsh, keys);
    m_mapRowValues.insert(uLsh, values);
    if (PicBaseLabel* card = GetPicLabel(uLsh))
        card->AddRowTexts(keys, values);
}

// Relies on sender(), so it works only as a slot of a card's signal; a direct call emits nothing.
void PicFrameList::OnPicFrameSelected(bool bSelected)
{
    if (auto* card = qobject_cast<PictureFrame*>(sender()))
        emit SignalPicFrameSelected(card->GetPicLsh(), bSelected);
}

// Bypasses the base list's handler on purpose of selection: m_bPressed is not set, so no rubber
// band starts and a press on the list leaves the cards' state alone.
void PicFrameList::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}

void PicFrameList::BuildPage(const tagPicGroupInfo& page)
{
    // Cards keep their own spacing whatever the list's gap, and take no
    // caption, tip, background or selection colour from the records.
    auto* layout = new QGridLayout;
    layout->setSpacing(5);
    const int columns = std::max(1, page.nColumns);
    const int width = int(std::min<uint>(m_uFrameWidth, QWIDGETSIZE_MAX));
    const int height = int(std::min<uint>(m_uFrameHeight, QWIDGETSIZE_MAX));
    for (int i = 0; i < page.listLsh.size(); ++i) {
        const uint uLsh = page.listLsh.at(i);
        auto* card = new PictureFrame(this);
        m_listLabels.append(card);
        connect(card, &PictureFrame::SignalFrameSelected, this, &PicFrameList::OnPicFrameSelected);

        // A picture given as a pixmap has no path: its card shows the default
        // picture.
        const int index = IsContain(uLsh);
        const QString path = index >= 0 ? m_listPicInfo.at(index).strPath : QString();
        card->PutPicture(uLsh, path);
        // Numbers without an entry give empty values, so such a card has a blank title and no
        // rows.
        card->SetPicTitle(m_mapTitles.value(uLsh));
        card->AddRowTexts(m_mapRowKeys.value(uLsh), m_mapRowValues.value(uLsh));
        card->setFixedSize(width, height);
        layout->addWidget(card, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
        if ((i + 1) % columns == 0 || i + 1 == page.listLsh.size())
            layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), i / columns,
                            i % columns + 1);
        card->show();
    }
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), page.nPicCount / columns + 1,
                    0);
    // The inherited ClearAllPics finds the grid through this pointer; without it the next
    // setLayout would be refused.
    m_pLayout = layout;
    setLayout(layout);
}

} // namespace morvu
