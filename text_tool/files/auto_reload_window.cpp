#include "text_tool/files/auto_reload_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/auto_reload_start.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {
constexpr int kMinWidth = 9500, kMinHeight = 4800;
const QString kListPattern = QStringLiteral("*.lst;*.txt;*.asc;*.tar");
}  // namespace

QString autoReloadListPath(const QString &box) { return withListEnding(box, QStringLiteral(".lst")); }

QStringList autoReloadListEntries(const QStringList &fileLines) {
  QStringList out;
  for (const QString &line : fileLines)
    if (!line.isEmpty() && !line.startsWith(QLatin1Char(';'))) out << line;
  return out;
}

frmAutoReload::frmAutoReload(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmAutoReload"));
  setWindowTitle(QStringLiteral("Exit and auto reload"));
  auto *bar = new QMenuBar(this);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  QMenu *list = bar->addMenu(QStringLiteral("&List"));
  auto item = [this](QMenu *m, const QString &caption, const QString &key, auto slot) {
    QAction *a = m->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuAutoReload = item(file, QStringLiteral("&Auto reload selected files"), QStringLiteral("F12"), [this] { AutoReloadSelected(); });
  mnuLoadNow = item(file, QStringLiteral("Load selected files &now"), QStringLiteral("F5"), [this] { LoadNow(); });
  mnuLoadFromFile = item(file, QStringLiteral("&Fill list from file"), QStringLiteral("F8"), [this] { FillFromFile(); });
  mnuSaveToList = item(file, QStringLiteral("&Save list to disk"), QStringLiteral("Ctrl+S"), [this] { SaveToList(); });
  mnuSaveAs = item(file, QStringLiteral("Sa&ve as ..."), QString(), [this] { SaveAs(); });
  file->addSeparator();
  mnuExit = item(file, QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { reject(); });
  mnuSelectAll = item(list, QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [this] { lstLoadedFiles->selectAll(); });
  mnuDeSelectAll = item(list, QStringLiteral("&Deselect all"), QStringLiteral("Ctrl+D"), [this] { lstLoadedFiles->clearSelection(); });
  mnuDelete = item(list, QStringLiteral("Remove selected &items"), QStringLiteral("Shift+Del"), [this] { RemoveSelected(); });
  mnuClearList = item(list, QStringLiteral("Clea&r list"), QStringLiteral("Ctrl+R"), [this] { ClearList(); });
  mnuStartAgain = item(list, QStringLiteral("Start a&gain"), QStringLiteral("Ctrl+G"), [this] { StartAgain(); });
  ApplyMenuFont(bar);

  const WorkbenchSettings &s = wb_.settings;
  chkAutoReloadTexts = new QCheckBox(QStringLiteral("Auto &reload selected texts next time you start VH Workbench"), this);
  chkAutoSaveBatchFile = new QCheckBox(QStringLiteral("Save batch file (.BAT) for command line execution"), this);
  chkAutoReloadTexts->setChecked(s.number(line::AutoReloadMode) == 1);
  chkAutoSaveBatchFile->setChecked(s.number(line::AutoReloadBatchOption) == 1);
  connect(chkAutoReloadTexts, &QCheckBox::clicked, this, [this](bool on) { wb_.settings.set(line::AutoReloadMode, on ? 1 : 0); });
  connect(chkAutoSaveBatchFile, &QCheckBox::clicked, this,
          [this](bool on) { wb_.settings.set(line::AutoReloadBatchOption, on ? 1 : 0); });
  txtListFile = new QLineEdit(s.text(line::AutoReloadListFile), this);
  txtBatchFile = new QLineEdit(s.text(line::AutoReloadBatchFile), this);
  imgListFile = new QPushButton(QStringLiteral("..."), this);
  imgBatchFile = new QPushButton(QStringLiteral("..."), this);
  connect(imgListFile, &QPushButton::clicked, this, [this] { ChooseFile(false); });
  connect(imgBatchFile, &QPushButton::clicked, this, [this] { ChooseFile(true); });

  lstLoadedFiles = new QListWidget(this);
  lstLoadedFiles->setSelectionMode(QAbstractItemView::MultiSelection);

  auto button = [this](QPushButton *&b, QAction *same) {
    b = new QPushButton(same->text(), this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, same, &QAction::trigger);
  };
  button(cmdAutoReload, mnuAutoReload);
  button(cmdLoadNow, mnuLoadNow);
  button(cmdLoadFromList, mnuLoadFromFile);
  button(cmdSaveToList, mnuSaveToList);
  button(cmdSaveAs, mnuSaveAs);
  button(cmdSelectAll, mnuSelectAll);
  button(cmdDeSelectAll, mnuDeSelectAll);
  button(cmdDelete, mnuDelete);
  button(cmdClearList, mnuClearList);
  button(cmdStartAgain, mnuStartAgain);
  button(cmdCancel, mnuExit);

  auto *paths = new QGridLayout;
  paths->addWidget(new QLabel(QStringLiteral("Enter name(s) or find file to use on disk. A full path to file must be specified"), this),
                   0, 0, 1, 2);
  paths->addWidget(txtListFile, 1, 0);
  paths->addWidget(imgListFile, 1, 1);
  paths->addWidget(txtBatchFile, 2, 0);
  paths->addWidget(imgBatchFile, 2, 1);
  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdAutoReload, cmdLoadNow, cmdLoadFromList, cmdSaveToList, cmdSaveAs, cmdSelectAll,
                         cmdDeSelectAll, cmdDelete, cmdClearList, cmdStartAgain})
    side->addWidget(b);
  side->addStretch(1);
  side->addWidget(cmdCancel);
  auto *middle = new QHBoxLayout;
  middle->addWidget(lstLoadedFiles, 1);
  middle->addLayout(side);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(paths);
  layout->addWidget(chkAutoReloadTexts);
  layout->addWidget(chkAutoSaveBatchFile);
  layout->addLayout(middle, 1);

  setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));
  const TwipsRect place{int(s.number(line::AutoReloadLeft)), int(s.number(line::AutoReloadTop)),
                        int(s.number(line::AutoReloadWidth)), int(s.number(line::AutoReloadHeight))};
  if (place.width > 0 && place.height > 0) {
    restoreWindowPlacement(this, place, &wb_.main());
  } else {
    resize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight + 1200));
  }
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  FillFromLoadedTexts();
  Host::current().DialogResult = 0;
}

QStringList frmAutoReload::showModal(Workbench &wb, QWidget *parent) {
  frmAutoReload w(wb, parent);
  runModal(w);
  return w.LoadNowList;
}

QStringList frmAutoReload::entries() const {
  QStringList out;
  for (int i = 0; i < lstLoadedFiles->count(); ++i) out << lstLoadedFiles->item(i)->text();
  return out;
}

int frmAutoReload::selectedCount() const { return int(lstLoadedFiles->selectedItems().size()); }

void frmAutoReload::FillFromLoadedTexts() {
  for (int slot = 1; slot < wb_.DocSlots.size(); ++slot) {
    const DocumentWindow *w = wb_.windowOfSlot(slot);
    if (!w) continue;
    lstLoadedFiles->addItem(w->Caption() + QStringLiteral(" | ") + QString::number(w->rtfRichTextBox1->selStart()));
  }
}

void frmAutoReload::AutoReloadSelected() {
  if (!chkAutoReloadTexts->isChecked()) {
    reject();
    return;
  }
  const int count = selectedCount();
  if (count == 0) {
    msgBox(QStringLiteral("No items selected for auto reloading!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Save autoload list with %1 selected items?").arg(count), mb::YesNo | mb::Question, QString(),
             this) == mb::Yes) {
    // A list that could not be written keeps the window, so the choice is
    // not lost with it.
    if (!SaveToList()) return;
  }
  reject();
}

void frmAutoReload::LoadNow() {
  const int count = selectedCount();
  if (msgBox(QStringLiteral("Load %1 selected files now?").arg(count), mb::YesNo | mb::Question, QString(), this) !=
      mb::Yes)
    return;
  LoadNowList.clear();
  for (int i = 0; i < lstLoadedFiles->count(); ++i)
    LoadNowList << (lstLoadedFiles->item(i)->isSelected() ? lstLoadedFiles->item(i)->text() : QString());
  Host::current().DialogResult = 33;
  done(QDialog::Accepted);
}

void frmAutoReload::FillFromFile() {
  const QString path = txtListFile->text();
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  const int answer = msgBox(QStringLiteral("Clear existing list before loading one from list?"),
                            mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  const ListFileContents file = readListFile(path);
  if (!file.ok()) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    return;
  }
  if (answer == mb::Yes) lstLoadedFiles->clear();
  lstLoadedFiles->addItems(autoReloadListEntries(file.lines));
}

bool frmAutoReload::SaveToList() {
  if (!SaveAutoReloadList()) return false;
  if (chkAutoSaveBatchFile->isChecked()) return WriteBatchFile();
  return true;
}

void frmAutoReload::SaveAs() {
  const QString chosen = askFileFromTree(QStringLiteral("Save list as..."), kListPattern, txtListFile->text(), true);
  if (chosen.isEmpty()) return;
  txtListFile->setText(chosen);
  txtBatchFile->setText(startFileForList(chosen));
  SaveToList();
}

void frmAutoReload::RemoveSelected() {
  const int count = selectedCount();
  if (msgBox(QStringLiteral("Remove %1 selected items from list?").arg(count),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  for (int i = lstLoadedFiles->count() - 1; i >= 0; --i)
    if (lstLoadedFiles->item(i)->isSelected()) delete lstLoadedFiles->takeItem(i);
}

void frmAutoReload::ClearList() {
  if (msgBox(QStringLiteral("Clear list of all items?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(),
             this) == mb::Yes)
    lstLoadedFiles->clear();
}

void frmAutoReload::StartAgain() {
  if (msgBox(QStringLiteral("Clear list and insert names of current loaded files?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  lstLoadedFiles->clear();
  FillFromLoadedTexts();
}

bool frmAutoReload::SaveAutoReloadList() {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (txtListFile->text().trimmed().isEmpty()) {
    ReportSaveDeleteFailure(QString(), false, QStringLiteral("(no name given for the list file)"));
    return false;
  }
  txtListFile->setText(autoReloadListPath(txtListFile->text()));
  const QString path = txtListFile->text();
  wb_.settings.set(line::AutoReloadListFile, path);
  QStringList lines;
  for (int i = 0; i < lstLoadedFiles->count(); ++i)
    if (lstLoadedFiles->item(i)->isSelected()) lines << lstLoadedFiles->item(i)->text();
  QString error;
  if (!writeListFile(path, lines, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  h.DialogResult = 1;
  return true;
}

bool frmAutoReload::WriteBatchFile() {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (txtBatchFile->text().trimmed().isEmpty()) txtBatchFile->setText(startFileForList(txtListFile->text()));
  txtBatchFile->setText(withListEnding(txtBatchFile->text(), QStringLiteral(".sh")));
  const QString path = txtBatchFile->text();
  wb_.settings.set(line::AutoReloadBatchFile, path);
  QString error;
  // The program and the list each go as one quoted word: a blank or "$("
  // in a path is never read by the shell as more than a name.
  if (!writeAutoReloadStartFile(path, QCoreApplication::applicationFilePath(), txtListFile->text(), &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  h.DialogResult = 1;
  return true;
}

void frmAutoReload::ChooseFile(bool batch) {
  QLineEdit *box = batch ? txtBatchFile : txtListFile;
  const QString chosen = askFileFromTree(batch ? QStringLiteral("Choose start file") : QStringLiteral("Choose list file"),
                                         QStringLiteral("*.*"), box->text(), false);
  if (!chosen.isEmpty()) box->setText(chosen);
}

void frmAutoReload::done(int result) {
  const TwipsRect place = placementOf(this);
  WorkbenchSettings &s = wb_.settings;
  s.set(line::AutoReloadLeft, place.left);
  s.set(line::AutoReloadTop, place.top);
  s.set(line::AutoReloadWidth, place.width);
  s.set(line::AutoReloadHeight, place.height);
  QDialog::done(result);
}

void ManageAutoReload(Workbench &wb, bool loadChosen) {
  Host &h = Host::current();
  h.DialogResult = 0;
  const QStringList chosen = frmAutoReload::showModal(wb, &wb.main());
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result == 33 && loadChosen) {
    wb.LoadAutoReloadLines(chosen, true);
  } else {
    wb.FocusActiveText();
  }
}

}  // namespace vh::workbench
