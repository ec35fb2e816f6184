#ifndef BRENQUIL_DIALOGS_INFORMATIONDLG_P_H
#define BRENQUIL_DIALOGS_INFORMATIONDLG_P_H

// Shared by the bottom-right notices (InformationDlg and the notices derived
// from it), so that they choose their window, place themselves and build
// folder links the same way.
#include "brenquil_internal_p.h"

#include <QString>
#include <Qt>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace morvu {
namespace notice {

// Every notice is a frameless tool window that stays on top.
inline Qt::WindowFlags windowFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

// The window a notice belongs to: none for a null parent, parent itself when
// it is modal, else the window above parent.
QWidget* parentWindow(QWidget* parent);

// Moves notice to the bottom right of the available area of parent's screen
// (the first screen for a null parent). Without a screen it stays put.
void moveToScreenRightBottom(QWidget* notice, QWidget* parent);

// An anchor to the folder that holds path, showing text. Both are escaped, so
// no character of a path can change the markup or the target.
QString folderLink(const QString& path, const QString& text, const QString& style);

} // namespace notice
} // namespace morvu

#endif // BRENQUIL_DIALOGS_INFORMATIONDLG_P_H
