#ifndef BRENQUIL_DIALOGS_PROGRESS_H
#define BRENQUIL_DIALOGS_PROGRESS_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"

#include <QProgressBar>
#include <QString>

class Ui_ProgressUi;

namespace morvu {

// The progress bar of the progress dialog; a plain QProgressBar that style
// sheets can select by class.
class BRENQUIL_EXPORT ProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    ~ProgressBar() override;
};

// A fixed 374 x 184 dialog with a line of text and a bar that follows a
// fraction from 0 to 1 as a percentage, refreshed every 100 ms. The dialog
// accepts once, when the bar reaches its end while it is shown (exec returns
// 1); a fraction already at the end before exec ends it at the first tick.
// Cancel rejects it and is relayed as SignalCancel().
class BRENQUIL_EXPORT Progress : public BaseDialog
{
    Q_OBJECT
public:
    explicit Progress(QWidget* parent = nullptr);
    ~Progress() override;

    void SetProgressText(const QString& text);

Q_SIGNALS:
    void SignalCancel();

protected Q_SLOTS:
    void OnUpdateBar();
    // Negative fractions and NaN leave the bar; 1 and more fill it.
    void OnProgressChanged(float fPercent);

private:
    void ApplyFraction();

    Ui_ProgressUi* ui;
    float m_fPercent;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_PROGRESS_H
