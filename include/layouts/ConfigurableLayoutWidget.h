#ifndef BRENQUIL_LAYOUTS_CONFIGURABLELAYOUTWIDGET_H
#define BRENQUIL_LAYOUTS_CONFIGURABLELAYOUTWIDGET_H

#include "brenquil_global.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/SplitTypeData.h"

#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

class QRubberBand;

namespace morvu {

// One cell of the grid editor: its rectangle in widget coordinates, whether it
// covers more than one unit cell, and the unit cell of its top left corner with
// the unit cells it spans. A cell outside the grid has the null rectangle.
struct RectData
{
    QRect rect;
    bool merged = false;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

class CustomLayoutEdit;

// The self-painted grid on which an editable custom layout (types 201 to 205)
// is designed: a base grid of equal unit cells, a selection dragged from one
// unit cell to another, and merging the selection into one cell or splitting
// merged cells back. It keeps its own store of the custom layouts in the
// custom-layout file and reads, saves and removes them there.
//
// Grids have at most 64 rows and 64 columns. Two editors on one file do not
// see each other's writes: the last save or remove wins.
class BRENQUIL_EXPORT ConfigurableLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    enum OpeartionType {
        Merge = 0,    // the selected unit cells become one cell
        UndoMerge = 1 // merged cells touched by the selection fall back to unit cells
    };

    explicit ConfigurableLayoutWidget(QWidget* parent = nullptr);
    ~ConfigurableLayoutWidget() override;

    // False for an empty path; otherwise reads the custom layouts of that file.
    bool Init(const QString& path);
    // Writes the edited grid as the current layout's type under name; nothing
    // without a current layout.
    void Save(const QString& name);
    // A new base grid of unit cells; nothing when a count is below 1 or above 64.
    void SetRowColParam(int rows, int columns);
    // Rereads the file and shows a stored custom layout; a type the file does not
    // hold leaves the cells and clears the current layout.
    void LoadLayoutElementConfig(struSplitTypeData::SplitType type);
    // A new, empty custom layout of the first free type on a new base grid,
    // current from now on; 0 (nothing changed) when no type is free or the
    // counts are refused. The file is written by a later Save.
    struSplitTypeData::SplitType AddLayoutElementConfig(int rows, int columns);
    // Removes every entry of type from the file and, once written, the stored
    // layout.
    void RemoveLayoutElementConfig(struSplitTypeData::SplitType type);
    // Appends name and type of every stored layout, in store order.
    void GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& out);
    // Applies op to the last drag; a second call without a new drag does nothing.
    void ExecOpeartion(ConfigurableLayoutWidget::OpeartionType op);
    // Whether the cells differ from those of the last new grid or load (a save
    // does not count).
    bool IsChanged();

signals:
    void SignalRowColChanged(int iRow, int iCol);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class CustomLayoutEdit; // reads whether the last write reached the file

    bool LoadConfig();
    void SaveConfig(const QString& name, struSplitTypeData::SplitType type);
    struSplitTypeData::SplitType GetNewCustomLayoutType();
    RectData OrgRectContainPoint(const QPoint& point);
    QRect ConfigedRectContainPoint(const QPoint& point);
    void ProcessDrawLogic();
    static bool LessByRowColumn(const RectData& first, const RectData& second);

    QRect UnitRect(int row, int column) const;
    void ComputeUnitSize();
    void StartGrid(int rows, int columns);
    void AppendUnitCells(const RectData& merged);

    OpeartionType m_eOperation;
    int m_iRows;
    int m_iColumns;
    int m_iUnitWidth;
    int m_iUnitHeight;
    QVector<RectData> m_vecRects;
    QVector<RectData> m_vecSnapshot;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    bool m_bSelecting;
    QRect m_rcSelection;
    QRubberBand* m_pRubberBand;
    LayoutElementMgr* m_pLayoutMgr;
    LayoutElementConfig* m_pCurrentLayout;
    QString m_strPath;
    bool m_bLastWriteOk; // whether the last save or remove reached the file
};

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_CONFIGURABLELAYOUTWIDGET_H
