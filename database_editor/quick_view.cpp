#include "database_editor/quick_view.h"

#include "database_editor/contents_search.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QGuiApplication>
#include <QTableView>
#include <QVBoxLayout>

#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/database_info.h"
#include "common/database_windows/table_grid_moves.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_viewer.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/font_choice.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

QRect quickViewPlace(const QRect &screen) {
  return QRect(screen.left() + twipsToPixels(240), screen.top() + qRound(screen.height() / 12.0),
               screen.width() - twipsToPixels(480), qRound(screen.height() * 10 / 12.0));
}

frmQuickViewDb::frmQuickViewDb(const QuickViewRequest &request, QWidget *parent)
    : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("frmQuickViewDb"));
  if (!request_.valuesOnly) request_.valuesOnly = &localValuesOnly_;
  grdDataGrid = objectNamed(new vh::Grid(this), "grdDataGrid");
  auto button = [](const char *name, const QString &caption, QWidget *owner) {
    auto *b = objectNamed(new QPushButton(caption, owner), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdClose = button("cmdClose", QStringLiteral("&End"), this);
  cmdFind = button("cmdFind", QStringLiteral("&Find"), this);
  cmdWinSize = button("cmdWinSize", QStringLiteral("&Window"), this);
  cmdCard = button("cmdCard", QStringLiteral("C&ard"), this);
  frameRecord = objectNamed(new QFrame(this), "frameRecord");
  frameRecord->setFrameShape(QFrame::Box);
  frameRecord->setAutoFillBackground(true);
  txtRecord = objectNamed(new QPlainTextEdit(frameRecord), "txtRecord");
  txtRecord->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSize(9);
  txtRecord->setFont(courier);
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), frameRecord);
  cmdNames = button("cmdNames", QStringLiteral("Na&mes"), frameRecord);
  cmdPrevious = button("cmdPrevious", QStringLiteral("&Previous"), frameRecord);
  cmdNext = button("cmdNext", QStringLiteral("&Next"), frameRecord);
  cmdFirst = button("cmdFirst", QStringLiteral("&First"), frameRecord);
  cmdLast = button("cmdLast", QStringLiteral("&Last"), frameRecord);
  auto *cardButtons = new QHBoxLayout;
  for (QPushButton *b : {cmdExit, cmdNames, cmdPrevious, cmdNext, cmdFirst, cmdLast}) cardButtons->addWidget(b);
  auto *card = new QVBoxLayout(frameRecord);
  card->addWidget(txtRecord, 1);
  card->addLayout(cardButtons);
  frameRecord->resize(560, 360);
  frameRecord->hide();

  // The record arrows of the table's data control, in both windows.
  cmdMoveFirst = button("cmdMoveFirst", QStringLiteral("|<"), this);
  cmdMovePrevious = button("cmdMovePrevious", QStringLiteral("<"), this);
  cmdMoveNext = button("cmdMoveNext", QStringLiteral(">"), this);
  cmdMoveLast = button("cmdMoveLast", QStringLiteral(">|"), this);
  const QList<QPushButton *> arrows = {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast};
  for (int step = 0; step < int(arrows.size()); ++step) {
    arrows[step]->setFixedWidth(32);
    connect(arrows[step], &QPushButton::clicked, this, [this, step] { moveRecord(step); });
  }

  auto *buttons = new QHBoxLayout;
  auto *layout = new QVBoxLayout(this);
  if (request_.viewerSettings) {
    buildViewer();
    for (QPushButton *b : {cmdClose, cmdInfo, cmdFind, cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast, cmdCell,
                           cmdFont, cmdCard})
      buttons->addWidget(b);
    buttons->addStretch();
    // The viewer's buttons stand above its grid.
    layout->addLayout(buttons);
    layout->addWidget(grdDataGrid, 1);
  } else {
    for (QPushButton *b : {cmdClose, cmdFind, cmdWinSize, cmdCard}) buttons->addWidget(b);
    buttons->addSpacing(12);
    for (QPushButton *b : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast}) buttons->addWidget(b);
    buttons->addStretch();
    layout->addWidget(grdDataGrid, 1);
    layout->addLayout(buttons);
  }
  resize(900, 560);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdWinSize, &QPushButton::clicked, this, [this] { setWindowState(windowState() ^ Qt::WindowMaximized); });
  connect(cmdFind, &QPushButton::clicked, this, &frmQuickViewDb::FindInTable);
  connect(cmdCard, &QPushButton::clicked, this, &frmQuickViewDb::ShowCard);
  connect(cmdFirst, &QPushButton::clicked, this, [this] { StepCard(0); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { StepCard(1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { StepCard(2); });
  connect(cmdLast, &QPushButton::clicked, this, [this] { StepCard(3); });
  connect(cmdNames, &QPushButton::clicked, this, [this] {
    *request_.valuesOnly = *request_.valuesOnly == 1 ? 0 : 1;
    showRecordText();
  });
  // A record the user goes to in the grid is the table's place again.
  connect(grdDataGrid, &vh::Grid::MouseDown, this, [this] { pastLastRecord_ = false; });
  connect(grdDataGrid, &vh::Grid::KeyDown, this, [this] { pastLastRecord_ = false; });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    frameRecord->hide();
    grdDataGrid->setEnabled(true);
    grdDataGrid->Refresh();
    grdDataGrid->setFocus();
  });

  // The viewer edits its table; a find is viewed read-only and shared, so
  // that viewing it takes no table from anyone.
  const QString path = QDir(request_.folder).filePath(request_.table);
  dbase::Problem problem;
  std::unique_ptr<dbase::Table> table;
  // The folder of a viewed find becomes the current one, so that the input
  // box's explorer and a reset search start there.
  if (!request_.viewerSettings && QFileInfo(request_.folder).isDir()) QDir::setCurrent(request_.folder);
  if (request_.viewerSettings) {
    // The viewer edits the table, as the program's own windows do.
    table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, &problem);
  } else if (const HeldTableLookup &held = heldTables(); held && held(path)) {
    // A table the program edits is locked against every other opening: its
    // files as they stand now, read into memory.
    const auto bytesOf = [](const QString &file) {
      QFile f(file);
      return !file.isEmpty() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    table = dbase::Table::fromBytes(bytesOf(path), bytesOf(held(path)->memoPath()), &problem);
  } else {
    // Read into memory, not mapped: another program that writes a shorter
    // table over this one while it is shown (a copy onto it does) would
    // otherwise end this program at the next value read.
    table = dbase::Table::open(path, dbase::Table::Mode::ReadOnlyCopy, &problem);
  }
  if (!table) {
    msgBox(openFailureText(path, problem), mb::OkOnly | mb::Exclamation);
    return;
  }
  source_ = std::make_unique<TableSource>(std::move(table));
  grdDataGrid->SetRecordSource(source_.get());
  // The record the arrows and the card are on is marked, as in the table
  // windows, also while a button has the focus.
  grdDataGrid->setShowCurrentRow(true);
  grdDataGrid->setAllowUpdate(request_.viewerSettings != nullptr);
  // The caption names the file as the file system spells it.
  const QFileInfo info(path);
  setWindowTitle(QDir::toNativeSeparators(info.absolutePath()) + QDir::separator() + info.fileName());
  if (source_->rowCount() > 0) {
    const int row = std::clamp(request_.row, 0, source_->rowCount() - 1);
    grdDataGrid->setBookmark(source_->bookmark(row));
    grdDataGrid->setCol(std::clamp(request_.column, 0, std::max(0, source_->fieldCount() - 1)));
    grdDataGrid->view()->scrollTo(grdDataGrid->view()->currentIndex());
  }
  if (request_.viewerSettings) {
    placeInsideOwner();
    applyViewerSettings();
  } else if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    setGeometry(quickViewPlace(screen->geometry()));
  }
}

frmQuickViewDb::~frmQuickViewDb() { grdDataGrid->SetRecordSource(nullptr); }

void frmQuickViewDb::showRecordText() {
  const int row = source_ ? source_->rowOfBookmark(grdDataGrid->Bookmark()) : -1;
  if (row < 0) return;
  QuickRecordText = tableRecordText(*source_, row, *request_.valuesOnly == 1);
  txtRecord->setPlainText(QuickRecordText);
}

void frmQuickViewDb::ShowCard() {
  if (!source_) return;
  frameRecord->move((width() - frameRecord->width()) / 2, std::max(0, (height() - frameRecord->height()) / 2 - 24));
  frameRecord->show();
  frameRecord->raise();
  grdDataGrid->setEnabled(false);
  showRecordText();
}

void frmQuickViewDb::StepCard(int step) {
  if (!source_ || source_->rowCount() == 0) return;
  const int last = source_->rowCount() - 1;
  int row = source_->rowOfBookmark(grdDataGrid->Bookmark());
  if (row < 0 || pastLastRecord_) row = last + 1;
  switch (step) {
    case 0: row = 0; break;
    case 1: row = std::max(0, row - 1); break;
    case 2:
      // On past the last record the card keeps the text it shows.
      if (row >= last) {
        pastLastRecord_ = true;
        return;
      }
      ++row;
      break;
    default: row = last; break;
  }
  pastLastRecord_ = false;
  grdDataGrid->setBookmark(source_->bookmark(row));
  showRecordText();
}

void frmQuickViewDb::FindInTable() {
  if (!source_) return;
  InputRequest ask;
  ask.prompt = QStringLiteral("Enter string to find in database\r\n\r\nSearch is not sensitive to case");
  ask.title = windowTitle();
  ask.defaultText = QuickFindText;
  const auto answer = inputBox(ask, this);
  if (!answer) return;
  QuickFindText = *answer;
  if (QuickFindText.isEmpty() || pastLastRecord_) return;
  int row = source_->rowOfBookmark(grdDataGrid->Bookmark());
  if (row < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const GridFind found = findInTable(*source_, row, grdDataGrid->Col() + 1, QuickFindText, true, {}, false);
  QApplication::restoreOverrideCursor();
  if (found.row < 0) {
    pastLastRecord_ = true;
    QApplication::beep();
    msgBox(QStringLiteral("No (further) match for this string !\r\n\r\n\"") + QuickFindText + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Exclamation);
  } else {
    grdDataGrid->setBookmark(source_->bookmark(found.row));
    grdDataGrid->setCol(found.field);
    grdDataGrid->view()->scrollTo(grdDataGrid->view()->currentIndex());
  }
  grdDataGrid->setFocus();
}

bool frmQuickViewDb::showModal(const QuickViewRequest &request, QWidget *parent) {
  frmQuickViewDb window(request, parent);
  if (!window.opened()) return false;
  runModal(window);
  return true;
}


void frmQuickViewDb::buildViewer() {
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdClose->setText(QStringLiteral("E&xit"));
  cmdWinSize->hide();
  cmdInfo = button("cmdInfo", QStringLiteral("&Info"));
  cmdCell = button("cmdCell", QStringLiteral("&Cell"));
  cmdFont = button("cmdFont", QStringLiteral("F&ont"));
  // The card's buttons in the viewer's order and words.
  cmdFirst->setText(QStringLiteral("Fi&rst"));
  cmdExit->setText(QStringLiteral("&Hide"));
  if (auto *row = qobject_cast<QHBoxLayout *>(frameRecord->layout()->itemAt(1)->layout())) {
    for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdNames, cmdExit}) row->removeWidget(b);
    for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdNames, cmdExit}) row->addWidget(b);
  }
  connect(cmdInfo, &QPushButton::clicked, this, &frmQuickViewDb::ShowViewerInfo);
  connect(cmdCell, &QPushButton::clicked, this, &frmQuickViewDb::ChooseCellSize);
  connect(cmdFont, &QPushButton::clicked, this, &frmQuickViewDb::ChooseCellFont);
}

void frmQuickViewDb::placeInsideOwner() {
  if (!request_.over) return;
  const QRect o = request_.over->geometry();
  const int in = twipsToPixels(600), less = twipsToPixels(1200);
  setGeometry(o.left() + in, o.top() + in, std::max(o.width() - less, 400), std::max(o.height() - less, 300));
}

void frmQuickViewDb::applyViewerFont() {
  const VaultSettings &s = *request_.viewerSettings;
  grdDataGrid->setFont(applyGridFontSettings(grdDataGrid->font(), s.text(line::GridFontName),
                                             int(s.number(line::GridFontSize)), int(s.number(line::GridFontStyle))));
}

void frmQuickViewDb::applyViewerSettings() {
  const VaultSettings &s = *request_.viewerSettings;
  // 0, the line's default, leaves the system's colour, as the storage list does.
  if (const long colour = long(s.number(line::StorageBackColour)); colour > 0) {
    QPalette p = grdDataGrid->view()->palette();
    p.setColor(QPalette::Base, colourFromValue(colour));
    grdDataGrid->view()->setPalette(p);
  }
  applyViewerFont();
  const int height = cellHeightOfStep(int(s.number(line::CellHeightStep)));
  if (height > 0) grdDataGrid->setRowHeightAll(twipsToPixels(height));
  const int width = cellWidthOfStep(int(s.number(line::CellWidthStep)));
  if (width > 0 && source_)
    for (int c = 0; c < source_->fieldCount(); ++c) grdDataGrid->setColumnWidth(c, twipsToPixels(width));
}

void frmQuickViewDb::FitColumnsToFieldSizes() {
  if (!source_) return;
  const QList<dbase::Field> &fields = source_->table().fields();
  double sum = 0;
  for (const dbase::Field &f : fields) sum += f.length;
  if (sum <= 0) return;
  const double inner = pixelsToTwips(width()) - 640;
  for (int k = 0; k < fields.size(); ++k) {
    const int share = qRound(fields[k].length / sum * 100);
    grdDataGrid->setColumnWidth(k, std::max(1, twipsToPixels(int(inner / 100 * share))));
  }
}

void frmQuickViewDb::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (request_.viewerSettings) FitColumnsToFieldSizes();
}

void frmQuickViewDb::moveRecord(int step) {
  if (!source_ || source_->rowCount() == 0 || !grdDataGrid->CommitRow()) return;
  moveTableRecord(*grdDataGrid, source_.get(), step);
  // The arrows go to a record, as a click in the grid does.
  pastLastRecord_ = false;
}

void frmQuickViewDb::ShowViewerInfo() {
  if (!source_) return;
  frmDBInfo::showModal(databaseInfoLines(source_->table().path(), quint32(source_->rowCount()), source_->fieldCount()),
                       this);
}

void frmQuickViewDb::ChooseCellSize() {
  VaultSettings &s = *request_.viewerSettings;
  int height = int(s.number(line::CellHeightStep));
  int width = int(s.number(line::CellWidthStep));
  if (frmResize::showModal(&height, &width, this)) {
    s.set(line::CellHeightStep, height);
    s.set(line::CellWidthStep, width);
  }
  applyViewerSettings();
  grdDataGrid->setFocus();
}

void frmQuickViewDb::ChooseCellFont() {
  VaultSettings &s = *request_.viewerSettings;
  if (!TakeCellFont(s, ChooseFontNameAndSize(s, this))) return;
  applyViewerFont();
  grdDataGrid->setFocus();
}

void frmQuickViewDb::done(int result) {
  if (request_.viewerSettings) {
    // A row in edit is written first; one that cannot be keeps the viewer
    // open on it.
    if (source_ && !grdDataGrid->CommitRow()) return;
    VaultSettings &s = *request_.viewerSettings;
    s.set(line::ViewerState, isMinimized() ? 1 : isMaximized() ? 2 : 0);
    s.set(line::ViewerLeft, pixelsToTwips(geometry().left()));
    s.set(line::ViewerWidth, pixelsToTwips(geometry().width()));
  }
  QDialog::done(result);
}

}  // namespace vh::vault
