// The text database window's grid editing: cells, ticks, rows, deletion
// marks, columns, colours, font, row moves, the quick find and the column
// total.  Every command works on the current slot's grid and marks that
// slot altered when it changes something.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file_grid.h"
#include "common/table_files/table_text.h"
#include "common/text_windows/cell_viewer.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/tables/text_database_window.h"

namespace vh::scribe {

namespace {

const QString kEditCrLf = QStringLiteral("\r\n");
constexpr int kDesignedRows = 8;

class EditWaitCursor {
 public:
  EditWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~EditWaitCursor() { QApplication::restoreOverrideCursor(); }
  EditWaitCursor(const EditWaitCursor &) = delete;
  EditWaitCursor &operator=(const EditWaitCursor &) = delete;
};

bool hasCells(const Grid *g) { return g && g->RowCount() > 0 && g->ColCount() > 0; }

// The colour keys' rows of the row colour table: digit or letter.
int colourKeyEntry(int key) {
  if (key >= '1' && key <= '9') return key - '0';
  static const char letters[] = "FHYRKLGAO";
  for (int i = 0; i < 9; ++i)
    if (key == letters[i]) return i + 1;
  return 0;
}

}  // namespace

void frmTxtDb::wireGrid(Grid *g, int slotNumber) {
  connect(g, &Grid::KeyDown, this, [this](int &key, int &shift) { gridKeyDown(key, shift); });
  connect(g, &Grid::ColHeaderClick, this, [this, slotNumber](int) {
    TxtDbGrid[size_t(slotNumber - 1)]->setAllowSorting(chkAllowSorting->isChecked());
    // A click may have sorted the rows.
    if (chkAllowSorting->isChecked()) markAltered(slotNumber);
  });
  connect(g, &Grid::MouseUp, this, [this](int button, int, int, int) {
    if (button == 2) showPopupMenu();
  });
}

bool frmTxtDb::ownGridKey(QWidget *focus, QKeyCombination key) {
  bool inGrid = false;
  for (const Grid *g : TxtDbGrid)
    if (focus && (focus == g->view() || focus->parentWidget() == g->view()->viewport())) inGrid = true;
  if (!inGrid) return false;
  auto [vk, shift] = keyCodeOf(key.key(), key.keyboardModifiers());
  if (vk == 0) return false;
  return gridKeyDown(vk, shift);
}

bool frmTxtDb::gridKeyDown(int &key, int &shift) {
  const int ctrlAlt = shift::Ctrl | shift::Alt;
  const int before = key;
  if ((key == 'S' && shift == ctrlAlt) || (key == 'X' && shift == shift::Alt)) {
    key = 0;
    CycleFocus();
  } else if (key == vk::F10 && shift == 0) {
    key = 0;
    SaveAs();
  } else if (key == vk::F10 && shift == shift::Alt) {
    key = 0;
    Host::current().showCustomPrograms();
  } else if (key == vk::F4 && shift == 0) {
    key = 0;
    EditCurrentCell();
  } else if (key == '1' && shift == shift::Ctrl) {
    key = 0;
    FontNameAndSize();
  } else if (key == '1' && shift == (shift::Ctrl | shift::Shift)) {
    key = 0;
    SpecifyRowColour();
  } else if (shift == ctrlAlt && key == 'D') {
    key = 0;
    ToggleDesktop();
  } else if (shift == ctrlAlt && key == 'X') {
    key = 0;
    ExploreCaptionFolder();
  } else if (shift == ctrlAlt && key == vk::F5) {
    key = 0;
    OpenWebmail();
  } else if (shift == ctrlAlt && colourKeyEntry(key) > 0) {
    // The colour keys are not consumed.
    Grid *g = grid();
    if (!hasCells(g)) return true;
    const RowColourPair pair = rowColourOfKey(colourKeyEntry(key), slot().backColour);
    ColourGridRow(g->CurRow(), pair.back, pair.fore);
    markAltered(CurrentSlot);
    return true;
  } else if (key == 'B' && shift == shift::Alt) {
    key = 0;
    RunBrowser(QString());
  } else if (key == vk::F7 && shift == (shift::Shift | shift::Alt)) {
    key = 0;
    grid()->setFocus();
  }
  return key != before;
}

void frmTxtDb::showPopupMenu() {
  QMenu popup(this);
  popup.setObjectName(QStringLiteral("mnuPopupMenu"));
  const struct {
    const char *caption;
    const char *command;
  } items[] = {
      {"Switch &tabs", "mnuFile_SwitchTabs"},        {"Edit cell", "mnuEdit_EditCell"},
      {"Find string", "mnuEdit_Find"},               {"New database", "mnuEdit_Design"},
      {"Open database", "mnuFile_Open"},             {"Save database", "mnuFile_Save"},
      {"Save as...", "mnuFile_SaveAs"},              {"File info", "mnuFile_Info"},
      {"Add row to table", "mnuEdit_AddOneRow"},     {"Add several rows", "mnuEdit_AddRows"},
      {"Copy whole table", "mnuExport_TableToClipboard"}, {"Make text table", "mnuExport_TextTable"},
      {"Export to Excel", "mnuExport_Excel"},        {"Import tabbed text", "mnuImport_Clipboard"},
      {"Your program", "mnuMisc_YourProgram"},       {"Explorer", "mnuMisc_Explorer"},
      {"Exit this level", "mnuFile_Exit"},
  };
  for (const auto &item : items) {
    const QString command = QLatin1String(item.command);
    popup.addAction(QLatin1String(item.caption), this, [this, command] { runCommand(command); });
  }
  popup.exec(QCursor::pos());
}

void frmTxtDb::EditCurrentCell() {
  Grid *g = grid();
  if (!hasCells(g)) return;
  // F4 typed into a cell's editor comes here with the typed text not yet in
  // the cell: the viewer would show the old text and its write-back would
  // drop what was typed.
  g->FinishEdit();
  CellViewerValues values;
  values.cellText = g->CellText(g->CurRow(), g->CurCol());
  // The viewer's place and font are kept from one run to the next.
  static constexpr CellViewerLines kLines{line::CellViewFontName, line::CellViewFontSize, line::CellViewLeft,
                                          line::CellViewTop,      line::CellViewWidth,    line::CellViewHeight};
  takeCellViewerSettings(values, G().settings.lines(), kLines);
  SetDialogStatus(0);
  QWidget *main = G().frame ? G().frame->frameWidget() : nullptr;
  const int status = frmViewCell::showModal(values, main, this);
  keepCellViewerSettings(values, G().settings.lines(), kLines);
  if (status == kCellWrittenBack) {
    g->setCellValue(g->CurRow(), g->CurCol(), values.cellText);
    markAltered(CurrentSlot);
  }
  SetDialogStatus(0);
  g->setFocus();
}

void frmTxtDb::DesignNewDatabase() {
  if (AskSaveChangedTable() == 0) return;
  const QStringList labels = frmDesignTable::ask(this);
  if (labels.isEmpty()) return grid()->setFocus();
  // A new design starts with eight empty rows to fill.
  const QList<QStringList> rows(kDesignedRows, QStringList());
  const TableFile t = newTableFile(labels, rows);
  TableSlot &s = emptySlotFor(t);
  s.path.clear();
  filling_ = true;
  TableGridOptions options;
  options.allowSorting = chkAllowSorting->isChecked();
  showTableInGrid(t, *grid(), options);
  filling_ = false;
  // Untitled until the user names it with Save as.
  TxtDbTabs->setTabText(CurrentSlot - 1, QStringLiteral("NewTextDatabase.tbx"));
  setWindowTitle(QStringLiteral("Text database"));
  s.altered = 1;
  grid()->setCurCell(1, 1);
  grid()->setFocus();
}

void frmTxtDb::ReportNoRowsSelected() { msgBox(QStringLiteral("No rows selected."), mb::OkOnly | mb::Information); }

void frmTxtDb::ReportNoFurtherFind() {
  msgBox(QStringLiteral("No (further) find for :\t\r\n\r\n\"") + txtFindString->text() + QStringLiteral("\"\t"),
         mb::OkOnly | mb::Information);
}

void frmTxtDb::QuickFind() {
  Grid *g = grid();
  const QString text = txtFindString->text();
  if (text.isEmpty() || !hasCells(g)) return;
  const std::optional<GridCellFind> found = findNextGridCell(*g, g->CurRow(), g->CurCol(), text, Qt::CaseSensitive);
  if (!found) {
    ReportNoFurtherFind();
  } else {
    g->setCurCell(found->row, found->col);
    g->EnsureVisibleRow(found->row);
  }
  g->setFocus();
}

void frmTxtDb::FindReplace() {
  const int slotNumber = CurrentSlot;
  frmTableFindReplace::show(
      findValues, 2, [this, slotNumber]() -> Grid * { return TxtDbGrid[size_t(slotNumber - 1)]; },
      [this, slotNumber] { markAltered(slotNumber); }, this);
  grid()->setFocus();
}

void frmTxtDb::ToggleTick() {
  Grid *g = grid();
  if (!hasCells(g)) return;
  const int r = g->CurRow();
  // An imported row has no tick box: the tick gets one, or the user would
  // not see which rows the commands on ticked rows take.
  g->setCellCheckVisible(r, 1, true);
  g->setCellCheckState(r, 1, g->CellCheckState(r, 1) == 1 ? 0 : 1);
  markAltered(CurrentSlot);
}

void frmTxtDb::AddGridRows(int count) {
  Grid *g = grid();
  if (g->ColCount() < 1 || count < 1) return;
  const int before = g->RowCount();
  g->setRowCount(before + count);
  for (int r = before + 1; r <= g->RowCount(); ++r) {
    g->setRowHeight(r, slot().rowHeight);
    g->setCellCheckVisible(r, 1, true);
  }
  g->EnsureVisibleRow(g->RowCount());
  g->setCurCell(g->RowCount(), 1);
  g->setFocus();
  markAltered(CurrentSlot);
}

void frmTxtDb::AddRows() {
  SetDialogStatus(0);
  const int count = frmTxtDbAddRows::ask(this);
  SetDialogStatus(0);
  if (count > 0) AddGridRows(count);
}

void frmTxtDb::MarkCurrentRowForDelete() {
  Grid *g = grid();
  if (!hasCells(g)) return;
  const int r = g->CurRow();
  QStringList cells;
  for (int c = 1; c <= g->ColCount(); ++c) cells << g->CellText(r, c);
  if (msgBox(QStringLiteral("Mark current row for deletion ?") + kEditCrLf + kEditCrLf + cells.join(QStringLiteral("; ")) + kEditCrLf +
                 kEditCrLf + QStringLiteral("N.B.: Such rows will not be saved to disk.") + kEditCrLf,
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  g->setCellValue(r, 1, kTxtDbDeletedRow);
  g->setFocus();
  markAltered(CurrentSlot);
}

void frmTxtDb::MarkCheckedRowsForDelete() {
  Grid *g = grid();
  const qint64 count = tickedRowCount(*g);
  if (count == 0) {
    msgBox(QStringLiteral("No rows contain checks."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Mark [ ") + QString::number(count) + QStringLiteral(" ] selected rows for deletion ?") + kEditCrLf,
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  for (int r = 1; r <= g->RowCount(); ++r)
    if (rowTicked(*g, r)) g->setCellValue(r, 1, kTxtDbDeletedRow);
  g->Refresh();
  g->setFocus();
  markAltered(CurrentSlot);
}

void frmTxtDb::NameOfColumn() {
  Grid *g = grid();
  const int c = g->CurCol();
  if (c < 1 || c > g->ColCount()) return;
  SetDialogStatus(0);
  const frmTxtDbColName::Result answer = frmTxtDbColName::ask(g->ColHeaderText(c), this);
  SetDialogStatus(0);
  if (answer.status > 0) {
    // An empty name is a name too: the file keeps an empty column line.
    g->setColHeaderText(c, answer.name);
    markAltered(CurrentSlot);
  }
  g->setFocus();
}

void frmTxtDb::InsertColumn() {
  Grid *g = grid();
  const int c = g->CurCol();
  if (c < 1 || c > g->ColCount()) return;
  if (g->ColCount() >= kTableFileMaxColumns) {
    // Moving the cells on would push the last column out of the table.
    msgBox(tableFileColumnLimitText(), mb::OkOnly | mb::Exclamation);
    g->setFocus();
    return;
  }
  const int last = g->ColCount() + 1;
  g->AddCol(QStringLiteral("no") + QString::number(last), QString(), g->ColWidth(last - 1));
  for (int k = last; k > c; --k) {
    // A column's width belongs to it as its name does: the file keeps both.
    g->setColHeaderText(k, g->ColHeaderText(k - 1));
    g->setColWidth(k, g->ColWidth(k - 1));
    for (int r = 1; r <= g->RowCount(); ++r) g->setCellValue(r, k, g->CellValue(r, k - 1));
  }
  // The tick stays in column 1, whatever moves; so does a row's deletion
  // mark, or a column put in front would bring marked rows back into the
  // file.
  for (int r = 1; r <= g->RowCount(); ++r)
    g->setCellValue(r, c, c == 1 && g->CellText(r, 2) == kTxtDbDeletedRow ? kTxtDbDeletedRow : QString());
  g->setColHeaderText(c, QStringLiteral("NEW"));
  g->Refresh();
  g->setFocus();
  markAltered(CurrentSlot);
}

void frmTxtDb::RemoveColumn() {
  Grid *g = grid();
  const int c = g->CurCol();
  if (c < 1 || c > g->ColCount()) return;
  if (msgBox(QStringLiteral("Remove this column: ") + kEditCrLf + QLatin1Char('"') + g->ColHeaderText(c) + QStringLiteral("\"\t"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  // The ticks and the deletion marks are the rows' own, kept in column 1:
  // when that column goes, the next one takes them.
  struct RowMarks {
    int tick;
    bool box, deleted;
  };
  QList<RowMarks> marks;
  if (c == 1 && g->ColCount() > 1)
    for (int r = 1; r <= g->RowCount(); ++r)
      marks.push_back({g->CellCheckState(r, 1), g->CellCheckVisible(r, 1), g->CellText(r, 1) == kTxtDbDeletedRow});
  g->RemoveCol(c);
  for (int r = 1; r <= int(marks.size()); ++r) {
    const RowMarks &m = marks[r - 1];
    g->setCellCheckVisible(r, 1, m.box);
    g->setCellCheckState(r, 1, m.tick);
    if (m.deleted) g->setCellValue(r, 1, kTxtDbDeletedRow);
  }
  g->setFocus();
  markAltered(CurrentSlot);
}

void frmTxtDb::RefreshColumnWidths() {
  Grid *g = grid();
  const int n = g->ColCount();
  if (n < 1) return;
  const int width = int(std::lround(double(g->width()) / n));
  for (int c = 1; c <= n; ++c) g->setColWidth(c, width);
}

void frmTxtDb::FontNameAndSize() {
  Grid *g = grid();
  // The quick font window; only its name and size are taken, the table
  // file keeps no more of a font.
  const QFont current = g->font();
  std::array<int, 7> flags{};
  const QuickFontChoice choice =
      frmQuickNameSize::ask(current.family(), QString::number(std::lround(current.pointSizeF())), flags, this);
  if (!choice.accepted || choice.fontName.isEmpty()) return g->setFocus();
  QFont f = current;
  f.setFamily(choice.fontName);
  if (choice.size > 0) f.setPointSize(choice.size);
  g->setFont(f);
  slot().fontName = f.family();
  slot().fontSize = int(std::lround(f.pointSizeF()));
  markAltered(CurrentSlot);
  g->setFocus();
}

void frmTxtDb::BackgroundColour() {
  long colour = slot().backColour;
  // Black is a colour like any other here: the text stays readable through
  // the rows' own colours.
  if (!ChooseColourSetting(this, true, colour)) return grid()->setFocus();
  slot().backColour = colour;
  grid()->setBackColor(colour);
  grid()->Refresh();
  markAltered(CurrentSlot);
  grid()->setFocus();
}

void frmTxtDb::ColourGridRow(int row, long back, long fore) {
  Grid *g = grid();
  if (row < 1 || row > g->RowCount()) return;
  for (int c = 1; c <= g->ColCount(); ++c) {
    g->setCellBackColor(row, c, back);
    g->setCellForeColor(row, c, fore);
  }
}

void frmTxtDb::ClearAllTicks(int ask) {
  Grid *g = grid();
  const qint64 count = tickedRowCount(*g);
  if (count == 0) {
    if (ask == 1) ReportNoRowsSelected();
  } else if (ask != 1 || msgBox(QStringLiteral(" Deselect [ ") + QString::number(count) + QStringLiteral(" ] grid rows?"),
                                mb::YesNo | mb::Question) == mb::Yes) {
    for (int r = 1; r <= g->RowCount(); ++r) g->setCellCheckState(r, 1, 0);
    markAltered(CurrentSlot);
  }
  g->setFocus();
}

void frmTxtDb::SpecifyRowColour() {
  Grid *g = grid();
  SetDialogStatus(0);
  const int current = g->CurRow();
  // No row styles here: the dialog leaves out its style buttons and filter.
  const frmRowColour::Result r = frmRowColour::ask(slot().backColour, rowColourKept, {}, this);
  SetDialogStatus(0);
  EditWaitCursor wait;
  if (r.status == 1 && hasCells(g)) {
    ColourGridRow(current, r.colours.back, r.colours.fore);
    markAltered(CurrentSlot);
  } else if (r.status == 2) {
    if (rowColourKept.removeChecksFirst) ClearAllTicks(0);
    int count = 0;
    for (int row = 1; row <= g->RowCount(); ++row) {
      if (g->CellBackColor(row, 1) == r.colours.back && g->CellForeColor(row, 1) == r.colours.fore) {
        g->setCellCheckVisible(row, 1, true);
        g->setCellCheckState(row, 1, 1);
        ++count;
      }
    }
    markAltered(CurrentSlot);
    msgBox(QStringLiteral(" ") + QString::number(count) + QStringLiteral(" items selected."), mb::OkOnly | mb::Information);
  }
  g->setFocus();
}

void frmTxtDb::MoveRowDown(int follow) {
  Grid *g = grid();
  if (!hasCells(g)) return;
  const int r = g->CurRow();
  if (r < 1 || r >= g->RowCount()) return;
  EditWaitCursor wait;
  // Ticks belong to positions; texts, colours and the styles of a row read
  // from the text database program's files move with the row.
  const int tickA = g->CellCheckState(r, 1), tickB = g->CellCheckState(r + 1, 1);
  const bool boxA = g->CellCheckVisible(r, 1), boxB = g->CellCheckVisible(r + 1, 1);
  g->SwapRows(r, r + 1);
  g->setCellCheckVisible(r, 1, boxA);
  g->setCellCheckVisible(r + 1, 1, boxB);
  g->setCellCheckState(r, 1, tickA);
  g->setCellCheckState(r + 1, 1, tickB);
  if (follow == 1) g->setCurRow(r + 1);
  g->EnsureVisibleRow(g->CurRow());
  markAltered(CurrentSlot);
}

void frmTxtDb::MoveRowUp() {
  Grid *g = grid();
  if (!hasCells(g) || g->CurRow() < 2) return;
  const int r = g->CurRow();
  g->setCurRow(r - 1);
  MoveRowDown(0);
  g->setCurRow(r - 1);
  g->EnsureVisibleRow(r - 1);
}

void frmTxtDb::CalculateSum() {
  Grid *g = grid();
  const int c = g->CurCol();
  if (!hasCells(g) || c < 1) return;
  if (msgBox(QStringLiteral("Is this the column to use for calculating the total?") + kEditCrLf + kEditCrLf + QLatin1Char('"') +
                 g->ColHeaderText(c) + QLatin1Char('"'),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const ColumnTotal total = columnTotal(*g, c, 1, kTxtDbDeletedRow);
  if (!total.finite) {
    // A sum past a number's range would be written as a text that reads
    // back as something else.
    msgBox(totalBeyondRangeText(), mb::OkOnly | mb::Exclamation);
    g->setFocus();
    return;
  }
  const int height = g->RowHeight(1);
  filling_ = true;
  const int r = g->AddRow();
  g->setRowHeight(r, height);
  g->setCellCheckVisible(r, 1, true);
  g->setCellValue(r, c, totalText(total.sum));
  if (c >= 2) g->setCellValue(r, c - 1, QStringLiteral("Total:"));
  filling_ = false;
  g->EnsureVisibleRow(r);
}

bool frmTxtDb::TakeSliderRowHeight(int value) {
  if (value < 13 || value > 360) return false;
  slot().rowHeight = value;
  txtRowHeight->setText(QString::number(value));
  // A tab without a table has no rows to change: nothing to ask about.
  if (grid()->ColCount() > 0) markAltered(CurrentSlot);
  return true;
}

void frmTxtDb::TakeTypedRowHeight() {
  bool ok = false;
  const double typed = txtRowHeight->text().trimmed().toDouble(&ok);
  if (!ok) return;
  const int height = int(std::lround(typed));
  if (height < 13 || height > 360) return;
  slot().rowHeight = height;
  txtRowHeight->setText(QString::number(height));
  {
    const QSignalBlocker quiet(ZoomSlider);
    ZoomSlider->setValue(height);
  }
  if (grid()->ColCount() > 0) markAltered(CurrentSlot);
  ApplyRowHeight();
}

void frmTxtDb::ApplyRowHeight() {
  Grid *g = grid();
  const int current = g->CurRow();
  g->BeginUpdate();
  for (int r = 1; r <= g->RowCount(); ++r) g->setRowHeight(r, slot().rowHeight);
  g->EndUpdate();
  if (current >= 1) g->setCurRow(current);
  g->setFocus();
}

}  // namespace vh::scribe
