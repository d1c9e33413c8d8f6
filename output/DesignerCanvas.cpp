/*
 * Draws the editor's layout as bands stacked in bandKinds order, each followed by a bar,
 * converting thousandths of a millimetre to pixels through the screen's logical DPI. While a drag
 * is under way, a preview layout is shown instead: it is computed from the committed layout plus
 * the mouse offset. On release, that result goes to the editor as one undo step, and layoutChanged
 * drops the drag and resizes the widget. Hit testing checks bars first, then the selected
 * component's edges, then any component from the topmost one down. Arrow and Delete keys edit the
 * selected component through the same layout functions.
 */
#include "DesignerCanvas.h"

#include "ComponentPainter.h"
#include "LayoutEditor.h"
#include "LayoutEdits.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace output {

namespace {

// Pixels around an edge that still grab it.
constexpr int gripReach = 3;

// What the designer writes in a component: a label's text, a data text's
// field name.
QString designText(const ReportComponent& component)
{
    return component.kind == ComponentKind::dbText ? component.field : component.text;
}

} // namespace

DesignerCanvas::DesignerCanvas(LayoutEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
    resize(sizeHint());
}

double DesignerCanvas::scale() const
{
    // There are 25400 thousandths of a millimetre in an inch, so at 96 dpi a 25400-long band is 96
    // pixels.
    return logicalDpiX() / 25400.0;
}

int DesignerCanvas::pixels(int microns) const
{
    return static_cast<int>(std::lround(microns * scale()));
}

int DesignerCanvas::microns(int pixels) const
{
    // At 96 dpi one pixel is 25400/96 ≈ 264.6, rounded to 265, so mouse edits move in steps of
    // about that size.
    return static_cast<int>(std::lround(pixels / scale()));
}

const ReportLayout& DesignerCanvas::shown() const
{
    // During a drag, every geometry query reads the preview, so bands and components follow the
    // mouse before anything is committed.
    return drag_ ? drag_->preview : editor_.layout();
}

int DesignerCanvas::bandTop(BandKind band) const
{
    // The top is the sum of every earlier band's height in pixels plus its bar; at 96 dpi a
    // 20000-high header gives 76 + 16, so the detail band starts at 92.
    int top = 0;
    for (const BandKind kind : bandKinds) {
        if (kind == band)
            break;
        top += pixels(shown().band(kind).height) + barHeight;
    }
    return top;
}

QRect DesignerCanvas::bandRect(BandKind band) const
{
    const QSize area = bandArea(shown(), band);
    return {0, bandTop(band), pixels(area.width()), pixels(area.height())};
}

QRect DesignerCanvas::barRect(BandKind band) const
{
    const QRect area = bandRect(band);
    // QRect's bottom is its last row, so the bar starts on the first row below the band.
    return {0, area.bottom() + 1, area.width(), barHeight};
}

QRect DesignerCanvas::componentRect(const QString& name) const
{
    const auto band = shown().bandOf(name);
    // An empty or unknown name gives an invalid rectangle, which callers test with isValid.
    if (!band)
        return {};
    const QRect& box = shown().find(name)->bounds;
    // At least one pixel each way, so a zero-height line still has a box to hit and outline.
    return QRect(pixels(box.left()), pixels(box.top()), std::max(1, pixels(box.width())),
                 std::max(1, pixels(box.height())))
        .translated(bandRect(*band).topLeft());
}

QSize DesignerCanvas::sizeHint() const
{
    // The footer's bar is the last thing drawn; +1 turns its inclusive right and bottom edges into
    // a size.
    const QRect footer = barRect(BandKind::footer);
    return {footer.width() + 1, footer.bottom() + 1};
}

void DesignerCanvas::select(const QString& name)
{
    // Selecting the current selection again changes nothing and emits nothing.
    if (name == selected_)
        return;
    selected_ = name;
    // An empty or vanished name leaves the current band as it was.
    if (const auto band = editor_.layout().bandOf(name))
        band_ = *band;
    update();
    emit selectionChanged();
}

void DesignerCanvas::layoutChanged()
{
    drag_.reset();
    // An undo or a delete may have removed the selected component, so the selection is cleared.
    if (!selected_.isEmpty() && !editor_.layout().find(selected_))
        select({});
    // Band heights may have changed the canvas's height.
    resize(sizeHint());
    update();
}

QString DesignerCanvas::componentAt(QPoint pos, BandKind& band) const
{
    const int reach = gripReach;
    for (const BandKind kind : bandKinds) {
        const auto& components = shown().band(kind).components;
        // Searching in reverse finds the component painted last, which lies on top, first. The box
        // is grown by gripReach so that thin lines can still be grabbed.
        for (auto it = components.rbegin(); it != components.rend(); ++it)
            if (componentRect(it->name).adjusted(-reach, -reach, reach, reach).contains(pos)) {
                band = kind;
                return it->name;
            }
    }
    return {};
}

DesignerCanvas::Grip DesignerCanvas::gripAt(QPoint pos, BandKind& band) const
{
    // Bars are tested before components, so a bar wins where the two meet.
    for (const BandKind kind : bandKinds)
        if (barRect(kind).contains(pos)) {
            band = kind;
            return Grip::bar;
        }
    // Only the selected component offers edge grips; any other must be clicked once before it can
    // be resized.
    const QRect box = componentRect(selected_);
    if (box.isValid()) {
        band = band_;
        const int reach = gripReach;
        // Each edge zone reaches gripReach past the corner, so the corner itself belongs to both.
        const bool nearRight = std::abs(pos.x() - box.right()) <= reach && pos.y() >= box.top() &&
                               pos.y() <= box.bottom() + reach;
        const bool nearBottom = std::abs(pos.y() - box.bottom()) <= reach &&
                                pos.x() >= box.left() && pos.x() <= box.right() + reach;
        if (nearRight && nearBottom)
            return Grip::corner;
        if (nearRight)
            return Grip::right;
        if (nearBottom)
            return Grip::bottom;
    }
    // Anywhere else on any component, selected or not, is a move grip; a press there selects it.
    return componentAt(pos, band).isEmpty() ? Grip::none : Grip::move;
}

ReportLayout DesignerCanvas::dragged(const Drag& drag, QPoint pos) const
{
    // The offset is applied to the committed layout, never to the preview, so a long drag does not
    // pile up rounding. A bar drag goes through withBandHeight, which clamps it.
    const QPoint delta(microns(pos.x() - drag.start.x()), microns(pos.y() - drag.start.y()));
    const ReportLayout& base = editor_.layout();
    if (drag.grip == Grip::bar)
        return withBandHeight(base, drag.band, base.band(drag.band).height + delta.y());
    const QRect box = base.find(selected_)->bounds;
    // The right grip ignores vertical motion and the bottom grip horizontal motion; the corner
    // uses both.
    const int dx = drag.grip == Grip::bottom ? 0 : delta.x();
    const int dy = drag.grip == Grip::right ? 0 : delta.y();
    if (drag.grip == Grip::move)
        return movedTo(base, selected_, box.topLeft() + delta);
    return resizedTo(base, selected_, box.size() + QSize(dx, dy));
}

void DesignerCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    BandKind band = band_;
    const Grip grip = gripAt(pos, band);
    // A press on a component selects it, and a press on empty space clears the selection; a press
    // on an edge or a bar keeps the selection.
    if (grip == Grip::move)
        select(componentAt(pos, band));
    else if (grip == Grip::none)
        select({});
    clickedPlace_.reset();
    // The band containing the press becomes current. Only a press on empty band area records a
    // place, measured from that band's corner.
    for (const BandKind kind : bandKinds) {
        const QRect area = bandRect(kind);
        if (!area.contains(pos))
            continue;
        band = kind;
        if (grip == Grip::none)
            clickedPlace_ = QPoint(microns(pos.x() - area.left()), microns(pos.y() - area.top()));
    }
    band_ = band;
    if (grip != Grip::none)
        drag_ = Drag{grip, band, pos, editor_.layout()};
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // While dragging, the cursor stays as it was; the widget is resized because the preview may
    // grow a band.
    if (drag_) {
        drag_->preview = dragged(*drag_, pos);
        resize(sizeHint());
        update();
        return;
    }
    BandKind band = band_;
    switch (gripAt(pos, band)) {
    case Grip::none:
        unsetCursor();
        break;
    case Grip::move:
        setCursor(Qt::SizeAllCursor);
        break;
    case Grip::right:
        setCursor(Qt::SizeHorCursor);
        break;
    case Grip::corner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case Grip::bottom:
    case Grip::bar:
        setCursor(Qt::SizeVerCursor);
        break;
    }
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!drag_ || event->button() != Qt::LeftButton)
        return;
    // Taking the drag out first makes shown() return the editor's layout from here on. The result
    // is recomputed at the release point rather than taken from the last preview.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    const ReportLayout after = dragged(drag, event->position().toPoint());
    const QString what = drag.grip == Grip::bar    ? tr("Band Height")
                         : drag.grip == Grip::move ? tr("Move")
                                                   : tr("Resize");
    editor_.apply(after, what);
    // This runs even when apply recorded nothing, so a drag released where it began still clears
    // the preview.
    layoutChanged();
}

bool DesignerCanvas::editSelected(const QKeyEvent& event)
{
    const ReportLayout& layout = editor_.layout();
    const ReportComponent* component = layout.find(selected_);
    if (!component)
        return false;
    if (event.key() == Qt::Key_Delete) {
        editor_.apply(withRemoved(layout, selected_), tr("Delete"));
        return true;
    }
    QPoint step;
    switch (event.key()) {
    case Qt::Key_Left:
        step = {-keyStep, 0};
        break;
    case Qt::Key_Right:
        step = {keyStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -keyStep};
        break;
    case Qt::Key_Down:
        step = {0, keyStep};
        break;
    default:
        return false;
    }
    const QRect box = component->bounds;
    // Shift with an arrow resizes by keyStep: Shift+Right on a 17198-wide box asks for 17448,
    // which resizedTo then clamps to the band.
    if (event.modifiers() & Qt::ShiftModifier)
        editor_.apply(resizedTo(layout, selected_, box.size() + QSize(step.x(), step.y())),
                      tr("Resize"));
    else
        editor_.apply(movedTo(layout, selected_, box.topLeft() + step), tr("Move"));
    return true;
}

void DesignerCanvas::keyPressEvent(QKeyEvent* event)
{
    // Keys that change nothing are passed on to QWidget.
    if (!editSelected(*event))
        QWidget::keyPressEvent(event);
}

void DesignerCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const BandKind band : bandKinds)
        paintBand(painter, band);
    paintSelection(painter);
}

void DesignerCanvas::paintBand(QPainter& painter, BandKind band) const
{
    const QRect area = bandRect(band);
    painter.fillRect(area, Qt::white);
    painter.save();
    painter.translate(area.topLeft());
    // The painter is translated to the band's corner, so components are painted with a zero
    // origin. A new ComponentPainter per band means its font cache lasts for one band.
    ComponentPainter components(painter, scale());
    for (const ReportComponent& component : shown().band(band).components) {
        // Data texts show their field name, not a value.
        components.paint(component, {}, designText(component));
        if (component.kind == ComponentKind::line)
            continue;
        // Labels are transparent; an outline shows where each one lies.
        painter.setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(components.toDevice(component.bounds));
    }
    painter.restore();
    const QRect bar = barRect(band);
    painter.fillRect(bar, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(bar.topLeft(), bar.topRight());
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("^ ") + bandTitle(band));
}

void DesignerCanvas::paintSelection(QPainter& painter) const
{
    const QRect box = componentRect(selected_);
    if (!box.isValid())
        return;
    const QColor blue(0, 90, 200);
    painter.setPen(QPen(blue, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    const QPoint grips[] = {
        {box.right(), box.center().y()}, {box.center().x(), box.bottom()}, box.bottomRight()};
    for (const QPoint& grip : grips)
        painter.fillRect(QRect(grip - QPoint(2, 2), QSize(5, 5)), blue);
}

} // namespace output
