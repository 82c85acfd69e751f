#pragma once
// frmWordsSoFar: the box that shows a word count, the host value
// "DialogText", under no caption; "&Close" (Esc, and Enter while it has
// the focus) closes it.  wordCountReport makes the text it shows.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QPlainTextEdit;
class QPushButton;

namespace vh {

// The words and characters of `text`, its characters as the system's code
// page holds them: a word is a run of anything but tab, line feed, form
// feed, carriage return and blank.
qint64 countWordsInText(const QString &text);
// A count with thousands separators; nothing at all for 0.
QString groupedCount(qint64 n);
// CR LF "  Words in " label ": " words CR LF CR LF "  Chars. in " label
// ": " characters.
QString wordCountReport(qint64 words, qint64 characters, const QString &label);

class frmWordsSoFar : public QDialog, public ModalDriver<frmWordsSoFar> {
 public:
  explicit frmWordsSoFar(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QPlainTextEdit *Text1;
  QPushButton *cmdClose;
};

}  // namespace vh
