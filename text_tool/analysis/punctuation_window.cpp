#include "text_tool/analysis/punctuation_window.h"

#include <QKeyEvent>
#include <QPointer>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_analysis/word_count.h"
#include "common/text_windows/interrupt_notice.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

QString tocMarkersOf(const Workbench &wb) {
  return wb.settings.text(line::TocMarker).left(1) + wb.settings.text(line::TocMarkerTwo).left(1);
}

frmPunctuation::frmPunctuation(Workbench &wb, bool fromDocument, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmPunctuation"));
  setWindowTitle(QStringLiteral("Punctuation"));
  auto *layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Punctuation to be replaced by spaces"), this), 0, 0);
  txtPunctuationToSpaces = new QLineEdit(wb_.settings.text(line::PunctuationToBlanks), this);
  txtPunctuationToSpaces->setObjectName(QStringLiteral("txtPunctuationToSpaces"));
  layout->addWidget(txtPunctuationToSpaces, 1, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Punctuation to be replaced by underscores"), this), 2, 0);
  txtPunctuationToUnderScores = new QLineEdit(wb_.settings.text(line::PunctuationToUnderscores), this);
  txtPunctuationToUnderScores->setObjectName(QStringLiteral("txtPunctuationToUnderScores"));
  layout->addWidget(txtPunctuationToUnderScores, 3, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("(N.B.: this only applies to lexical clustering)"), this), 4, 0, 1, 2);
  lblStopRemoval = new QLabel(QStringLiteral("Removing punctuation . . .    Press Escape to stop !"), this);
  lblStopRemoval->setObjectName(QStringLiteral("lblStopRemoval"));
  lblStopRemoval->hide();
  layout->addWidget(lblStopRemoval, 5, 0, 1, 2);
  cmdRemoveNow = new QPushButton(QStringLiteral("&Remove now"), this);
  cmdRemoveNow->setObjectName(QStringLiteral("cmdRemoveNow"));
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  for (QPushButton *b : {cmdRemoveNow, cmdExit}) b->setAutoDefault(false);
  layout->addWidget(cmdRemoveNow, 6, 0);
  layout->addWidget(cmdExit, 6, 1);
  cmdRemoveNow->setEnabled(fromDocument);
  connect(cmdRemoveNow, &QPushButton::clicked, this, [this] { cmdRemoveNow_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  resize(520, 240);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

void frmPunctuation::storeStrings() {
  wb_.settings.set(line::PunctuationToBlanks, txtPunctuationToSpaces->text());
  wb_.settings.set(line::PunctuationToUnderscores, txtPunctuationToUnderScores->text());
}

void frmPunctuation::cmdExit_Click() {
  storeStrings();
  accept();
}

void frmPunctuation::keyPressEvent(QKeyEvent *event) {
  if (removing_ && event->key() == Qt::Key_Escape) {
    escape_ = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmPunctuation::reject() {
  // Escape during a removal stops it; the window closes when it has.
  if (removing_) {
    escape_ = true;
    return;
  }
  QDialog::reject();
}

void frmPunctuation::cmdRemoveNow_Click() {
  DocumentWindow *doc = wb_.activeDocument();
  if (!doc || !doc->rtfRichTextBox1) return;
  if (msgBox(QStringLiteral("Remove all punctuation from the following file ?\r\n\r\n") + doc->Caption() +
                 QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  storeStrings();
  lblStopRemoval->show();
  QElapsedTimer clock;
  clock.start();
  TextControl &text = *doc->rtfRichTextBox1;
  const QString before = text.text();
  const QList<CharacterChange> changes =
      punctuationChanges(before, txtPunctuationToSpaces->text(), txtPunctuationToUnderScores->text(),
                         tocMarkersOf(wb_));
  // Only the marked characters change, each keeping its own format; the
  // text keeps its length and its other characters.
  qint64 counted = 0;
  bool stopped = false;
  if (!changes.isEmpty()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QPointer<TextControl> alive(&text);
    removing_ = true;
    escape_ = false;
    // The places to blank and to underline are gathered with Escape heard
    // between steps; then they change in one edit, which a long text with
    // tens of thousands of them takes in a moment, where one edit each
    // held the program for minutes (and as long again to undo on Escape).
    QList<qsizetype> toBlanks, toUnderscores;
    qsizetype done = 0;
    for (const CharacterChange &c : changes) {
      if (done++ % 256 == 0) {
        QApplication::processEvents();
        // The modal window keeps the text open; should it go all the same,
        // there is nothing left to change.
        if (!alive) {
          removing_ = false;
          QApplication::restoreOverrideCursor();
          accept();
          return;
        }
        if (escape_) {
          stopped = true;
          break;
        }
      }
      (c.replacement == QLatin1Char('_') ? toUnderscores : toBlanks).append(c.position);
      if (c.counted) ++counted;
    }
    removing_ = false;
    if (!stopped) {
      // The changes name places in the copy of the text, where a character
      // beyond the Basic Multilingual Plane takes two; the control maps them.
      // The blanks leave every such character where it stood, so the copy
      // still maps the underscores' places.
      QTextCursor undo(text.document());
      undo.beginEditBlock();
      if (!toBlanks.isEmpty()) text.replaceStringRanges(before, toBlanks, 1, QStringLiteral(" "));
      if (!toUnderscores.isEmpty()) text.replaceStringRanges(before, toUnderscores, 1, QStringLiteral("_"));
      undo.endEditBlock();
    }
    QApplication::restoreOverrideCursor();
    if (!stopped) wb_.MarkTextAltered(doc);
  }
  lblStopRemoval->hide();
  if (stopped) {
    frmInterrupt::showNotice(this);
    accept();
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("Punctuation removed.\r\n\r\nItems removed\t") +
             formatNumber(double(counted), QStringLiteral("###,###,###")) + QStringLiteral("\t\r\n\r\nTime taken   \t") +
             formatNumber(clock.elapsed() / 1000.0, QStringLiteral("###,###,###")) + QStringLiteral(" secs.\t\r\n"),
         mb::OkOnly | mb::Information);
  accept();
}

}  // namespace vh::workbench

#include "moc_punctuation_window.cpp"
