#ifndef BRENQUIL_DATETIME_TIMEEDIT_H
#define BRENQUIL_DATETIME_TIMEEDIT_H

#include "brenquil_global.h"

#include <QTime>
#include <QTimeEdit>

class QEvent;
class QObject;
class QWidget;

namespace morvu {

// The toolkit's time spin box, shown as "hh:mm:ss". It reports a click into
// its text (signalClicked) and takes a number for the section under its
// cursor (onChangeTime), which is how the hour and minute grids set it.
// A distinct type, so style sheets can select it as morvu--TimeEdit.
class BRENQUIL_EXPORT TimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);
    TimeEdit(const QTime& time, QWidget* parent);
    ~TimeEdit() override;

    // Watches the inner line edit for mouse releases; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // A mouse button was released over the text. The press has already placed
    // the cursor, so the clicked section is the current one.
    void signalClicked();

public Q_SLOTS:
    // Writes iTime into the hour, minute or second under the cursor and keeps
    // the other parts (milliseconds included). A value out of range for that
    // section, or no such section, changes nothing.
    void onChangeTime(int iTime);

private:
    void init();
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_TIMEEDIT_H
