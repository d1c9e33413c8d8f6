#pragma once

class QWidget;

// How the window shows results that no longer answer the inputs: they stay
// in view, dimmed, until the next computation replaces them.
namespace window {

// Texts in the palette's disabled colour, or in their own colour again.
void greyOutOfDate(QWidget& widget, bool outOfDate);
// A picture (a chart and its page) in greys, or in its colours again.
void fadeOutOfDate(QWidget& widget, bool outOfDate);

} // namespace window
