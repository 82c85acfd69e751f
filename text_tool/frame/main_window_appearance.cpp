// The side bar's width steps, the tool bar's button sizes and the main
// window's button colour.

#include <QDockWidget>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>

#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/core/loaded_files_panel.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

namespace {

// The grid widths of the states 1 to 7, in twips (state 0: the grid's own).
constexpr int kDockstripWidths[8] = {0, 2000, 2150, 2300, 2450, 2600, 2750, 2900};
// The extra size of the tool-bar buttons of the states 0 to 4, in twips.
constexpr int kButtonExtra[5] = {0, 80, 160, 240, 320};
constexpr long kExitButtonColour = 16252927;
constexpr long kGridColour = 10327187;

// A stored state outside its table counts as the first.
int stateOf(qint64 value, int count) { return value >= 0 && value < count ? int(value) : 0; }

void paintBackground(QWidget *w, long colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colourFromValue(colour));
  p.setColor(QPalette::Button, colourFromValue(colour));
  p.setColor(QPalette::Base, colourFromValue(colour));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

void frmMDIParent::SetDockstripWidth(int mode) {
  WorkbenchSettings &s = GLOBAL.settings;
  int state = stateOf(s.number(line::DockstripWidthState), 8);
  if (mode == 1) state = (state + 1) % 8;
  s.set(line::DockstripWidthState, state);
  // The standard width shows the column whole: the list's frame around it
  // comes on top, else the widest caption scrolls sideways.
  const int standard = pixelsToTwips(std::max(iGrid1->sizeHintForColumn(0), 1) + 2 * iGrid1->frameWidth());
  const int grid = state == 0 ? standard : kDockstripWidths[state];
  iGrid1->setFixedWidth(twipsToPixels(grid));
  picDockstrip->setFixedWidth(twipsToPixels(grid + 120));
  if (mode == 1 && state == 0) {
    msgBox(QString::number(grid) + QStringLiteral(" is the standard width of the Dockstrip.") +
               QStringLiteral("\r\n\r\nHowever, you may need to widen it if a vertical scroll bar is visible."),
           mb::OkOnly | mb::Information);
    GLOBAL.FocusActiveText();
  }
}

void frmMDIParent::SetToolbarButtonSize(int mode) {
  WorkbenchSettings &s = GLOBAL.settings;
  int state = stateOf(s.number(line::ToolbarButtonSize), 5);
  if (mode == 1) state = (state + 1) % 5;
  s.set(line::ToolbarButtonSize, state);
  const int a = kButtonExtra[state];
  // The buttons carry words, so the sizes are their least ones, and never
  // less than their captions need: a least size set below the caption lets
  // a layout short of room cut it.
  for (QToolButton *button : picToolbarLines->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
    button->setMinimumSize(QSize(twipsToPixels(a + 340), twipsToPixels(340 + a / 2)).expandedTo(button->sizeHint()));
  fitToolbarLines();
  picToolbar->setMinimumHeight(twipsToPixels(520 + a / 2 + 40) + txtThisFileName->sizeHint().height() / 2);
}

void frmMDIParent::ApplyMainWindowColour() {
  const WorkbenchSettings &s = GLOBAL.settings;
  const long colour = long(s.number(line::ButtonColour));
  if (colour == -1) return;
  paintBackground(this, colour);
  paintBackground(picDockstrip, colour);
  paintBackground(picToolbar, colour);
  paintBackground(picLoadedFiles, colour);
  paintBackground(picToolbarLines, colour);
  for (QToolButton *button : picToolbarLines->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
    paintBackground(button, button->objectName() == QLatin1String("cmdExit") ? kExitButtonColour : colour);
  paintBackground(iGrid1, s.number(line::DockstripButtonColour) == 1 ? colour : kGridColour);
}

}  // namespace vh::workbench
