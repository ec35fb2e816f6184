#include "Dialogs/Progress.h"

#include "ui_ProgressUi.h"

#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace morvu {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {}

ProgressBar::~ProgressBar() = default;

Progress::Progress(QWidget* parent) : BaseDialog(parent), ui(new Ui_ProgressUi), m_fPercent(0.0f)
{
    ui->setupUi(getSetupUiWidget());
    setTitle(tr("Progress"));
    setConfirmButtonVisible(false);
    setConfirmButtonEnable(false);
    setFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &Progress::SignalCancel);

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Progress::OnUpdateBar);
    timer->start(100);
}

Progress::~Progress()
{
    delete ui;
}

void Progress::SetProgressText(const QString& text)
{
    ui->pProgressLabel->setText(text);
}

void Progress::OnUpdateBar()
{
    ApplyFraction();
}

void Progress::OnProgressChanged(float fPercent)
{
    m_fPercent = fPercent;
    ApplyFraction();
}

void Progress::ApplyFraction()
{
    QProgressBar* bar = ui->pProgressBar;
    const int maximum = bar->maximum();
    // Single precision, as callers compute it (0.999 gives 99). The range is
    // decided in floating point: converting NaN, an infinity or a huge product
    // to int is undefined.
    const float product = m_fPercent * 100.0f;
    if (std::isnan(product))
        return;
    int value;
    if (product >= float(maximum))
        value = maximum;
    else if (product <= float(bar->minimum()) - 1.0f)
        return;
    else
        value = int(product);
    bar->setValue(value);
    // Only a shown dialog accepts: once accepted it is hidden, so the ticks
    // that follow set the bar without accepting again.
    if (value == maximum && isVisible())
        accept();
}

} // namespace morvu
