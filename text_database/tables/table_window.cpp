#include "text_database/tables/table_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file.h"
#include "common/table_files/table_file_grid.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/text_windows/cell_viewer.h"
#include "common/text_windows/input_box.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_messages.h"
#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/tables/grid_keys.h"
#include "text_database/tables/table_info_window.h"
#include "text_database/tables/table_opening.h"

namespace vh::cabinet {

namespace {

constexpr int kToolStripTwips = 560;
constexpr int kMarginTwips = 120;
// No table file comes near this; it keeps a wrong file out of memory.
constexpr qint64 kMaxTableBytes = qint64(512) * 1024 * 1024;

QToolButton *toolButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const char *tip) {
  auto *b = objectNamed(new QToolButton(parent), name);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(QLatin1String(tip));
  b->setAutoRaise(true);
  return b;
}

QString afterLastSlash(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The opener reads only files that end in ".tbx": a table saved under any
// other name would come back as an empty window.
QString tableSaveName(const QString &path) {
  return path.endsWith(QLatin1String(".tbx"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".tbx");
}

}  // namespace

TableWindow::TableWindow(CabinetFrame &frame, int slot, QWidget *parent)
    : QWidget(parent), frame_(frame), slot_(slot) {
  setObjectName(QStringLiteral("frmMDIChild"));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  Picture1 = objectNamed(new QWidget(this), "Picture1");
  Picture1->setFixedHeight(twipsToPixels(kToolStripTwips));
  ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, Picture1), "ZoomSlider");
  ZoomSlider->setRange(0, kSliderMaxRowHeight);
  ZoomSlider->setToolTip(QStringLiteral("Move to change row height"));
  ZoomSlider->setFixedWidth(twipsToPixels(2400));
  txtRowHeight = objectNamed(new QLineEdit(Picture1), "txtRowHeight");
  txtRowHeight->setAlignment(Qt::AlignCenter);
  txtRowHeight->setFont(QFont(QStringLiteral("Calibri"), 12));
  txtRowHeight->setToolTip(QStringLiteral("Row height (set with Ctrl-Shift+Return)"));
  txtRowHeight->setFixedWidth(twipsToPixels(800));
  cmdHelp = toolButton(Picture1, "cmdHelp", QStyle::SP_DialogHelpButton, "Help");
  cmdSettings = toolButton(Picture1, "cmdSettings", QStyle::SP_FileDialogDetailedView, "Settings");
  cmdWallpaper = toolButton(Picture1, "cmdWallpaper", QStyle::SP_DesktopIcon, "Wallpaper");
  cmdWebsites = toolButton(Picture1, "cmdWebsites", QStyle::SP_DriveNetIcon, "Websites");
  cmdFind = toolButton(Picture1, "cmdFind", QStyle::SP_FileDialogContentsView, "Find string in database");
  txtFindString = objectNamed(new QLineEdit(Picture1), "txtFindString");
  auto *strip = new QHBoxLayout(Picture1);
  strip->setContentsMargins(4, 2, twipsToPixels(kMarginTwips), 2);
  strip->addWidget(ZoomSlider);
  strip->addWidget(txtRowHeight);
  strip->addSpacing(8);
  for (QToolButton *b : {cmdHelp, cmdSettings, cmdWallpaper, cmdWebsites}) strip->addWidget(b);
  strip->addSpacing(8);
  strip->addWidget(cmdFind);
  strip->addWidget(txtFindString, 1);

  Frame1 = objectNamed(new QFrame(this), "Frame1");
  iGrid1 = objectNamed(new vh::Grid(Frame1), "iGrid1");
  iGrid1->setFont(QFont(QStringLiteral("Cambria"), 12));
  auto *frameLayout = new QVBoxLayout(Frame1);
  const int margin = twipsToPixels(kMarginTwips);
  frameLayout->setContentsMargins(0, 0, margin, margin);
  frameLayout->addWidget(iGrid1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Picture1);
  layout->addWidget(Frame1, 1);

  // Loading: empty column lists, the last find text all windows share.
  ColumnNames = QStringList(24);
  ColumnWidths = QStringList(24);
  txtFindString->setText(frame_.settings.text(line::FindText));
  showRowHeight();

  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int v) {
    TakeSliderRowHeight(v);
    // A change by the keyboard has no release to wait for.
    if (!ZoomSlider->isSliderDown()) ApplyRowHeightToAllRows();
  });
  connect(ZoomSlider, &QSlider::sliderReleased, this, [this] { ApplyRowHeightToAllRows(); });
  txtRowHeight->installEventFilter(this);
  connect(cmdHelp, &QToolButton::clicked, this, [this] { frame_.ShowHelpText(); });
  connect(cmdSettings, &QToolButton::clicked, this, [this] { frmSettings::showModal(frame_); });
  connect(cmdWallpaper, &QToolButton::clicked, this, [] { Host::current().showWallpaper(); });
  connect(cmdWebsites, &QToolButton::clicked, this, [] { Host::current().showWebsiteList(); });
  connect(cmdFind, &QToolButton::clicked, this, [this] { FindNextInTable(); });
  txtFindString->installEventFilter(this);
  // An edit in place or a tick the user sets changes the table.
  QAbstractItemModel *model = iGrid1->view()->model();
  connect(model, &QAbstractItemModel::dataChanged, this, [this] {
    if (!filling_) markAltered();
  });
  connect(iGrid1, &vh::Grid::AfterCommitEdit, this, [this] { markAltered(); });
  connect(iGrid1, &vh::Grid::ColHeaderClick, this, [this](int col) { iGrid1_ColHeaderClick(col); });
  connect(iGrid1, &vh::Grid::KeyDown, this, [this](int &code, int &shift) { iGrid1_KeyDown(code, shift); },
          Qt::DirectConnection);
  connect(iGrid1, &vh::Grid::MouseUp, this, [this](int button, int, int, int) {
    if (button & grid::RightButton) frame_.ShowPopupMenu(QCursor::pos());
  });
}

DocumentSlot *TableWindow::documentSlot() const {
  QList<DocumentSlot> &slots = frame_.state.DocumentSlots;
  return slot_ >= 1 && slot_ <= slots.size() ? &slots[slot_ - 1] : nullptr;
}

void TableWindow::markAltered() { TableAltered = 1; }

void TableWindow::showRowHeight() {
  const QSignalBlocker quiet(ZoomSlider);
  ZoomSlider->setValue(SetRowHeight);
  txtRowHeight->setText(QString::number(SetRowHeight));
}

void TableWindow::Form_Activate() { iGrid1->setFocus(); }

// --- Reading -----------------------------------------------------------------

bool TableWindow::ReadTableData() {
  const QFileInfo info(TxtDbFile);
  if (TxtDbFile.isEmpty() || !info.isFile()) {
    // A pipe or a device under a table's name (from the recent list) is
    // never read, and says so.
    if (!TxtDbFile.isEmpty() && info.exists() && !info.isDir())
      msgBox(cannotLoadText(TxtDbFile, QDir::currentPath()) + QStringLiteral("\r\n\r\n") + notAFileReason(),
             mb::OkOnly | mb::Exclamation);
    // Nothing was read: a file that appears under the name later (a drive
    // mounted, a copy finished) must not take this empty table by Ctrl+S.
    TxtDbFile.clear();
    return false;
  }
  bool loaded = false;
  {
    WaitCursor wait;
    QFile f(TxtDbFile);
    if (!f.open(QIODevice::ReadOnly)) {
      ShowCannotLoad(TxtDbFile);
    } else if (fileTextKind(TxtDbFile) == TextFileKind::Binary) {
      // A table file is text; binary data under its name would be read as
      // stray lines and lost at the next save.
      msgBox(joinLines({QStringLiteral("The following file is not a text database table:"), QString(), TxtDbFile}),
             mb::OkOnly | mb::Exclamation);
    } else if (f.size() > kMaxTableBytes) {
      msgBox(joinLines({QStringLiteral("This file is too large to be a text database table:"), QString(), TxtDbFile}),
             mb::OkOnly | mb::Exclamation);
    } else {
      TableFileReadResult read = readTableFile(f.readAll(), true);
      if (read.tooManyColumns) {
        msgBox(tableFileColumnLimitText(), mb::OkOnly | mb::Critical);
      } else if (!read.looksLikeTable) {
        msgBox(joinLines({QStringLiteral("The following file is not a text database table:"), QString(), TxtDbFile}),
               mb::OkOnly | mb::Exclamation);
      } else {
        TableFile &t = read.table;
        // Line ends of several kinds cannot all be written back: such a
        // file is kept as it is, like one with text the table cannot hold.
        notHeldWhole_ = notHeldWholePath(read.passedOverText || read.form.mixedLineEnds, TxtDbFile);
        form_ = read.form;
        // The header as the file has it, so that a save gives it back; a
        // font the grid cannot take leaves the grid's own.
        TableBackColour = t.header.backColour;
        TableFontName = t.header.fontName;
        TableFontSize = t.header.fontSize;
        SetRowHeight = t.header.rowHeight;
        for (int k = 0; k < t.columns.size(); ++k) {
          ColumnNames[k] = t.columns[k].name;
          ColumnWidths[k] = QString::number(t.columns[k].width);
        }
        filling_ = true;
        iGrid1->hide();
        TableGridOptions options;
        options.allowSorting = frame_.settings.number(line::AllowSorting) == 1;
        showTableInGrid(t, *iGrid1, options);
        iGrid1->show();
        filling_ = false;
        showRowHeight();
        loaded = true;
      }
    }
  }
  // Finishing, also after a failure.
  if (iGrid1->RowCount() > 0 && iGrid1->ColCount() > 0) {
    iGrid1->setCurRow(1);
    iGrid1->setCurCol(1);
  }
  TableAltered = 0;
  QCoreApplication::processEvents();
  iGrid1->setFocus();
  if (DocumentSlot *s = documentSlot()) s->Altered = 0;
  // A table that could not be read keeps no path, so no save can write an
  // empty table over its file.
  if (!loaded) TxtDbFile.clear();
  return loaded;
}

// --- Saving ------------------------------------------------------------------

void TableWindow::FinishCellEdit() { iGrid1->FinishEdit(); }

bool TableWindow::SaveThisTable() {
  FinishCellEdit();
  if (savesOverNotHeldWhole(notHeldWhole_, TxtDbFile)) {
    msgBox(tableFileNotHeldWholeText(TxtDbFile), mb::OkOnly | mb::Exclamation);
    iGrid1->setFocus();
    return false;
  }
  WaitCursor wait;
  QCoreApplication::processEvents();
  // The table's row height, not the current row's: a row added at another
  // height would otherwise give every row its height at the next reading.
  const TableFileHeader header{TableBackColour, TableFontName, qint16(TableFontSize), qint16(SetRowHeight)};
  const TableFileWriteResult out = writeGridTableFile(*iGrid1, header, TxtDbFile);
  QString error;
  if (!writeWholeFile(TxtDbFile, tableFileBytesInForm(out, form_), &error)) {
    // An earlier save's report must not read as this one's.
    frame_.statusBar()->clearMessage();
    ShowSaveFailure(TxtDbFile, error);
    iGrid1->setFocus();
    return false;
  }
  TableAltered = 0;
  int written = 0;
  for (int r = 1; r <= iGrid1->RowCount(); ++r)
    if (iGrid1->CellText(r, 1) != kTableFileDeletedRow) ++written;
  // What was written where, in the frame's status line.
  frame_.statusBar()->showMessage(QStringLiteral("Saved  [ %1 ] rows,  [ %2 ] columns  to  %3")
                                      .arg(written)
                                      .arg(iGrid1->ColCount())
                                      .arg(QDir::toNativeSeparators(TxtDbFile)));
  if (!out.changedCells.isEmpty()) {
    // The grid shows the texts as the file now keeps them.
    filling_ = true;
    for (const TableFileChangedCell &c : out.changedCells)
      iGrid1->setCellValue(c.row, c.column, tableFileCellText(iGrid1->CellText(c.row, c.column)));
    filling_ = false;
    msgBox(tableFileChangedCellsText(out.changedCells), mb::OkOnly | mb::Information);
  }
  WaitSeconds(0.5f);
  iGrid1->setFocus();
  return true;
}

int TableWindow::SaveForSaveAll() {
  FinishCellEdit();
  if (TxtDbFile.isEmpty() && iGrid1->ColCount() == 0 && TableAltered != 1) return -1;
  if (TxtDbFile.isEmpty() || FirstSaveAsksName) {
    Host::current().DialogResult = 0;
    mnuFile_SaveAs_Clack();
    return Host::current().DialogResult == 1 && !FirstSaveAsksName ? 1 : 0;
  }
  return SaveThisTable() ? 1 : 0;
}

void TableWindow::mnuFile_Save_Clack() {
  if (TxtDbFile.isEmpty() || !QFileInfo(TxtDbFile).isFile()) {
    msgBox(QStringLiteral("Cannot save this file: \r\n\r\n") + TxtDbFile + QStringLiteral("\r\n\r\nTry saving it explicitly."),
           mb::OkOnly | mb::Critical);
    mnuFile_SaveAs_Clack();
  } else if (FirstSaveAsksName) {
    mnuFile_SaveAs_Clack();
  } else if (SaveThisTable() && frame_.settings.number(line::InfoAfterSave) == 1) {
    ShowTableFileInfo(true);
  }
  iGrid1->setFocus();
}

void TableWindow::mnuFile_SaveAs_Clack() {
  const QString path = ChooseTableFile(frame_, QStringLiteral("Save database to disk"), true, TxtDbFile, nullptr,
                                       QStringLiteral("*.tbx"), &tableSaveName);
  if (!path.isEmpty() && openInAnotherTab(path)) {
    // Two tabs bound to one file: the next save of either would silently
    // put its own table over what the other one wrote.
    msgBox(QStringLiteral("This file is open in another tab:\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nNothing was saved.  Close the file's tab first, or choose another name."),
           mb::OkOnly | mb::Exclamation);
    Host::current().DialogResult = 0;
  } else if (!path.isEmpty()) {
    const QString previous = TxtDbFile;
    TxtDbFile = path;
    if (SaveThisTable()) {
      FirstSaveAsksName = false;
      setWindowTitle(path);
      if (DocumentSlot *s = documentSlot()) {
        s->FilePath = path;
        s->FileName = afterLastSlash(path);
      }
      // Before the report: its Cancel, during the save that closing asks
      // for, answers 99 over it, so that the window stays open.
      Host::current().DialogResult = 1;
      if (frame_.settings.number(line::InfoAfterSave) == 1) ShowTableFileInfo(true);
    } else {
      // Nothing was written: the window stays bound to the file it had,
      // and no caller takes the chooser's answer for a save.
      TxtDbFile = previous;
      Host::current().DialogResult = 0;
    }
  }
  iGrid1->setFocus();
}

bool TableWindow::openInAnotherTab(const QString &path) const {
  for (const DocumentSlot &s : std::as_const(frame_.state.DocumentSlots)) {
    const auto *other = qobject_cast<const TableWindow *>(s.window.data());
    if (s.Free == 0 && other && other != this && WritesOverLoadedFile(path, other->TableFilePath())) return true;
  }
  return false;
}

void TableWindow::mnuFile_FileInfo_Clack() { ShowTableFileInfo(false); }

void TableWindow::ShowTableFileInfo(bool afterSave) {
  frmTxtDbInfo::showModal(tableFileFacts(TxtDbFile, iGrid1->RowCount(), iGrid1->ColCount()), afterSave,
                          frame_.state.SavingWhileClosing == 1, this);
  iGrid1->setFocus();
}

int TableWindow::AskSaveChangedTable() {
  if (TableAltered != 1) return 1;
  const int answer = msgBox(QStringLiteral("The text database has been changed.\r\n\r\n") + TxtDbFile +
                                QStringLiteral("\r\n\r\nDo you want to save the changes?\r\n"),
                            mb::YesNoCancel | mb::NoIcon);
  if (answer == mb::Yes) {
    mnuFile_SaveAs_Clack();
    return TableAltered == 0 ? 1 : 0;
  }
  return answer == mb::No ? 1 : 0;
}

// --- Closing -----------------------------------------------------------------

bool TableWindow::QueryClose() {
  FinishCellEdit();
  if (TableAltered != 1) return true;
  const int answer = msgBox(QStringLiteral("The text database has been changed.\r\n\r\n") + TxtDbFile +
                                QStringLiteral("\r\n\r\nDo you want to save the changes?\r\n"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return false;
  if (answer == mb::Yes) {
    Host &h = Host::current();
    h.DialogResult = 0;
    frame_.state.SavingWhileClosing = 1;
    mnuFile_Save_Clack();
    frame_.state.SavingWhileClosing = 0;
    if (TableAltered == 1 || h.DialogResult == 99) return false;
  }
  return true;
}

void TableWindow::CloseConfirmed() {
  closeConfirmed_ = true;
  if (auto *sub = parentWidget()) sub->close();
  else close();
}

void TableWindow::mnuFile_Exit_Clack() {
  if (auto *sub = parentWidget()) sub->close();
  else close();
}

void TableWindow::closeEvent(QCloseEvent *event) {
  if (!closeConfirmed_ && !QueryClose()) {
    event->ignore();
    return;
  }
  frame_.settings.set(line::FindText, txtFindString->text());
  if (DocumentSlot *s = documentSlot()) {
    s->Free = -1;
    s->window = nullptr;
  }
  event->accept();
}

// --- Row height --------------------------------------------------------------

void TableWindow::TakeSliderRowHeight(int value) {
  if (value < kSliderMinRowHeight || value > kSliderMaxRowHeight) return;
  SetRowHeight = value;
  txtRowHeight->setText(QString::number(value));
  TableAltered = 1;
}

void TableWindow::TakeRowHeightBox() {
  const double v = roundHalfEven(leadingNumber(txtRowHeight->text(), NumberRule::Full));
  if (!(v >= 1 && v <= 32767)) {
    msgBox(QStringLiteral("The row height must be a number from 1 to 32767."), mb::OkOnly | mb::Exclamation);
    return;
  }
  SetRowHeight = int(v);
  showRowHeight();
  ApplyRowHeightToAllRows();
}

void TableWindow::ApplyRowHeightToAllRows() {
  iGrid1->BeginUpdate();
  iGrid1->setDefaultRowHeight(SetRowHeight);
  for (int r = 1; r <= iGrid1->RowCount(); ++r) iGrid1->setRowHeight(r, SetRowHeight);
  iGrid1->EndUpdate();
  iGrid1->setFocus();
  TableAltered = 1;
}

bool TableWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtFindString && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    // The keypad's Enter too, which comes with the keypad modifier.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      FindNextInTable();
      return true;
    }
  }
  if (watched == txtRowHeight && event->type() == QEvent::KeyRelease) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
      TakeRowHeightBox();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vh::cabinet

#include "moc_table_window.cpp"
