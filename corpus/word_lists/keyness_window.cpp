#include "corpus/word_lists/keyness_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/quick_returns.h"
#include "corpus/word_lists/list_window_helpers.h"

namespace vh::corpus {

namespace {
const QString kKeynessWindowCrLf = QStringLiteral("\r\n");
constexpr int kKeynessDbaseMode = 1;

QTableWidget *keynessList(QWidget *parent, const char *name, const QStringList &titles) {
  auto *list = new QTableWidget(0, int(titles.size()), parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setHorizontalHeaderLabels(titles);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setShowGrid(true);
  list->verticalHeader()->hide();
  list->horizontalHeader()->setSectionsClickable(true);
  return list;
}

void setRowCells(QTableWidget *list, int row, const QStringList &cells) {
  for (int c = 0; c < cells.size() && c < list->columnCount(); ++c) list->setItem(row, c, new QTableWidgetItem(cells[c]));
}

QStringList rowCells(const QTableWidget *list, int row) {
  QStringList cells;
  for (int c = 0; c < list->columnCount(); ++c) {
    const QTableWidgetItem *i = list->item(row, c);
    cells << (i ? i->text() : QString());
  }
  return cells;
}

void selectFirstRow(QTableWidget *list) {
  if (list->rowCount() == 0) return;
  list->clearSelection();
  list->selectRow(0);
  list->setCurrentCell(0, 0);
}
}  // namespace

QString &frmKeyness::TargetListPath() {
  static QString path;
  return path;
}

QString &frmKeyness::ReferenceListPath() {
  static QString path;
  return path;
}

frmKeyness::frmKeyness(CorpusMainWindow &window, QWidget *parent) : QDialog(parent), window_(window) {
  setObjectName(QStringLiteral("frmKeyness"));
  setWindowTitle(QStringLiteral("Examine texts for \"keyness\""));
  auto *layout = new QVBoxLayout(this);
  buildMenus();
  layout->setMenuBar(menuBar);

  auto *toolBar = listToolBar(this, menuBar,
                              {{"btnLoadList1", "Load list from target c&orpus"},
                               {"btnLoadList2", "Load lis&t  from reference corpus"},
                               {"btnInfo", "&Information on all word lists"},
                               {"btnSaveList", "&Save output list as text"},
                               {"btnSaveToDb", "Save output text as &database"},
                               {"btnSaveToExcel", "Export &returns to Excel"},
                               {"btnBuildList", "&Examine input lists for \"keyness\""},
                               {"btnCopyToClip", "Copy output list to clip&board"},
                               {"btnCumulativeClip", "&Goto storage area"},
                               {"btnCumCLip", "&Goto storage area"},
                               {"cmdCentreOnScreen", "&Centre screen"},
                               {"btnQuickHelp", "&Context-sensitive help"},
                               {"btnHelp", "Full &help text"},
                               {"btnTextEditor", "Open internal text &editor"}});
  // The exit button closes at once, also while a build runs.
  QAction *exitNow = toolBar->addAction(QStringLiteral("E&xit"));
  if (QWidget *button = toolBar->widgetForAction(exitNow)) button->setObjectName(QStringLiteral("btnExit"));
  connect(exitNow, &QAction::triggered, this, [this] {
    if (running_) SetEscapePressed();
    keepPlace();
    QDialog::reject();
  });
  auto *bar = new QHBoxLayout;
  bar->addWidget(toolBar, 1);
  cmdStop = new QPushButton(QStringLiteral("&Stop (click or press Esc)"), this);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->setAutoDefault(false);
  cmdStop->hide();
  bar->addWidget(cmdStop);
  layout->addLayout(bar);
  connect(cmdStop, &QPushButton::clicked, this, [] { SetEscapePressed(); });

  auto *grid = new QGridLayout;
  const auto frame = [this](const QString &caption, QTableWidget *list, const char *name) {
    auto *f = new QGroupBox(caption, this);
    f->setObjectName(QString::fromLatin1(name));
    auto *l = new QVBoxLayout(f);
    l->addWidget(list);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, list](int c) { SortList(list, c); });
    return f;
  };
  ListView1 = keynessList(this, "ListView1", {QStringLiteral("Word"), QStringLiteral("Frequency")});
  ListView2 = keynessList(this, "ListView2", {QStringLiteral("Word"), QStringLiteral("Frequency")});
  ListView3 = keynessList(this, "ListView3", kKeynessColumns);
  Frame1 = frame(QStringLiteral(" [ Target corpus ] "), ListView1, "Frame1");
  Frame2 = frame(QStringLiteral(" [ Reference corpus ] "), ListView2, "Frame2");
  Frame3 = frame(QStringLiteral(" [ \"Keyness\" values ] "), ListView3, "Frame3");
  for (QTableWidget *list : {ListView1, ListView2, ListView3})
    list->setFont(settingsFont(window_.settings, kn_line::ListFontName, kn_line::ListFontSize, kn_line::ListFontBold,
                               list->font()));
  grid->addWidget(Frame1, 0, 0);
  grid->addWidget(Frame2, 0, 1);
  grid->addWidget(Frame3, 1, 0, 1, 2);
  grid->setRowStretch(0, 1);
  grid->setRowStretch(1, 1);
  layout->addLayout(grid, 1);

  frameInfo = new QGroupBox(this);
  frameInfo->setObjectName(QStringLiteral("frameInfo"));
  // It stands over the lists: their rows must not show through it.
  frameInfo->setAutoFillBackground(true);
  auto *info = new QVBoxLayout(frameInfo);
  lblInfo = new QLabel(frameInfo);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  info->addWidget(lblInfo);
  cmdClose = new QPushButton(QStringLiteral("Close"), frameInfo);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setAutoDefault(false);
  info->addWidget(cmdClose, 0, Qt::AlignRight);
  frameInfo->hide();
  connect(cmdClose, &QPushButton::clicked, frameInfo, &QWidget::hide);

  SharedWindowKeys::install(this);
  // At least 9,400 x 8,964 twips.
  setMinimumSize(twipsToPixels(9400), twipsToPixels(8964));
  resize(twipsToPixels(11000), twipsToPixels(9200));
  placeFromSettings(this, window_.settings,
                    {kn_line::WindowLeft, kn_line::WindowTop, kn_line::WindowWidth, kn_line::WindowHeight});
}

void frmKeyness::open(CorpusMainWindow &window) {
  frmKeyness w(window, &window);
  w.run();
}

void frmKeyness::buildMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setFont(menuFontOf(window_.settings, menuBar->font()));
  const auto item = [this](QMenu *menu, const char *name, const char *caption, const char *key,
                           std::function<void()> run) { return addListMenuItem(menu, this, name, caption, key, std::move(run)); };
  const auto program = [](const char *id) { return [id] { runListWindowCommand(QString::fromLatin1(id)); }; };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "MnuFile_List1", "Load list from target c&orpus", "Ctrl+O", [this] { LoadList(true); });
  item(file, "MnuFile_List2", "Load lis&t  from reference corpus", "Ctrl+T", [this] { LoadList(false); });
  item(file, "mnuDirLister", "Directory &lister", "F2", program("DirectoryLister"));
  item(file, "MnuFile_Info", "&Information on all word lists", "Ctrl+I", [this] { ShowInformation(); });
  item(file, "MnuFile_SaveAsText", "&Save output list as text", "Ctrl+S", [this] { SaveAsText(); });
  item(file, "MnuFile_SaveAsDb", "Save output text as &database", "Ctrl+D", [this] { SaveAsDatabase(); });
  item(file, "MnuFile_ExcelExport", "Export &returns to Excel", "Ctrl+Shift+F5", [this] { ExportToSpreadsheet(); });
  item(file, "MnuFile_Exit", "E&xit this level", "Ctrl+Q", [this] {
    if (!running_ && !searchInProgress()) close();
  });
  QMenu *action = menuBar->addMenu(QStringLiteral("&Action"));
  item(action, "MnuAction_BuildKeynessList", "&Examine input lists for \"keyness\"", "F12",
       [this] { BuildKeynessList(); });
  item(action, "MnuAction_SelectAll", "Select &all rows of output", "Ctrl+A", [this] { SelectAllRows(); });
  item(action, "MnuAction_CopyToClipboard", "Copy output list to clip&board", "Ctrl+L", [this] { CopyToClipboard(); });
  item(action, "MnuAction_Cumulative", "&Goto storage area", "Ctrl+G", program("StorageArea"));
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, "mnuMoveRight", "Resize to &right    ( Ctrl-Alt-R )", "Ctrl+Alt+R",
       [this] { DockFormRightOfMain(&window_, this, 1); });
  item(view, "mnuMoveLeft", "Resize to &left    ( Ctrl-Alt-L )", "Ctrl+Alt+L",
       [this] { DockFormLeftOfMain(&window_, this, 1); });
  item(view, "mnuCentreScreen", "&Centre screen", "", [this] { CentreOnMain(); });
  item(view, "MnuMisc_ShowWallpaper", "Show wallpaper", "F7", program("ShowWallpaper"));
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  item(help, "MnuHelp_Quick", "&Context-sensitive help", "Shift+F1", [] { showContextHelpAt(kKeynessHelpTopic); });
  item(help, "MnuHelp_Sorting", "&Sorting lists", "", [] { showContextHelpAt(kSortingHelpTopic); });
  item(help, "MnuHelp_Full", "Full &help text", "F1", program("ContextHelp"));
  addListMiscellaneousMenu(menuBar, this, "Load file &manager", "Ctrl+M");
}

QAction *frmKeyness::menuAction(const QString &caption) const { return menuActionOf(menuBar, caption); }

void frmKeyness::fillInput(QTableWidget *list, const QList<KeynessEntry> &rows) {
  list->setUpdatesEnabled(false);
  list->clearContents();
  list->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) setRowCells(list, r, {rows[r].word, rows[r].frequency});
  list->setUpdatesEnabled(true);
  selectFirstRow(list);
}

QList<KeynessEntry> frmKeyness::inputRows(const QTableWidget *list) const {
  QList<KeynessEntry> rows;
  rows.reserve(list->rowCount());
  for (int r = 0; r < list->rowCount(); ++r) {
    const QStringList c = rowCells(list, r);
    rows << KeynessEntry{c.value(0), c.value(1)};
  }
  return rows;
}

void frmKeyness::LoadList(bool target) {
  if (running_) return;
  const QString path = chooseListFile(window_, kFileModeOpenList, false, QString(), this);
  if (path.isEmpty() || (!target && !QFileInfo::exists(path))) return;
  (target ? TargetListPath() : ReferenceListPath()) = path;
  if (refusedOnCdRom(path)) return;
  const std::optional<QByteArray> bytes = readListToLoad(path);
  if (!bytes) return;
  QString ci = window_.settings.text(line::CommentIndicator);
  const KeynessInput input = readKeynessList(*bytes, ci);
  fillInput(target ? ListView1 : ListView2, input.rows);
  sizeColumns();
  if (input.frequencyGuessed)
    msgBox(QStringLiteral("No column of this list is titled \"Frequency\":") + kKeynessWindowCrLf + kKeynessWindowCrLf +
               path + kKeynessWindowCrLf + kKeynessWindowCrLf +
               QStringLiteral("The field after the first TAB of each line is taken as the frequency."),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmKeyness::BuildKeynessList() {
  if (running_) return;
  const QString q = QStringLiteral("Examine input lists for keyness now?\t") + kKeynessWindowCrLf + kKeynessWindowCrLf +
                    QStringLiteral("N.B.: All data in the output list") + kKeynessWindowCrLf +
                    QStringLiteral("(bottom of screen) will be erased") + kKeynessWindowCrLf +
                    QStringLiteral("before being filled with new data.") + kKeynessWindowCrLf;
  if (msgBox(q, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  QApplication::processEvents();
  cmdStop->show();
  cmdStop->setFocus();
  ListView3->setRowCount(0);
  running_ = true;
  clearStopRequest();
  QPointer<frmKeyness> self(this);
  KeynessOutcome out;
  {
    const SearchInProgress searching;
    out = buildKeynessList(inputRows(ListView1), inputRows(ListView2), [] {
      QApplication::processEvents();
      return !stopRequested();
    });
  }
  if (!self) return;
  running_ = false;
  clearStopRequest();
  ListView3->setUpdatesEnabled(false);
  ListView3->setRowCount(int(out.rows.size()));
  for (int r = 0; r < out.rows.size(); ++r) setRowCells(ListView3, r, out.rows[r].cells());
  ListView3->setUpdatesEnabled(true);
  QApplication::processEvents();
  cmdStop->hide();
  selectFirstRow(ListView3);
  ListView3->setFocus();
}

void frmKeyness::SortList(QTableWidget *list, int column) {
  if (running_ || list->rowCount() == 0) return;
  const QTableWidgetItem *header = list->horizontalHeaderItem(column);
  const bool numeric = !(header && header->text() == QLatin1String("Word"));
  const int previous = sortColumn_;
  sortColumn_ = column;
  sortDescending_ = !sortDescending_;
  if (column != previous) sortDescending_ = false;
  QList<QStringList> rows;
  rows.reserve(list->rowCount());
  for (int r = 0; r < list->rowCount(); ++r) rows << rowCells(list, r);
  sortKeynessRows(rows, column, numeric, sortDescending_);
  list->setUpdatesEnabled(false);
  for (int r = 0; r < rows.size(); ++r) setRowCells(list, r, rows[r]);
  list->setUpdatesEnabled(true);
  selectFirstRow(list);
  list->setFocus();
}

void frmKeyness::DeleteSelectedRow(QTableWidget *list) {
  if (running_) return;
  const int row = list->currentRow();
  if (row < 0 || row >= list->rowCount()) return;
  list->removeRow(row);
  if (list->rowCount() > 0) {
    const int next = std::min(row, list->rowCount() - 1);
    list->selectRow(next);
    list->setCurrentCell(next, 0);
  }
  list->setFocus();
}

void frmKeyness::ShowInformation() {
  const auto part = [](const QString &title, const QString &path, int rows) -> QString {
    return title + QStringLiteral("\n   ") + (path.isEmpty() ? QStringLiteral("-") : path) +
           QStringLiteral("\n   No. of items:  ") + QString::number(rows) + QStringLiteral("\n\n");
  };
  lblInfo->setText(part(QStringLiteral("Primary word list  (target corpus, upper left)"), TargetListPath(),
                        ListView1->rowCount()) +
                   part(QStringLiteral("Secondary word list  (reference corpus, upper right)"), ReferenceListPath(),
                        ListView2->rowCount()) +
                   QStringLiteral("Output word list  (bottom of screen)\n   No. of items:  ") +
                   QString::number(ListView3->rowCount()));
  frameInfo->adjustSize();
  frameInfo->move((width() - frameInfo->width()) / 2, (height() - frameInfo->height()) / 2);
  frameInfo->show();
  frameInfo->raise();
}

void frmKeyness::SelectAllRows() {
  if (running_ || searchInProgress()) return;
  ListView3->selectAll();
}

QList<KeynessRow> frmKeyness::outputRows() const {
  QList<KeynessRow> rows;
  rows.reserve(ListView3->rowCount());
  for (int r = 0; r < ListView3->rowCount(); ++r) {
    const QStringList c = rowCells(ListView3, r);
    rows << KeynessRow{c.value(0), c.value(1), c.value(2), c.value(3), c.value(4)};
  }
  return rows;
}

QList<bool> frmKeyness::selectedRows() const {
  QList<bool> chosen(ListView3->rowCount(), false);
  for (const QModelIndex &i : ListView3->selectionModel()->selectedRows()) chosen[i.row()] = true;
  return chosen;
}

void frmKeyness::SaveAsText() {
  if (running_ || searchInProgress()) return;
  const int only = askSaveSelectedRows(false, this);
  if (only < 0) return;
  CorpusSettings &s = window_.settings;
  const QString path = chooseListFile(window_, kFileModeOpenList, true, s.text(kn_line::TextFile), this);
  if (path.isEmpty()) return;
  s.set(kn_line::TextFile, path);
  QString error;
  if (!writeListOutput(window_, path, listFileBytes(keynessText(outputRows(), only ? selectedRows() : QList<bool>())),
                       &error)) {
    reportSaveDeleteFailure(path, false, error);
    return;
  }
  if (msgBox(QStringLiteral("Text file ") + path + QStringLiteral(" created.") + kKeynessWindowCrLf + kKeynessWindowCrLf +
                 QStringLiteral("View it with the internal text editor?"),
             mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    showInternalEditor(window_, path);
}

void frmKeyness::CopyToClipboard() {
  // Also while a build runs.
  const int only = askSaveSelectedRows(false, this);
  if (only < 0) return;
  putTextOnClipboard(keynessText(outputRows(), only ? selectedRows() : QList<bool>()));
}

void frmKeyness::SaveAsDatabase() {
  if (running_ || searchInProgress()) return;
  const int only = askSaveSelectedRows(false, this);
  if (only < 0) return;
  CorpusSettings &s = window_.settings;
  const QString path = chooseTableToWrite(window_, kKeynessDbaseMode, s.text(kn_line::TableFile), this);
  if (path.isEmpty()) return;
  s.set(kn_line::TableFile, path);
  QString error = corpusFileReplacedBy(window_, path);
  if (!error.isEmpty() || !writeKeynessTable(path, outputRows(), only ? selectedRows() : QList<bool>(), &error)) {
    reportSaveDeleteFailure(path, false, error);
    return;
  }
  offerTableInDatabaseWindow(window_, path, this);
}

void frmKeyness::ExportToSpreadsheet() {
  if (running_ || searchInProgress()) return;
  AskExcelState &state = askExcelState();
  if (!frmAskExcel::ask(state, window_.settings, excel_kind::Keyness, this)) return;
  if (const QString why = corpusFileReplacedBy(window_, xlsxFileName(state.ExcelFilePath)); !why.isEmpty()) {
    reportSaveDeleteFailure(xlsxFileName(state.ExcelFilePath), false, why);
    return;
  }
  const bool onlySelected = window_.settings.number(512) == 1;
  XlsxWriter::Options options;
  options.rowsInOrder = true;
  XlsxWriter writer(state.ExcelFilePath, options);
  const int written = fillKeynessSheet(writer, outputRows(), onlySelected ? selectedRows() : QList<bool>());
  finishSpreadsheetExport(writer, written, writer.rowLimitReached());
}

void frmKeyness::CentreOnMain() { centreOverMainWindow(this, window_, 95); }

void frmKeyness::sizeColumns() {
  // Each column takes its share of the list's width, never less than its
  // title needs.
  auto share = [](QTableWidget *l, int column, int width) {
    l->setColumnWidth(column, qMax(width, l->horizontalHeader()->sectionSizeHint(column)));
  };
  for (QTableWidget *l : {ListView1, ListView2}) {
    const int w = l->viewport()->width();
    share(l, 0, w / 3);
    share(l, 1, w / 3);
  }
  const int w = ListView3->viewport()->width();
  share(ListView3, 0, w / 4);
  for (int c = 1; c < 5; ++c) share(ListView3, c, w / 7);
}

void frmKeyness::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  sizeColumns();
}

bool frmKeyness::eventFilter(QObject *watched, QEvent *event) {
  // The lists learn their width from the window's layout after the window
  // itself was resized.
  if (event->type() == QEvent::Resize &&
      (watched == ListView1->viewport() || watched == ListView2->viewport() || watched == ListView3->viewport()))
    sizeColumns();
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    for (QTableWidget *l : {ListView1, ListView2, ListView3})
      if (watched == l) {
        DeleteSelectedRow(l);
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

void frmKeyness::keepPlace() {
  keepPlaceInSettings(this, window_.settings,
                      {kn_line::WindowLeft, kn_line::WindowTop, kn_line::WindowWidth, kn_line::WindowHeight});
}

void frmKeyness::reject() {
  // Esc during a build stops it; the window stays until it has ended.
  if (running_) {
    SetEscapePressed();
    return;
  }
  keepPlace();
  QDialog::reject();
}

void frmKeyness::closeEvent(QCloseEvent *event) {
  if (running_) {
    SetEscapePressed();
    event->ignore();
    return;
  }
  keepPlace();
  QDialog::closeEvent(event);
}

void installKeynessWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("Keyness"), [guard] {
    if (guard) frmKeyness::open(*guard);
  });
}

}  // namespace vh::corpus
