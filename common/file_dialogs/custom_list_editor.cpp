#include "common/file_dialogs/custom_list_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

frmCustomList::frmCustomList(Options options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  openedIn_ = QDir::currentPath();
  // Without a starter of the program's own, a row's program starts through
  // the launcher, as every other start of the suite does.
  if (!options_.startProgram)
    options_.startProgram = [](const QString &path, const QString &, QWidget *) { RunSuiteProgram(path.trimmed()); };
  setObjectName(QStringLiteral("frmCustomList"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  auto *layout = new QVBoxLayout(this);
  SmartMenuXP1 = objectNamed(new QMenuBar(this), "SmartMenuXP1");
  layout->setMenuBar(SmartMenuXP1);

  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  cmdAccept = button("cmdAccept", QStringLiteral("Exit"), QStringLiteral("Exit this window"));
  cmdInfo = button("cmdInfo", QStringLiteral("Info"), QStringLiteral("Info"));
  cmdDeleteItem = button("cmdDeleteItem", QStringLiteral("Delete"), QStringLiteral("Delete"));
  cmdAddItem = button("cmdAddItem", QStringLiteral("Add"), QStringLiteral("Add item"));
  cmdSave = button("cmdSave", QStringLiteral("Save"), QStringLiteral("Save list"));
  cmdLoad = button("cmdLoad", QStringLiteral("Load"), QStringLiteral("Load list"));
  ArrowUp_Button = button("ArrowUp_Button", QStringLiteral("\u25B2"), QStringLiteral("Move current item up in list"));
  ArrowDown_Button =
      button("ArrowDown_Button", QStringLiteral("\u25BC"), QStringLiteral("Move current item down in list"));
  cmdGetProgram = button("cmdGetProgram", QStringLiteral("Program..."), QStringLiteral("Get program for current item"));
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdAccept, cmdInfo, cmdDeleteItem, cmdAddItem, cmdSave, cmdLoad, ArrowUp_Button, ArrowDown_Button})
    row->addWidget(b);
  if (options_.x86Command) {
    cmdAddRemovex86 = button("cmdAddRemovex86", QStringLiteral("x86"), QStringLiteral("Add-Remove_x86"));
    row->addWidget(cmdAddRemovex86);
    connect(cmdAddRemovex86, &QPushButton::clicked, this, &frmCustomList::AddRemoveX86);
  }
  row->addStretch();
  row->addWidget(cmdGetProgram);
  layout->addLayout(row);

  picTextLines = objectNamed(new QScrollArea(this), "picTextLines");
  picTextLines->setWidgetResizable(true);
  auto *frame = objectNamed(new QWidget, "Frame1");
  auto *grid = new QGridLayout(frame);
  grid->setVerticalSpacing(twipsToPixels(80));
  grid->addWidget(objectNamed(new QLabel(QStringLiteral("Name of program (appears in list of custom programs)"), frame),
                              "Label1"),
                  0, 1);
  grid->addWidget(objectNamed(new QLabel(QStringLiteral("Path of program (file on disk)"), frame), "Label2"), 0, 2);
  for (int i = 0; i < kCustomProgramRows; ++i) {
    rowMarker[size_t(i)] = new QLabel(frame);
    rowMarker[size_t(i)]->setFixedWidth(twipsToPixels(300));
    auto *name = new QLineEdit(frame);
    auto *path = new QLineEdit(frame);
    name->setObjectName(QStringLiteral("txtFileName%1").arg(i));
    path->setObjectName(QStringLiteral("txtProgramName%1").arg(i));
    for (QLineEdit *box : {name, path}) {
      box->setFrame(false);
      box->installEventFilter(this);
    }
    txtFileName[size_t(i)] = name;
    txtProgramName[size_t(i)] = path;
    grid->addWidget(rowMarker[size_t(i)], i + 1, 0);
    grid->addWidget(name, i + 1, 1);
    grid->addWidget(path, i + 1, 2);
    connect(name, &QLineEdit::textChanged, this, [this, i](const QString &text) {
      CustomProgramEntry &row = list.rows[size_t(i)];
      row.name = text;
      // A row left without a name lost its program; named again, it keeps
      // the program its path box still shows, so the list writes what the
      // editor shows.
      if (!text.trimmed().isEmpty() && row.path.isEmpty()) row.path = txtProgramName[size_t(i)]->text();
      markChanged();
    });
    connect(path, &QLineEdit::textChanged, this, [this, i](const QString &text) {
      list.rows[size_t(i)].path = text;
      markChanged();
    });
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  picTextLines->setWidget(frame);
  layout->addWidget(picTextLines, 1);

  const auto item = [this](const QString &caption, void (frmCustomList::*run)()) {
    SmartMenuXP1->addAction(caption, this, run);
  };
  SmartMenuXP1->addAction(QStringLiteral("E&xit"), this, [this] { close(); });
  item(QStringLiteral("&Info"), &frmCustomList::ShowInfo);
  item(QStringLiteral("&Delete"), &frmCustomList::DeleteItem);
  item(QStringLiteral("&Add item"), &frmCustomList::AddItem);
  if (options_.x86Command) item(QStringLiteral("Add-Remove_x86"), &frmCustomList::AddRemoveX86);
  SmartMenuXP1->addAction(QStringLiteral("&Save list"), this, [this] { SaveList(); });
  item(QStringLiteral("&Load list"), &frmCustomList::LoadList);

  connect(cmdAccept, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdInfo, &QPushButton::clicked, this, &frmCustomList::ShowInfo);
  connect(cmdDeleteItem, &QPushButton::clicked, this, &frmCustomList::DeleteItem);
  connect(cmdAddItem, &QPushButton::clicked, this, &frmCustomList::AddItem);
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveList(); });
  connect(cmdLoad, &QPushButton::clicked, this, &frmCustomList::LoadList);
  connect(ArrowUp_Button, &QPushButton::clicked, this, [this] { MoveItem(-1); });
  connect(ArrowDown_Button, &QPushButton::clicked, this, [this] { MoveItem(1); });
  connect(cmdGetProgram, &QPushButton::clicked, this, &frmCustomList::GetProgram);

  setMinimumSize(twipsToPixels(9420), twipsToPixels(8000));
  resize(twipsToPixels(11910), twipsToPixels(10470));
  CustomListRead outcome = CustomListRead::Read;
  ReadCustomProgramList(list, options_.cannotLocate, &outcome);
  damaged_ = outcome == CustomListRead::Damaged;
  noteListFile();
  fillRows();
  ShowListInCaption();
  ListChanged = 0;
  markRow(0);
  if (options_.decorate) options_.decorate(*this);
}

void frmCustomList::showModal(Options options, QWidget *parent) {
  frmCustomList window(std::move(options), parent);
  runModal(window);
}

QString frmCustomList::listFile() const { return Host::current().setting(customlistrole::File).toString(); }

void frmCustomList::ShowListInCaption() {
  setWindowTitle(QStringLiteral("Custom programs ( ") + listFile() + QStringLiteral(" )"));
}

// Filling the boxes from the list is no edit of the user's.
void frmCustomList::fillRows() {
  for (int i = 0; i < kCustomProgramRows; ++i) {
    const QSignalBlocker b1(txtFileName[size_t(i)]), b2(txtProgramName[size_t(i)]);
    txtFileName[size_t(i)]->setText(list.rows[size_t(i)].name);
    txtProgramName[size_t(i)]->setText(list.rows[size_t(i)].path);
  }
}

void frmCustomList::markRow(int row) {
  rowMarker[size_t(marked_)]->clear();
  marked_ = std::clamp(row, 0, kCustomProgramRows - 1);
  rowMarker[size_t(marked_)]->setText(QStringLiteral("\u25BA"));
}

void frmCustomList::focusRow(int row, bool pathBox) {
  row = std::clamp(row, 0, kCustomProgramRows - 1);
  QLineEdit *box = pathBox ? txtProgramName[size_t(row)] : txtFileName[size_t(row)];
  box->setFocus();
  box->setCursorPosition(int(box->text().size()));
  if (!pathBox) CurrentRow = row;
  markRow(row);
  picTextLines->ensureWidgetVisible(box);
}

void frmCustomList::AddItem() {
  if (!list.insertRow(CurrentRow)) {
    msgBox(joinLines({QStringLiteral("The list is full: the last row holds a program."), QString(),
                      QStringLiteral("Delete a row before inserting another one.")}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  fillRows();
  markChanged();
  focusRow(CurrentRow);
}

void frmCustomList::DeleteItem() {
  const CustomProgramEntry &row = list.rows[size_t(CurrentRow)];
  const int answer = msgBox(joinLines({QStringLiteral("Delete this item from the list?"), QString(), row.name,
                                       row.path + QLatin1Char('\t'), QString()}),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  if (answer != mb::Yes) return;
  list.deleteRow(CurrentRow);
  fillRows();
  markChanged();
  focusRow(CurrentRow);
}

void frmCustomList::MoveItem(int delta) {
  if (!list.moveRow(CurrentRow, delta)) return;
  fillRows();
  markChanged();
  focusRow(CurrentRow + delta);
}

void frmCustomList::GetProgram() {
  frmGetFullInfo::Options o;
  o.cannotLocate = options_.cannotLocate;
  // The dialog starts from the row's program and folder, so a change of the
  // folder alone comes back as well.
  const CustomProgramEntry before = list.rows[size_t(CurrentRow)];
  frmGetFullInfo dialog(list, CurrentRow, o, this);
  frmGetFullInfo::showModal(dialog);
  CustomProgramEntry &row = list.rows[size_t(CurrentRow)];
  // Only "&Ok" hands the details back: a dialog given up leaves the row as
  // it was, also when its "(x86)" toggle changed the row's path meanwhile.
  if (dialog.accepted != 1 || dialog.resultPath.isEmpty()) {
    row = before;
    const QSignalBlocker b(txtProgramName[size_t(CurrentRow)]);
    txtProgramName[size_t(CurrentRow)]->setText(row.path);
    return;
  }
  row.path = dialog.resultPath;
  row.folder = dialog.resultFolder;
  QLineEdit *box = txtProgramName[size_t(CurrentRow)];
  {
    const QSignalBlocker b(box);
    box->setText(row.path);
  }
  box->setCursorPosition(int(row.path.size()));
  markChanged();
}

void frmCustomList::AddRemoveX86() {
  if (list.switchX86() == 0) return;
  fillRows();
  markChanged();
}

void frmCustomList::noteListFile() {
  const QString native = nativeListPath(listFile());
  stampedPath_ = QFileInfo(native).absoluteFilePath();
  stamp_ = fileStampOf(native);
}

bool frmCustomList::changedOnDisk(const QString &path) const {
  const QString native = nativeListPath(path);
  return WritesOverLoadedFile(native, stampedPath_) && fileStampOf(native) != stamp_;
}

bool frmCustomList::WriteCustomList() {
  const QString path = listFile();
  if (changedOnDisk(path)) {
    const int answer = msgBox(joinLines({QStringLiteral("The list file was changed on disk after the editor read it:"),
                                         QString(), QDir::toNativeSeparators(path), QString(),
                                         QStringLiteral("Its changes would be lost."), QString(),
                                         QStringLiteral("Write the list shown here over it?")}),
                              mb::YesNo | mb::Question | mb::DefaultButton2);
    if (answer != mb::Yes) return false;
    // What the editor found in the file when it read it (no list, lines
    // past the list) no longer stands, and writing over it is agreed: the
    // question below would ask the same again.
    damaged_ = false;
    list.moreLinesInFile = false;
  }
  if (damaged_ || list.moreLinesInFile) {
    const QStringList why =
        damaged_ ? QStringList{QStringLiteral("The list file could not be read as a list of programs:"), QString(),
                               QDir::toNativeSeparators(path)}
                 : QStringList{QStringLiteral("The list file holds more than the %1 lines of a list of programs:")
                                   .arg(kCustomProgramLines),
                               QString(), QDir::toNativeSeparators(path), QString(),
                               QStringLiteral("The lines after line %1 would be lost.").arg(kCustomProgramLines)};
    const int answer = msgBox(joinLines(why + QStringList{QString(), QStringLiteral("Write the list shown here over it?")}),
                              mb::YesNo | mb::Question | mb::DefaultButton2);
    if (answer != mb::Yes) return false;
    damaged_ = false;
    list.moreLinesInFile = false;
  }
  QString error;
  if (!writeCustomProgramList(path, list, &error)) {
    ReportSaveDeleteFailure(path, false, error, FailureWording::ReasonSentence);
    return false;
  }
  // What the file now holds: blank rows have no program.
  for (CustomProgramEntry &row : list.rows)
    if (!row.named()) row.path.clear(), row.folder.clear();
  noteListFile();
  return true;
}

QString frmCustomList::chooseList(bool save) {
  const QString current = listFile();
  if (options_.chooseListFile) return options_.chooseListFile(save, current, this);
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, save ? QStringLiteral("Save a list of files") : QStringLiteral("Add file to list"),
                                        kListFilePattern, current, save);
  QDir::setCurrent(kept);
  return chosen;
}

bool frmCustomList::SaveList() {
  const QString current = listFile();
  const QString chosen = chooseList(true);
  if (chosen.isEmpty()) return false;
  Host &host = Host::current();
  host.setSetting(customlistrole::File, chosen);
  // A new file holds nothing the editor failed to read; writing over it was
  // asked by the file choice.
  const bool wasDamaged = damaged_, wasLonger = list.moreLinesInFile;
  // The list kept in Windows form ("C:\Lists\mine.lst") is the file the
  // drive table puts there: chosen again, it is no new file.
  if (!WritesOverLoadedFile(nativeListPath(chosen), nativeListPath(current))) damaged_ = list.moreLinesInFile = false;
  if (!WriteCustomList()) {
    // The list stays where it was kept and stays marked as changed, so
    // closing still offers to write it.
    host.setSetting(customlistrole::File, current);
    damaged_ = wasDamaged;
    list.moreLinesInFile = wasLonger;
    return false;
  }
  ShowListInCaption();
  ListChanged = 0;
  return true;
}

void frmCustomList::LoadList() {
  if (ListChanged == 1) {
    const int answer = msgBox(joinLines({QStringLiteral("Save this list of files before loading a new one?"), QString(),
                                         listFile()}),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !WriteCustomList()) return;
  }
  const QString chosen = chooseList(false);
  if (chosen.isEmpty()) return;
  CustomProgramList read;
  QString located;
  const CustomListRead result = readCustomProgramList(chosen, read, &located);
  if (result == CustomListRead::Damaged) {
    msgBox(notAProgramListText(located), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (result != CustomListRead::Read) {
    msgBox(QStringLiteral("Can't open file: ") + chosen, mb::OkOnly | mb::Exclamation);
    return;
  }
  Host::current().setSetting(customlistrole::File, located);
  list = read;
  damaged_ = false;
  noteListFile();
  fillRows();
  ShowListInCaption();
  ListChanged = 0;
}

void frmCustomList::ShowInfo() {
  if (options_.showInfo) {
    options_.showInfo(listFile(), this);
    return;
  }
  ShowFileInformationTexts(listFileInfoTexts(listFile(), QDateTime::currentDateTime()), this);
}

bool frmCustomList::mayClose() {
  if (ListChanged != 1) return true;
  if (WriteCustomList()) {
    ListChanged = 0;
    return true;
  }
  return msgBox(joinLines({QStringLiteral("The list was not saved."), QString(),
                           QStringLiteral("Close all the same and lose the changes?")}),
                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

void frmCustomList::done(int r) {
  if (!closing_) {
    if (!mayClose()) return;
    closing_ = true;
  }
  QDir::setCurrent(openedIn_);
  QDialog::done(r);
}

void frmCustomList::closeEvent(QCloseEvent *event) {
  if (!closing_) {
    if (!mayClose()) {
      event->ignore();
      return;
    }
    closing_ = true;
  }
  QDir::setCurrent(openedIn_);
  QDialog::closeEvent(event);
}

bool frmCustomList::eventFilter(QObject *watched, QEvent *event) {
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (!box) return QDialog::eventFilter(watched, event);
  const auto nameAt = std::find(txtFileName.begin(), txtFileName.end(), box);
  const bool isName = nameAt != txtFileName.end();
  const int row = isName ? int(nameAt - txtFileName.begin())
                         : int(std::find(txtProgramName.begin(), txtProgramName.end(), box) - txtProgramName.begin());
  if (row >= kCustomProgramRows) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      if (isName) CurrentRow = row;
      markRow(row);
      break;
    case QEvent::FocusOut:
      // A row without a name has no program.
      if (isName && box->text().trimmed().isEmpty()) list.rows[size_t(row)].path.clear();
      break;
    case QEvent::MouseButtonPress:
      markRow(row);
      break;
    case QEvent::MouseButtonDblClick:
      if (isName && options_.startProgram) {
        options_.startProgram(list.rows[size_t(row)].path, list.rows[size_t(row)].folder, this);
        return true;
      }
      break;
    case QEvent::KeyPress: {
      const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
      if (isName && k.key == vk::Enter) {
        if (options_.startProgram) options_.startProgram(list.rows[size_t(row)].path, list.rows[size_t(row)].folder, this);
        return true;
      }
      if (k.key == vk::Down && k.shift == 0) {
        if (row < kCustomProgramRows - 1) focusRow(row + 1, !isName);
        return true;
      }
      if (k.key == vk::Up && k.shift == 0) {
        if (row > 0) focusRow(row - 1, !isName);
        return true;
      }
      if (isName && k.key == vk::Right && k.shift == 2) {
        focusRow(row, true);
        return true;
      }
      if (!isName && k.key == vk::Left && k.shift == 2) {
        focusRow(row, false);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
