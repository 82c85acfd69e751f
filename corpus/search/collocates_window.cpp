#include "corpus/search/collocates_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/units.h"
#include "corpus/frame/ask_excel_window.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/search_menus.h"

namespace vh::corpus {

namespace {

constexpr int kCollocatesExcelSelectedRows = 512;

void runCollocatesCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }

QPushButton *collocatesButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

void viewStorageArea() {
  Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
  runCollocatesCommand("StorageArea");
}

}  // namespace

CollocateOptions collocateOptionsOf(const CorpusSettings &settings) {
  CollocateOptions o;
  const qint64 span = settings.number(returns_line::CollocateSpan);
  // A span between the options (5 read from the settings file) is the one
  // the restructuring kept; only one outside them all falls back to 3.
  o.span = span >= frmRestructure::kSpans.front() && span <= frmRestructure::kSpans.back() ? int(span) : 3;
  const qint64 flanks = settings.number(returns_line::CollocateFlanks);
  o.flanks = flanks >= 0 && flanks <= 2 ? int(flanks) : 0;
  o.fileColumn = settings.number(returns_line::CollocateFileColumn) == 1;
  o.percentages = settings.number(returns_line::CollocatePercentages) == 1;
  return o;
}

frmCollocates::frmCollocates(CorpusSettings &settings, const CollocateOptions &options,
                             const QList<CollocateSource> &returns, QWidget *parent)
    : QDialog(parent), settings_(settings), options_(options) {
  setObjectName(QStringLiteral("frmCollocates"));
  setWindowTitle(QStringLiteral("Collocates"));
  auto *layout = new QVBoxLayout(this);
  auto *buttons = new QHBoxLayout;
  cmdClip = collocatesButton(this, "cmdClip", QStringLiteral("Text to clipboard"));
  cmdSelectedRows = collocatesButton(this, "cmdSelectedRows", QStringLiteral("Checked rows"));
  cmdTabbedText = collocatesButton(this, "cmdTabbedText", QStringLiteral("Tabbed text"));
  cmdSaveToExcel = collocatesButton(this, "cmdSaveToExcel", QStringLiteral("Excel"));
  cmdStorage = collocatesButton(this, "cmdStorage", QStringLiteral("Storage area"));
  cmdCheckAll = collocatesButton(this, "cmdCheckAll", QStringLiteral("Tick all"));
  cmdUnCheckAll = collocatesButton(this, "cmdUnCheckAll", QStringLiteral("Untick all"));
  cmdResetSplitter = collocatesButton(this, "cmdResetSplitter", QStringLiteral("Split"));
  cmdCentreOnScreen = collocatesButton(this, "cmdCentreOnScreen", QStringLiteral("Centre"));
  cmdOk = collocatesButton(this, "cmdOk", QStringLiteral("&Ok"));
  for (QPushButton *b : {cmdClip, cmdSelectedRows, cmdTabbedText, cmdSaveToExcel, cmdStorage, cmdCheckAll, cmdUnCheckAll,
                         cmdResetSplitter, cmdCentreOnScreen, cmdOk})
    buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  imgSplitH = new QSplitter(Qt::Vertical, this);
  imgSplitH->setObjectName(QStringLiteral("imgSplitH"));
  CollocatesListView = new QTreeWidget(imgSplitH);
  CollocatesListView->setObjectName(QStringLiteral("CollocatesListView"));
  CollocatesListView->setRootIsDecorated(false);
  CollocatesListView->setContextMenuPolicy(Qt::CustomContextMenu);
  rtfCollocates = new QTextEdit(imgSplitH);
  rtfCollocates->setObjectName(QStringLiteral("rtfCollocates"));
  rtfCollocates->setLineWrapMode(QTextEdit::NoWrap);
  rtfCollocates->setFont(QFont(QStringLiteral("Courier New"), 10));
  layout->addWidget(imgSplitH, 1);
  buildMenus();
  placeFromSettings(this, settings_, {collocates_line::Left, collocates_line::Top, collocates_line::Width,
                                      collocates_line::Height});

  // The rows, then the counts of each position.
  QList<CollocateRow> rows;
  rows.reserve(returns.size());
  for (const CollocateSource &s : returns) rows << restructureReturn(s, options_);
  const QStringList headers = collocateHeaders(options_);
  CollocatesListView->setColumnCount(int(headers.size()));
  CollocatesListView->setHeaderLabels(headers);
  QList<QTreeWidgetItem *> items;
  for (const CollocateRow &r : rows) {
    auto *item = new QTreeWidgetItem(collocateCells(r, options_));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    items << item;
  }
  CollocatesListView->addTopLevelItems(items);
  // 1800 twips a position, 2400 the file name.
  for (int c = 0; c < headers.size(); ++c)
    CollocatesListView->setColumnWidth(c, twipsToPixels(options_.fileColumn && c == headers.size() - 1 ? 2400 : 1800));
  counts_ = countCollocates(rows, options_);
  const QString node = rows.isEmpty() ? QString() : rows.first().find;
  rtfCollocates->setPlainText(
      collocateReport(counts_, node, int(rows.size()), options_.span).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  // The find of the first line in red.
  const QString findText = u' ' + node + QStringLiteral("  ");
  QTextCursor cursor = rtfCollocates->document()->find(findText);
  if (!node.isEmpty() && !cursor.isNull()) {
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    cursor.mergeCharFormat(red);
  }
  QTextCursor start(rtfCollocates->document());
  start.setPosition(std::min(2, rtfCollocates->document()->characterCount() - 1));
  rtfCollocates->setTextCursor(start);

  connect(cmdClip, &QPushButton::clicked, this, &frmCollocates::reportToClipboard);
  connect(cmdSelectedRows, &QPushButton::clicked, this, [this] { rowsToClipboard(QStringLiteral(" ")); });
  connect(cmdTabbedText, &QPushButton::clicked, this, [this] { rowsToClipboard(QStringLiteral("\t")); });
  connect(cmdSaveToExcel, &QPushButton::clicked, this, &frmCollocates::exportExcel);
  connect(cmdStorage, &QPushButton::clicked, this, [] { viewStorageArea(); });
  connect(cmdCheckAll, &QPushButton::clicked, this, &frmCollocates::checkAll);
  connect(cmdUnCheckAll, &QPushButton::clicked, this, &frmCollocates::uncheckAll);
  connect(cmdResetSplitter, &QPushButton::clicked, this, [this] { setDividerTop(halfwayDividerTop()); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this,
          [this] { centreWindowOn(this, Host::current().mainWindow()); });
  connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
  // A tree's header takes no clicks of its own unless it sorts by itself.
  CollocatesListView->header()->setSectionsClickable(true);
  connect(CollocatesListView->header(), &QHeaderView::sectionClicked, this, &frmCollocates::sortByColumn);
  connect(CollocatesListView, &QWidget::customContextMenuRequested, this, &frmCollocates::popupMenu);
  CollocatesListView->installEventFilter(this);
  // The report pane would type the window's Alt keys as letters.
  SharedWindowKeys::installOnly(this, {SharedWindowKey::ExploreFolder, SharedWindowKey::DirectoryLister,
                                       SharedWindowKey::Desktop, SharedWindowKey::WebsiteList});
}

void frmCollocates::open(CorpusSettings &settings, const CollocateOptions &options,
                         const QList<CollocateSource> &returns, QWidget *parent) {
  frmCollocates window(settings, options, returns, parent);
  runModal(window);
}

void frmCollocates::buildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  layout()->setMenuBar(menuBar_);
  QList<QAction *> added;
  using Item = SearchMenuItem;
  addSearchMenu(menuBar_, this, QStringLiteral("&File"), "mnuFile",
                {Item{"mnuTextToClip", QStringLiteral("Save &text to clipboard"), "Ctrl+T", [this] { reportToClipboard(); }},
                 Item{"mnuExcel", QStringLiteral("Save grid to &Excel"), "Ctrl+Shift+F5", [this] { exportExcel(); }},
                 Item{"mnuDirLister", QStringLiteral("&Directory lister"), "F2", programCommand("DirectoryLister")},
                 Item{"mnuExit", QStringLiteral("E&xit"), "Ctrl+Q", [this] { close(); }}},
                added);
  addSearchMenu(menuBar_, this, QStringLiteral("&Edit"), "mnuEdit",
                {Item{"mnuTickAll", QStringLiteral("Tick &all checkboxes"), "Ctrl+A", [this] { checkAll(); }},
                 Item{"mnuUncheckAll", QStringLiteral("&Uncheck all boxes"), "Ctrl+U", [this] { uncheckAll(); }},
                 Item{"mnuResetSplitter", QStringLiteral("&Reset division of screen"), "", [this] { cmdResetSplitter->click(); }}},
                added);
  addSearchMenu(menuBar_, this, QStringLiteral("&Results"), "mnuResults",
                {Item{"mnuCheckedRows", QStringLiteral("Checked &rows to clipboard"), "", [this] { rowsToClipboard(QStringLiteral(" ")); }},
                 Item{"mnuTabbedText", QStringLiteral("Ta&bbed text to clipboard"), "", [this] { rowsToClipboard(QStringLiteral("\t")); }},
                 Item{"mnuStorage", QStringLiteral("&Goto storage area"), "Ctrl+G", [] { viewStorageArea(); }}},
                added);
  QList<Item> misc = {Item{"mnuHelp", QStringLiteral("&Help"), "F1", programCommand("ContextHelp")},
                      Item{"mnuEditor", QStringLiteral("Open internal text &editor"), "Ctrl+E", programCommand("InternalEditor")}};
  misc << suiteProgramItems(QStringLiteral("Ca&lculation options"));
  misc << Item{"mnuWallpaper", QStringLiteral("Show wallpaper"), "F7", programCommand("ShowWallpaper")};
  addSearchMenu(menuBar_, this, QStringLiteral("&Miscellaneous"), "mnuMisc", misc, added);
}

QAction *frmCollocates::menuAction(const QString &name) const { return findChild<QAction *>(name); }

void frmCollocates::checkAll() {
  for (int r = 0; r < CollocatesListView->topLevelItemCount(); ++r)
    CollocatesListView->topLevelItem(r)->setCheckState(0, Qt::Checked);
}

void frmCollocates::uncheckAll() {
  int n = 0;
  for (int r = 0; r < CollocatesListView->topLevelItemCount(); ++r)
    n += CollocatesListView->topLevelItem(r)->checkState(0) == Qt::Checked;
  if (msgBox(QStringLiteral("Uncheck [ ") + QString::number(n) + QStringLiteral(" ] rows?"), mb::YesNo + mb::Question,
             QString(), this) != mb::Yes)
    return;
  for (int r = 0; r < CollocatesListView->topLevelItemCount(); ++r)
    CollocatesListView->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
}

void frmCollocates::rowsToClipboard(const QString &separator) {
  QList<QStringList> rows;
  QList<bool> ticked;
  for (int r = 0; r < CollocatesListView->topLevelItemCount(); ++r) {
    const QTreeWidgetItem *item = CollocatesListView->topLevelItem(r);
    QStringList cells;
    for (int c = 0; c < CollocatesListView->columnCount(); ++c) cells << item->text(c);
    rows << cells;
    ticked << (item->checkState(0) == Qt::Checked);
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(collocateRowsText(rows, ticked, separator));
  tellHowToPasteStoredText();
}

void frmCollocates::reportToClipboard() {
  auto *data = new QMimeData;
  data->setHtml(rtfCollocates->toHtml());
  data->setText(rtfCollocates->toPlainText());
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setMimeData(data);
  tellHowToPasteStoredText();
  rtfCollocates->moveCursor(QTextCursor::Start);
}

void frmCollocates::exportExcel() {
  AskExcelState &state = askExcelState();
  state.ExcelColumnTitles = collocateHeaders(options_);
  if (!frmAskExcel::ask(state, settings_, excel_kind::WordList, this)) return;
  const bool onlyTicked = settings_.number(kCollocatesExcelSelectedRows) == 1;
  const int S = options_.span;
  XlsxWriter writer(state.ExcelFilePath);
  const XlsxStyle header = spreadsheetHeaderStyle();
  // Both flanks are headed whichever the grid shows.
  for (int p = 1; p <= S; ++p) writer.writeText(0, p - 1, QStringLiteral("Left ") + QString::number(S - p + 1), header);
  writer.writeText(0, S, QStringLiteral("Find"), header);
  for (int p = 1; p <= S; ++p) writer.writeText(0, S + p, QStringLiteral("Right ") + QString::number(p), header);
  writer.setColumnWidth(0, 2 * S, 20);
  XlsxStyle right;
  right.align = XlsxStyle::Align::Right;
  const int count = CollocatesListView->topLevelItemCount();
  for (int k = 0; k < count; ++k) {
    const QTreeWidgetItem *item = CollocatesListView->topLevelItem(k);
    // A skipped row leaves its sheet row empty.
    if (onlyTicked && item->checkState(0) != Qt::Checked) continue;
    for (int c = 0; c <= 2 * S && c < CollocatesListView->columnCount(); ++c)
      writer.writeText(k + 1, c, item->text(c), right);
  }
  finishSpreadsheetExport(writer, count, false);
}

void frmCollocates::sortByColumn(int column) {
  // The order starts ascending at every opening: the first click sorts
  // descending, each further click flips it.
  descending_ = !descending_;
  sortColumn_ = column;
  CollocatesListView->sortItems(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmCollocates::popupMenu() {
  switch (ClickOptions::popup(QStringLiteral("MnuCollocates"), this)) {
    case 1: rowsToClipboard(QStringLiteral(" ")); break;
    case 2: rowsToClipboard(QStringLiteral("\t")); break;
    case 3: reportToClipboard(); break;
    case 4: exportExcel(); break;
    case 5: viewStorageArea(); break;
    case 6: runCollocatesCommand("RunTextEditor"); break;
    case 7: runCollocatesCommand("DirectoryLister"); break;
    case 8: runCollocatesCommand("Settings"); break;
    case 9: runCollocatesCommand("ContextHelp"); break;
    case 10: close(); break;
    default: break;
  }
}

bool frmCollocates::eventFilter(QObject *watched, QEvent *event) {
  // Ctrl+A ticks the rows: the grid's own select-all must not take it.
  if (watched == CollocatesListView && event->type() == QEvent::ShortcutOverride) {
    if (actionForKey(menuBar_->findChildren<QAction *>(), static_cast<QKeyEvent *>(event), false)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmCollocates::keyPressEvent(QKeyEvent *event) {
  if (!searchWindowKey(this, *event, false)) QDialog::keyPressEvent(event);
}

int frmCollocates::dividerTop() const {
  const QList<int> sizes = imgSplitH->sizes();
  return imgSplitH->mapTo(this, QPoint(0, 0)).y() + (sizes.isEmpty() ? 0 : sizes.first());
}

int frmCollocates::halfwayDividerTop() const {
  const int gridTop = imgSplitH->mapTo(this, QPoint(0, 0)).y();
  return gridTop + (height() - gridTop) / 2;
}

void frmCollocates::setDividerTop(int top) {
  const int grid = top - imgSplitH->mapTo(this, QPoint(0, 0)).y();
  const int all = imgSplitH->height() - imgSplitH->handleWidth();
  if (grid <= 0 || grid >= all) return;
  imgSplitH->setSizes({grid, all - grid});
}

void frmCollocates::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstShow_) return;
  firstShow_ = false;
  if (layout()) layout()->activate();
  // A kept divider too high or too near the bottom gives way to halfway.
  const qint64 kept = settings_.number(collocates_line::SplitterTop);
  setDividerTop(kept < 240 || kept > height() - 80 ? halfwayDividerTop() : int(kept));
}

void frmCollocates::done(int result) {
  // Every way out (Esc, "E&xit", the pop-up's "Exit") keeps the place.
  if (isVisible()) settings_.set(collocates_line::SplitterTop, dividerTop());
  keepPlaceInSettings(this, settings_, {collocates_line::Left, collocates_line::Top, collocates_line::Width,
                                        collocates_line::Height});
  QDialog::done(result);
}

}  // namespace vh::corpus

#include "moc_collocates_window.cpp"
