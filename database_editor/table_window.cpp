#include "database_editor/table_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QCursor>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/mdi_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_messages.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/report_forms/report_export.h"
#include "database_editor/scratchpad_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/database_windows/column_widths.h"
#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/record_form.h"
#include "common/database_windows/select_window.h"
#include "common/database_windows/word_list.h"
#include "common/database_windows/table_source.h"
#include "database_editor/font_choice.h"
#include "database_editor/filter_frame.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_messages.h"
#include "database_editor/program_starts.h"

namespace vh::vault {

TableWindow::TableWindow(VaultFrame &frame, int slot, QWidget *parent) : QWidget(parent), frame_(frame), slot_(slot) {
  setObjectName(QStringLiteral("frmDBchild"));
  setProperty("Tag", QString::number(slot));
  grdDataGrid = objectNamed(new Grid(this), "grdDataGrid");

  FrameStructure = objectNamed(new QFrame(this), "FrameStructure");
  FrameStructure->setFrameShape(QFrame::Panel);
  FrameStructure->setAutoFillBackground(true);
  ListView1 = objectNamed(new QTreeWidget(FrameStructure), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Length"),
                              QStringLiteral("Decimals")});
  // Report view with grid lines and whole rows selected.
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The chosen rows keep their highlight when the focus leaves the list:
  // an item rule alone draws them white on white then.
  ListView1->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
      "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
  cmdSaveToDisk = objectNamed(new QPushButton(QStringLiteral("Save to disk"), FrameStructure), "cmdSaveToDisk");
  cmdHideStructure = objectNamed(new QPushButton(QStringLiteral("&Accept"), FrameStructure), "cmdHideStructure");
  cmdCancelSelect = objectNamed(new QPushButton(QStringLiteral("&Cancel"), FrameStructure), "cmdCancelSelect");
  auto *structure = new QVBoxLayout(FrameStructure);
  lblStructureCaption =
      objectNamed(new QLabel(QStringLiteral("Structure of current database"), FrameStructure), "lblStructureCaption");
  QFont captionFont = lblStructureCaption->font();
  captionFont.setBold(true);
  lblStructureCaption->setFont(captionFont);
  structure->addWidget(lblStructureCaption);
  lblFieldToView = objectNamed(new QLabel(FrameStructure), "lblFieldToView");
  structure->addWidget(lblFieldToView);
  structure->addWidget(ListView1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdSaveToDisk);
  buttons->addStretch();
  buttons->addWidget(cmdHideStructure);
  buttons->addWidget(cmdCancelSelect);
  structure->addLayout(buttons);
  // The structure has a place of its own beside the grid, which gives up
  // that width while it is shown, rather than lying over the records.
  FrameStructure->setFixedWidth(twipsToPixels(4935));
  FrameStructure->resize(twipsToPixels(4935), twipsToPixels(6975));
  FrameStructure->hide();
  connect(cmdHideStructure, &QPushButton::clicked, this, &TableWindow::AcceptStructure);
  connect(cmdCancelSelect, &QPushButton::clicked, this, &TableWindow::CancelFieldChoice);
  connect(cmdSaveToDisk, &QPushButton::clicked, this, &TableWindow::SaveStructureToDisk);

  FrameRecord = objectNamed(new QFrame(this), "FrameRecord");
  FrameRecord->setFrameShape(QFrame::Panel);
  FrameRecord->setAutoFillBackground(true);
  txtRecord = objectNamed(new QPlainTextEdit(FrameRecord), "txtRecord");
  txtRecord->setReadOnly(true);
  txtRecord->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Fixed pitch, so the padded field names line up.
  QFont fixed(QStringLiteral("Courier New"), 9);
  fixed.setStyleHint(QFont::TypeWriter);
  txtRecord->setFont(fixed);
  auto *recordLayout = new QVBoxLayout(FrameRecord);
  recordLayout->addWidget(txtRecord, 1);
  auto *recordButtons = new QHBoxLayout;
  const struct {
    QPushButton **button;
    const char *name, *caption;
  } recordButtonList[] = {{&cmdFirst, "cmdFirst", "&First"},       {&cmdPrevious, "cmdPrevious", "&Previous"},
                          {&cmdNext, "cmdNext", "&Next"},          {&cmdLast, "cmdLast", "&Last"},
                          {&cmdNames, "cmdNames", "Na&mes"},       {&cmdCloseRecord, "cmdClose", "&Close"}};
  for (const auto &b : recordButtonList) {
    *b.button = objectNamed(new QPushButton(QString::fromLatin1(b.caption), FrameRecord), b.name);
    recordButtons->addWidget(*b.button);
  }
  recordLayout->addLayout(recordButtons);
  FrameRecord->setFixedWidth(twipsToPixels(6400));
  FrameRecord->hide();
  connect(cmdFirst, &QPushButton::clicked, this, [this] { StepRecordCard(0); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { StepRecordCard(1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { StepRecordCard(2); });
  connect(cmdLast, &QPushButton::clicked, this, [this] { StepRecordCard(3); });
  connect(cmdNames, &QPushButton::clicked, this, [this] { StepRecordCard(4); });
  connect(cmdCloseRecord, &QPushButton::clicked, this, [this] {
    FrameRecord->hide();
    grdDataGrid->setEnabled(true);
    grdDataGrid->Refresh();
    grdDataGrid->setFocus();
  });

  FrameFilter = new FilterFrame(this);
  FrameFilter->hide();
  FrameFilter->onAccept = [this] { AcceptFilter(); };
  // A focused button that hides would hand the focus to the next widget of
  // the frame, which may lie in another table's window and make that table
  // the one the next key acts on.
  FrameFilter->onHide = [this] { grdDataGrid->setFocus(); };

  FrameClone = objectNamed(new QFrame(this), "FrameClone");
  FrameClone->setFrameShape(QFrame::Panel);
  grdDataGridTwo = objectNamed(new Grid(FrameClone), "grdDataGridTwo");
  cmdHideClone = objectNamed(new QPushButton(QStringLiteral("&Hide second database"), FrameClone), "cmdHideClone");
  lblCloneCaption = objectNamed(new QLabel(FrameClone), "lblCloneCaption");
  auto *clone = new QVBoxLayout(FrameClone);
  clone->addWidget(lblCloneCaption);
  clone->addWidget(grdDataGridTwo, 1);
  auto *cloneButtons = new QHBoxLayout;
  cloneButtons->addStretch();
  cloneButtons->addWidget(cmdHideClone);
  clone->addLayout(cloneButtons);
  FrameClone->hide();
  connect(cmdHideClone, &QPushButton::clicked, this, [this] { HideSecondDatabase(); });

  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // The filter takes its place below the records while it is shown.
  auto *records = new QVBoxLayout;
  records->setSpacing(2);
  records->addWidget(grdDataGrid, 1);
  records->addWidget(FrameFilter);
  records->addWidget(FrameClone, 1);
  layout->addLayout(records, 1);
  layout->addWidget(FrameStructure);
  layout->addWidget(FrameRecord);
  // The record the commands work on is marked as a whole row.
  grdDataGrid->setShowCurrentRow(true);

  connect(grdDataGrid, &Grid::KeyDown, this, &TableWindow::onGridKeyDown, Qt::DirectConnection);
  // The grid's Alt keys, not the mnemonics of "&Copy" and "&Search".
  grdDataGrid->KeepKeysFromShortcuts({Qt::ALT | Qt::Key_C, Qt::ALT | Qt::Key_V, Qt::ALT | Qt::Key_S,
                                      Qt::ALT | Qt::Key_Q, Qt::ALT | Qt::Key_I, Qt::ALT | Qt::Key_X});
  connect(grdDataGrid->view()->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (!fitting_) fitWidths_ = false;
  });
  // The grid's own widths follow the grid's room (the window's size, the
  // structure beside it) until a column is given a width of its own, by
  // hand or from a widths file.
  grdDataGrid->installEventFilter(this);
  connect(grdDataGrid, &Grid::DblClick, this, [this] {
    const qint64 action = frame_.settings.number(line::DoubleClickAction);
    if (action == 1) run(QStringLiteral("mnuEdit_AsCard_Clack"));
    else if (action == 2) run(QStringLiteral("mnuDisplay_View_Clack"));
  });
  connect(grdDataGrid, &Grid::MouseUp, this, [this](int button) {
    if (button == grid::RightButton) PopUpContextMenu();
  });
}

namespace {
TableWindow::Opener &openerSlot() {
  static TableWindow::Opener opener;
  return opener;
}
}  // namespace

TableWindow::Opener TableWindow::tableOpener() {
  if (openerSlot()) return openerSlot();
  return [](const QString &path, dbase::Table::Mode mode, dbase::Problem *problem) {
    return dbase::Table::open(path, mode, problem);
  };
}

void TableWindow::setTableOpener(Opener opener) { openerSlot() = std::move(opener); }

TableWindow::~TableWindow() {
  // The grids let go of their tables before the tables go.
  grdDataGrid->SetRecordSource(nullptr);
  grdDataGridTwo->SetRecordSource(nullptr);
}

QString TableWindow::tablePath() const { return QDir(TableFolder).filePath(TableFileName); }

bool TableWindow::OpenThisTable(const QString &path) {
  const QFileInfo info(path);
  TableFolder = info.absolutePath();
  TableFileName = info.fileName();
  if (QDir::currentPath() != TableFolder) QDir::setCurrent(TableFolder);
  dbase::Problem problem;
  auto table = tableOpener()(info.absoluteFilePath(), dbase::Table::Mode::Exclusive, &problem);
  // A table the system will not let this user write is still shown, but
  // kept from every change.
  ReadOnly = false;
  if (!table && problem.error == dbase::Error::NoAccess) {
    dbase::Problem readProblem;
    // Read, not mapped: the holder may cut the file while it is shown.
    table = tableOpener()(info.absoluteFilePath(), dbase::Table::Mode::ReadOnlyCopy, &readProblem);
    ReadOnly = table != nullptr;
    if (!table) problem = readProblem;
  }
  if (!table) {
    QApplication::beep();
    msgBox(openFailureText(info.absoluteFilePath(), problem),
           mb::OkOnly | (problem.error == dbase::Error::BadStructure ? mb::Exclamation : mb::Critical));
    return false;
  }
  source_ = std::make_unique<TableSource>(std::move(table));
  FieldCount = source_->fieldCount();
  selectFieldFlags() = QList<int>(FieldCount, 0);
  RecordCountAtOpen = quint32(source_->rowCount());
  ReadFieldDescriptors();
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowUpdate(!ReadOnly);
  setWindowTitle(QDir(TableFolder).filePath(TableFileName) + (ReadOnly ? QStringLiteral("  (read-only)") : QString()));
  if (slot_ >= 1 && slot_ <= frame_.TableSlots.size()) {
    TableSlot &s = frame_.TableSlots[slot_ - 1];
    s.TableName = TableFolder;
    s.TablePath = TableFileName;
    s.RecordCount = RecordCountAtOpen;
    s.FieldCount = FieldCount;
  }
  // Load steps after the opening.
  const long colour = long(frame_.settings.number(line::GridBackColour));
  if (colour != 0) grdDataGrid->setBackColor(colour);
  ApplyInitialCellSize();
  AssignTheseDatabaseAttributes();
  if (ReadOnly)
    msgBox(joinLines({QStringLiteral("This database cannot be written:"), QString(), info.absoluteFilePath(), QString(),
                      QStringLiteral("Possible reason :  \"") + problem.detail + QLatin1Char('"'), QString(),
                      QStringLiteral("It is opened read-only: its records can be viewed, searched and exported,"),
                      QStringLiteral("but not changed.")}),
           mb::OkOnly | mb::Information);
  return true;
}

void TableWindow::ReadFieldDescriptors() {
  ListView1->clear();
  // The frame is laid out at its size first, so the list's width is its
  // own and not that of a widget never shown.
  FrameStructure->layout()->activate();
  const int width = ListView1->width();
  // The shares of the list's width, each at least as wide as its title.
  const int shares[] = {width * 8 / 24, width / 8, width / 8, width * 2 / 15};
  const QFontMetrics titles(ListView1->header()->font());
  for (int c = 0; c < 4; ++c)
    ListView1->setColumnWidth(c, std::max(shares[c], titles.horizontalAdvance(ListView1->headerItem()->text(c)) + 16));
  for (const dbase::Field &f : source_->table().fields()) {
    new QTreeWidgetItem(ListView1, QStringList{f.name, QString(QLatin1Char(f.type)), QString::number(f.length),
                                              QString::number(f.decimals > 0 ? f.decimals : 0)});
  }
}

void TableWindow::ApplyInitialCellSize() {
  // With no width step of its own the table starts with widths fitted to
  // its records.
  fitWidths_ = !ApplyCellSize();
  if (fitWidths_) fitColumnWidths();
}

bool TableWindow::ApplyCellSize() {
  static const int heights[] = {200, 300, 400, 500};
  static const int widths[] = {1040, 1544, 2000, 3000, 4000, 5000};
  const qint64 h = frame_.settings.number(line::CellHeightStep);
  grdDataGrid->setRowHeightAll(twipsToPixels(h >= 0 && h <= 3 ? heights[h] : 200));
  // A width step outside the list leaves the columns as they are.
  const qint64 w = frame_.settings.number(line::CellWidthStep);
  if (w < 0 || w > 5) return false;
  fitWidths_ = false;
  for (int c = 0; c < FieldCount; ++c) grdDataGrid->setColumnWidth(c, twipsToPixels(widths[w]));
  return true;
}

void TableWindow::fitColumnWidths() {
  fitting_ = true;
  grdDataGrid->FitColumnWidths();
  fitting_ = false;
}

void TableWindow::AssignTheseDatabaseAttributes() {
  QFont font = grdDataGrid->font();
  // The name and the size each apply on their own: a size chosen with
  // "-----" for the name changes the grid's size in its own face.
  const QString name = frame_.settings.text(line::GridFontName);
  if (!name.isEmpty()) font.setFamily(name);
  const qint64 size = frame_.settings.number(line::GridFontSize);
  if (size > 0) font.setPointSize(int(size));
  switch (frame_.settings.number(line::GridFontStyle)) {
    case 1: font.setBold(false); font.setItalic(false); break;
    case 2: font.setBold(true); font.setItalic(false); break;
    case 3: font.setBold(false); font.setItalic(true); break;
    case 4: font.setBold(true); font.setItalic(true); break;
    default: break;
  }
  grdDataGrid->setFont(font);
}

void TableWindow::ChooseCellFont() {
  Host::current().DialogResult = 0;
  if (TakeCellFont(frame_.settings, ChooseFontNameAndSize(frame_.settings, this))) AssignTheseDatabaseAttributes();
}

void TableWindow::MoveToFirstRecord() {
  if (source_ && source_->rowCount() > 0) grdDataGrid->setBookmark(source_->bookmark(0));
  grdDataGrid->setFocus();
}

void TableWindow::MoveToLastRecord() {
  if (source_ && source_->rowCount() > 0) grdDataGrid->setBookmark(source_->bookmark(source_->rowCount() - 1));
  grdDataGrid->setFocus();
}

// The first and the last column are those the field choice shows.
void TableWindow::MoveToFirstColumn() {
  for (int c = 0; c < FieldCount; ++c)
    if (grdDataGrid->ColumnVisible(c)) {
      grdDataGrid->setCol(c);
      grdDataGrid->setLeftCol(c);
      break;
    }
  grdDataGrid->setFocus();
}

void TableWindow::MoveToLastColumn() {
  for (int c = FieldCount - 1; c >= 0; --c)
    if (grdDataGrid->ColumnVisible(c)) {
      grdDataGrid->setCol(c);
      grdDataGrid->view()->scrollTo(grdDataGrid->view()->currentIndex());
      break;
    }
  grdDataGrid->setFocus();
}

void TableWindow::ToggleMaximized() {
  QWidget *w = parentWidget() ? parentWidget() : this;
  if (w->isMaximized()) w->showNormal();
  else w->showMaximized();
}

void TableWindow::ChooseGridColour() {
  const long chosen = PickColour(this, true, long(frame_.settings.number(line::GridBackColour)));
  // Black cannot be chosen: 0 stands for "never chosen".
  if (chosen <= 0) return;
  frame_.settings.set(line::GridBackColour, qint64(chosen));
  grdDataGrid->setBackColor(chosen);
}

void TableWindow::StoreColumnWidths() {
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save columns widths to file");
  ask.fileName = frame_.settings.text(line::ColumnWidthsFile);
  ask.filters = {QStringLiteral("Column width files (*.clw)"), QStringLiteral("All files (*)")};
  // Named before the dialog closes, so its overwrite question sees the
  // file that will be written.
  ask.defaultSuffix = QStringLiteral("clw");
  auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  QString path = *chosen;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".clw");
  // "All files" lets a table be chosen; its records are worth more than
  // the dialog's question about replacing it.
  if (refusedOpenTableAsTarget(path, QStringLiteral("the column widths"))) return;
  frame_.settings.set(line::ColumnWidthsFile, path);
  QList<double> widths;
  for (int c = 0; c < FieldCount; ++c) widths.push_back(pixelsToTwips(grdDataGrid->ColumnWidth(c)));
  QString error;
  if (!writeColumnWidthsFile(path, widths, &error)) {
    ReportFailedSave(path, error);
    return;
  }
  const int answer = msgBox(
      joinLines({QStringLiteral("Column widths for this database stored to disk."), QString(),
                 QStringLiteral("To retrieve choose \"Get column widths\""), QString(),
                 QStringLiteral("Do you wish to use these widths automatically"), QString(),
                 QStringLiteral("in future when a database is loaded ?")}),
      mb::YesNo | mb::Question);
  frame_.settings.set(line::UseColumnWidthsFile, answer == mb::Yes ? 1 : 0);
}

bool TableWindow::refusedOpenTableAsTarget(const QString &path, const QString &cannotTake) {
  if (!frame_.holdsTableFile(path)) return false;
  ShowOpenTableCannotTake(cannotTake, path);
  return true;
}

ExportChoices &TableWindow::exportChoicesFromSettings() {
  ExportChoices &c = exportChoices();
  VaultSettings &s = frame_.settings;
  c.program = DatabaseProgram::Vault;
  c.showProgramHelp = [](QWidget *owner) { ShowHelpText(owner); };
  c.ExportToClipboard = int(s.number(line::ExportToClipboard));
  c.UseSmartQuotes = int(s.number(line::UseSmartQuotes));
  c.ReportFormPath = s.text(line::ReportFormPath);
  c.ExportFontSize = s.number(line::ExportFontSize) > 0 ? int(s.number(line::ExportFontSize)) : 12;
  c.HangingIndent = int(s.number(line::ExportHangingIndent));
  c.NumberPlaceholder = int(s.number(line::ExportNumberPlaceholder));
  return c;
}

QByteArray TableWindow::exportedRtf(const ExportChoices &c, const QList<qint64> &records, const QList<bool> &hidden,
                                    int *unreadMemos) {
  const VaultSettings &s = frame_.settings;
  RecordExportOptions options = recordExportOptions(c, hidden);
  options.fontName = QStringLiteral("Cambria");
  options.fontSize = s.number(line::ExportFontSize) > 0 ? int(s.number(line::ExportFontSize)) : 12;
  options.hangingIndent = s.number(line::ExportHangingIndent) == 1;
  options.numberPlaceholder = s.number(line::ExportNumberPlaceholder) == 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QByteArray rtf = exportRecordsRtf(source_->table(), records, c.ReportFields, options, {}, unreadMemos);
  QApplication::restoreOverrideCursor();
  return rtf;
}

void TableWindow::ExportCurrentRecord() {
  if (!source_ || !CommitEdits()) return;
  const qint64 record = currentRecord();
  if (record < 0) return;
  ExportChoices &c = exportChoicesFromSettings();
  // The layout last chosen in the export dialog; a cancelled one is the
  // report form's.
  if (c.ExportLayout < 0) c.ExportLayout = 0;
  if (c.ExportLayout == 0 && !ReadReportFormForExport(c.ReportFormPath, c.ReportFields)) return;
  QList<bool> hidden;
  for (int f = 0; f < FieldCount; ++f) hidden.push_back(!grdDataGrid->ColumnVisible(f));
  grdDataGrid->SelBookmarksAdd(QList<qint64>{record});
  int unreadMemos = 0;
  const QByteArray rtf = exportedRtf(c, {record}, hidden, &unreadMemos);
  // Into the program's text window, after what it holds.
  frame_.OpenScratchpad();
  frmScratchpad *pad = frame_.scratchpad();
  if (!pad) return;
  // After all the notes hold (the record begins on a new line of its own),
  // never inside their last word.
  TextControl &notes = *pad->TXTextControl1;
  notes.setSelStart(notes.textLength());
  notes.setSelLength(0);
  notes.setRtfSelText(rtf);
  pad->TXTextControl1->setDataChanged(true);
  pad->ScratchpadAltered = 1;
  pad->TXTextControl1->setFocus();
  WarnUnreadMemos(unreadMemos, source_->table().memoPath(), false);
}

void TableWindow::ExportRecords() {
  ExportChoices &c = exportChoicesFromSettings();
  VaultSettings &s = frame_.settings;
  frmExpType::showModal(this);
  s.set(line::ExportFontSize, c.ExportFontSize);
  s.set(line::ExportHangingIndent, c.HangingIndent);
  s.set(line::ExportNumberPlaceholder, c.NumberPlaceholder);
  s.set(line::ExportToClipboard, c.ExportToClipboard);
  s.set(line::UseSmartQuotes, c.UseSmartQuotes);
  s.set(line::ReportFormPath, c.ReportFormPath);
  if (c.ExportLayout == -1 || !source_) return;
  const QString folderBefore = QDir::currentPath();
  QString exportPath;
  if (c.ExportToClipboard == 0) {
    FileDialogRequest ask;
    ask.kind = FileDialogRequest::Save;
    ask.title = QStringLiteral("Save Database As Text File");
    ask.filters = c.ExportLayout == 0 ? QStringList{QStringLiteral("RTF files (*.rtf)")}
                                      : QStringList{QStringLiteral("All files (*)")};
    ask.fileName = QDir(TableFolder).filePath(QStringLiteral("Output"));
    const auto chosen = RunFileDialog(ask);
    if (!chosen || chosen->isEmpty()) return;
    exportPath = *chosen;
    // A table open here would go on being written under the text put in
    // its place, and every later edit be lost.
    if (refusedOpenTableAsTarget(exportPath, QStringLiteral("the exported records"))) return;
  }
  // What was typed into the row in edit is part of the export.
  if (!CommitEdits()) return;
  // All records: from the current record to the last.
  QList<bool> hidden;
  const QList<qint64> records =
      recordsToExport(c, *grdDataGrid, *source_, std::max(0, source_->rowOfBookmark(grdDataGrid->Bookmark())), hidden);
  if (records.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  int unreadMemos = 0;
  const QByteArray rtf = exportedRtf(c, records, hidden, &unreadMemos);
  if (exportPath.isEmpty()) {
    PutRichTextOnClipboard(rtf, rtfPlainText(rtf));
    if (!WarnUnreadMemos(unreadMemos, source_->table().memoPath(), true)) TellPasteFromClipboard();
    return;
  }
  QByteArray bytes = rtf;
  if (!exportPath.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) {
    const QString plain = rtfPlainText(rtf) + QStringLiteral("\r\n");
    bytes = ansiCanHold(plain) ? toAnsi(plain) : plain.toUtf8();
  }
  QString error;
  if (!writeWholeFile(exportPath, bytes, &error)) {
    ReportFailedSave(exportPath, error);
    return;
  }
  if (!WarnUnreadMemos(unreadMemos, source_->table().memoPath(), false)) QApplication::beep();
  const QString program = s.text(line::YourProgram);
  if (msgBox(joinLines({QStringLiteral("Load output file with your text editor?"), QString(), program}) +
                 QStringLiteral("\r\n"),
             mb::YesNo | mb::Question) == mb::Yes) {
    // A bare name is the program on PATH, never a file of the current folder.
    const QString found = userProgramPath(program);
    if (found.isEmpty()) {
      ShowCannotLoadFile(program);
      return;
    }
    startProgram(found, {exportPath});
  }
  if (QFileInfo(folderBefore).isDir())
    QDir::setCurrent(folderBefore);
  else
    ShowCannotChangeDir(folderBefore, QString());
}

namespace {
std::function<void(QMenu &)> &contextMenuRunnerSlot() {
  static std::function<void(QMenu &)> runner;
  return runner;
}
}  // namespace

void TableWindow::setContextMenuRunner(std::function<void(QMenu &)> runner) {
  contextMenuRunnerSlot() = std::move(runner);
}

QMenu *TableWindow::buildContextMenu() {
  auto *menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("frmOptions"));
  const QString fontName = frame_.settings.text(line::MenuFontName);
  if (!fontName.isEmpty()) {
    QFont f = menu->font();
    f.setFamily(fontName);
    if (frame_.settings.number(line::MenuFontSize) > 0) f.setPointSize(int(frame_.settings.number(line::MenuFontSize)));
    f.setBold(frame_.settings.number(line::MenuFontBold) != 0);
    menu->setFont(f);
  }
  const struct {
    const char *name, *caption, *command;
  } items[] = {
      {"MnuFile_New", "&Open a database", "MnuFile_New_Clack"},
      {"MnuFile_Info", "&Info on database", "MnuFile_Info_Clack"},
      {"MnuFile_Structure", "Database str&ucture", "mnuFile_ShowStructure_Clack"},
      {"MnuFile_AreLoaded", "&Show loaded databases", "mnuFile_AreLoaded_Clack"},
      {"MnuFile_DirList", "&Directory listing", "MnuFile_DirList_Clack"},
      {nullptr, nullptr, nullptr},
      {"mnuEdit_ClipList", "Copy to clip list", "mnuEdit_ClipList_Clack"},
      {"mnuEdit_OpenList", "Open clip list", "MnuEdit_OpenClip_Clack"},
      {nullptr, nullptr, nullptr},
      {"MnuSearch_Locate", "&Locate string", "mnuSearch_Locate_Clack"},
      {"MnuSearch_Next", "&Next find", "mnuSearch_Next_Clack"},
      {"MnuEdit_Font", "&Font for cells", "mnuDisplay_Font_Clack"},
      {"MnuEdit_Size", "Si&ze of cells", "mnuDisplay_Cell_Clack"},
      {nullptr, nullptr, nullptr},
      {"MnuDisplay_RecInfo", "&Record as index card", "mnuDisplay_RecInfo_Clack"},
      {"MnuEdit_AsCard", "Edit record as &card", "mnuEdit_AsCard_Clack"},
      {"MnuCopy_FullScreen", "Full-screen &view of db.", "mnuDisplay_View_Clack"},
      {nullptr, nullptr, nullptr},
      {"mnuEdit_Export", "&Export record data", "mnuEdit_Export_Clack"},
      {"mnuEdit_SortDel", "Sor&t / delete records", "OpenSortDelete"},
      {nullptr, nullptr, nullptr},
      {"MnuCopy_MakeDelimitedText", "Ma&ke delimited text", "MnuCopy_MakeDelimitedText_Clack"},
      {"MnuCopy_Transfer", "&Put in temporary storage", "mnuCopy_Transfer_Clack"},
      {"MnuCopy_Storage", "&Goto temporary storage", "mnuCopy_Storage_Clack"},
      {nullptr, nullptr, nullptr},
      {"MnuMisc_Scratchpad", "Open &Scratchpad", "OpenScratchpad"},
      {"MnuMisc_MyProg", "&Your program", "mnuMisc_MyProg_Clack"},
      {"MenuFile_Explore", "Open e&xplorer window", "Explore"},
  };
  for (const auto &i : items) {
    if (!i.name) {
      menu->addSeparator();
      continue;
    }
    QAction *a = menu->addAction(QString::fromLatin1(i.caption));
    a->setObjectName(QLatin1String(i.name));
    const QString command = QLatin1String(i.command);
    connect(a, &QAction::triggered, this, [this, command] {
      if (command == QLatin1String("Explore"))
        frame_.ExploreFolder(QDir::currentPath());
      else if (command == QLatin1String("OpenScratchpad"))
        frame_.OpenScratchpad();
      else if (command.isEmpty() || !run(command))
        ShowOptionNotAvailable();
    });
  }
  return menu;
}

void TableWindow::PopUpContextMenu() {
  QMenu *menu = buildContextMenu();
  if (contextMenuRunnerSlot())
    contextMenuRunnerSlot()(*menu);
  else
    menu->exec(QCursor::pos());
  menu->deleteLater();
}

void TableWindow::OpenWordList(bool startText) {
  WordListState &s = wordListState();
  s.WordListStartText.clear();
  if (startText && source_) {
    const int row = source_->rowOfBookmark(grdDataGrid->Bookmark());
    if (row >= 0 && grdDataGrid->Col() >= 0) s.WordListStartText = grdDataGrid->ColumnValue(grdDataGrid->Col()).trimmed();
  }
  VaultFrame *frame = &frame_;
  WordListTarget target;
  // The window serves whichever table window is active when a key is used.
  target.putInCell = [frame](const QString &text) {
    if (TableWindow *t = frame->activeTable()) t->PutWordInCell(text);
  };
  target.emptyCell = [frame] {
    if (TableWindow *t = frame->activeTable()) t->PutWordInCell(QString());
  };
  target.moveRecord = [frame](int step) {
    if (TableWindow *t = frame->activeTable()) {
      t->MoveRows(step);
      if (!t->ReadOnly) t->grdDataGrid->EditCurrentCellSelected();
    }
  };
  VaultSettings &settings = frame_.settings;
  target.place = {int(settings.number(line::WordListLeft)), int(settings.number(line::WordListTop)),
                  int(settings.number(line::WordListWidth)), int(settings.number(line::WordListHeight))};
  target.keepPlace = [frame](const QList<int> &p) {
    frame->settings.set(line::WordListLeft, p.value(0));
    frame->settings.set(line::WordListTop, p.value(1));
    frame->settings.set(line::WordListWidth, p.value(2));
    frame->settings.set(line::WordListHeight, p.value(3));
  };
  frmClipList::showWindow(target, &frame_);
}

void TableWindow::PutWordInCell(const QString &text) {
  if (!source_ || RefuseChangeToReadOnly(recordTarget()) || !CommitEdits()) return;
  const qint64 record = grdDataGrid->Bookmark();
  const int col = grdDataGrid->Col();
  if (record < 0 || col < 0 || !grdDataGrid->ColumnVisible(col)) return;
  QStringList refused;
  const bool stored = source_->writeFields(record, {{col, text}}, &refused);
  grdDataGrid->Refresh();
  TellRefusedValues(refused);
  // Typing an item moves on; emptying a cell stays, and so does a record
  // the file did not take, so the next item is not typed past it as if
  // this one had been stored.
  if (stored && !text.isEmpty()) MoveRows(1);
}

void TableWindow::ShowFullScreen() {
  if (!source_ || !CommitEdits()) return;
  grdDataGrid->hide();
  grdDataGrid->SetRecordSource(nullptr);
  frmFullScreen::Services services;
  services.showInfo = [this] { frame_.ShowDatabaseInfo(); };
  services.showContextHelp = [] { ShowOptionNotAvailable(); };
  services.noFindText = QStringLiteral("No (further) find for search string !");
  services.namesHidden = &frame_.FullScreenNamesHidden;
  services.sortedList = true;
  services.editorCaptions = true;
  services.showText = [this](QWidget *form) { frmScratchpad::showModal(frame_.settings, form); };
  frmFullScreen::showModal(*source_, windowTitle(), services, frame_.FullScreenPlace, this);
  // Records may have come or gone in the form: the grid reads them anew
  // and stands on the first.
  source_->refresh();
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowUpdate(!ReadOnly);
  ApplyInitialCellSize();
  MoveToFirstRecord();
  grdDataGrid->show();
  grdDataGrid->setFocus();
  if (slot_ >= 1 && slot_ <= frame_.TableSlots.size())
    frame_.TableSlots[slot_ - 1].RecordCount = quint32(source_->rowCount());
}

void TableWindow::ShowFilter() {
  if (!source_) return;
  if (FrameFilter->lstFields->count() == 0) {
    QStringList names;
    for (int k = 0; k < FieldCount; ++k) names << source_->fieldName(k);
    FrameFilter->setFields(names);
  }
  FrameFilter->show();
  FrameFilter->txtFieldContents[0]->setFocus();
}

void TableWindow::AcceptFilter() {
  if (!source_ || !CommitEdits()) return;
  CompiledFilter filter;
  QString refusal;
  QList<qint64> matches;
  const bool valid = compileFilter(FrameFilter->condition(), source_->table(), &filter, &refusal);
  if (!valid) {
    QApplication::beep();
    msgBox(refusal, mb::OkOnly | mb::Exclamation);
    // Nothing was tested: the condition stays on screen to be mended.
    if (!FrameFilter->txtFieldContents[0]->text().isEmpty()) return;
  } else {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 0; r < source_->rowCount(); ++r)
      if (recordMatches(filter, source_->table(), quint32(source_->bookmark(r)))) matches.push_back(source_->bookmark(r));
    grdDataGrid->SelBookmarksAdd(matches);
    QApplication::restoreOverrideCursor();
  }
  MoveToFirstRecord();
  QApplication::beep();
  msgBox(QStringLiteral("Records matching the filter :   ") + QString::number(matches.size()) +
             QStringLiteral("\t\r\n\r\nRecord total : ") + QString::number(source_->rowCount()),
         mb::OkOnly | mb::Information);
  FrameFilter->onHide();
  FrameFilter->hide();
  grdDataGrid->Refresh();
}

void TableWindow::ShowStructure() {
  lblFieldToView->clear();
  // Only a field choice has anything to cancel.
  cmdCancelSelect->setEnabled(false);
  FrameStructure->show();
  ListView1->setFocus();
}

bool TableWindow::CommitEdits() { return grdDataGrid->CommitRow(); }

bool TableWindow::CommitAllEdits() { return CommitEdits() && grdDataGridTwo->CommitRow(); }

bool TableWindow::eventFilter(QObject *watched, QEvent *event) {
  // Once the grid's own layout has given its view the new room.
  if (watched == grdDataGrid && event->type() == QEvent::Resize && fitWidths_ && !fitPending_) {
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          fitPending_ = false;
          if (fitWidths_) fitColumnWidths();
        },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

bool TableWindow::run(const QString &command) {
  QMdiArea *area = frame_.mdiArea;
  const QHash<QString, std::function<void()>> commands = {
      {"MnuFile_New_Clack", [this] { frame_.OpenDatabases(); }},
      {"MnuFile_Info_Clack", [this] { frame_.ShowDatabaseInfo(); }},
      {"mnuMisc_MyProg_Clack", [this] { RunYourProgram(frame_.settings, this); }},
      {"mnuMisc_Help_Clack", [this] { ShowHelpText(this); }},
      {"mnuInsert_Symbol_Clack", [this] { InsertCharacterFromTable(); }},
      {"mnuFile_ShowStructure_Clack", [this] { ShowStructure(); }},
      {"mnuFile_AreLoaded_Clack", [this] { frame_.ShowLoadedDatabases(); }},
      {"MnuFile_DirList_Clack", [this] { frame_.ShowDirectoryLister(); }},
      {"MnuFile_Shell_Clack", [this] { OpenCommandPrompt(TableFolder); }},
      {"mnuFile_End_Clack", [this] { (parentWidget() ? parentWidget() : this)->close(); }},
      {"mnuNavigate_TopOfDb_Clack", [this] { MoveToFirstRecord(); }},
      {"mnuNavigate_Beginning_Clack", [this] { MoveRows(-20); }},
      {"mnuNavigate_EndOfDb_Clack", [this] { MoveToLastRecord(); }},
      {"mnuNavigate_End_Clack", [this] { MoveRows(20); }},
      {"mnuEdit_SelectAllRecords_Clack", [this] { SelectAllRecords(); }},
      {"MnuEdit_EmptyRow_Clack", [this] { EmptyCurrentRow(); }},
      {"MnuEdit_CopyRow_Clack", [this] { CopyToRowBuffer(); }},
      {"MnuEdit_PasteRow_Clack", [this] { RetrieveRowBuffer(); }},
      {"MnuEdit_DuplicateCurrentRow_Clack", [this] { DuplicateCurrentRow(); }},
      {"mnuCopy_DuplicateRecord_Clack", [this] { DuplicateCurrentRow(); }},
      {"MnuEdit_DelSelRecords_Clack", [this] { DeleteSelectedRecords(); }},
      {"mnuEdit_AsCard_Clack", [this] { EditAsCard(); }},
      {"mnuEdit_Options_Clack", [this] { EditCellWithOptions(); }},
      {"mnuEdit_Macros_Clack", [this] { AppendCellMacro(0, 1); }},
      {"mnuCopy_Filter_Clack", [this] { ShowFilter(); }},
      {"mnuDisplay_Cell_Clack",
       [this] {
         int height = int(frame_.settings.number(line::CellHeightStep));
         int width = int(frame_.settings.number(line::CellWidthStep));
         if (!frmResize::showModal(&height, &width, this)) return;
         frame_.settings.set(line::CellHeightStep, height);
         frame_.settings.set(line::CellWidthStep, width);
         ApplyCellSize();
       }},
      {"mnuDisplay_Font_Clack", [this] { ChooseCellFont(); }},
      {"mnuDisplay_View_Clack", [this] { ShowFullScreen(); }},
      {"MnuCopy_FromDelimitedText_Clack", [this] { ImportDelimitedText(); }},
      {"MnuCopy_FromDatabase_Clack", [this] { ImportFromDatabase(); }},
      {"MnuCopy_IndexCard_Clack", [this] { ImportIndexCards(); }},
      {"mnuCopy_ClipSelRows_Clack", [this] { CopySelectedRowsToClipboard(); }},
      {"MnuCopy_Column_Clack", [this] { CopySelectedColumnsToClipboard(); }},
      {"mnuEdit_ClipList_Clack", [this] { OpenWordList(true); }},
      {"MnuEdit_OpenClip_Clack", [this] { OpenWordList(false); }},
      {"MnuDisplay_Select_Clack",
       [this] {
         if (!source_ || !CommitEdits()) return;
         frmSelect::showModal(*source_, *grdDataGrid, this);
         // Widths from the file only where the settings use it: otherwise
         // every selection ended in a box about a file nobody asked for.
         if (frame_.settings.number(line::UseColumnWidthsFile) == 1) frame_.ApplyColumnWidthsFile();
       }},
      {"mnuWindow_FieldsToView_Clack", [this] { FieldsToView(); }},
      {"mnuDisplay_RecInfo_Clack", [this] { ShowRecordCard(); }},
      {"mnuCopy_Shell_Clack", [this] { MakeShellCopy(); }},
      {"mnuCopy_Clone_Clack", [this] { CopySelectedToSecond(); }},
      {"mnuCopy_ShowClone_Clack", [this] { ShowSecondDatabase(); }},
      {"mnuCopy_Transfer_Clack", [this] { PutInStorage(); }},
      {"mnuCopy_Storage_Clack", [this] { TakeFromStorage(); }},
      {"mnuSearch_Locate_Clack", [this] { LocateString(1); }},
      {"mnuSearch_Next_Clack", [this] { LocateString(0); }},
      {"mnuSearch_Replace_Clack", [this] { FindAndReplace(); }},
      {"MnuCopy_MakeDelimitedText_Clack", [this] { frame_.WriteDelimitedText(); }},
      {"OpenSortDelete", [this] { frame_.OpenSortDelete(); }},
      {"mnuNavigate_FirstCol_Clack", [this] { MoveToFirstColumn(); }},
      {"mnuNavigate_LastCol_Clack", [this] { MoveToLastColumn(); }},
      {"mnuDisplay_BackColor_Clack", [this] { ChooseGridColour(); }},
      {"mnuDisplay_StoreWidths_Clack", [this] { StoreColumnWidths(); }},
      {"mnuEdit_Export_Clack", [this] { ExportRecords(); }},
      {"mnuEdit_ExportOneRecord_Clack", [this] { ExportCurrentRecord(); }},
      {"mnuDisplay_GetWidths_Clack",
       [this] {
         frame_.ColumnWidthsState = 99;
         frame_.ApplyColumnWidthsFile();
       }},
      {"mnuWindow_Size_Clack", [this] { ToggleMaximized(); }},
      {"mnuWindow_Cascade_Clack", [area] { cascadeSubWindows(area); }},
      {"mnuWindow_TileHorizontal_Clack", [area] { tileSubWindows(area, Qt::Vertical); }},
      {"mnuWindow_TileVertical_Clack", [area] { tileSubWindows(area, Qt::Horizontal); }},
      {"mnuWindow_ArrangeIcons_Clack", [area] { arrangeMinimisedSubWindows(area); }},
      {"mnuWindow_NextWindow_Clack", [area] { area->activateNextSubWindow(); }},
      {"mnuWindow_PrevWindow_Clack", [area] { area->activatePreviousSubWindow(); }},
      {"mnuDockstrip_Clack", [this] { frame_.ToggleDockstrip(); }},
      {"mnuDockstripWidth_Clack", [this] { frame_.StepDockstripWidth(); }},
      {"mnuMisc_About_Clack", [this] { frame_.ShowAbout(); }},
      {"mnuMisc_Clock_Clack", [] { Host::current().showClock(); }},
      {"AssignTheseDatabaseAttributes", [this] { AssignTheseDatabaseAttributes(); }},
  };
  const auto it = commands.constFind(command);
  if (it == commands.constEnd()) return false;
  (*it)();
  return true;
}

void TableWindow::onGridKeyDown(int &key, int &shift) {
  const bool ctrl = shift == vh::shift::Ctrl, alt = shift == vh::shift::Alt;
  const bool ctrlAlt = shift == (vh::shift::Ctrl | vh::shift::Alt);
  const bool ctrlShift = shift == (vh::shift::Ctrl | vh::shift::Shift);
  auto consume = [&key] { key = 0; };
  if ((ctrlAlt && key == 'S') || (alt && key == 'X')) {
    frame_.switchFocus();
    consume();
  } else if (ctrlShift && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
    AppendCellMacro(key, 0);  // the grid still gets the key
  } else if (ctrl && key == vk::Backspace) {
    run(QStringLiteral("MnuEdit_OpenClip_Clack"));
    consume();
  } else if (key == vk::Clear) {
    frame_.ShowLoadedDatabases();
  } else if (ctrl && key == vk::Home) {
    MoveToFirstRecord();
    consume();
  } else if (ctrl && key == vk::End) {
    MoveToLastRecord();
    consume();
  } else if (ctrl && key == '3') {
    InsertGridSymbol();
    consume();
  } else if (ctrl && key == vk::F1) {
    OpenCommandPrompt(TableFolder);
    consume();
  } else if (shift == 0 && key == vk::F6) {
    run(QStringLiteral("mnuEdit_Export_Clack"));
    consume();
  } else if ((alt && key == 'I') || (shift == 0 && key == vk::F8)) {
    ShowRecordCard();
    consume();
  } else if (ctrl && key == '1') {
    run(QStringLiteral("mnuDisplay_Font_Clack"));
    consume();
  } else if (alt && key == 'C') {
    CopyToRowBuffer();
    consume();
  } else if (alt && key == 'V') {
    RetrieveRowBuffer();
    consume();
  } else if (alt && key == 'S') {
    SelectCurrentRow();
    consume();
  } else if (alt && key == 'Q') {
    DuplicateCurrentRow();
    consume();
  } else if (ctrlAlt && key == 'D') {
    ToggleDesktop();
    consume();
  } else if (ctrlAlt && key == 'X') {
    frame_.ExploreFolder(TableFolder);
    consume();
  }
}

bool TableWindow::PressPanelButton(QKeyCombination key) {
  return pressButtonByAltLetter({FrameRecord, FrameStructure, FrameClone, FrameFilter}, key);
}

void TableWindow::closeEvent(QCloseEvent *event) {
  // An edited row is written as the window goes; one that cannot be keeps
  // the window open so nothing typed is lost.
  if (!CommitEdits() || !HideSecondDatabase()) {
    event->ignore();
    return;
  }
  // The tables are let go now, not when the window is deleted later, so a
  // command run straight after (sort and purge) finds them free.
  grdDataGrid->SetRecordSource(nullptr);
  source_.reset();
  frame_.releaseSlot(slot_);
  event->accept();
}

}  // namespace vh::vault

#include "moc_table_window.cpp"
