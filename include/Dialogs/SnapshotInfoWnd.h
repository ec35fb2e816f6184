#ifndef BRENQUIL_DIALOGS_SNAPSHOTINFOWND_H
#define BRENQUIL_DIALOGS_SNAPSHOTINFOWND_H

#include "Dialogs/InformationDlg.h"
#include "brenquil_global.h"

#include <QString>

class QMouseEvent;

namespace morvu {

// The notice of a saved snapshot: a shared bottom-right notice of its own,
// beside InformationDlg's, that shows the picture and the file's path as a
// link to its folder. A double click opens the snapshot preview on the file
// and hides the notice. A missing file shows the host's placeholder picture;
// a file that cannot be read (or is larger than 16384 x 16384 pixels in total)
// shows none.
class BRENQUIL_EXPORT SnapshotInfoWnd : public InformationDlg
{
    Q_OBJECT
public:
    // The notice's window is parent itself when parent is modal, else
    // parent's window; it dies with that window and the next call makes a new
    // one. Hiding never closes it.
    static void ShowInformationAtScreenRightBottom(const QString& path, QWidget* parent);

protected:
    void SetFilePath(const QString& path);

    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    explicit SnapshotInfoWnd(QWidget* parent = nullptr);
    ~SnapshotInfoWnd() override;

    QString m_strFilePath;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_SNAPSHOTINFOWND_H
