#include "calculator/abacus_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculator/abacus_globals.h"
#include "calculator/abacus_window.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh::abacus {

namespace {

void paintMainColour(QWidget *w) {
  paintWindow(w, long(G().number(line::MainColour)), [](QWidget *) { return false; });
}

TwipsRect storedPlace(int left, int top, int width, int height) {
  Globals &g = G();
  return {int(g.number(left)), int(g.number(top)), width ? int(g.number(width)) : 0,
          height ? int(g.number(height)) : 0};
}

void storePlace(const QWidget *w, int left, int top, int width, int height) {
  const TwipsRect p = placementOf(w);
  Globals &g = G();
  g.set(left, p.left);
  g.set(top, p.top);
  if (width) g.set(width, p.width);
  if (height) g.set(height, p.height);
}

const QString kListFilter =
    QStringLiteral("Running total text (*.rtx)|*.rtx|List files (*.lst)|*.lst|All files (*.*)|*.*");

// A menu-bar entry of its own, as the small windows have them.
void barItem(QMainWindow *w, const char *caption, std::function<void()> run) {
  QObject::connect(w->menuBar()->addAction(QString::fromUtf8(caption)), &QAction::triggered, w, std::move(run));
}

QString helpFile() { return QDir(programFolder()).filePath(QStringLiteral("VH_Abacus_Help.rtf")); }

QString pointToDecimalSeparator(QString text) {
  text.replace(QLatin1Char('.'), G().separators().decimal);
  return text;
}

QToolButton *toolButton(QToolBar *bar, const char *name, QStyle::StandardPixmap icon, const char *tip) {
  auto *b = objectNamed(new QToolButton(bar), name);
  b->setIcon(bar->style()->standardIcon(icon));
  if (*tip) b->setToolTip(QString::fromUtf8(tip));
  bar->addWidget(b);
  return b;
}

QAction *menuAction(QMenu *menu, const char *caption, const QKeySequence &keys, QObject *ctx,
                    std::function<void()> run) {
  QAction *a = menu->addAction(QString::fromUtf8(caption));
  if (!keys.isEmpty()) a->setShortcut(keys);
  QObject::connect(a, &QAction::triggered, ctx, std::move(run));
  return a;
}

}  // namespace

// --- frmDecimalPrecision ---

frmDecimalPrecision::frmDecimalPrecision(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDecimalPrecision"));
  setWindowTitle(QStringLiteral("Set decimal precision"));
  List1 = objectNamed(new QListWidget(this), "List1");
  for (int i = 0; i <= 8; ++i) List1->addItem(QStringLiteral("  ") + QString::number(i));
  // The precision the results show now.
  const auto *main = dynamic_cast<const frmCalc *>(parent);
  const qint64 shown = main ? main->Decimals : G().number(line::Precision);
  if (shown >= 0 && shown <= 8) List1->setCurrentRow(int(shown));
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdAccept->setDefault(true);
  auto *l = new QGridLayout(this);
  l->addWidget(List1, 0, 0, 1, 2);
  l->addWidget(cmdAccept, 1, 0);
  l->addWidget(cmdClose, 1, 1);
  connect(cmdAccept, &QPushButton::clicked, this, &frmDecimalPrecision::Accept);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  paintMainColour(this);
}

void frmDecimalPrecision::Accept() {
  // With nothing chosen the precision stays what it was.
  const int row = List1->currentItem() && List1->currentItem()->isSelected() ? List1->currentRow() : -1;
  if (row >= 0) {
    G().set(line::Precision, row);
    G().DialogAnswer = 1;
  }
  accept();
}

void frmDecimalPrecision::showModal(QWidget *parent) {
  frmDecimalPrecision w(parent);
  runModal(w);
}

// --- frmAskExcel ---

frmAskExcel::frmAskExcel(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAskExcel"));
  setWindowTitle(QStringLiteral("Specify Excel file for grid data"));
  Globals &g = G();
  g.DialogAnswer = 0;
  auto *l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Excel file to be created:"), this), 0, 0, 1, 3);
  txtExcelFileName = objectNamed(new QLineEdit(this), "txtExcelFileName");
  lblExcelFileFolder = objectNamed(new QLabel(this), "lblExcelFileFolder");
  cmdFolder = objectNamed(new QPushButton(QStringLiteral("&Specify folder"), this), "cmdFolder");
  optAll = objectNamed(new QRadioButton(QStringLiteral("All rows of grid"), this), "optAll");
  optSelected = objectNamed(new QRadioButton(QStringLiteral("Only selected rows"), this), "optSelected");
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);
  l->addWidget(txtExcelFileName, 1, 0, 1, 3);
  l->addWidget(lblExcelFileFolder, 2, 0, 1, 2);
  l->addWidget(cmdFolder, 2, 2);
  l->addWidget(optAll, 3, 0);
  l->addWidget(optSelected, 3, 1);
  l->addWidget(cmdProceed, 4, 1);
  l->addWidget(cmdCancel, 4, 2);
  (g.number(line::ExcelCheckedOnly) != 0 ? optSelected : optAll)->setChecked(true);
  QString source = g.SpreadsheetSource == 1 ? g.text(line::RunListFile) : g.text(line::GridFile);
  // A grid not yet saved is named after the file its save would write,
  // beside the text file, rather than proposing no name at all.
  if (g.SpreadsheetSource == 0 && source.trimmed().isEmpty() && !g.text(line::TextBoxFile).trimmed().isEmpty())
    source = gridPathForText(g.text(line::TextBoxFile));
  txtExcelFileName->setText(source.isEmpty() ? QString() : withExtension(source, QStringLiteral("xls")));
  if (g.SpreadsheetSource == 1) {
    optAll->hide();
    optSelected->hide();
  }
  const QString folder = g.text(line::ExcelFolder);
  lblExcelFileFolder->setText(folder.isEmpty() ? QDir::currentPath() : folder);
  connect(cmdFolder, &QPushButton::clicked, this, &frmAskExcel::SpecifyFolder);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    G().DialogAnswer = 1;
    done(QDialog::Accepted);
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    G().DialogAnswer = 0;
    done(QDialog::Rejected);
  });
  resize(520, sizeHint().height());
}

void frmAskExcel::SpecifyFolder() {
  // A cancelled browser keeps the folder shown.
  const QString chosen = BrowseForFolderPath(QStringLiteral("Select a folder for Excel file"));
  if (!chosen.isEmpty()) lblExcelFileFolder->setText(chosen);
}

void frmAskExcel::done(int r) {
  Globals &g = G();
  QString folder = lblExcelFileFolder->text();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  // A name typed the Windows way ("E:\Sheets\March.xls") is a path on
  // that drive, not a file of that name in the folder shown.
  const QString name = nativeFormPath(txtExcelFileName->text());
  const QString full = name.contains(QLatin1Char('/')) ? name : folder + name;
  if (g.DialogAnswer == 1 && !name.isEmpty() && QFileInfo::exists(xlsxFileName(full))) {
    if (msgBox(joinLines({QStringLiteral("This file already exists. Overwrite it?"), QString(),
                          xlsxFileName(full) + QLatin1Char('\t')}) + QStringLiteral("\r\n"),
               mb::YesNo | mb::Exclamation | mb::DefaultButton2, QString(), this) != mb::Yes)
      return;
  }
  g.set(line::ExcelCheckedOnly, optAll->isChecked() ? 0 : 1);
  g.set(line::ExcelFolder, folder);
  g.set(line::ExcelName, name);
  g.set(line::ExcelPath, name.isEmpty() ? QString() : full);
  QDialog::done(r);
}

void frmAskExcel::showModal(QWidget *parent) {
  frmAskExcel w(parent);
  runModal(w);
}

// --- frmEditComment ---

frmEditComment::frmEditComment(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditComment"));
  setWindowTitle(QStringLiteral("Comment"));
  G().DialogAnswer = 0;
  txtName = objectNamed(new QLineEdit(G().CommentText, this), "txtName");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdAccept->setDefault(true);
  auto *l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Comment"), this), 0, 0, 1, 2);
  l->addWidget(txtName, 1, 0, 1, 2);
  l->addWidget(cmdAccept, 2, 0);
  l->addWidget(cmdReject, 2, 1);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    G().CommentText = txtName->text();
    G().DialogAnswer = 1;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  resize(480, sizeHint().height());
}

void frmEditComment::showModal(QWidget *parent) {
  frmEditComment w(parent);
  runModal(w);
}

// --- frmFindString ---

frmFindString::frmFindString(frmCalc *main) : QDialog(main), main_(main) {
  setObjectName(QStringLiteral("frmFindString"));
  setWindowTitle(QStringLiteral("Find string in textbox"));
  Globals &g = G();
  txtStrToFind = objectNamed(new QLineEdit(g.text(line::FindString), this), "txtStrToFind");
  cmdFind = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFind");
  cmdTop = objectNamed(new QPushButton(QStringLiteral("Start from &top"), this), "cmdTop");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdFind->setDefault(true);
  auto *l = new QGridLayout(this);
  l->addWidget(txtStrToFind, 0, 0, 1, 3);
  l->addWidget(cmdFind, 1, 0);
  l->addWidget(cmdTop, 1, 1);
  l->addWidget(cmdClose, 1, 2);
  g.DialogAnswer = -1;
  auto find = [this] {
    G().set(line::FindString, txtStrToFind->text());
    G().DialogAnswer = 1;
    accept();
  };
  connect(cmdFind, &QPushButton::clicked, this, find);
  connect(cmdTop, &QPushButton::clicked, this, [this, find] {
    QTextCursor c = main_->txtSource->textCursor();
    c.setPosition(0);
    main_->txtSource->setTextCursor(c);
    find();
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  paintMainColour(this);
  resize(440, sizeHint().height());
  const TwipsRect stored = storedPlace(line::FindLeft, line::FindTop, 0, 0);
  if (stored.left || stored.top) {
    TwipsRect p = placementOf(this);
    p.left = stored.left;
    p.top = stored.top;
    applyPlacement(this, p);
    FitFormIntoWorkArea(main, this);
  }
}

void frmFindString::done(int r) {
  storePlace(this, line::FindLeft, line::FindTop, 0, 0);
  QDialog::done(r);
}

void frmFindString::showModal(frmCalc *main) {
  frmFindString w(main);
  runModal(w);
}

// --- frmEditNote ---

frmEditNote::frmEditNote(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditNote"));
  Globals &g = G();
  g.DialogAnswer = 0;
  Text1 = objectNamed(new QLineEdit(g.NoteAmount, this), "Text1");
  Text2 = objectNamed(new QLineEdit(g.NoteDescription, this), "Text2");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdAccept->setDefault(true);
  auto *l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Amount"), this), 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Text description"), this), 0, 1);
  l->addWidget(Text1, 1, 0);
  l->addWidget(Text2, 1, 1);
  l->addWidget(cmdAccept, 2, 0);
  l->addWidget(cmdReject, 2, 1);
  paintWindow(this, long(g.number(line::RunColour)), [](QWidget *) { return false; });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    G().NoteAmount = Text1->text();
    G().NoteDescription = Text2->text();
    G().DialogAnswer = 1;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, [this] {
    G().DialogAnswer = 0;
    reject();
  });
  resize(480, sizeHint().height());
}

void frmEditNote::showModal(QWidget *parent) {
  frmEditNote w(parent);
  runModal(w);
}

// --- frmRunningTotal ---

frmRunningTotal::frmRunningTotal(frmCalc *main) : QMainWindow(main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("frmRunningTotal"));
  setWindowTitle(QStringLiteral("Running total"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto *v = new QVBoxLayout(central);
  auto *lists = new QHBoxLayout;
  List1 = objectNamed(new QListWidget(central), "List1");
  List2 = objectNamed(new QListWidget(central), "List2");
  List1->setMaximumWidth(160);
  lists->addWidget(List1);
  lists->addWidget(List2, 1);
  v->addLayout(lists, 1);
  auto *entry = new QGridLayout;
  entry->addWidget(new QLabel(QStringLiteral("Amount"), central), 0, 0);
  entry->addWidget(new QLabel(QStringLiteral("Text description"), central), 0, 1);
  Text1 = objectNamed(new QLineEdit(central), "Text1");
  Text2 = objectNamed(new QLineEdit(central), "Text2");
  cmdAddToList = objectNamed(new QPushButton(QStringLiteral("&Add to list"), central), "cmdAddToList");
  cmdAddToList->setToolTip(QStringLiteral("Add this figure to running total"));
  entry->addWidget(Text1, 1, 0);
  entry->addWidget(Text2, 1, 1);
  entry->addWidget(cmdAddToList, 1, 2);
  entry->addWidget(new QLabel(QStringLiteral("Total"), central), 2, 0);
  Label1 = objectNamed(new QLabel(QStringLiteral("0"), central), "Label1");
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  entry->addWidget(Label1, 2, 1, 1, 2);
  v->addLayout(entry);
  chkAutoLoadRunningCount =
      objectNamed(new QCheckBox(QStringLiteral("&Autoload \"Running Count\" file on startup"), central), "chkAutoLoadRunningCount");
  v->addWidget(chkAutoLoadRunningCount);

  QToolBar *bar = addToolBar(QStringLiteral("Tools"));
  bar->setMovable(false);
  cmdLoad = toolButton(bar, "cmdLoad", QStyle::SP_DialogOpenButton, "Open list on disk");
  cmdSave = toolButton(bar, "cmdSave", QStyle::SP_DialogSaveButton, "Save list to disk");
  cmdExcel = toolButton(bar, "cmdExcel", QStyle::SP_FileDialogDetailedView, "Make Excel sheet");
  cmdClip = toolButton(bar, "cmdClip", QStyle::SP_FileIcon, "Copy total (without list)");
  cmdFullClip = toolButton(bar, "cmdFullClip", QStyle::SP_FileDialogListView, "Copy total and list of items");
  cmdDelete = toolButton(bar, "cmdDelete", QStyle::SP_TrashIcon, "Delete current item");
  cmdUpArrow = toolButton(bar, "cmdUpArrow", QStyle::SP_ArrowUp, "Move item up in grid");
  cmdDownArrow = toolButton(bar, "cmdDownArrow", QStyle::SP_ArrowDown, "Move item down in grid");
  cmdCentreScreen = toolButton(bar, "cmdCentreScreen", QStyle::SP_TitleBarNormalButton, "Centre window");
  cmdExit = toolButton(bar, "cmdExit", QStyle::SP_DialogCloseButton, "");

  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  menuAction(file, "&Open list on disk", QKeySequence(QStringLiteral("Ctrl+O")), this, [this] { LoadList(); });
  menuAction(file, "&Save list to disk", QKeySequence(QStringLiteral("Ctrl+S")), this, [this] { SaveList(); });
  menuAction(file, "&Quit this window", QKeySequence(QStringLiteral("Ctrl+Q")), this, [this] { close(); });
  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  menuAction(edit, "Make E&xcel sheet", QKeySequence(QStringLiteral("Ctrl+Shift+F5")), this, [this] { MakeExcelSheet(); });
  menuAction(edit, "Copy &total to clipboard", QKeySequence(QStringLiteral("Ctrl+T")), this, [this] { CopyTotal(); });
  menuAction(edit, "Copy list + total to clipboard", QKeySequence(QStringLiteral("Ctrl+L")), this, [this] { CopyListAndTotal(); });
  menuAction(edit, "&Delete current item", QKeySequence(QStringLiteral("Shift+Del")), this, [this] { DeleteItem(true); });
  menuAction(edit, "Move item &up", QKeySequence(QStringLiteral("Ctrl+U")), this, [this] { MoveItem(-1); });
  menuAction(edit, "Move item &down", QKeySequence(QStringLiteral("Ctrl+D")), this, [this] { MoveItem(1); });
  QMenu *misc = menuBar()->addMenu(QStringLiteral("&Misc"));
  menuAction(misc, "Set b&utton colour", QKeySequence(), this, [this] { SetColour(); });
  menuAction(misc, "Centre scree&n", QKeySequence(QStringLiteral("Ctrl+Shift+F2")), this, [this] { PlaceOverMain(); });
  menuAction(misc, "&Help", QKeySequence(), this, [] { RunTextEditor(helpFile()); });

  connect(cmdLoad, &QToolButton::clicked, this, [this] { LoadList(); });
  connect(cmdSave, &QToolButton::clicked, this, [this] { SaveList(); });
  connect(cmdExit, &QToolButton::clicked, this, [this] { close(); });
  connect(cmdExcel, &QToolButton::clicked, this, [this] { MakeExcelSheet(); });
  connect(cmdClip, &QToolButton::clicked, this, [this] { CopyTotal(); });
  connect(cmdFullClip, &QToolButton::clicked, this, [this] { CopyListAndTotal(); });
  connect(cmdDelete, &QToolButton::clicked, this, [this] { DeleteItem(true); });
  connect(cmdUpArrow, &QToolButton::clicked, this, [this] { MoveItem(-1); });
  connect(cmdDownArrow, &QToolButton::clicked, this, [this] { MoveItem(1); });
  connect(cmdCentreScreen, &QToolButton::clicked, this, [this] { PlaceOverMain(); });
  connect(cmdAddToList, &QPushButton::clicked, this, [this] { AddItemToList(); });
  connect(chkAutoLoadRunningCount, &QCheckBox::clicked, this, [](bool on) { G().set(line::RunAutoLoad, on ? 1 : 0); });
  const auto showRow = [this](int row) {
    selectRow(row);
    Text1->setText(List1->item(row)->text());
    Text2->setText(List2->item(row)->text());
  };
  for (QListWidget *list : {List1, List2}) {
    connect(list, &QListWidget::itemClicked, this, [list, showRow](QListWidgetItem *item) { showRow(list->row(item)); });
    // A row chosen with the keys is chosen in both lists as a click chooses
    // it, so that Del and the other row commands act on the row shown.
    connect(list, &QListWidget::currentRowChanged, this, [this, list, showRow](int row) {
      if (row < 0 || !list->hasFocus() || row >= List1->count() || row >= List2->count()) return;
      showRow(row);
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem *item) {
      selectRow(list->row(item));
      EditItem();
    });
  }
  for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, List1, List2}) w->installEventFilter(this);
  // The caret stands in the amount box after every row added: the window's
  // own keys must reach their commands there, not the box's editing keys
  // (Ctrl+U would wipe the amount, Shift+Del cut it).
  keepMenuKeysFirst(this);

  setMinimumSize(twipsToPixels(4620), twipsToPixels(3600));
  restoreWindowPlacement(this, storedPlace(line::RunLeft, line::RunTop, line::RunWidth, line::RunHeight), main);
  Globals &g = G();
  chkAutoLoadRunningCount->setChecked(g.number(line::RunAutoLoad) == 1);
  ApplyColour();
  const QString listFile = g.text(line::RunListFile);
  if (g.number(line::RunAutoLoad) == 1 && !listFile.isEmpty() && QFileInfo(listFile).isFile()) LoadListFile(listFile);
}

bool frmRunningTotal::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == Text1) {
    AddItemToList();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const bool modified = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if ((watched == Text1 || watched == Text2) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
    if (modified)
      ReplaceCurrentItem();
    else
      AddItemToList();
    return true;
  }
  if ((watched == List1 || watched == List2) && k->key() == Qt::Key_Delete && !modified) {
    DeleteItem(watched == List1);
    return true;
  }
  return false;
}

void frmRunningTotal::comeBack() {
  // The file dialog belongs to the main window, which the system activates
  // as it closes; the next key is meant for this window.
  raise();
  activateWindow();
}

void frmRunningTotal::selectRow(int row) {
  if (row < 0 || row >= List1->count()) return;
  List1->setCurrentRow(row);
  List2->setCurrentRow(row);
}

QList<RunningRow> frmRunningTotal::rows() const {
  QList<RunningRow> r;
  for (int i = 0; i < List1->count(); ++i) r << RunningRow{List1->item(i)->text(), List2->item(i)->text()};
  return r;
}

void frmRunningTotal::RecalculateTotal() {
  Total = 0;
  for (int i = 0; i < List1->count(); ++i) Total += amountValue(List1->item(i)->text());
  Label1->setText(plainNumber(Total));
}

void frmRunningTotal::AddItemToList() {
  List1->addItem(Text1->text());
  List2->addItem(descriptionOrDashes(Text2->text()));
  Text1->clear();
  Text2->clear();
  RecalculateTotal();
  Text1->setFocus();
}

void frmRunningTotal::ReplaceCurrentItem() {
  const int row = List1->currentRow();
  if (row >= 0 && row < List2->count()) {
    List1->item(row)->setText(Text1->text());
    List2->item(row)->setText(Text2->text());
  }
  Text1->clear();
  Text2->clear();
  RecalculateTotal();
  Text1->setFocus();
}

void frmRunningTotal::EditItem() {
  const int row = List1->currentRow();
  if (row < 0) return;
  Globals &g = G();
  g.NoteAmount = List1->item(row)->text();
  g.NoteDescription = List2->item(row)->text();
  frmEditNote::showModal(this);
  if (g.DialogAnswer != 1) return;
  List1->item(row)->setText(g.NoteAmount);
  List2->item(row)->setText(g.NoteDescription);
  RecalculateTotal();
}

void frmRunningTotal::DeleteItem(bool ask) {
  const int row = List1->currentRow();
  if (row < 0) return;
  if (ask && msgBox(joinLines({QStringLiteral("Delete this item from list?"), QString(),
                               QLatin1Char('"') + List1->item(row)->text() + QStringLiteral(" : ") +
                                   List2->item(row)->text() + QLatin1Char('"')}),
                    mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  delete List1->takeItem(row);
  delete List2->takeItem(row);
  selectRow(qMax(0, row - 1));
  (ask ? List1 : List2)->setFocus();
  RecalculateTotal();
}

void frmRunningTotal::MoveItem(int step) {
  const int row = List1->currentRow();
  const int other = row + step;
  if (row < 0 || other < 0 || other >= List1->count()) return;
  for (QListWidget *list : {List1, List2}) {
    const QString a = list->item(row)->text();
    list->item(row)->setText(list->item(other)->text());
    list->item(other)->setText(a);
  }
  selectRow(other);
}

void frmRunningTotal::CopyTotal() { clipWithHint(plainNumber(Total)); }

void frmRunningTotal::CopyListAndTotal() { clipWithHint(runningReport(rows(), Label1->text())); }

void frmRunningTotal::SaveList() {
  Globals &g = G();
  const std::optional<QString> chosen =
      RunFileDialog(requestOnPath(true, QStringLiteral("Save list to disk"), kListFilter, g.text(line::RunListFile)));
  comeBack();
  if (!chosen || chosen->isEmpty()) return;
  g.set(line::RunListFile, *chosen);
  WriteListFile(*chosen);
}

bool frmRunningTotal::WriteListFile(const QString &path) {
  QString error;
  if (writeWholeFile(path, serializeRunningList(rows(), Total), &error)) return true;
  ReportSaveFailure(path, error);
  return false;
}

void frmRunningTotal::LoadList() {
  Globals &g = G();
  const std::optional<QString> chosen =
      RunFileDialog(requestOnPath(false, QStringLiteral("Load list from disk"), kListFilter, g.text(line::RunListFile)));
  comeBack();
  if (!chosen) return;
  g.set(line::RunListFile, *chosen);
  // A folder, a pipe or a device is there: the load says what it is.
  if (chosen->isEmpty() || !QFileInfo::exists(*chosen)) {
    ShowCannotLocate(*chosen);
    return;
  }
  LoadListFile(*chosen);
}

bool frmRunningTotal::LoadListFile(const QString &path) {
  QByteArray bytes;
  RunningListRead read;
  read.reason = readDataFile(path, QStringLiteral("running total"), &bytes);
  if (read.reason.isEmpty()) read = readRunningListFile(bytes);
  if (!read.reason.isEmpty()) {
    // The rows shown are kept nowhere else: they stay.
    msgBox(QStringLiteral("This file was not loaded into the running total:\r\n\r\n") +
               QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + read.reason,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  const RunningList &list = read.list;
  List1->clear();
  List2->clear();
  for (const RunningRow &r : list.rows) {
    List1->addItem(r.amount);
    List2->addItem(r.description);
  }
  Total = list.sum;
  Label1->setText(plainNumber(Total));
  return true;
}

void frmRunningTotal::SetColour() {
  const long colour = PickColour(this, true, long(G().number(line::RunColour)));
  G().set(line::RunColour, qint64(colour));
  if (colour != -1) ApplyColour();
}

void frmRunningTotal::ApplyColour() {
  paintWindow(this, long(G().number(line::RunColour)), [](QWidget *w) {
    const QString n = w->objectName();
    if (n == QLatin1String("chkAutoLoadRunningCount")) return true;
    if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w) && !qobject_cast<QGroupBox *>(w)) return false;
    return !n.isEmpty() && n != QLatin1String("cmdExit") && n != QLatin1String("lblListBar") &&
           n != QLatin1String("Label1") && n != QLatin1String("Label5") && n != QLatin1String("Label6") &&
           n != QLatin1String("Label7");
  });
}

void frmRunningTotal::PlaceOverMain() {
  applyPlacement(this, insetBy(placementOf(main_), 360));
}

void frmRunningTotal::MakeExcelSheet() {
  exportSpreadsheet(this, 1, [this](const QString &path, QString *error, SheetWritten *written) {
    return writeRunningSheet(path, rows(), Label1->text(), error, written);
  });
}

void frmRunningTotal::closeEvent(QCloseEvent *event) {
  if (!G().Exiting && List1->count() > 0) {
    const int answer = msgBox(QStringLiteral("Closing window. Save data to Windows clipboard?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
    if (answer == mb::Yes) CopyListAndTotal();
  }
  storePlace(this, line::RunLeft, line::RunTop, line::RunWidth, line::RunHeight);
  event->accept();
}

// --- frmHistory ---

frmHistory::frmHistory(frmCalc *main) : QMainWindow(main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("frmHistory"));
  setAttribute(Qt::WA_DeleteOnClose);
  List1 = objectNamed(new QListWidget(this), "List1");
  List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  setCentralWidget(List1);
  QToolBar *bar = addToolBar(QStringLiteral("Tools"));
  bar->setMovable(false);
  cmdExit = toolButton(bar, "cmdExit", QStyle::SP_DialogCloseButton, "Close this window");
  cmdBackColour = toolButton(bar, "cmdBackColour", QStyle::SP_DesktopIcon, "Select background colour");
  cmdAcceptTo1 = toolButton(bar, "cmdAcceptTo1", QStyle::SP_ArrowUp, "Selected value to Operand 1");
  cmdAcceptTo2 = toolButton(bar, "cmdAcceptTo2", QStyle::SP_ArrowDown, "Selected value to Operand 2");
  cmdClear = toolButton(bar, "cmdClear", QStyle::SP_TrashIcon, "Clear history list");
  cmdClipboard = toolButton(bar, "cmdClipboard", QStyle::SP_FileIcon, "Store selected lines of  list in Windows clipboard");
  barItem(this, "E&xit", [this] { close(); });
  barItem(this, "Background &colour", [this] { SetColour(); });
  barItem(this, "Value to Op&1", [this] { ValueToOperand(1); });
  barItem(this, "Value to Op&2", [this] { ValueToOperand(2); });
  barItem(this, "Clear &list", [this] { ClearHistory(); });
  barItem(this, "List to clip&board", [this] { ListToClipboard(); });
  connect(cmdExit, &QToolButton::clicked, this, [this] { close(); });
  connect(cmdBackColour, &QToolButton::clicked, this, [this] { SetColour(); });
  connect(cmdAcceptTo1, &QToolButton::clicked, this, [this] { ValueToOperand(1); });
  connect(cmdAcceptTo2, &QToolButton::clicked, this, [this] { ValueToOperand(2); });
  connect(cmdClear, &QToolButton::clicked, this, [this] { ClearHistory(); });
  connect(cmdClipboard, &QToolButton::clicked, this, [this] { ListToClipboard(); });
  List1->installEventFilter(this);
  setMinimumWidth(twipsToPixels(4040));
  restoreWindowPlacement(this, storedPlace(line::HistLeft, line::HistTop, line::HistWidth, line::HistHeight), main);
  ApplyColour();
  FillOperationsList();
}

void frmHistory::FillOperationsList() {
  const Globals &g = G();
  List1->clear();
  QStringList lines = g.OperationHistory;
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  List1->addItems(lines);
  if (g.OperationCount > 0 && g.NewestRecord < List1->count()) {
    List1->setCurrentRow(g.NewestRecord);
    List1->item(g.NewestRecord)->setSelected(true);
  }
  setWindowTitle(QStringLiteral("Operation history  [ ") + QString::number(g.OperationCount) + QStringLiteral(" ]"));
}

void frmHistory::ValueToOperand(int which) {
  const QListWidgetItem *item = List1->currentItem();
  const QString text = item ? item->text() : QString();
  if (!historyLineTransferable(text)) {
    msgBox(QStringLiteral("Only numerical values can be transferred to operand fields."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  (which == 1 ? main_->txtOperand1 : main_->txtOperand2)->setText(text);
}

void frmHistory::ListToClipboard() {
  QString text;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) text += List1->item(i)->text() + QStringLiteral("\r\n");
  clipWithHint(text);
}

void frmHistory::ClearHistory() {
  Globals &g = G();
  if (msgBox(QStringLiteral("Clear history list of [  ") + QString::number(g.OperationCount) +
                 QStringLiteral("  ] items ?\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  g.OperationHistory = QStringList{QString()};
  g.OperationCount = 0;
  FillOperationsList();
}

void frmHistory::SetColour() {
  const long colour = PickColour(this, true, long(G().number(line::HistColour)));
  G().set(line::HistColour, qint64(colour));
  if (colour != -1) ApplyColour();
}

void frmHistory::ApplyColour() {
  paintWindow(this, long(G().number(line::HistColour)), [](QWidget *w) {
    return qobject_cast<QAbstractButton *>(w) && !w->objectName().isEmpty() && w->objectName() != QLatin1String("cmdExit");
  });
}

bool frmHistory::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const int key = k->key();
    // The digits of the main keyboard; the number pad's are left alone.
    if ((key == Qt::Key_1 || key == Qt::Key_2) && !(k->modifiers() & Qt::KeypadModifier)) {
      ValueToOperand(key == Qt::Key_1 ? 1 : 2);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmHistory::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) List1->setFocus();
}

void frmHistory::closeEvent(QCloseEvent *event) {
  storePlace(this, line::HistLeft, line::HistTop, line::HistWidth, line::HistHeight);
  event->accept();
}

// --- frmCalculator ---

frmCalculator::frmCalculator(frmCalc *main)
    : QMainWindow(main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  setObjectName(QStringLiteral("frmCalculator"));
  setWindowTitle(QStringLiteral("Calculator"));
  setAttribute(Qt::WA_DeleteOnClose);
  pad.setDecimals(main->Decimals);
  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto *v = new QVBoxLayout(central);
  Frame2 = objectNamed(new QGroupBox(QStringLiteral(" Calculator "), central), "Frame2");
  v->addWidget(Frame2);
  auto *g = new QGridLayout(Frame2);
  lblOperand = objectNamed(new QLabel(Frame2), "lblOperand");
  lblOperator = objectNamed(new QLabel(Frame2), "lblOperator");
  lblSecondOperand = objectNamed(new QLabel(Frame2), "lblSecondOperand");
  Readout = objectNamed(new QLabel(Frame2), "Readout");
  Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Readout->setFrameShape(QFrame::Panel);
  Readout->setFrameShadow(QFrame::Sunken);
  QFont big = Readout->font();
  big.setPointSize(big.pointSize() + 4);
  Readout->setFont(big);
  // A long number would widen the window key by key, past the screen's
  // edge; the display shows its right end instead.
  for (QLabel *shown : {lblOperand, lblSecondOperand, Readout})
    shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  g->addWidget(lblOperand, 0, 0, 1, 2);
  g->addWidget(lblOperator, 0, 2);
  g->addWidget(lblSecondOperand, 0, 3);
  g->addWidget(Readout, 1, 0, 1, 4);
  for (int d = 0; d <= 9; ++d) {
    Number[d] = new QPushButton(QString::number(d), Frame2);
    Number[d]->setObjectName(QStringLiteral("Number%1").arg(d));
    connect(Number[d], &QPushButton::clicked, this, [this, d] { press([this, d] { pad.digit(d); }); });
  }
  const char *ops[5] = {"/", "+", "x", "-", "=  [Calc]"};
  for (int i = 0; i < 5; ++i) {
    Operator[i] = new QPushButton(QString::fromLatin1(ops[i]), Frame2);
    Operator[i]->setObjectName(QStringLiteral("Operator%1").arg(i));
    connect(Operator[i], &QPushButton::clicked, this, [this, i] { OperatorKey(i); });
  }
  Decimal = objectNamed(new QPushButton(QStringLiteral("."), Frame2), "Decimal");
  Percent = objectNamed(new QPushButton(QStringLiteral("%"), Frame2), "Percent");
  connect(Decimal, &QPushButton::clicked, this, [this] { press([this] { pad.decimalPoint(); }); });
  connect(Percent, &QPushButton::clicked, this, [this] { press([this] { pad.percent(); }); });
  const int layoutDigits[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) g->addWidget(Number[layoutDigits[r][c]], 2 + r, c);
  g->addWidget(Number[0], 5, 0);
  g->addWidget(Decimal, 5, 1);
  g->addWidget(Percent, 5, 2);
  for (int i = 0; i < 4; ++i) g->addWidget(Operator[i], 2 + i, 3);
  g->addWidget(Operator[4], 6, 0, 1, 4);

  QToolBar *bar = addToolBar(QStringLiteral("Tools"));
  bar->setMovable(false);
  cmdExit = toolButton(bar, "cmdExit", QStyle::SP_DialogCloseButton, "Close this window");
  cmdBackColour = toolButton(bar, "cmdBackColour", QStyle::SP_DesktopIcon, "Select background colour");
  cmdClip = toolButton(bar, "cmdClip", QStyle::SP_FileIcon, "Copy result to clipboard");
  cmdCopyToTextBox = toolButton(bar, "cmdCopyToTextBox", QStyle::SP_ArrowLeft, "Copy result to text box on main level");
  CancelEntry = toolButton(bar, "CancelEntry", QStyle::SP_DialogResetButton, "Cancel entry");
  barItem(this, "E&xit", [this] { close(); });
  barItem(this, "&Colour", [this] { SetColour(); });
  barItem(this, "To clip&board", [this] { ToClipboard(); });
  barItem(this, "To &Textbox", [this] { ToTextBox(); });
  connect(cmdExit, &QToolButton::clicked, this, [this] { close(); });
  connect(cmdBackColour, &QToolButton::clicked, this, [this] { SetColour(); });
  connect(cmdClip, &QToolButton::clicked, this, [this] { ToClipboard(); });
  connect(cmdCopyToTextBox, &QToolButton::clicked, this, [this] { ToTextBox(); });
  connect(CancelEntry, &QToolButton::clicked, this, [this] { press([this] { pad.cancel(); }); });

  const TwipsRect stored = storedPlace(line::PadLeft, line::PadTop, 0, 0);
  adjustSize();
  setFixedSize(sizeHint());
  if (stored.left || stored.top) {
    TwipsRect p = placementOf(this);
    p.left = stored.left;
    p.top = stored.top;
    applyPlacement(this, p);
    FitFormIntoWorkArea(main, this);
  }
  ApplyColour();
  pad.clear();
  refresh();
}

void frmCalculator::refresh() {
  Readout->setText(pad.readout);
  lblOperand->setText(pad.operandLabel);
  lblOperator->setText(pad.operatorLabel);
  lblSecondOperand->setText(pad.secondLabel);
}

void frmCalculator::press(const std::function<void()> &step) {
  step();
  refresh();
}

void frmCalculator::OperatorKey(int index) {
  static const char symbols[5] = {'/', '+', 'x', '-', '='};
  pad.setDecimals(main_->Decimals);
  const QString warning = pad.operatorKey(QLatin1Char(symbols[index]));
  refresh();
  if (!warning.isEmpty()) msgBox(warning, mb::OkOnly | mb::Exclamation, QStringLiteral("Calculator"), this);
}

void frmCalculator::ToClipboard() {
  if (!pad.readout.isEmpty()) clipWithHint(pointToDecimalSeparator(pad.readout));
}

void frmCalculator::ToTextBox() {
  if (pad.readout.isEmpty()) return;
  QTextCursor c = main_->txtSource->textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(QLatin1Char('\n') + pointToDecimalSeparator(pad.readout) + QLatin1Char('\n'));
  main_->txtSource->setTextCursor(c);
}

void frmCalculator::SetColour() {
  const long colour = PickColour(this, true, long(G().number(line::PadColour)));
  G().set(line::PadColour, qint64(colour));
  if (colour != -1) ApplyColour();
}

void frmCalculator::ApplyColour() {
  paintWindow(this, long(G().number(line::PadColour)), [](QWidget *w) {
    if (w->objectName() == QLatin1String("Frame2")) return true;
    return qobject_cast<QPushButton *>(w) || (qobject_cast<QToolButton *>(w) && w->objectName() != QLatin1String("cmdExit"));
  });
}

void frmCalculator::closeEvent(QCloseEvent *event) {
  storePlace(this, line::PadLeft, line::PadTop, 0, 0);
  event->accept();
}

}  // namespace vh::abacus
