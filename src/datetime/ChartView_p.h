#ifndef BRENQUIL_DATETIME_CHARTVIEW_P_H
#define BRENQUIL_DATETIME_CHARTVIEW_P_H

// Internal: the drawing surfaces of the time lines.
#include "brenquil_internal_p.h"
#include "datetime/ChartAxis_p.h"
#include "datetime/ChartSeries_p.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFrame>
#include <QPixmap>

namespace morvu {

class PushButton;
class ToolButton;
struct ChartStyleOption;

// Renders the panel's series into a cached pixmap when asked (a posted render
// request, a resize) and shows the cache with a vertical mid line on top. The
// colours are properties, so the host's style sheets set them. Carries the
// zoom buttons and the calendar button, which shows the current date-time.
//
// The calendar button's click emits SignalCalendarBtnClicked; the Left and
// Right keys (the view takes focus on click) emit SignalMoveLeft and
// SignalMoveRight while held, and SignalDelayRelease when let go.
class BRENQUIL_AUTOTEST_EXPORT ChartView : public QFrame, public AxisPanel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorAxisName READ GetColorAxisName WRITE SetColorAxisName)
    Q_PROPERTY(QColor m_colorAxisText READ GetColorAxisText WRITE SetColorAxisText)
    Q_PROPERTY(QColor m_colorAxisSmallText READ GetColorAxisSmallText WRITE SetColorAxisSmallText)
    Q_PROPERTY(QColor m_colorScaleLine READ GetColorScaleLine WRITE SetColorScaleLine)
    Q_PROPERTY(QColor m_colorMidLineTimeText READ GetColorMidLineTimeText WRITE SetColorMidLineTimeText)
    Q_PROPERTY(bool m_bShowMidLine READ GetShowMidLine WRITE SetShowMidLine)
    Q_PROPERTY(QColor m_colorMidLine READ GetColorMidLine WRITE SetColorMidLine)
    Q_PROPERTY(QColor m_colorMouseText READ GetColorMouseText WRITE SetColorMouseText)
    Q_PROPERTY(QColor m_colorTag READ GetColorTag WRITE SetColorTag)

public:
    // The event type of a render request.
    static constexpr int RenderRequestType = 1000;

    explicit ChartView(QWidget* parent);
    ~ChartView() override;

    // Emits SignalCalendarDateChanged first when the date changes.
    void SetCurrentDateTime(const QDateTime& dt);
    QDateTime GetCurrentDateTime() const;

    // Posts a render request unless one is already queued: however many
    // requests come before the event loop runs, they give one render.
    void PostRenderRequest();
    // Asks for a render that only the hover text changed: unless a full one
    // is asked for too, it repaints just the old and the new label's places.
    void PostHoverRenderRequest();
    // Renders of the whole cache so far (the hover's band renders not counted).
    quint64 FullRenderCount() const;

    QColor GetColorAxisName() const;
    void SetColorAxisName(const QColor& c);
    QColor GetColorAxisText() const;
    void SetColorAxisText(const QColor& c);
    QColor GetColorAxisSmallText() const;
    void SetColorAxisSmallText(const QColor& c);
    QColor GetColorScaleLine() const;
    void SetColorScaleLine(const QColor& c);
    // Kept for the host; nothing draws it.
    QColor GetColorMidLineTimeText() const;
    void SetColorMidLineTimeText(const QColor& c);
    bool GetShowMidLine() const;
    void SetShowMidLine(bool show);
    QColor GetColorMidLine() const;
    void SetColorMidLine(const QColor& c);
    QColor GetColorMouseText() const;
    void SetColorMouseText(const QColor& c);
    QColor GetColorTag() const;
    void SetColorTag(const QColor& c);

    int GetLeftMargin() const;
    void SetLeftMargin(int margin);
    int GetRightMargin() const;
    void SetRightMargin(int margin);
    ToolButton* GetZoomInButton() const;
    ToolButton* GetZoomOutButton() const;
    PushButton* GetCalendarButton() const;

Q_SIGNALS:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();
    void SignalCalendarBtnClicked();
    void SignalCalendarDateChanged(QDate dtDate);

public:
    // Renders every series into the cache and schedules a repaint. A view
    // without area keeps a null cache.
    virtual void RenderPixmap();
    virtual void FillStyleOption(ChartStyleOption* option) = 0;
    virtual void Draw(QPainter* painter);
    virtual void DrawMidLine(QPainter* painter);

protected:
    void customEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

    int m_nLeftMargin = 9;
    int m_nRightMargin = 9;
    ToolButton* m_pZoomInBtn;
    ToolButton* m_pZoomOutBtn;
    PushButton* m_pCalendarBtn;
    QPixmap m_pixCache;
    QDateTime m_dtCurrent;

private:
    QColor m_colorAxisName{114, 114, 114};
    QColor m_colorAxisText{150, 150, 150};
    QColor m_colorAxisSmallText{81, 81, 81};
    QColor m_colorScaleLine{114, 114, 114};
    QColor m_colorMidLineTimeText{Qt::white};
    bool m_bShowMidLine = true;
    QColor m_colorMidLine{Qt::yellow};
    QColor m_colorMouseText{Qt::white};
    QColor m_colorTag{131, 131, 131};
    bool m_bRenderPending = false;
    bool m_bFullPending = false;
    bool m_bBandRender = false;
    quint64 m_nFullRenders = 0;
    // Where the hover text was drawn last, and what the last full render
    // mapped with; a band render is only exact while that mapping holds.
    QRect m_rectLabel;
    struct Mapping
    {
        double hMin, hMax, vMin, vMax;
        QRect plot;
        bool operator==(const Mapping& o) const
        {
            return hMin == o.hMin && hMax == o.hMax && vMin == o.vMin && vMax == o.vMax && plot == o.plot;
        }
    };
    Mapping m_lastMapping{0, 0, 0, 0, QRect()};
    Mapping CurrentMapping() const;
    // The colours, pixmaps, palette and font the last full render used: the
    // setters do not render, so a band render after one would mix looks.
    ChartStyleOption m_lastStyle;
    QBrush m_lastBackground;
    QColor m_lastForeground;
    QFont m_lastFont;
    ChartStyleOption CurrentStyle();
    bool StyleUnchanged();
    QRect LabelRect(QPainter* painter) const;
    bool RenderHoverBand();
};

// The view of the multi-channel time line.
class BRENQUIL_AUTOTEST_EXPORT MultiChartView : public ChartView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground READ GetColorTopBackground WRITE SetColorTopBackground)
    Q_PROPERTY(QColor m_colorGridLine READ GetColorGridLine WRITE SetColorGridLine)
    Q_PROPERTY(QColor m_colorLeftChartBackground READ GetColorLeftChartBackground WRITE SetColorLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground READ GetColorRightChartBackground WRITE SetColorRightChartBackground)
    Q_PROPERTY(QColor m_colorSelectGridLine READ GetColorSelectGridLine WRITE SetColorSelectGridLine)
    Q_PROPERTY(bool m_bOpenSelectRect READ GetOpenSelectRect WRITE SetOpenSelectRect)
    Q_PROPERTY(QColor m_colorSelectRect READ GetColorSelectRect WRITE SetColorSelectRect)
    Q_PROPERTY(double m_dSelectRectOpacity READ GetSelectRectOpacity WRITE SetSelectRectOpacity)

public:
    explicit MultiChartView(QWidget* parent);
    ~MultiChartView() override;

    // The compact one-line look: object name "SimplifyMultiChartView", no
    // calendar button, 15 x 15 zoom buttons, right margin 50.
    void SetSimplifyMode();

    QColor GetColorTopBackground() const;
    void SetColorTopBackground(const QColor& c);
    QColor GetColorGridLine() const;
    void SetColorGridLine(const QColor& c);
    QColor GetColorLeftChartBackground() const;
    void SetColorLeftChartBackground(const QColor& c);
    QColor GetColorRightChartBackground() const;
    void SetColorRightChartBackground(const QColor& c);
    QColor GetColorSelectGridLine() const;
    void SetColorSelectGridLine(const QColor& c);
    bool GetOpenSelectRect() const;
    void SetOpenSelectRect(bool open);
    QColor GetColorSelectRect() const;
    void SetColorSelectRect(const QColor& c);
    double GetSelectRectOpacity() const;
    void SetSelectRectOpacity(double opacity);

Q_SIGNALS:
    // Emitted on a context-menu request (a right click) on the view.
    void SignalFilterBtnClicked();

public:
    void FillStyleOption(ChartStyleOption* option) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QColor m_colorTopBackground{Qt::black};
    QColor m_colorGridLine{Qt::black};
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorSelectGridLine{Qt::red};
    bool m_bOpenSelectRect = false;
    QColor m_colorSelectRect{84, 90, 93};
    double m_dSelectRectOpacity = 0.7;
};

// The view of the single-channel time line: the groove and tag pixmaps.
class BRENQUIL_AUTOTEST_EXPORT SingleChartView : public ChartView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ GetPixGroove WRITE SetPixGroove)
    Q_PROPERTY(QPixmap m_pixTag READ GetPixTag WRITE SetPixTag)

public:
    explicit SingleChartView(QWidget* parent);
    ~SingleChartView() override;

    // Both zoom buttons side by side in the right margin, at y 17.
    void PlaceZoomButtons();

    QPixmap GetPixGroove() const;
    void SetPixGroove(const QPixmap& pix);
    QPixmap GetPixTag() const;
    void SetPixTag(const QPixmap& pix);

    void FillStyleOption(ChartStyleOption* option) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QPixmap m_pixGroove;
    QPixmap m_pixTag;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CHARTVIEW_P_H
