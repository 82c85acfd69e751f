// The advanced search window's outputs: the disk save and the reload of
// the returns, the HTML table and the clipboard text.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/documents/xlsx_writer.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/text_utilities.h"
#include "corpus/search/quick_returns.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/text_utilities.h"
#include "corpus/search/advanced_search_window.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/returns_files.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {

// File-dialog modes of the outputs.
constexpr int kFileModeAllFiles = 8, kFileModeTables = 7, kFileModeHtmlFiles = 19;
constexpr int kKeywordHighlightingLine = 265, kExcelOnlySelectedRowsLine = 512;
const QString kOutputCrLf = QStringLiteral("\r\n");

QList<ReturnsRow> gridRows(const Grid &grid) {
  QList<ReturnsRow> rows;
  rows.reserve(grid.RowCount());
  for (int r = 1; r <= grid.RowCount(); ++r) {
    ReturnsRow row;
    for (int c = 1; c <= kReturnsColumns; ++c) row.cells << grid.CellText(r, c);
    row.ticked = grid.CellCheckState(r, 1) == 1;
    rows << row;
  }
  return rows;
}

// The folder that is current before a file choice is current again after it.
struct KeepCurrentFolder {
  QString folder = QDir::currentPath();
  ~KeepCurrentFolder() { QDir::setCurrent(folder); }
};

}  // namespace

QString frmRetrieve::ListSearchParameters() const {
  SearchSummaryInputs in;
  // The strings of the run whose returns are saved, not the boxes as they
  // were edited since; reloaded rows have only the strings as they stand.
  const bool fromRun = returnsOrigin_.fromRun;
  in.totalFinds = fromRun ? returnsOrigin_.returns : returns_->ReturnCount();
  in.inputItems = fromRun ? returnsOrigin_.inputItems : AdvancedSearch::inputItems(store_);
  const RunTerms terms = fromRun ? returnsOrigin_.terms : currentTerms();
  in.useList1 = terms.useList1;
  in.useList2 = terms.useList2;
  in.list1 = terms.list1;
  in.list2 = terms.list2;
  in.string1 = terms.string1;
  in.string2 = terms.string2;
  return listSearchParameters(in);
}

void frmRetrieve::SaveReturnsToDisk() {
  if (search_.isRunning()) return;
  KeepCurrentFolder keep;
  if (settings_.text(returns_line::ReturnsOutputFile).isEmpty())
    settings_.set(returns_line::ReturnsOutputFile, QStringLiteral("Retrieve_Output.txt"));
  Grid &grid = *returns_->ReturnsGrid;
  handOver_.TickedCount = returns_->tickedCount();
  handOver_.DialogAccepted = 1;
  {
    frmDisksaveType options(handOver_, settings_, grid.RowCount(), this);
    const bool accepted = services_.runDialog ? services_.runDialog(options) : options.exec() == QDialog::Accepted;
    if (!accepted || handOver_.DialogAccepted != 1) return;
  }
  const QString path = services_.chooseFile
                           ? services_.chooseFile(kFileModeAllFiles, settings_.text(returns_line::ReturnsOutputFile), true)
                           : QString();
  if (path.isEmpty() || !outputAllowed(path)) return;
  settings_.set(returns_line::ReturnsOutputFile, path);

  QList<ReturnsRow> rows = gridRows(grid);
  if (handOver_.TickedCount != grid.RowCount()) rows.removeIf([](const ReturnsRow &r) { return !r.ticked; });
  ReturnsCellOptions cells;
  cells.columns = handOver_.ExportColumns;
  cells.removeDelimiters = settings_.number(returns_line::RemoveFindDelimiters) == 1;
  cells.trim = handOver_.TrimFields == 1;
  cells.delimiterLeft = store_.findDelimiterLeft;
  cells.delimiterRight = store_.findDelimiterRight;
  returns_->storeColumnWidths();

  const bool table = settings_.number(returns_line::ReturnsFileFormat) != 1;
  QByteArray bytes;
  if (table) {
    QList<int> widths;
    for (int c = 1; c <= kReturnsColumns; ++c) widths << grid.ColWidth(c);
    ReturnsTable t = returnsTable(rows, cells, widths);
    t.backColour = qint32(grid.BackColor());
    t.fontName = grid.Font().family();
    t.fontSize = grid.Font().pointSizeF();
    t.rowHeight = returns_->returnsRowHeight();
    bytes = writeReturnsTableFile(t, services_.commentIndicator ? services_.commentIndicator() : QStringLiteral(";"));
  } else {
    ReturnsTextOptions o;
    o.cells = cells;
    o.columnTitles = settings_.number(returns_line::InsertColumnTitles) == 1;
    o.separator = int(settings_.number(returns_line::ReturnsSeparator));
    bytes = keptWhole(returnsTextFile(rows, o, ListSearchParameters()), false);
  }
  QString error;
  if (!writeWholeFile(path, bytes, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  if (table) {
    const QString question = QStringLiteral("Load this file with text database editor?") + kOutputCrLf + kOutputCrLf +
                             path + kOutputCrLf + kOutputCrLf + QStringLiteral("Size:  ") +
                             groupedNumber(QFileInfo(path).size()) + QStringLiteral(" bytes");
    if (msgBox(question, mb::YesNo + mb::Question, QString(), this) == mb::Yes)
      RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Cabinet")), path);
  } else {
    const QString question =
        QStringLiteral("Load output file with the text editor ?") + kOutputCrLf + kOutputCrLf + path;
    if (msgBox(question, mb::YesNo + mb::Question, QString(), this) == mb::Yes) RunTextEditor(path);
  }
}

void frmRetrieve::ReloadReturns() {
  if (search_.isRunning()) return;
  const QString question = QStringLiteral("Do you wish to load previous returns?") + kOutputCrLf + kOutputCrLf +
                           QStringLiteral("This action entails emptying the current returns grid.") + kOutputCrLf +
                           kOutputCrLf + QStringLiteral("N.B.: If the file you choose is not a valid") + kOutputCrLf +
                           QStringLiteral("returns file, the outcome is unpredictable.") + kOutputCrLf;
  if (msgBox(question, mb::YesNo + mb::Question + mb::DefaultButton2, QString(), this) != mb::Yes) return;
  QString path;
  {
    KeepCurrentFolder keep;
    path = services_.chooseFile ? services_.chooseFile(kFileModeTables, QString(), false) : QString();
  }
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.exists()) {
    ShowCannotLocate(path);
    return;
  }
  if (refusedOnCdRom(path)) return;
  // A pipe would hold the window until something wrote to it, and a device
  // such as /dev/zero never ends: only a file is read.
  QByteArray bytes;
  QString error;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("Cannot open this file :") + kOutputCrLf + kOutputCrLf + path + kOutputCrLf + kOutputCrLf +
               error,
           mb::Exclamation, QString(), this);
    return;
  }
  const ReloadedReturns loaded =
      reloadReturns(bytes, services_.commentIndicator ? services_.commentIndicator() : QStringLiteral(";"));
  if (!loaded.error.isEmpty()) {
    // The grid keeps what it shows.
    msgBox(loaded.error + kOutputCrLf + kOutputCrLf + path, mb::Exclamation, QString(), this);
    return;
  }
  // Rows of another dataset would show its finds in this dataset's texts.
  if (services_.corpus) {
    const SearchCorpus corpus = services_.corpus();
    QList<DatasetText> texts;
    for (int node = 1; node <= corpus.nodes.count(); ++node)
      texts.push_back({corpus.nodes.at(node).FileName, corpus.nodes.at(node).Label});
    if (const int row = rowOutsideDataset(loaded.rows, texts, corpus.datasetFolder); row >= 0) {
      msgBox(returnsOfAnotherDatasetText(loaded.rows[row], path), mb::Exclamation, QString(), this);
      return;
    }
  }
  if (loaded.truncated)
    msgBox(QStringLiteral("Only the first ") + groupedNumber(kMaxReloadedReturns) +
               QStringLiteral(" returns of this file were loaded."),
           mb::Information, QString(), this);
  // The finds of reloaded rows are String 1 and String 2 as they stand now,
  // and their places are the file's, not those of a quick search's hand-over.
  returns_->setSearchStrings(store_.searchString1.trimmed(), store_.searchString2.trimmed());
  returns_->ReturnsTransferred = false;
  returnsOrigin_.fromRun = false;
  // Nothing tells the figures of the search that gave the reloaded rows:
  // an HTML table of them gets no statistics of an earlier run.
  report_ = AdvancedReport();
  statisticsOfLastRun_ = false;
  // Names without a folder are the open dataset's, as a run's are.
  if (services_.datasetFolder) returns_->datasetFolder = services_.datasetFolder();
  returns_->fillReturnsGrid(loaded.rows, loaded.ticks);
  Grid &grid = *returns_->ReturnsGrid;
  grid.setBackColor(loaded.backColour);
  QFont font = grid.Font();
  if (!loaded.fontName.isEmpty()) font.setFamily(loaded.fontName);
  if (loaded.fontSize > 0) font.setPointSizeF(loaded.fontSize);
  grid.setFont(font);
  // Each part is a 480th of the grid's width in twips, taken as pixels: the
  // six columns together a little wider than the grid.
  const int widthTwips = pixelsToTwips(grid.width());
  const int parts[kReturnsColumns] = {10, 2, 10, 2, 5, 5};
  for (int c = 0; c < kReturnsColumns; ++c)
    grid.setColWidth(c + 1, std::max(20, widthTwips * parts[c] / 480));
  grid.setFocus();
}

void frmRetrieve::exportHtml() {
  handOver_.ExportCaller = 1;
  {
    frmHTMLoutput options(handOver_, settings_, this);
    const bool accepted = services_.runDialog ? services_.runDialog(options) : options.exec() == QDialog::Accepted;
    if (!accepted || handOver_.DialogAccepted != 1) return;
  }
  QString path;
  {
    KeepCurrentFolder keep;
    path = services_.chooseFile
               ? services_.chooseFile(kFileModeHtmlFiles, QStringLiteral("Advanced_Search_Returns.htm"), true)
               : QString();
  }
  if (path.isEmpty() || !outputAllowed(path)) return;
  ReturnsHtmlOptions o;
  o.cells.columns = handOver_.ExportColumns;
  o.cells.removeDelimiters = settings_.number(returns_line::RemoveFindDelimiters) == 1;
  o.cells.delimiterLeft = store_.findDelimiterLeft;
  o.cells.delimiterRight = store_.findDelimiterRight;
  o.border = int(settings_.number(returns_line::HtmlBorder));
  o.allRows = settings_.number(returns_line::HtmlAllRows) == 1;
  o.findColour = colourToHtmlHex(long(settings_.number(returns_line::HtmlFindColour)));
  Grid &grid = *returns_->ReturnsGrid;
  const QString html = returnsHtml(gridRows(grid), o, statisticsReportHtml(report_.report));
  QString error;
  if (!writeWholeFile(path, keptWhole(html, true), &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  if (grid.RowCount() > 0) {
    grid.setCurRow(1);
    grid.EnsureVisibleRow(1);
  }
  if (services_.openHtml) services_.openHtml(path);
}

void frmRetrieve::exportRtfTable() {
  if (search_.isRunning()) return;
  {
    frmRTFexport options(handOver_, settings_, this);
    const bool accepted = services_.runDialog ? services_.runDialog(options) : options.exec() == QDialog::Accepted;
    if (!accepted || handOver_.DialogAccepted != 1) return;
  }
  ReturnsCellOptions o;
  o.columns = handOver_.ExportColumns;
  o.removeDelimiters = settings_.number(returns_line::RemoveFindDelimiters) == 1;
  o.delimiterLeft = store_.findDelimiterLeft;
  o.delimiterRight = store_.findDelimiterRight;
  const bool onlyTicked = settings_.number(returns_line::RtfOnlySelectedRows) == 1;
  setNextEditorTable(returnsTableCells(gridRows(*returns_->ReturnsGrid), o, onlyTicked));
  {
    KeepCurrentFolder keep;
    CorpusCommands::shared().run(QStringLiteral("InternalEditor"));
  }
  // Not left for an editor opened later.
  setNextEditorTable({});
  returns_->ReturnsGrid->setFocus();
}

void frmRetrieve::exportToClipboard() {
  const int n = returns_->tickedCount();
  if (n == 0) {
    msgBox(QStringLiteral("No returns checked or list is empty."), mb::Information, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Copy [ ") + QString::number(n) + QStringLiteral(" ] checked rows to Windows clipboard ?"),
             mb::YesNo + mb::Question, QString(), this) != mb::Yes)
    return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(returnsClipboardText(gridRows(*returns_->ReturnsGrid)));
  tellHowToPasteStoredText();
}

void frmRetrieve::exportExcel() {
  if (search_.isRunning()) return;
  AskExcelState &state = askExcelState();
  state.ExcelColumnTitles = returnsColumnTitles();
  if (!frmAskExcel::ask(state, settings_, excel_kind::Returns, this)) return;
  if (!outputAllowed(xlsxFileName(state.ExcelFilePath))) return;
  QuickXlsxOptions o;
  for (int k = 0; k < kReturnsColumns; ++k)
    o.columns[size_t(k)] = k < state.ExcelColumnChosen.size() && state.ExcelColumnChosen[k] == 1;
  const bool removeDelimiters = settings_.number(returns_line::RemoveFindDelimiters) == 1;
  o.highlightFind = settings_.number(kKeywordHighlightingLine) == 1;
  const bool onlyTicked = settings_.number(kExcelOnlySelectedRowsLine) == 1;
  QList<QStringList> rows;
  for (const ReturnsRow &row : gridRows(*returns_->ReturnsGrid)) {
    if (onlyTicked && !row.ticked) continue;
    QStringList cells = row.cells;
    if (removeDelimiters) cells[1] = stripFindDelimiters(cells[1], store_.findDelimiterLeft, store_.findDelimiterRight);
    // The right flank of a pair holds String 2 framed: written without.
    cells[2] = stripFindDelimiters(cells[2], store_.findDelimiterLeft, store_.findDelimiterRight);
    rows << cells;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const XlsxOutcome out = writeReturnsXlsx(state.ExcelFilePath, rows, returnsColumnTitles(), o, advancedReturnsSheetLayout());
  QApplication::restoreOverrideCursor();
  if (!out.ok) {
    ReportSaveDeleteFailure(out.path, false, out.error);
    return;
  }
  ShowExportedSpreadsheet(out.path, out.rowsWritten, out.rowLimitReached, out.cutTexts);
}

bool frmRetrieve::outputAllowed(const QString &path) {
  const QString why = services_.outputRefusal ? services_.outputRefusal(path) : QString();
  if (why.isEmpty()) return true;
  ReportSaveDeleteFailure(path, false, why);
  return false;
}

void frmRetrieve::exportResults() {
  switch (returns_->ChooseExport()) {
    case 0: SaveReturnsToDisk(); break;
    case 1: exportToClipboard(); break;
    case 2: exportRtfTable(); break;
    case 3: exportHtml(); break;
    case 4: exportExcel(); break;
    default: break;
  }
}

}  // namespace vh::corpus
