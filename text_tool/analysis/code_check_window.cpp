#include "text_tool/analysis/code_check_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <tuple>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

constexpr long kMarkRed = 255;

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

frmCodeCheck::frmCodeCheck(Workbench &wb, TextControl *text, QWidget *parent)
    : QDialog(parent), wb_(wb), text_(text) {
  setObjectName(QStringLiteral("frmCodeCheck"));
  setWindowTitle(QStringLiteral("Check text for correct coding"));
  setSizeGripEnabled(true);
  auto *grid = new QGridLayout(this);
  lstCodes = objectNamed(new QListWidget(this), "lstCodes");
  lstOtherChars = objectNamed(new QListWidget(this), "lstOtherChars");
  thisCodesFile = objectNamed(new QLabel(this), "thisCodesFile");
  thisCharsFile = objectNamed(new QLabel(this), "thisCharsFile");
  for (QLabel *l : {thisCodesFile, thisCharsFile}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(new QLabel(QStringLiteral("List of formatting codes"), this), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Other characters"), this), 0, 2, 1, 2);
  grid->addWidget(lstCodes, 1, 0, 1, 2);
  grid->addWidget(lstOtherChars, 1, 2, 1, 2);
  grid->addWidget(thisCodesFile, 2, 0, 1, 2);
  grid->addWidget(thisCharsFile, 2, 2, 1, 2);
  cmdGetCodeList = button(this, "cmdGetCodeList", QStringLiteral("&Get list of codes"));
  cmdGetOtherChars = button(this, "cmdGetOtherChars", QStringLiteral("Get c&hars. file"));
  grid->addWidget(cmdGetCodeList, 3, 0, 1, 2);
  grid->addWidget(cmdGetOtherChars, 3, 2, 1, 2);
  chkCodeCheck = objectNamed(new QCheckBox(QStringLiteral("Do code chec&k"), this), "chkCodeCheck");
  chkCharCheck = objectNamed(new QCheckBox(QStringLiteral("Do &character check"), this), "chkCharCheck");
  grid->addWidget(chkCodeCheck, 4, 0, 1, 2);
  grid->addWidget(chkCharCheck, 4, 2, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Start"), this), 5, 0);
  grid->addWidget(new QLabel(QStringLiteral("End"), this), 5, 2);
  lblStart = objectNamed(new QLabel(this), "lblStart");
  lblEnd = objectNamed(new QLabel(this), "lblEnd");
  cboStart = objectNamed(new QComboBox(this), "cboStart");
  cboEnd = objectNamed(new QComboBox(this), "cboEnd");
  grid->addWidget(lblStart, 5, 1);
  grid->addWidget(lblEnd, 5, 3);
  grid->addWidget(cboStart, 6, 0, 1, 2);
  grid->addWidget(cboEnd, 6, 2, 1, 2);
  rtfCodeTrack = objectNamed(new TextControl(this), "rtfCodeTrack");
  grid->addWidget(rtfCodeTrack, 0, 4, 8, 1);
  grid->setColumnStretch(4, 3);
  rtfCodeTrack->setMinimumWidth(twipsToPixels(3600));
  grid->setRowStretch(1, 1);
  auto *row = new QHBoxLayout;
  cmdStart = button(this, "cmdStart", QStringLiteral("&Begin"));
  cmdStop = button(this, "cmdStop", QStringLiteral("Escape = Stop"));
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"));
  cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdStart, cmdStop, cmdHelp, cmdExit}) row->addWidget(b);
  grid->addLayout(row, 8, 0, 1, 5);

  connect(cmdStart, &QPushButton::clicked, this, &frmCodeCheck::cmdStart_Click);
  connect(cmdStop, &QPushButton::clicked, this, &frmCodeCheck::cmdStop_Click);
  cmdStop->installEventFilter(this);
  connect(cmdGetCodeList, &QPushButton::clicked, this, &frmCodeCheck::cmdGetCodeList_Click);
  connect(cmdGetOtherChars, &QPushButton::clicked, this, &frmCodeCheck::cmdGetOtherChars_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &frmCodeCheck::cmdHelp_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCodeCheck::cmdExit_Click);
  connect(chkCodeCheck, &QCheckBox::clicked, this,
          [this](bool on) { wb_.settings.set(line::DoCodeCheck, on ? 1 : 0); });
  connect(chkCharCheck, &QCheckBox::clicked, this,
          [this](bool on) { wb_.settings.set(line::DoCharCheck, on ? 1 : 0); });
  for (int i = 1; i <= 255; ++i) {
    cboStart->addItem(QString::number(i));
    cboEnd->addItem(QString::number(i));
  }
  connect(cboStart, &QComboBox::currentTextChanged, lblStart, &QLabel::setText);
  connect(cboEnd, &QComboBox::currentTextChanged, lblEnd, &QLabel::setText);

  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  resize(twipsToPixels(11000), twipsToPixels(6600));

  const QString codesFile = wb_.settings.text(line::CodesFile);
  if (codesFile.isEmpty() || !LoadCodes(codesFile)) {
    if (codesFile.isEmpty()) cmdGetCodeList_Click();
  }
  const QString charsFile = wb_.settings.text(line::OtherCharsFile);
  if (charsFile.isEmpty() || !LoadOtherChars(charsFile)) {
    if (charsFile.isEmpty()) cmdGetOtherChars_Click();
  }
  cmdStop->setEnabled(false);
  cmdStart->setEnabled(true);
  chkCodeCheck->setChecked(wb_.settings.number(line::DoCodeCheck) == 1);
  chkCharCheck->setChecked(wb_.settings.number(line::DoCharCheck) == 1);
  cboStart->setCurrentIndex(31);
  cboEnd->setCurrentIndex(125);
  lblStart->setText(QStringLiteral("32"));
  lblEnd->setText(QStringLiteral("126"));
  thisCodesFile->setText(wb_.settings.text(line::CodesFile));
  thisCharsFile->setText(wb_.settings.text(line::OtherCharsFile));
  if (text_) {
    QTextCursor whole(text_->document());
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCursor into(rtfCodeTrack->document());
    into.insertFragment(whole.selection());
    rtfCodeTrack->setSelStart(0);
    rtfCodeTrack->setDataChanged(false);
  }
}

QString frmCodeCheck::chooseList(const QString &title) {
  const QString folder = QDir::currentPath();
  wb_.DialogKind = dialogkind::ListFileToo;
  wb_.FilePattern = kListWindowsPattern;
  wb_.SaveMode = 0;
  wb_.DialogTitle = title;
  wb_.ChooseFiles(1);
  QDir::setCurrent(folder);
  return Host::current().DialogResult == 1 && wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
}

namespace {

// The file's bytes, or nothing when it is missing or is no list: a pipe, a
// device, a file with zero bytes or one far too large for a list is not
// read, and says why.
std::optional<QByteArray> listBytes(const QString &path, QWidget *parent) {
  QByteArray bytes;
  QString error;
  const ListFileStatus status = readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes."));
  if (status == ListFileStatus::Ok) return bytes;
  if (status == ListFileStatus::ReadError)
    msgBox(QStringLiteral("This list cannot be read and is not loaded:\r\n\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), parent);
  return std::nullopt;
}

}  // namespace

bool frmCodeCheck::LoadCodes(const QString &path) {
  const std::optional<QByteArray> bytes = listBytes(path, this);
  if (!bytes) return false;
  codes_ = readCodeList(*bytes);
  lstCodes->clear();
  for (const CodeEntry &e : codes_) lstCodes->addItem(e.line);
  wb_.settings.set(line::CodesFile, path);
  thisCodesFile->setText(path);
  return true;
}

bool frmCodeCheck::LoadOtherChars(const QString &path) {
  const std::optional<QByteArray> bytes = listBytes(path, this);
  if (!bytes) return false;
  others_ = readOtherChars(*bytes);
  lstOtherChars->clear();
  lstOtherChars->addItems(others_);
  wb_.settings.set(line::OtherCharsFile, path);
  thisCharsFile->setText(path);
  return true;
}

void frmCodeCheck::cmdGetCodeList_Click() {
  if (running_) return;
  const QString path = chooseList(QStringLiteral("Select a codes list file"));
  if (!path.isEmpty()) LoadCodes(path);
}

void frmCodeCheck::cmdGetOtherChars_Click() {
  if (running_) return;
  const QString path = chooseList(QStringLiteral("Select a list file for other characters"));
  if (!path.isEmpty()) LoadOtherChars(path);
}

void frmCodeCheck::markCode(int offset, int length) {
  rtfCodeTrack->setSelStart(offset);
  rtfCodeTrack->setSelLength(length);
  rtfCodeTrack->setForeColor(kMarkRed);
  rtfCodeTrack->setFontUnderline(1);
}

void frmCodeCheck::cmdStart_Click() {
  if (running_ || !text_) return;
  const bool codeCheck = chkCodeCheck->isChecked(), charCheck = chkCharCheck->isChecked();
  if (codeCheck && lstCodes->count() == 0) {
    QApplication::beep();
    msgBox(QStringLiteral("Code check list on left is empty!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QApplication::beep();
  if (msgBox(QStringLiteral("Do you wish to start checking now ?\r\n"), mb::YesNo | mb::Question, QString(), this) !=
      mb::Yes)
    return;
  stopFlag_ = false;
  ErrorPosition = -1;
  ErrorLength = 0;
  running_ = true;
  cmdStart->setEnabled(false);
  cmdStop->setEnabled(true);
  const int first = lblStart->text().toInt(), last = lblEnd->text().toInt();
  QApplication::processEvents();
  const QString t = text_->text();
  // The checks count in string indices, the text boxes in positions: a
  // character beyond the Basic Multilingual Plane is two of the one, one of
  // the other.
  const StringPositions positions(t);
  const auto place = [&positions](int offset, int length) {
    const int from = positions.position(offset);
    return std::pair<int, int>{from, positions.position(offset + length) - from};
  };
  const CheckStop stop = [this] {
    QApplication::processEvents();
    return stopFlag_;
  };
  CheckResult r;
  if (codeCheck) {
    r = checkCodes(t, codes_, [&](int offset, int length) {
      const auto [from, count] = place(offset, length);
      markCode(from, count);
    }, stop);
    if (r.outcome == CheckOutcome::TextEnds || r.outcome == CheckOutcome::Inconsistent) {
      std::tie(ErrorPosition, ErrorLength) = place(r.errorOffset, r.errorLength);
      markCode(ErrorPosition, ErrorLength);
      QApplication::beep();
      if (r.outcome == CheckOutcome::TextEnds)
        msgBox(QStringLiteral("Text ends before closing last code !"), mb::OkOnly | mb::Exclamation, QString(), this);
      else
        msgBox(QStringLiteral("Inconsistency in coding !  Last code (highlighted)\r\nwas not closed properly (either "
                              "closing code is missing\r\nor two opening codes appear in sequence)."),
               mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  if (r.outcome == CheckOutcome::NoError && charCheck) {
    r = checkCharacters(t, first, last, others_, stop);
    if (r.outcome == CheckOutcome::IllegalCharacter) {
      std::tie(ErrorPosition, ErrorLength) = place(r.errorOffset, r.errorLength);
      QApplication::beep();
      msgBox(r.character + QStringLiteral("\r\n\r\nIllegal character !"), mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  running_ = false;
  cmdStart->setEnabled(true);
  cmdStop->setEnabled(false);
  if (r.outcome == CheckOutcome::NoError) {
    QApplication::beep();
    msgBox(QStringLiteral("No errors in this text !\r\n\r\nFormatting codes checked      ") +
               (codeCheck ? QStringLiteral("Yes") : QStringLiteral("No")) +
               QStringLiteral("\t\r\n\r\nCharacter range checked         ") +
               (charCheck ? QStringLiteral("Yes") : QStringLiteral("No")) + QStringLiteral("\r\n"),
           mb::OkOnly | mb::Information, QString(), this);
  }
}

void frmCodeCheck::cmdStop_Click() {
  if (!running_ || stopFlag_) return;
  stopFlag_ = true;
  QApplication::beep();
  QApplication::beep();
  msgBox(QStringLiteral("User cancelled checking operation !"), mb::OkOnly | mb::Exclamation, QString(), this);
  cmdStop->setEnabled(false);
  cmdStart->setEnabled(true);
}

void frmCodeCheck::cmdHelp_Click() {
  const QStringList lines = {
      QStringLiteral("The current option allows you to do consistency checks in a text."),
      QStringLiteral("These checks concern special codes (any list you define yourself"),
      QStringLiteral("and load on the left) and the legal set of characters in a text."),
      QString(),
      QStringLiteral("Code checking will see whether for every opening code there is a"),
      QStringLiteral("corresponding closing code. Nested codes are *not* considered."),
      QString(),
      QStringLiteral("Character checking will examine whether the characters in the"),
      QStringLiteral("text are within a certain range (32 to 126 is the range needed for"),
      QStringLiteral("English) or members of a list of other characters (for instance the"),
      QStringLiteral("additional characters required by a European language with an"),
      QStringLiteral("alphabet based on Latin). Note that the following limits obtain."),
      QString(),
      QStringLiteral("Maximum number of codes to be checked  =  36"),
      QStringLiteral("Maximum number of additional characters  =  64"),
  };
  msgBox(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), mb::OkOnly | mb::Information, QString(), this);
}

void frmCodeCheck::keepSettings() {
  wb_.settings.set(line::DoCodeCheck, chkCodeCheck->isChecked() ? 1 : 0);
  wb_.settings.set(line::DoCharCheck, chkCharCheck->isChecked() ? 1 : 0);
  wb_.settings.set(line::CodeRangeStart, lblStart->text().toInt());
  wb_.settings.set(line::CodeRangeEnd, lblEnd->text().toInt());
}

void frmCodeCheck::cmdExit_Click() {
  if (running_) {
    cmdStop_Click();
    return;
  }
  keepSettings();
  accept();
}

void frmCodeCheck::reject() {
  // Escape stops a check; the window closes only when none runs.
  if (running_) {
    cmdStop_Click();
    return;
  }
  keepSettings();
  QDialog::reject();
}

bool frmCodeCheck::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdStop && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    cmdStop_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::workbench
