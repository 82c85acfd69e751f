#include "file_manager/two_drive/alter_names_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "file_manager/two_drive/alter_names.h"

namespace vh::shelver {

namespace {
const QString kOldSectionRole = QStringLiteral("AlterNames.OldSection");
const QString kNewSectionRole = QStringLiteral("AlterNames.NewSection");
const QString kTargetLengthRole = QStringLiteral("AlterNames.TargetLength");

QString summaryCount(int n) { return QString::number(n); }
}  // namespace

frmAlterFileNames::frmAlterFileNames(const QString &folder, const QList<AlterEntry> &entries, QWidget *parent)
    : QDialog(parent), folder_(folder), entries_(entries) {
  setObjectName(QStringLiteral("frmAlterFileNames"));
  setWindowTitle(QStringLiteral("Alter file names"));
  Host &h = Host::current();

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *grid = new QGridLayout(Frame1);
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Selected files"), Frame1), row, 0);
  lblSelected = objectNamed(new QLabel(Frame1), "lblSelected");
  grid->addWidget(lblSelected, row++, 1);

  grid->addWidget(new QLabel(QStringLiteral("Enter section of file to have changed"), Frame1), row++, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("OLD section"), Frame1), row, 0);
  txtOldExtension = objectNamed(new QLineEdit(Frame1), "txtOldExtension");
  grid->addWidget(txtOldExtension, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("NEW section"), Frame1), row, 2);
  txtNewExtension = objectNamed(new QLineEdit(Frame1), "txtNewExtension");
  grid->addWidget(txtNewExtension, row++, 3);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Rename files"), Frame1), "cmdProceed");
  grid->addWidget(cmdProceed, row++, 0, 1, 4);

  grid->addWidget(new QLabel(QStringLiteral("Target filename length"), Frame1), row, 0);
  txtTargetFileNameLength = objectNamed(new QLineEdit(Frame1), "txtTargetFileNameLength");
  grid->addWidget(txtTargetFileNameLength, row, 1);
  cmdAlterSize = objectNamed(new QPushButton(QStringLiteral("&Alter lengths"), Frame1), "cmdAlterSize");
  grid->addWidget(cmdAlterSize, row++, 2, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Current file name"), Frame1), row, 0);
  lblOldName = objectNamed(new QLabel(Frame1), "lblOldName");
  lblOldName->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(lblOldName, row, 1, 1, 2);
  lblOldLength = objectNamed(new QLabel(Frame1), "lblOldLength");
  grid->addWidget(lblOldLength, row++, 3);
  grid->addWidget(new QLabel(QStringLiteral("New file name"), Frame1), row, 0);
  txtNewName = objectNamed(new QLineEdit(Frame1), "txtNewName");
  grid->addWidget(txtNewName, row, 1, 1, 2);
  lblNewLength = objectNamed(new QLabel(Frame1), "lblNewLength");
  grid->addWidget(lblNewLength, row++, 3);
  auto *decisions = new QHBoxLayout;
  cmdAcceptNewName = objectNamed(new QPushButton(QStringLiteral("Accept &new name"), Frame1), "cmdAcceptNewName");
  cmdJustContinue = objectNamed(new QPushButton(QStringLiteral("&Just continue"), Frame1), "cmdJustContinue");
  cmdCancelThis = objectNamed(new QPushButton(QStringLiteral("Canc&el"), Frame1), "cmdCancelThis");
  decisions->addWidget(cmdAcceptNewName);
  decisions->addWidget(cmdJustContinue);
  decisions->addWidget(cmdCancelThis);
  grid->addLayout(decisions, row++, 0, 1, 4);

  auto *digits = new QHBoxLayout;
  const char *digitCaptions[] = {"Use t&wo digits: ##_", "Use t&hree digits: ###_", "Use four d&igits: ####_"};
  for (int i = 0; i < 3; ++i) {
    optDigits[i] = new QRadioButton(QString::fromLatin1(digitCaptions[i]), Frame1);
    optDigits[i]->setObjectName(QStringLiteral("optDigits_%1").arg(i));
    digits->addWidget(optDigits[i]);
  }
  grid->addLayout(digits, row++, 0, 1, 4);
  cmdNumberFiles = objectNamed(new QPushButton(QStringLiteral("Number &files by adding ###_ / ##_, etc. to beginning"), Frame1),
                               "cmdNumberFiles");
  grid->addWidget(cmdNumberFiles, row++, 0, 1, 4);
  cmdRemoveNumbering = objectNamed(new QPushButton(QStringLiteral("Re&move numbering from files"), Frame1), "cmdRemoveNumbering");
  grid->addWidget(cmdRemoveNumbering, row++, 0, 1, 4);
  cmdSpacesToUnderscores = objectNamed(new QPushButton(QStringLiteral("Spaces to &underscores"), Frame1), "cmdSpacesToUnderscores");
  grid->addWidget(cmdSpacesToUnderscores, row++, 0, 1, 4);
  cmdSpacesToUnderscoresAndCaps = objectNamed(
      new QPushButton(QStringLiteral("Spaces to underscores + Ca&pitalise words in filenames"), Frame1),
      "cmdSpacesToUnderscoresAndCaps");
  grid->addWidget(cmdSpacesToUnderscoresAndCaps, row++, 0, 1, 4);
  auto *bottom = new QHBoxLayout;
  cmdToClipboard = objectNamed(new QPushButton(QStringLiteral("&List of altered files in Windows clipboard"), Frame1),
                               "cmdToClipboard");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("E&xit"), Frame1), "cmdCancel");
  bottom->addWidget(cmdToClipboard);
  bottom->addStretch();
  bottom->addWidget(cmdCancel);
  grid->addLayout(bottom, row++, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  fraFilesAltered = objectNamed(new QGroupBox(QStringLiteral(" Files altered "), this), "fraFilesAltered");
  auto *logLayout = new QVBoxLayout(fraFilesAltered);
  txtFilesAltered = objectNamed(new QPlainTextEdit(fraFilesAltered), "txtFilesAltered");
  txtFilesAltered->setReadOnly(true);
  txtFilesAltered->setLineWrapMode(QPlainTextEdit::NoWrap);
  logLayout->addWidget(txtFilesAltered);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(fraFilesAltered, 1);

  connect(cmdProceed, &QPushButton::clicked, this, &frmAlterFileNames::RenameFiles);
  connect(cmdAlterSize, &QPushButton::clicked, this, &frmAlterFileNames::AlterLengths);
  connect(cmdAcceptNewName, &QPushButton::clicked, this, &frmAlterFileNames::AcceptNewName);
  connect(cmdJustContinue, &QPushButton::clicked, this, &frmAlterFileNames::JustContinue);
  connect(cmdCancelThis, &QPushButton::clicked, this, &frmAlterFileNames::CancelThis);
  connect(cmdNumberFiles, &QPushButton::clicked, this, &frmAlterFileNames::NumberFiles);
  connect(cmdRemoveNumbering, &QPushButton::clicked, this, &frmAlterFileNames::RemoveNumbering);
  connect(cmdSpacesToUnderscores, &QPushButton::clicked, this, [this] { SpacesToUnderscores(0); });
  connect(cmdSpacesToUnderscoresAndCaps, &QPushButton::clicked, this, [this] { SpacesToUnderscores(1); });
  connect(cmdToClipboard, &QPushButton::clicked, this, &frmAlterFileNames::ListToClipboard);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(txtNewName, &QLineEdit::textChanged, this,
          [this](const QString &t) { lblNewLength->setText(runActive_ ? QString::number(t.size()) : QString()); });
  txtNewName->installEventFilter(this);
  // Enter has a meaning only in the new-name box; typed in the section or
  // length boxes it would click the first button and rename every selected
  // file unasked.
  for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  handedCount_ = h.value(QStringLiteral("SelectedFileCount"), selectedCount()).toInt();
  lblSelected->setText(QString::number(handedCount_));
  const int digitsFor = numberDigitsFor(handedCount_);
  optDigits[digitsFor - 2]->setChecked(true);
  txtOldExtension->setText(h.setting(kOldSectionRole, QString()).toString());
  txtNewExtension->setText(h.setting(kNewSectionRole, QString()).toString());
  txtTargetFileNameLength->setText(h.setting(kTargetLengthRole, QString()).toString());
  h.DialogResult = 0;
  setRunControls(false);
  resize(760, 640);
}

void frmAlterFileNames::showModal(const QString &folder, const QList<AlterEntry> &entries, QWidget *parent) {
  frmAlterFileNames w(folder, entries, parent);
  runModal(w);
}

int frmAlterFileNames::selectedCount() const {
  int n = 0;
  for (const AlterEntry &e : entries_) n += e.selected && !e.name.trimmed().isEmpty();
  return n;
}

void frmAlterFileNames::addLogLine(const QString &oldName, const QString &newName) {
  txtFilesAltered->moveCursor(QTextCursor::End);
  txtFilesAltered->insertPlainText(oldName + QStringLiteral("   =>   ") + newName + QStringLiteral("\n"));
  txtFilesAltered->moveCursor(QTextCursor::End);
}

bool frmAlterFileNames::renameEntry(int index, const QString &newName) {
  if (!renameInFolder(folder_, entries_[index].name, newName)) return false;
  // The list the window was handed still shows the old name: the window's
  // own copy follows, so later commands find the file.
  entries_[index].name = newName;
  return true;
}

void frmAlterFileNames::runEnded() { Host::current().DialogResult = 1; }

void frmAlterFileNames::RenameFiles() {
  if (runActive_) return;
  const QString oldSection = txtOldExtension->text();
  const QString newSection = txtNewExtension->text();
  bool appendMode = false;
  if (oldSection.isEmpty()) {
    if (msgBox(QStringLiteral("No OLD section specified. Continue nonetheless?\r\n\r\n(NEW section will be added to filenames)"),
               mb::YesNo | mb::Question) != mb::Yes)
      return;
    appendMode = true;
  }
  if (newSection.isEmpty() &&
      msgBox(QStringLiteral("No NEW section specified. Continue nonetheless?\r\n\r\n(OLD section will be deleted from filenames)"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  if (const QString problem = newSectionProblem(newSection); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtFilesAltered->clear();
  int count = 0;
  for (int i = 0; i < entries_.size(); ++i) {
    const AlterEntry &e = entries_.at(i);
    if (!e.selected || e.name.trimmed().isEmpty()) continue;
    const QString newName = sectionReplacedName(e.name, oldSection, newSection, appendMode);
    if (newName.isNull() || newName == e.name) continue;
    const QString oldName = e.name;
    addLogLine(oldName, newName);
    if (renameEntry(i, newName)) {
      ++count;
      continue;
    }
    QApplication::restoreOverrideCursor();
    const int answer = msgBox(renameErrorText(oldName, newName) + QStringLiteral("\r\n\r\nContinue to next file?"),
                              mb::YesNo | mb::Question);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (answer != mb::Yes) break;
  }
  QApplication::restoreOverrideCursor();
  runEnded();
  msgBox(summaryCount(count) + QStringLiteral(" files renamed."), mb::OkOnly | mb::Information);
}

void frmAlterFileNames::setRunControls(bool running) {
  for (QPushButton *b : {cmdProceed, cmdAlterSize, cmdNumberFiles, cmdRemoveNumbering, cmdSpacesToUnderscores,
                         cmdSpacesToUnderscoresAndCaps, cmdToClipboard})
    b->setEnabled(!running);
  for (QPushButton *b : {cmdAcceptNewName, cmdJustContinue, cmdCancelThis}) b->setEnabled(running);
  txtNewName->setEnabled(running);
  txtTargetFileNameLength->setEnabled(!running);
}

void frmAlterFileNames::AlterLengths() {
  if (runActive_) return;
  const int target = targetNameLength(txtTargetFileNameLength->text());
  if (target == 0) {
    msgBox(QStringLiteral("Invalid target file name length!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  runTarget_ = target;
  runCount_ = 0;
  runIndex_ = -1;
  txtFilesAltered->clear();
  runActive_ = true;
  setRunControls(true);
  showNextForLength();
}

void frmAlterFileNames::showNextForLength() {
  for (int i = runIndex_ + 1; i < entries_.size(); ++i) {
    const AlterEntry &e = entries_.at(i);
    if (!e.selected || e.name.trimmed().size() <= runTarget_) continue;
    runIndex_ = i;
    lblOldName->setText(e.name);
    lblOldLength->setText(QString::number(e.name.size()));
    txtNewName->setText(e.name);
    lblNewLength->setText(QString::number(e.name.size()));
    txtNewName->setFocus();
    return;
  }
  endLengthRun(true);
}

void frmAlterFileNames::endLengthRun(bool withSummary) {
  if (!runActive_) return;
  runActive_ = false;
  runIndex_ = -1;
  lblOldName->clear();
  lblOldLength->clear();
  txtNewName->clear();
  lblNewLength->clear();
  setRunControls(false);
  runEnded();
  if (withSummary) msgBox(summaryCount(runCount_) + QStringLiteral(" files renamed."), mb::OkOnly | mb::Information);
}

void frmAlterFileNames::AcceptNewName() {
  if (!runActive_ || runIndex_ < 0) return;
  const QString newName = txtNewName->text();
  if (newName.size() > runTarget_) {
    QApplication::beep();
    if (msgBox(QStringLiteral("New file length name greater than target of ") + QString::number(runTarget_) +
                   QStringLiteral(" characters.\r\n\r\nUse new file name nonetheless ?\r\n"),
               mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes)
      return;
  }
  // A name that would leave the folder is refused before anything is
  // touched; the run waits for a better one.
  if (const QString problem = newNameProblem(newName); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString oldName = entries_.at(runIndex_).name;
  if (newName == oldName) return JustContinue();
  addLogLine(oldName, newName);
  if (renameEntry(runIndex_, newName)) {
    ++runCount_;
    showNextForLength();
    return;
  }
  QApplication::beep();
  msgBox(renameErrorText(oldName, newName), mb::OkOnly | mb::Critical);
  endLengthRun(true);
}

void frmAlterFileNames::JustContinue() {
  if (runActive_) showNextForLength();
}

void frmAlterFileNames::CancelThis() { endLengthRun(false); }

void frmAlterFileNames::NumberFiles() {
  if (runActive_) return;
  if (msgBox(QStringLiteral("Renumber [ ") + QString::number(handedCount_) +
                 QStringLiteral(" ] selected files?\r\n\r\n(remove any numbering present before this operation)"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  int digits = 2;
  for (int i = 0; i < 3; ++i)
    if (optDigits[i]->isChecked()) digits = i + 2;
  txtFilesAltered->clear();
  int count = 0;
  for (int i = 0; i < entries_.size(); ++i) {
    if (!entries_.at(i).selected || entries_.at(i).name.trimmed().isEmpty()) continue;
    const QString oldName = entries_.at(i).name;
    const QString newName = numberedName(i + 1, digits, oldName);
    addLogLine(oldName, newName);
    if (renameEntry(i, newName)) {
      ++count;
      continue;
    }
    QApplication::beep();
    msgBox(renameErrorText(oldName, newName), mb::OkOnly | mb::Critical);
    break;
  }
  runEnded();
  msgBox(QStringLiteral("[ ") + summaryCount(count) + QStringLiteral(" ] files renumbered."), mb::OkOnly | mb::Information);
}

void frmAlterFileNames::RemoveNumbering() {
  if (runActive_) return;
  if (msgBox(QStringLiteral("Remove numbering on [ ") + QString::number(handedCount_) + QStringLiteral(" ] selected files?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  txtFilesAltered->clear();
  int count = 0;
  for (int i = 0; i < entries_.size(); ++i) {
    if (!entries_.at(i).selected || entries_.at(i).name.trimmed().isEmpty()) continue;
    const QString oldName = entries_.at(i).name;
    const QString newName = numberingRemovedName(oldName);
    if (newName.isNull()) continue;
    addLogLine(oldName, newName);
    if (renameEntry(i, newName)) {
      ++count;
      continue;
    }
    QApplication::beep();
    msgBox(renameErrorText(oldName, newName), mb::OkOnly | mb::Critical);
    break;
  }
  runEnded();
  msgBox(QStringLiteral("Numbering removed for [ ") + summaryCount(count) + QStringLiteral(" ] files."),
         mb::OkOnly | mb::Information);
}

void frmAlterFileNames::SpacesToUnderscores(int mode) {
  if (runActive_) return;
  txtFilesAltered->clear();
  for (int i = 0; i < entries_.size(); ++i) {
    if (!entries_.at(i).selected || entries_.at(i).name.trimmed().isEmpty()) continue;
    const QString oldName = entries_.at(i).name;
    QString work = oldName;
    const QString newName = UnderscoreAndTitleCase(work, mode);
    // A name the routine leaves as it is needs no rename.
    if (newName == oldName) continue;
    if (renameEntry(i, newName)) {
      addLogLine(oldName, newName);
      continue;
    }
    QApplication::beep();
    msgBox(renameErrorText(oldName, newName), mb::OkOnly | mb::Critical);
    break;
  }
  runEnded();
}

void frmAlterFileNames::ListToClipboard() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(txtFilesAltered->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  TellPasteFromClipboard();
}

bool frmAlterFileNames::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtNewName && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
      AcceptNewName();
      return true;
    }
    if (k->key() == Qt::Key_Escape && m == Qt::NoModifier) {
      CancelThis();
      return true;
    }
    if (k->key() == Qt::Key_U && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
      QString t = txtNewName->text();
      txtNewName->setText(UnderscoreAndTitleCase(t, m == Qt::ControlModifier ? 0 : 1));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAlterFileNames::keepValues() {
  Host &h = Host::current();
  h.setSetting(kOldSectionRole, txtOldExtension->text());
  h.setSetting(kNewSectionRole, txtNewExtension->text());
  h.setSetting(kTargetLengthRole, txtTargetFileNameLength->text());
}

void frmAlterFileNames::done(int result) {
  // Closing ends a waiting run, the files it did not reach untouched.
  endLengthRun(false);
  keepValues();
  QDialog::done(result);
}

}  // namespace vh::shelver
