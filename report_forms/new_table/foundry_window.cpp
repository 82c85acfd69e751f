#include "report_forms/new_table/foundry_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/database_windows/table_messages.h"
#include "common/platform/documents/dbase_table.h"
#include "common/database_windows/table_structure.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"

namespace vh::foundry {

namespace {

void beep() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

const QStringList kTypeEntries = {QStringLiteral("  C"), QStringLiteral("  N"), QStringLiteral("  D"),
                                  QStringLiteral("  L"), QStringLiteral("  M")};

// Selects the entry whose text is the number, else the fallback entry.
void selectNumber(QComboBox *box, const QString &number, int fallback) {
  bool ok = false;
  const int n = number.trimmed().toInt(&ok);
  const int at = ok ? box->findText(QString::number(n)) : -1;
  box->setCurrentIndex(at >= 0 ? at : box->findText(QString::number(fallback)));
}

}  // namespace

// --- The field editor -------------------------------------------------------------

frmInput::frmInput(const FieldRow &row, std::function<QString(const FieldRow &)> check, QWidget *parent)
    : QDialog(parent), check_(std::move(check)) {
  setObjectName(QStringLiteral("frmInput"));
  setWindowTitle(QString());
  auto *menu = new QMenuBar(this);
  mnuAccept = menu->addAction(QStringLiteral("&Accept"));
  mnuAccept->setObjectName(QStringLiteral("mnuAccept"));
  mnuCancel = menu->addAction(QStringLiteral("&Cancel"));
  mnuCancel->setObjectName(QStringLiteral("mnuCancel"));
  connect(mnuAccept, &QAction::triggered, this, [this] { Accept(); });
  connect(mnuCancel, &QAction::triggered, this, [this] { reject(); });

  auto *frame = new QGroupBox(this);
  auto *grid = new QGridLayout(frame);
  txtFieldName = new QLineEdit(frame);
  txtFieldName->setObjectName(QStringLiteral("txtFieldName"));
  lstFieldType = new QListWidget(frame);
  lstFieldType->setObjectName(QStringLiteral("lstFieldType"));
  lstFieldType->addItems(kTypeEntries);
  cboFieldLength = new QComboBox(frame);
  cboFieldLength->setObjectName(QStringLiteral("cboFieldLength"));
  for (int n = 1; n <= 254; ++n) cboFieldLength->addItem(QString::number(n));
  cboFieldDecimal = new QComboBox(frame);
  cboFieldDecimal->setObjectName(QStringLiteral("cboFieldDecimal"));
  for (int n = 0; n <= 4; ++n) cboFieldDecimal->addItem(QString::number(n));
  grid->addWidget(new QLabel(QStringLiteral("Field name"), frame), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Field type"), frame), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Length"), frame), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Decimal"), frame), 0, 3);
  grid->addWidget(txtFieldName, 1, 0, Qt::AlignTop);
  grid->addWidget(lstFieldType, 1, 1);
  grid->addWidget(cboFieldLength, 1, 2, Qt::AlignTop);
  grid->addWidget(cboFieldDecimal, 1, 3, Qt::AlignTop);
  lstFieldType->setMinimumHeight(std::max(100, lstFieldType->sizeHintForRow(0) * 6));
  cmdProceed = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdProceed->setToolTip(QStringLiteral("Accept"));
  connect(cmdProceed, &QPushButton::clicked, this, [this] { Accept(); });

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addWidget(frame);
  layout->addWidget(cmdProceed, 0, Qt::AlignRight);

  txtFieldName->setText(row.name);
  for (int i = 0; i < lstFieldType->count(); ++i)
    if (lstFieldType->item(i)->text().trimmed() == row.type.trimmed()) lstFieldType->setCurrentRow(i);
  selectNumber(cboFieldLength, row.length, 1);
  selectNumber(cboFieldDecimal, row.decimals, 0);
  connect(txtFieldName, &QLineEdit::textEdited, this, [this](const QString &text) { nameEdited(text); });
  connect(lstFieldType, &QListWidget::currentRowChanged, this, [this] { typeChosen(); });
}

std::optional<FieldRow> frmInput::edit(const FieldRow &row, std::function<QString(const FieldRow &)> check,
                                       QWidget *parent) {
  frmInput window(row, std::move(check), parent);
  runModal(window);
  if (!window.accepted) return std::nullopt;
  return window.values();
}

void frmInput::nameEdited(const QString &text) {
  if (text.size() <= 10) return;
  msgBox(QStringLiteral("Field name cannot be longer than 10 characters."), mb::OkOnly | mb::Critical);
  txtFieldName->setText(text.left(10));
}

void frmInput::typeChosen() {
  // These types have one length only; any other would make a table the
  // codec, and every other dBASE program, refuses.
  const QListWidgetItem *item = lstFieldType->currentItem();
  const int fixed = item ? fixedLengthOfType(item->text()) : 0;
  if (fixed > 0) cboFieldLength->setCurrentIndex(cboFieldLength->findText(QString::number(fixed)));
}

FieldRow frmInput::values() const {
  const QListWidgetItem *type = lstFieldType->currentItem();
  return {txtFieldName->text().trimmed(), type ? type->text().trimmed() : QString(), cboFieldLength->currentText().trimmed(),
          cboFieldDecimal->currentText().trimmed()};
}

void frmInput::Accept() {
  FieldRow v = values();
  if (const int fixed = fixedLengthOfType(v.type); fixed > 0 && v.length != QString::number(fixed)) {
    cboFieldLength->setCurrentIndex(cboFieldLength->findText(QString::number(fixed)));
    v.length = QString::number(fixed);
  }
  if (check_) {
    const QString problem = check_(v);
    if (!problem.isEmpty()) {
      beep();
      msgBox(problem, mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  accepted = true;
  accept();
}

// --- The main window ---------------------------------------------------------------

frmFoundry::frmFoundry() {
  setObjectName(QStringLiteral("frmFoundry"));
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) &
                 ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  QAction *exit = addCommand("mnuExit", QStringLiteral("E&xit program"), [this] { RequestExit(); });
  QAction *help = addCommand("mnuHelp", QStringLiteral("&Help text"), [this] { ShowHelpText(); });
  QAction *save = addCommand("mnuSave", QStringLiteral("&Save structure"), [this] { SaveStructure(); });
  QAction *model = addCommand("mnuModel", QStringLiteral("&Model database"), [this] { LoadModelDatabase(); });
  QAction *editField = addCommand("mnuEditField", QStringLiteral("&Edit field"), [this] { EditSelectedField(); });
  for (QAction *a : commands_) menuBar()->addAction(a);

  auto *tools = addToolBar(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("toolBar"));
  tools->setMovable(false);
  cmdQuit = addButton("cmdQuit", QStringLiteral("Exit program"), QStyle::SP_DialogCloseButton, exit);
  cmdHelp = addButton("cmdHelp", QStringLiteral("Help text"), QStyle::SP_MessageBoxQuestion, help);
  cmdSave = addButton("cmdSave", QStringLiteral("Save structure to disk"), QStyle::SP_DialogSaveButton, save);
  cmdModelDb = addButton("cmdModelDb", QStringLiteral("Model database"), QStyle::SP_DirOpenIcon, model);
  cmdEdit = addButton("cmdEdit", QStringLiteral("Edit field parameters"), QStyle::SP_FileDialogDetailedView, editField);
  for (QPushButton *b : {cmdQuit, cmdHelp, cmdSave, cmdModelDb, cmdEdit}) tools->addWidget(b);

  auto *central = new QWidget(this);
  auto *outer = new QVBoxLayout(central);
  txtDbName = new QLineEdit(central);
  txtDbName->setObjectName(QStringLiteral("txtDbName"));
  txtDbName->setReadOnly(true);
  outer->addWidget(txtDbName);
  frameMain = new QGroupBox(central);
  frameMain->setObjectName(QStringLiteral("frameMain"));
  auto *inner = new QVBoxLayout(frameMain);
  auto *numberRow = new QHBoxLayout;
  numberRow->addWidget(new QLabel(QStringLiteral("Field No."), frameMain));
  cntFieldNumber = new QLabel(frameMain);
  cntFieldNumber->setObjectName(QStringLiteral("cntFieldNumber"));
  numberRow->addWidget(cntFieldNumber);
  numberRow->addStretch(1);
  inner->addLayout(numberRow);
  ListView1 = new QTreeWidget(frameMain);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setUniformRowHeights(true);
  inner->addWidget(ListView1, 1);
  outer->addWidget(frameMain, 1);
  setCentralWidget(central);

  ListView1->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
    showSelectedNumber(ListView1->indexOfTopLevelItem(item));
  });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelectedField(); });
}

frmFoundry::~frmFoundry() = default;

QAction *frmFoundry::addCommand(const char *name, const QString &caption, std::function<void()> handler) {
  auto *a = new QAction(caption, this);
  a->setObjectName(QLatin1String(name));
  connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  commands_.push_back(a);
  return a;
}

QPushButton *frmFoundry::addButton(const char *name, const QString &tip, QStyle::StandardPixmap icon, QAction *command) {
  auto *b = new QPushButton(style()->standardIcon(icon), QString(), this);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  b->setFocusPolicy(Qt::NoFocus);
  connect(b, &QPushButton::clicked, command, &QAction::trigger);
  return b;
}

QAction *frmFoundry::action(const QString &name) const {
  for (QAction *a : commands_)
    if (a->objectName() == name) return a;
  return nullptr;
}

void frmFoundry::startUp() {
  ListView1->clear();
  ListView1->setHeaderLabels({QStringLiteral("Field name"), QStringLiteral("Type"), QStringLiteral("Length"),
                              QStringLiteral("Decimal")});
  showItemGridLines(ListView1);
  FillFieldRows();
  const QString folder = programFolder();
  HelpFilePath = QDir(folder).filePath(QStringLiteral("VH_Foundry_Help.rtf"));
  CurrentTablePath = QDir(folder).filePath(QStringLiteral("Untitled.dbf"));
  txtDbName->setText(QDir::toNativeSeparators(CurrentTablePath));

  // Opens centred on the screen at a size that shows the four columns whole.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize size(std::min(screen.width(), 640), std::min(screen.height(), 600));
  resize(size);
  move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
  const int w = ListView1->viewport()->width() > 0 ? size.width() - 60 : 580;
  ListView1->setColumnWidth(0, w * 11 / 30);
  ListView1->setColumnWidth(1, w / 9);
  ListView1->setColumnWidth(2, w / 8);
  ListView1->setColumnWidth(3, w / 8);
}

void frmFoundry::FillFieldRows() {
  while (ListView1->topLevelItemCount() < kFieldRows) {
    const FieldRow empty;
    ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{empty.name, empty.type, empty.length, empty.decimals}));
  }
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
  showSelectedNumber(0);
  QApplication::restoreOverrideCursor();
}

QList<FieldRow> frmFoundry::rows() const {
  QList<FieldRow> out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    out.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
  }
  return out;
}

void frmFoundry::setRow(int index, const FieldRow &row) {
  QTreeWidgetItem *item = ListView1->topLevelItem(index);
  if (!item) return;
  item->setText(0, row.name);
  item->setText(1, row.type);
  item->setText(2, row.length);
  item->setText(3, row.decimals);
}

int frmFoundry::selectedRow() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  return item ? ListView1->indexOfTopLevelItem(item) : -1;
}

void frmFoundry::showSelectedNumber(int row) {
  if (row >= 0) cntFieldNumber->setText(QString::number(row + 1));
}

bool frmFoundry::eventFilter(QObject *watched, QEvent *event) {
  // The number shown is the row selected before the key moves on.
  if (watched == ListView1 && event->type() == QEvent::KeyPress) showSelectedNumber(selectedRow());
  return QMainWindow::eventFilter(watched, event);
}

void frmFoundry::EditSelectedField() {
  const int index = selectedRow();
  if (index < 0) return;
  const QList<FieldRow> now = rows();
  const auto edited = frmInput::edit(
      now[index], [now, index](const FieldRow &v) { return editedFieldProblem(now, index, v); }, this);
  if (!edited) return;
  StructureAltered = true;
  FieldRow row = now[index];
  if (!edited->name.isEmpty()) row.name = edited->name;
  if (!edited->type.isEmpty()) row.type = edited->type;
  if (!edited->length.isEmpty()) row.length = edited->length;
  if (!edited->decimals.isEmpty()) row.decimals = edited->decimals;
  setRow(index, row);
}

int frmFoundry::askToSave() {
  return frmWarn::ask(QStringLiteral("Please confirm ..."), structureAlteredLabel(StructureAltered), !StructureAltered,
                      -1, this);
}

bool frmFoundry::SaveStructure() {
  const QList<HeaderField> fields = tableFieldsOfRows(rows());
  // A structure no table can hold is refused before a name is asked.
  const QString problem = tableFieldsProblem(fields);
  if (!problem.isEmpty()) {
    beep();
    msgBox(joinLines({QStringLiteral("This structure cannot be saved:"), QString(), problem, QString(),
                      QStringLiteral("Nothing was written.")}),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save table as dBASE database");
  ask.filters = dialogFilters(QStringLiteral("dBASE database (*.dbf)|*.dbf"));
  ask.fileName = suggestedSaveName(CurrentTablePath);
  ask.initialFolder = QFileInfo(ask.fileName).absolutePath();
  ask.defaultSuffix = QStringLiteral("dbf");
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return false;
  const QString path = withTableExtension(*chosen);
  // The dialog asked about the name as typed; the name with its extension
  // is asked about here.
  if (path != *chosen && QFileInfo::exists(path)) {
    const int answer = msgBox(joinLines({QDir::toNativeSeparators(path) + QStringLiteral(" already exists."),
                                         QStringLiteral("Do you want to replace it?")}),
                              mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("Save table as dBASE database"));
    if (answer != mb::Yes) return false;
  }
  // A memo file of this name that belongs to no table of this name was
  // never asked about; the new table's memo file would take its place.
  const bool memos = std::any_of(fields.begin(), fields.end(), [](const HeaderField &f) {
    return f.type.trimmed().compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
  });
  if (memos && !QFileInfo::exists(path) && !mayReplaceRenamed(path, dbase::memoPathOf(path), this)) return false;
  QString error;
  if (QFileInfo(path).isDir()) error = QStringLiteral("A folder of this name exists.");
  if (!error.isEmpty() || !writeEmptyTable(path, fields, &error)) {
    ReportFileSaveError(path, false, error, false);
    return false;
  }
  StructureAltered = false;
  CurrentTablePath = path;
  txtDbName->setText(QDir::toNativeSeparators(path));
  return true;
}

void frmFoundry::LoadModelDatabase() {
  const int answer = askToSave();
  if (answer == -1) return;
  if (answer == 1) SaveStructure();
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Open;
  ask.title = QStringLiteral("Get model database");
  ask.filters = dialogFilters(QStringLiteral("dBASE database files (*.dbf)|*.dbf"));
  ask.initialFolder = ModelPath.isEmpty() ? QFileInfo(CurrentTablePath).absolutePath() : QFileInfo(ModelPath).absolutePath();
  const auto chosen = RunFileDialog(ask);
  if (!chosen) return;
  ModelPath = *chosen;
  if (ModelPath.isEmpty() || !QFileInfo::exists(ModelPath)) {
    ShowCannotLocate(ModelPath);
    return;
  }
  // A pipe or a device there would be read from without end, or hand on
  // someone else's bytes.
  if (!QFileInfo(ModelPath).isFile()) {
    ShowCannotLoadFile(ModelPath, QFileInfo(ModelPath).isDir() ? QStringLiteral("It is a folder, not a file.")
                                                               : notAFileReason());
    return;
  }
  const TableHeader header = readCheckedTableHeader(ModelPath);
  if (header.status == TableHeader::Unreadable) {
    ShowCannotLoadFile(ModelPath, header.error);
    return;
  }
  if (header.status != TableHeader::Ok) {
    beep();
    msgBox(joinLines({QStringLiteral("The header of this table is damaged or it is no dBASE table:"), QString(),
                      QDir::toNativeSeparators(ModelPath), QString(),
                      QStringLiteral("No field was taken from it.")}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (header.fieldCount > kFieldRows) {
    beep();
    msgBox(tooManyFieldsText(ModelPath, header.fieldCount) + QStringLiteral("\r\n"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QList<FieldRow> taken = rowsOfModel(header.fields);
  for (int i = 0; i < taken.size(); ++i) setRow(i, taken[i]);
  FillFieldRows();
  StructureAltered = false;
}

void frmFoundry::ShowHelpText() {
  if (HelpFilePath.isEmpty() || !QFileInfo(HelpFilePath).isFile()) {
    ShowCannotLocate(HelpFilePath);
    return;
  }
  frmTreeHelp::showModal(HelpFilePath, this, HelpLayout::TextOnly);
}

bool frmFoundry::ConfirmExit() {
  const int answer = askToSave();
  if (answer == -1) return false;
  if (answer == 1) SaveStructure();
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDoExit::showModal(QString::fromLatin1(kProgramTitle), this);
  return h.DialogResult == 1;
}

void frmFoundry::RequestExit() { close(); }

void frmFoundry::closeEvent(QCloseEvent *event) {
  if (exitApproved_ || Host::current().HandOverFlag != 0) {
    event->accept();
    return;
  }
  // A request while the sequence asks (a second close) adds no second one.
  if (exitRunning_) {
    event->ignore();
    return;
  }
  if (isMinimized()) showMaximized();
  exitRunning_ = true;
  const bool yes = ConfirmExit();
  exitRunning_ = false;
  exitApproved_ = yes;
  if (yes)
    event->accept();
  else
    event->ignore();
}

}  // namespace vh::foundry

#include "moc_foundry_window.cpp"
