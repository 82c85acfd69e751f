#include "corpus/file_interface/database_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/window_commands.h"
#include "common/core/window_placement.h"
#include "common/database_windows/column_widths.h"
#include "common/database_windows/database_info.h"
#include "common/database_windows/record_form.h"
#include "common/database_windows/structure_panel.h"
#include "common/database_windows/record_text.h"
#include "common/database_windows/table_grid_moves.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_structure.h"
#include "common/database_windows/table_viewer.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/grid.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

// The widths file holds a short line per column.
constexpr qint64 kMaxWidthsFileBytes = 1024 * 1024;

QStringList tableInfoLines(const QString &path, quint32 records, int fields) {
  const QFileInfo info(path);
  const QString size = formatNumber(double(info.size()), QStringLiteral("###,###,###"));
  return {QStringLiteral("Database  ") + info.fileName(),
          QStringLiteral("Archived   ") + QLocale().toString(info.lastModified(), QLocale::ShortFormat),
          QStringLiteral("File size   ") + size,
          QStringLiteral("Records   ") + QString::number(records),
          QStringLiteral("Fields   ") + QString::number(fields),
          QStringLiteral("Folder   ") + QDir::toNativeSeparators(info.absolutePath()),
          QStringLiteral("Time   ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
          QStringLiteral("Date   ") + formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy"))};
}

QPlainTextEdit *smallBox(QWidget *parent, const char *name, const QString &text) {
  auto *box = objectNamed(new QPlainTextEdit(text, parent), name);
  box->setFixedHeight(28);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return box;
}

QPushButton *frameButton(const QString &caption, QWidget *parent) {
  auto *b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

DatabaseSession &databaseSession() {
  static DatabaseSession session;
  return session;
}

QString columnWidthsFilePath() { return QDir(programFolder()).filePath(QStringLiteral("Varnholt.CLW")); }

// --- The filter frame ------------------------------------------------------

FilterFrame::FilterFrame(const QString &title, QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrameFilter"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto *grid = new QGridLayout(this);
  auto *caption = new QLabel(title, this);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  grid->addWidget(caption, 0, 0, 1, 6);
  const char *heads[] = {"Field", "Contents", "Relation", "Connector"};
  for (int i = 0; i < 4; ++i) grid->addWidget(new QLabel(QString::fromLatin1(heads[i]), this), 1, i * 2);
  for (int k = 0; k < 8; ++k) {
    cmdSet[k] = frameButton(QStringLiteral("Set &%1").arg(k + 1), this);
    cmdSet[k]->setObjectName(QStringLiteral("cmdSet%1").arg(k + 1));
    connect(cmdSet[k], &QPushButton::clicked, this, [this, k] { setButton(k + 1); });
  }
  for (int k = 0; k < 3; ++k) {
    lblField[k] = new QLabel(QStringLiteral("-----"), this);
    lblField[k]->setObjectName(QStringLiteral("lblField%1").arg(k + 1));
    lblField[k]->setFrameShape(QFrame::Box);
    lblField[k]->setMinimumWidth(120);
    txtFieldContents[k] = smallBox(this, "txtFieldContents", QString());
    // A value is one line, as a field's value is: Tab goes on to the next
    // box, and Enter adds no line break.
    txtFieldContents[k]->setTabChangesFocus(true);
    txtFieldContents[k]->installEventFilter(this);
    txtOperator[k] = smallBox(this, "txtOperator", QStringLiteral("="));
    txtOperator[k]->setReadOnly(true);
    grid->addWidget(cmdSet[k], 2 + k, 0);
    grid->addWidget(lblField[k], 2 + k, 1);
    grid->addWidget(txtFieldContents[k], 2 + k, 2, 1, 2);
    grid->addWidget(cmdSet[3 + k], 2 + k, 4);
    grid->addWidget(txtOperator[k], 2 + k, 5);
    if (k < 2) {
      txtConnect[k] = smallBox(this, "txtConnect", QStringLiteral("and"));
      txtConnect[k]->setReadOnly(true);
      grid->addWidget(cmdSet[6 + k], 2 + k, 6);
      grid->addWidget(txtConnect[k], 2 + k, 7);
    }
  }
  lstFields = objectNamed(new QListWidget(this), "lstFields");
  lstRelation = objectNamed(new QListWidget(this), "lstRelation");
  lstConnectors = objectNamed(new QListWidget(this), "lstConnectors");
  lstRelation->addItems(kFilterRelations);
  lstConnectors->addItems(kFilterConnectors);
  grid->addWidget(lstFields, 5, 0, 1, 4);
  grid->addWidget(lstRelation, 5, 4, 1, 2);
  grid->addWidget(lstConnectors, 5, 6, 1, 2);
  QListWidget *lists[] = {lstFields, lstRelation, lstConnectors};
  for (int l = 0; l < 3; ++l) {
    lists[l]->setEnabled(false);
    lists[l]->setMaximumHeight(120);
    connect(lists[l], &QListWidget::itemClicked, this,
            [this, l, list = lists[l]](QListWidgetItem *item) { pick(l, list->row(item)); });
    // A move by the keys picks the entry it comes to, as a click does.
    connect(lists[l], &QListWidget::currentRowChanged, this, [this, l, list = lists[l]](int row) {
      if (row >= 0 && list->isEnabled() && list->hasFocus()) pick(l, row);
    });
  }
  cmdAccept = frameButton(QStringLiteral("&Accept"), this);
  cmdCancel = frameButton(QStringLiteral("&Cancel"), this);
  grid->addWidget(cmdAccept, 6, 5);
  grid->addWidget(cmdCancel, 6, 6);
  resize(twipsToPixels(9000), twipsToPixels(5200));
}

bool FilterFrame::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        std::find(std::begin(txtFieldContents), std::end(txtFieldContents), watched) != std::end(txtFieldContents))
      return true;
  }
  return QFrame::eventFilter(watched, event);
}

void FilterFrame::setFieldNames(const QStringList &names) {
  lstFields->clear();
  lstFields->addItems(names);
}

void FilterFrame::setButton(int number) {
  int list = 0;
  if (number <= 3) {
    FieldTarget = number;
  } else if (number <= 6) {
    RelationTarget = number - 3;
    list = 1;
  } else {
    ConnectorTarget = number - 6;
    list = 2;
  }
  QListWidget *lists[] = {lstFields, lstRelation, lstConnectors};
  lists[list]->setEnabled(true);
  if (lists[list]->count() > 0) {
    lists[list]->setCurrentRow(0);
    pick(list, 0);
    lists[list]->setEnabled(true);
  }
  lists[list]->setFocus();
}

void FilterFrame::pick(int list, int row) {
  QListWidget *lists[] = {lstFields, lstRelation, lstConnectors};
  QListWidgetItem *item = lists[list]->item(row);
  if (!item) return;
  int target = 0;
  switch (list) {
    case 0:
      target = std::max(1, FieldTarget) - 1;
      lblField[target]->setText(item->text());
      break;
    case 1:
      target = std::max(1, RelationTarget) - 1;
      txtOperator[target]->setPlainText(item->text());
      break;
    default:
      target = std::max(1, ConnectorTarget) - 1;
      txtConnect[target]->setPlainText(item->text());
      break;
  }
  lists[list]->setEnabled(false);
  if (onPick) onPick(list, target, row);
}

RecordFilter FilterFrame::filter() const {
  RecordFilter f;
  for (int k = 0; k < 3; ++k)
    f.conditions[k] = {lblField[k]->text(), txtOperator[k]->toPlainText(), txtFieldContents[k]->toPlainText()};
  for (int k = 0; k < 2; ++k) f.connectors[k] = txtConnect[k]->toPlainText();
  return f;
}

// --- The window --------------------------------------------------------------

frmDataBase::frmDataBase(CorpusSettings &settings, FontDialogState &fonts, const QString &path, int foundRecord,
                         int foundField, QWidget *parent)
    : QDialog(parent), settings_(settings), fonts_(fonts) {
  setObjectName(QStringLiteral("frmDataBase"));
  // The shared table dialogs (information, export, record view) take the
  // corpus program's captions and buttons from the first use on.
  exportChoices().program = DatabaseProgram::Varnholt;
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  grdDataGrid = objectNamed(new Grid(this), "grdDataGrid");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(grdDataGrid, 1);
  buildMenus();
  buildFrames();
  // The table's text takes the lower part of the window while it is shown,
  // the grid making room above it; hidden, it takes no room.
  layout->addWidget(FrameText, 1);
  FrameText->hide();
  connect(grdDataGrid, &Grid::DblClick, this, [this](int, int) { ShowIndexCard(); });
  grdDataGrid->view()->installEventFilter(this);
  // Alt+D opens "&Display"; while the index card is shown Alt+X and Alt+L
  // are its "E&xit" and "&Last".
  SharedWindowKeys::install(this)->leaveKeysWhen([this](SharedWindowKey key) {
    return key == SharedWindowKey::Desktop ||
           (frameRecord->isVisible() && (key == SharedWindowKey::ExploreFolder || key == SharedWindowKey::DirectoryLister));
  });

  menuBar->setFont(menuFontOf(settings_, menuBar->font()));
  setMinimumSize(twipsToPixels(9840), twipsToPixels(7600));
  restoreWindowPlacement(this,
                         TwipsRect{int(settings_.number(dbline::Left)), int(settings_.number(dbline::Top)),
                                   int(settings_.number(dbline::Width)), int(settings_.number(dbline::Height))},
                         parent);
  folderBefore_ = QDir::currentPath();
  CurrentDbPath = path;
  const QFileInfo info(path);
  CurrentDbFolder = info.absolutePath();
  CurrentDbTable = info.fileName();
  openTable(foundRecord, foundField);
}

frmDataBase::~frmDataBase() {
  grdDataGrid->SetRecordSource(nullptr);
  grdDataGridTwo->SetRecordSource(nullptr);
}

void frmDataBase::showModal(CorpusSettings &settings, FontDialogState &fonts, const QString &path, int foundRecord,
                            int foundField, QWidget *parent) {
  frmDataBase window(settings, fonts, path, foundRecord, foundField, parent);
  runModal(window);
}

QAction *frmDataBase::addCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                                 std::function<void()> handler) {
  return addNamedCommand(this, menuBar, menu, name, caption, shortcut, std::move(handler), commands_);
}

QAction *frmDataBase::action(const QString &name) const { return namedCommand(commands_, name); }

void frmDataBase::buildMenus() {
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  addCommand(file, "mnuFile_Info", QStringLiteral("&Info on database"), QStringLiteral("Ctrl+I"), [this] { ShowDatabaseInfo(); });
  addCommand(file, "mnuFile_Structure", QStringLiteral("&Database structure"), QString(), [this] { ShowStructure(); });
  addCommand(file, "mnuFile_Quit", QStringLiteral("&Quit database viewer"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *nav = menuBar->addMenu(QStringLiteral("&Navigate"));
  addCommand(nav, "mnuNavigate_Up20", QStringLiteral("Move &up 20 records"), QString(), [this] { MoveRows(-20); });
  addCommand(nav, "mnuNavigate_Down20", QStringLiteral("Move &down 20 records"), QString(), [this] { MoveRows(20); });
  addCommand(nav, "mnuNavigate_FirstCol", QStringLiteral("&First column"), QString(), [this] { FirstColumn(); });
  addCommand(nav, "mnuNavigate_LastCol", QStringLiteral("&Last column"), QString(), [this] { LastColumn(); });
  QMenu *display = menuBar->addMenu(QStringLiteral("&Display"));
  addCommand(display, "mnuDisplay_Font", QStringLiteral("Fon&t for cell"), QStringLiteral("Ctrl+T"), [this] { ChooseCellFont(); });
  addCommand(display, "mnuDisplay_FieldsForView", QStringLiteral("&Fields for view"), QStringLiteral("Ctrl+Y"), [this] { ToggleFieldsForView(); });
  addCommand(display, "mnuDisplay_Background", QStringLiteral("&Background colour"), QString(), [this] { ChooseBackground(); });
  addCommand(display, "mnuDisplay_SaveWidths", QStringLiteral("Save &column widths"), QString(), [this] { SaveColumnWidths(); });
  addCommand(display, "mnuDisplay_GetWidths", QStringLiteral("&Get column widths"), QString(), [this] { GetColumnWidths(); });
  QMenu *search = menuBar->addMenu(QStringLiteral("&Search"));
  addCommand(search, "mnuSearch_Find", QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"), [this] { FindInGrid(1); });
  addCommand(search, "mnuSearch_Next", QStringLiteral("&Next find"), QStringLiteral("Ctrl+N"), [this] { FindInGrid(0); });
  addCommand(nullptr, "mnuBrowse", QStringLiteral("&Browse view"), QString(), [this] { BrowseView(); });
  addCommand(nullptr, "mnuIndexCard", QStringLiteral("&Index card"), QString(), [this] { ShowIndexCard(); });
  addCommand(nullptr, "mnuExport", QStringLiteral("&Export"), QString(), [this] { ExportRecords(); });
  QMenu *copy = menuBar->addMenu(QStringLiteral("&Copy"));
  addCommand(copy, "mnuCopy_Filter", QStringLiteral("&Mark filtered records"), QStringLiteral("F5"), [this] { ShowFilterFrame(); });
  addCommand(copy, "mnuCopy_Selected", QStringLiteral("&Selected records"), QStringLiteral("F8"), [this] { CopySelectedRecords(); });
  addCommand(copy, "mnuCopy_ViewSecond", QStringLiteral("&View second database"), QString(), [this] { ViewSecondDatabase(); });
  addCommand(copy, "mnuCopy_ClipboardViewer", QStringLiteral("Clipboard &viewer"), QStringLiteral("Ctrl+F2"),
             [] { CorpusCommands::shared().run(QStringLiteral("RunClipboardViewer")); });
  addCommand(nullptr, "mnuText", QStringLiteral("&Text"), QString(), [this] { ShowText(); });
  addCommand(nullptr, "mnuHelp", QStringLiteral("&Help"), QString(), [this] { ShowHelp(); });
}

void frmDataBase::buildFrames() {
  frameRecord = objectNamed(new QFrame(this), "frameRecord");
  frameRecord->setFrameShape(QFrame::Panel);
  frameRecord->setFrameShadow(QFrame::Raised);
  frameRecord->setAutoFillBackground(true);
  frameRecord->resize(twipsToPixels(9400), twipsToPixels(5600));
  frameRecord->hide();
  txtRecord = objectNamed(new QPlainTextEdit(frameRecord), "txtRecord");
  txtRecord->setReadOnly(true);
  txtRecord->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  cmdFirst = frameButton(QStringLiteral("&First"), frameRecord);
  cmdPrevious = frameButton(QStringLiteral("&Previous"), frameRecord);
  cmdNext = frameButton(QStringLiteral("&Next"), frameRecord);
  cmdLast = frameButton(QStringLiteral("&Last"), frameRecord);
  cmdNames = frameButton(QStringLiteral("Na&mes"), frameRecord);
  cmdCopy = frameButton(QStringLiteral("&Copy to clipoard"), frameRecord);
  cmdExit = frameButton(QStringLiteral("E&xit"), frameRecord);
  auto *record = new QVBoxLayout(frameRecord);
  record->addWidget(txtRecord, 1);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdNames, cmdCopy, cmdExit}) {
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    row->addWidget(b);
  }
  record->addLayout(row);
  connect(cmdFirst, &QPushButton::clicked, this, [this] { MoveRecord(0); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { MoveRecord(1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { MoveRecord(2); });
  connect(cmdLast, &QPushButton::clicked, this, [this] { MoveRecord(3); });
  connect(cmdNames, &QPushButton::clicked, this, &frmDataBase::ToggleNames);
  connect(cmdCopy, &QPushButton::clicked, this, &frmDataBase::CopyRecordText);
  connect(cmdExit, &QPushButton::clicked, this, &frmDataBase::HideIndexCard);

  buildToolFrames();
  buildCloneFrame();
  FrameFilter = new FilterFrame(QStringLiteral("Construct a filter condition for record selection"), this);
  FrameFilter->hide();
  connect(FrameFilter->cmdAccept, &QPushButton::clicked, this, [this] { MarkFilteredRecords(); });
  connect(FrameFilter->cmdCancel, &QPushButton::clicked, FrameFilter, &QWidget::hide);
}

void frmDataBase::centreFrame(QFrame *frame) {
  const int top = (height() - frame->height()) / 2 - twipsToPixels(360);
  frame->move(std::max(0, (width() - frame->width()) / 2), std::max(0, top));
  frame->show();
  frame->raise();
}

void frmDataBase::openTable(int foundRecord, int foundField) {
  if (!QFileInfo(CurrentDbPath).isFile()) {
    ShowCannotLoadFile(CurrentDbPath);
    return;
  }
  if (QFileInfo(CurrentDbFolder).isDir()) QDir::setCurrent(CurrentDbFolder);
  const TableHeader header = readCheckedTableHeader(CurrentDbPath);
  if (header.status != TableHeader::Ok) {
    msgBox(QStringLiteral("Error reading structure of: ") + CurrentDbPath, mb::OkOnly | mb::Exclamation);
    return;
  }
  QStringList names;
  for (const HeaderField &f : header.fields) names << f.name;
  FrameFilter->setFieldNames(names);
  lstSearchFields->clear();
  lstSearchFields->addItems(names);
  FrameStructure->fill(header);
  dbase::Problem problem;
  auto table = dbase::Table::open(CurrentDbPath, dbase::Table::Mode::Exclusive, &problem);
  if (!table) {
    // The grid would stay empty without a word; the user learns why.
    msgBox(openFailureText(CurrentDbPath, problem), mb::OkOnly | mb::Exclamation);
    return;
  }
  source_ = std::make_unique<TableSource>(std::move(table));
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowUpdate(true);
  grdDataGrid->setAllowAddNew(true);
  setWindowTitle(QDir::toNativeSeparators(QDir(CurrentDbFolder).filePath(CurrentDbTable)));
  TextFilePath = windowTitle().left(windowTitle().size() - 3) + QStringLiteral("RTF");
  DbFieldCount = source_->fieldCount();
  DbRecordCount = quint32(source_->rowCount());
  ApplyGridFont();
  ApplyGridSizes();
  loadColumnWidths();
  applyStoredWidths();
  if (DbRecordCount > 0) {
    const int row = std::clamp(foundRecord - 1, 0, int(DbRecordCount) - 1);
    grdDataGrid->setBookmark(source_->bookmark(row));
  }
  if (foundField > 1 && foundField <= DbFieldCount) grdDataGrid->setCol(foundField - 1);
  const long back = long(settings_.number(dbline::SecondaryBackColour));
  if (back > 0) grdDataGrid->setBackColor(back);
}

bool frmDataBase::finishClosing() {
  if (source_ && !grdDataGrid->CommitRow()) return false;
  if (FrameText->isVisible() && TextChanged == 1) {
    HideText();
    if (FrameText->isVisible()) return false;
  }
  if (secondSource_ && !grdDataGridTwo->CommitRow()) return false;
  if (!closed_) {
    closed_ = true;
    const TwipsRect place = placementOf(this);
    settings_.set(dbline::Left, place.left);
    settings_.set(dbline::Top, place.top);
    settings_.set(dbline::Width, place.width);
    settings_.set(dbline::Height, place.height);
    grdDataGrid->SetRecordSource(nullptr);
    source_.reset();
    grdDataGridTwo->SetRecordSource(nullptr);
    secondSource_.reset();
    if (QFileInfo(folderBefore_).isDir()) QDir::setCurrent(folderBefore_);
  }
  return true;
}

void frmDataBase::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void frmDataBase::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

void frmDataBase::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  for (QFrame *f : {frameRecord, static_cast<QFrame *>(FrameFilter), FrameSearch,
                    static_cast<QFrame *>(FrameStructure), FrameHelp, FrameClone})
    if (f->isVisible()) centreFrame(f);
}

bool frmDataBase::eventFilter(QObject *watched, QEvent *event) {
  if (watched == grdDataGrid->view() && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    if (key->key() == Qt::Key_F1 && !shift) {
      ShowHelp();
      return true;
    }
    if (key->key() == Qt::Key_F9 && !shift) {
      ShowDatabaseInfo();
      return true;
    }
    if (key->key() == Qt::Key_F4 && shift) {
      setWindowState(windowState() ^ Qt::WindowMaximized);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete &&
      static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
    if (watched == grdDataGrid->view() && source_ && DeleteSelectedRows(*grdDataGrid, *source_) > 0) {
      DbRecordCount = quint32(source_->rowCount());
      return true;
    }
    if (watched == grdDataGridTwo->view() && secondSource_ && DeleteSelectedRows(*grdDataGridTwo, *secondSource_) > 0)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

int frmDataBase::DeleteSelectedRows(Grid &grid, TableSource &source) {
  const QList<qint64> selected = grid.SelBookmarks();
  if (selected.isEmpty() || !grid.CommitRow()) return 0;
  const int deleted = source.deleteRecords(selected);
  grid.Rebind();
  return deleted;
}

int frmDataBase::currentRow() const { return currentTableRow(*grdDataGrid, source_.get()); }

void frmDataBase::ShowDatabaseInfo() {
  // The one-record view adds and deletes records while it is open: the
  // count is the table's as it stands.
  if (source_) DbRecordCount = quint32(source_->rowCount());
  frmDBInfo::showModal(tableInfoLines(CurrentDbPath, DbRecordCount, DbFieldCount), this);
}

void frmDataBase::BrowseView() {
  if (!source_ || textShown() || FrameClone->isVisible() || !grdDataGrid->CommitRow()) return;
  grdDataGrid->hide();
  grdDataGrid->SetRecordSource(nullptr);
  TwipsRect place{int(settings_.number(fsline::Left)), int(settings_.number(fsline::Top)),
                  int(settings_.number(fsline::Width)), int(settings_.number(fsline::Height))};
  frmFullScreen::Services services;
  services.showInfo = [this] { ShowDatabaseInfo(); };
  services.showContextHelp = [] { CorpusCommands::shared().run(QStringLiteral("ContextHelp")); };
  frmFullScreen::showModal(*source_, windowTitle(), services, place, this);
  settings_.set(fsline::Left, place.left);
  settings_.set(fsline::Top, place.top);
  settings_.set(fsline::Width, place.width);
  settings_.set(fsline::Height, place.height);
  // Records may have come or gone in the form: the grid starts afresh on
  // the first record.
  source_->refresh();
  DbRecordCount = quint32(source_->rowCount());
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowAddNew(true);
  ApplyGridSizes();
  applyStoredWidths();
  if (DbRecordCount > 0) grdDataGrid->setBookmark(source_->bookmark(0));
  grdDataGrid->show();
  grdDataGrid->setFocus();
}

void frmDataBase::ShowIndexCard() {
  if (!source_ || textShown() || FrameClone->isVisible()) return;
  centreFrame(frameRecord);
  grdDataGrid->setEnabled(false);
  BuildRecordText();
  txtRecord->setPlainText(RecordText);
}

void frmDataBase::BuildRecordText() {
  // On the new row (or in an empty table) there is no record: the card is
  // empty rather than the last record's shown again.
  const int row = currentRow();
  RecordText = row < 0 ? QString() : tableRecordText(*source_, row, databaseSession().HideFieldNames == 1);
}

void frmDataBase::MoveRecord(int how) {
  if (!source_ || source_->rowCount() == 0) return;
  moveTableRecord(*grdDataGrid, source_.get(), how);
  BuildRecordText();
  txtRecord->setPlainText(RecordText);
}

void frmDataBase::ToggleNames() {
  int &hidden = databaseSession().HideFieldNames;
  hidden = hidden == 1 ? 0 : 1;
  BuildRecordText();
  txtRecord->setPlainText(RecordText);
}

void frmDataBase::CopyRecordText() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(txtRecord->toPlainText());
  tellHowToPasteStoredText();
}

void frmDataBase::HideIndexCard() {
  frameRecord->hide();
  grdDataGrid->setEnabled(true);
  grdDataGrid->view()->viewport()->update();
  grdDataGrid->setFocus();
}

void frmDataBase::MoveRows(int delta) { moveTableRows(*grdDataGrid, source_.get(), delta); }

void frmDataBase::FirstColumn() { gridToFirstColumn(*grdDataGrid); }

void frmDataBase::LastColumn() { gridToLastColumn(*grdDataGrid, DbFieldCount); }

void frmDataBase::ChooseCellFont() {
  if (textShown()) return;
  if (chooseFontWithDialog(fonts_, settings_, fontarea::DataBase, this)) {
    settings_.set(dbline::FontName, fonts_.ChosenFontName);
    settings_.set(dbline::FontSize, fonts_.ChosenFontSize);
    settings_.set(dbline::FontStyle, fonts_.DataBaseFontStyle);
    ApplyGridFont();
  }
  grdDataGrid->setFocus();
}

void frmDataBase::ApplyGridFont() {
  QFont f = grdDataGrid->font();
  const QString name = settings_.text(dbline::FontName);
  if (!name.isEmpty()) {
    f.setFamily(name);
    if (settings_.number(dbline::FontSize) > 0) f.setPointSize(int(settings_.number(dbline::FontSize)));
  }
  switch (settings_.number(dbline::FontStyle)) {
    case 0: f.setBold(false); f.setItalic(false); f.setUnderline(false); break;
    case 1: f.setBold(true); f.setItalic(false); break;
    case 2: f.setBold(false); f.setItalic(true); break;
    case 3: f.setBold(true); f.setItalic(true); break;
    case 4: f.setUnderline(true); break;
    default: break;
  }
  grdDataGrid->setFont(f);
}

void frmDataBase::ApplyGridSizes() {
  const int height = cellHeightOfStep(int(settings_.number(dbline::RowHeightStep)));
  if (height > 0) grdDataGrid->setRowHeightAll(twipsToPixels(height));
  const int width = cellWidthOfStep(int(settings_.number(dbline::ColumnWidthStep)));
  if (width > 0)
    for (int c = 0; c < DbFieldCount; ++c) grdDataGrid->setColumnWidth(c, twipsToPixels(width));
}

void frmDataBase::ChooseBackground() {
  long colour = long(settings_.number(dbline::SecondaryBackColour));
  if (!ChooseColourSetting(this, true, colour) || colour == 0) return;
  settings_.set(dbline::SecondaryBackColour, qint64(colour));
  grdDataGrid->setBackColor(colour);
}

void frmDataBase::loadColumnWidths() {
  DatabaseSession &s = databaseSession();
  const QString path = columnWidthsFilePath();
  if (s.ColumnWidthsRead == 1 || !QFileInfo(path).isFile()) return;
  s.ColumnWidths = QList<int>(kMaxColumnWidths, 0);
  const auto drive = driveOfPath(path);
  if (drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(path);
    return;
  }
  QFile file(path);
  if (file.size() > kMaxWidthsFileBytes || !file.open(QIODevice::ReadOnly)) return;
  s.ColumnWidths = parseColumnWidths(file.readAll(), kMaxColumnWidths);
  s.ColumnWidths.resize(kMaxColumnWidths);
  s.ColumnWidthsRead = 1;
}

void frmDataBase::applyStoredWidths() {
  const QList<int> &w = databaseSession().ColumnWidths;
  for (int c = 0; c < DbFieldCount && c < w.size(); ++c)
    if (w[c] >= 1) grdDataGrid->setColumnWidth(c, twipsToPixels(w[c]));
}

void frmDataBase::SaveColumnWidths() {
  // One file keeps the widths of every table: without a table shown there
  // are no widths to put in place of the stored ones.
  if (!source_) return;
  const QString path = columnWidthsFilePath();
  QList<double> widths;
  QTableView *view = grdDataGrid->view();
  for (int c = 0; c < DbFieldCount; ++c) {
    // A column put out of view keeps its width for when it is shown again;
    // the view reports none for it while it is hidden.
    const bool hidden = view->isColumnHidden(c);
    if (hidden) view->setColumnHidden(c, false);
    widths.push_back(pixelsToTwips(grdDataGrid->ColumnWidth(c)));
    if (hidden) view->setColumnHidden(c, true);
  }
  QString error;
  if (!writeColumnWidthsFile(path, widths, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  const int answer = msgBox(QStringLiteral("Column widths for this database stored to disk.\r\n\r\nTo retrieve choose "
                                           "\"Get column widths\"\r\n\r\nDo you wish to use these widths "
                                           "automatically\r\n\r\nin future when a database is loaded ?\r\n"),
                            mb::YesNo | mb::Question);
  databaseSession().UseStoredWidths = answer == mb::Yes ? 1 : 0;
}

void frmDataBase::GetColumnWidths() {
  databaseSession().ColumnWidthsRead = 0;
  loadColumnWidths();
  applyStoredWidths();
}

void frmDataBase::ShowFilterFrame() {
  if (!source_ || textShown()) return;
  centreFrame(FrameFilter);
}

int frmDataBase::MarkFilteredRecords() {
  const RecordFilter filter = FrameFilter->filter();
  if (!source_) return 0;
  // Without a first value nothing matches, but the run still ends as every
  // run does: with its count and the frame put away.
  const bool nothingToMatch = filter.conditions[0].contents.isEmpty();
  if (nothingToMatch)
    msgBox(QStringLiteral("You must enter something for first field."), mb::OkOnly | mb::Information);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  qint32 count = 0;
  const dbase::Table &table = source_->table();
  for (int row = 0; !nothingToMatch && row < source_->rowCount(); ++row) {
    const qint64 bookmark = source_->bookmark(row);
    if (recordMatchesFilter(filter, table, quint32(bookmark))) {
      grdDataGrid->SelBookmarksAdd(bookmark);
      ++count;
    }
  }
  if (source_->rowCount() > 0) grdDataGrid->setBookmark(source_->bookmark(0));
  QApplication::restoreOverrideCursor();
  msgBox(QStringLiteral("Records matching the filter :\t") + QString::number(count) + QStringLiteral("\t"),
         mb::OkOnly | mb::Information);
  FrameFilter->hide();
  return count;
}

}  // namespace vh::corpus

#include "moc_database_window.cpp"
