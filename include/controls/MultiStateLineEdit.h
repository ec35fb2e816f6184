#ifndef BRENQUIL_CONTROLS_MULTISTATELINEEDIT_H
#define BRENQUIL_CONTROLS_MULTISTATELINEEDIT_H

#include "brenquil_global.h"
#include "controls/LineEdit.h"

#include <QMap>
#include <QMetaType>
#include <QString>

namespace morvu {

// A line edit with a "state" property ("Normal", "Error" or "Tip") for style
// sheets, e.g. morvu--MultiStateLineEdit[state="Error"]. setLineEditState
// re-polishes so the rule applies at once; a plain property write does not.
class BRENQUIL_EXPORT MultiStateLineEdit : public LineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
public:
    enum State { ERROR = 1, TIP = 2, NORMAL = 3 };

    explicit MultiStateLineEdit(QWidget* parent = nullptr);
    ~MultiStateLineEdit() override;

public Q_SLOTS:
    void setLineEditState(morvu::MultiStateLineEdit::State state);

Q_SIGNALS:
    // The state's name after every write, changed or not.
    void stateChanged(QString state);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString state() const;
    // Upper-cased lookup of a name or digit; anything unknown becomes ERROR.
    void setState(QString state);
    QString getStringFromEnum(State state) const;

    State m_eState = NORMAL;
    QMap<QString, State> m_stateNames;
};

} // namespace morvu

Q_DECLARE_METATYPE(morvu::MultiStateLineEdit::State)

#endif // BRENQUIL_CONTROLS_MULTISTATELINEEDIT_H
