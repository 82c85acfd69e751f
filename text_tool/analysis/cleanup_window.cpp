#include "text_tool/analysis/cleanup_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

CleanupOptions &cleanupOptions() {
  static CleanupOptions options;
  return options;
}

QList<std::pair<int, int>> emptyLineRuns(const QString &text, int from, bool leaveSingle,
                                         const std::vector<qsizetype> &edges) {
  QList<std::pair<int, int>> runs;
  const QString crlf = QStringLiteral("\r\n");
  const qsizetype keep = leaveSingle ? 2 : 1;
  qsizetype i = text.indexOf(crlf, std::max(0, from));
  while (i >= 0) {
    // The pairs that follow each other from i, up to one at a flow's edge
    // among those that would go; that one begins the next run.
    qsizetype pairs = 0;
    while (QStringView(text).mid(i + 2 * pairs, 2) == crlf &&
           (pairs < keep || !std::binary_search(edges.begin(), edges.end(), i + 2 * pairs)))
      ++pairs;
    if (pairs > keep) runs.append({int(i + 2 * keep), int(2 * (pairs - keep))});
    const qsizetype next = i + 2 * pairs;
    i = QStringView(text).mid(next, 2) == crlf ? next : text.indexOf(crlf, next);
  }
  return runs;
}

frmCleanup::frmCleanup(Workbench &wb, TextControl *text, QWidget *parent) : QDialog(parent), wb_(wb), text_(text) {
  setObjectName(QStringLiteral("frmCleanup"));
  setWindowTitle(QStringLiteral("Cleanup text"));
  auto *outer = new QVBoxLayout(this);
  chkCleanUp_RemoveEmptyLines =
      objectNamed(new QCheckBox(QStringLiteral("Remove empty lines"), this), "chkCleanUp_RemoveEmptyLines");
  chkCleanUp_LeaveSingleLines = objectNamed(
      new QCheckBox(QStringLiteral("Leave single empty lines where these occur"), this), "chkCleanUp_LeaveSingleLines");
  outer->addWidget(chkCleanUp_RemoveEmptyLines);
  outer->addWidget(chkCleanUp_LeaveSingleLines);
  fraAltQ = objectNamed(new QGroupBox(QStringLiteral("Action performed on pressing Alt-Q when editing text"), this),
                        "fraAltQ");
  auto *q = new QVBoxLayout(fraAltQ);
  q->addWidget(new QLabel(QStringLiteral("When no text is selected, the paragraph is the text between the\r\n"
                                         "caret's previous and next empty line."),
                          fraAltQ));
  chkAltQ_UseKey = objectNamed(new QCheckBox(QStringLiteral("Use this keystroke"), fraAltQ), "chkAltQ_UseKey");
  chkAltQ_MakePara = objectNamed(
      new QCheckBox(QStringLiteral("Make text into one paragraph, i.e. remove hard line ends"), fraAltQ),
      "chkAltQ_MakePara");
  chkAltQ_IndentPara =
      objectNamed(new QCheckBox(QStringLiteral("Indent paragraph by one tab"), fraAltQ), "chkAltQ_IndentPara");
  chkAltQ_HangingIndent =
      objectNamed(new QCheckBox(QStringLiteral("Leave hanging indent"), fraAltQ), "chkAltQ_HangingIndent");
  for (QCheckBox *b : {chkAltQ_UseKey, chkAltQ_MakePara, chkAltQ_IndentPara, chkAltQ_HangingIndent}) q->addWidget(b);
  auto *fontRow = new QHBoxLayout;
  txtFontName = objectNamed(new QLineEdit(fraAltQ), "txtFontName");
  txtFontSize = objectNamed(new QLineEdit(fraAltQ), "txtFontSize");
  for (QLineEdit *e : {txtFontName, txtFontSize}) e->setReadOnly(true);
  cmdFontAndSize =
      objectNamed(new QPushButton(QStringLiteral("&Font name / size for paragraph"), fraAltQ), "cmdFontAndSize");
  fontRow->addWidget(txtFontName, 2);
  fontRow->addWidget(txtFontSize, 1);
  fontRow->addWidget(cmdFontAndSize);
  q->addLayout(fontRow);
  outer->addWidget(fraAltQ);
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  for (QPushButton *b : {cmdProceed, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);

  const CleanupOptions &o = cleanupOptions();
  chkCleanUp_RemoveEmptyLines->setChecked(o.removeEmptyLines);
  chkCleanUp_LeaveSingleLines->setChecked(o.leaveSingleLines);
  chkAltQ_UseKey->setChecked(o.altQUseKey);
  chkAltQ_MakePara->setChecked(o.altQMakePara);
  chkAltQ_IndentPara->setChecked(o.altQIndentPara);
  chkAltQ_HangingIndent->setChecked(o.altQHangingIndent);
  txtFontName->setText(o.fontName);
  txtFontSize->setText(o.fontSize > 0 ? QString::number(o.fontSize) : QString());
  cmdProceed->setEnabled(o.removeEmptyLines);
  Busy = 0;
  connect(chkCleanUp_RemoveEmptyLines, &QCheckBox::clicked, this, [this](bool on) {
    cleanupOptions().removeEmptyLines = on;
    cmdProceed->setEnabled(on);
  });
  connect(chkCleanUp_LeaveSingleLines, &QCheckBox::clicked, this, [](bool on) { cleanupOptions().leaveSingleLines = on; });
  connect(chkAltQ_UseKey, &QCheckBox::clicked, this, [](bool on) { cleanupOptions().altQUseKey = on; });
  connect(chkAltQ_MakePara, &QCheckBox::clicked, this, [](bool on) { cleanupOptions().altQMakePara = on; });
  connect(chkAltQ_IndentPara, &QCheckBox::clicked, this, [](bool on) { cleanupOptions().altQIndentPara = on; });
  connect(chkAltQ_HangingIndent, &QCheckBox::clicked, this, [](bool on) { cleanupOptions().altQHangingIndent = on; });
  connect(cmdFontAndSize, &QPushButton::clicked, this, &frmCleanup::cmdFontAndSize_Click);
  connect(cmdProceed, &QPushButton::clicked, this, &frmCleanup::cmdProceed_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCleanup::cmdExit_Click);
  cmdExit->installEventFilter(this);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  resize(twipsToPixels(6600), twipsToPixels(5200));
}

void frmCleanup::cmdFontAndSize_Click() {
  std::array<int, 7> flags{};
  const QuickFontChoice choice = frmQuickNameSize::ask(txtFontName->text(), txtFontSize->text(), flags, this);
  if (!choice.accepted || choice.fontName.isEmpty() || choice.size <= 0) return;
  cleanupOptions().fontName = choice.fontName;
  cleanupOptions().fontSize = choice.size;
  txtFontName->setText(choice.fontName);
  txtFontSize->setText(QString::number(choice.size));
}

void frmCleanup::cmdProceed_Click() {
  if (Busy || !text_) return;
  QApplication::beep();
  const bool go =
      msgBox(QStringLiteral("Proceed with cleanup operation ?"), mb::YesNo | mb::Question, QString(), this) == mb::Yes;
  StopKey = -1;
  if (!go) return;
  Busy = 1;
  cmdExit->setText(QStringLiteral("Escape = Stop"));
  cmdExit->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The runs are found on the text as it is and deleted last first in one
  // edit; the stop is looked at between the runs found.
  // The runs are string indices of the text, and so must the caret be.
  const QString t = text_->text();
  const int from = int(StringPositions(t).index(text_->selStart()));
  // A table's cells and a frame's paragraphs are never joined to what
  // stands beside them: Qt would delete the whole table with the line end.
  const QList<std::pair<int, int>> all =
      emptyLineRuns(t, from, chkCleanUp_LeaveSingleLines->isChecked(), lineEndsAtFlowEdges(*text_->document(), t));
  QList<std::pair<int, int>> taken;
  for (const auto &run : all) {
    if ((taken.size() & 0xFF) == 0) QApplication::processEvents();
    if (StopKey == 27) break;
    taken << run;
  }
  if (!taken.isEmpty()) text_->replaceStringRanges(t, taken, QString());
  QApplication::restoreOverrideCursor();
  if (StopKey == 27) ShowUserAborted();
  Busy = 0;
  cmdExit->setText(QStringLiteral("E&xit"));
  wb_.MarkTextAltered();
}

void frmCleanup::cmdExit_Click() {
  if (Busy) {
    StopKey = 27;
    return;
  }
  accept();
}

void frmCleanup::reject() {
  if (Busy) {
    StopKey = 27;
    return;
  }
  QDialog::reject();
}

bool frmCleanup::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdExit && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    StopKey = 27;
    if (!Busy) reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::workbench
