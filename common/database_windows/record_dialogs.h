#pragma once
// The row buffer and the record card of both database programs: the
// values of one record handed to a small modal window and back.  The row
// buffer lives for the run, so a record copied in one table can be
// retrieved into another, field by position.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vh {

struct RecordHandOver {
  // One text per field position of the record last copied.
  QStringList RowBuffer;
  QStringList CardFieldNames;
  QStringList CardFieldValues;
  int CardFieldCount = 0;
  // Card: 1 accepted, 0 cancelled.  Row buffer: 2 to a new record, 1 to
  // the current one; -99 set by the caller shows the buffer only.
  int DialogResult = 0;
};
RecordHandOver &recordHandOver();

inline constexpr int kCardRows = 24;

class frmRowBuffer : public QDialog, public ModalDriver<frmRowBuffer> {
 public:
  explicit frmRowBuffer(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QPlainTextEdit *txtRowBuffer;
  QPushButton *cmdNew, *cmdCurrent, *cmdCancel;
};

class frmCardEdit : public QDialog, public ModalDriver<frmCardEdit> {
 public:
  explicit frmCardEdit(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QList<QLabel *> Label1;
  QList<QLineEdit *> Text1;
  QPushButton *cmdCancel, *cmdAccept;

  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
