#pragma once
// frmTrackChanges, the tracked-changes window (accept all, reject all,
// review, tracking on or off), and frmAskInsertDelete, which shows one
// change and asks to accept or reject it.

#include <QDateTime>
#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vh::scribe {

// DialogStatus 88 accept all, -88 reject all, 99 review, 0 nothing.
class frmTrackChanges : public QDialog, public ModalDriver<frmTrackChanges> {
 public:
  explicit frmTrackChanges(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLabel *lblState = nullptr;
  QPushButton *cmdAcceptAll = nullptr, *cmdRejectAll = nullptr, *cmdReview = nullptr, *mnuToggle = nullptr,
              *cmdCancel = nullptr;

 private:
  void showState();
};

// DialogStatus 1 accept, 0 reject, 2 leave the change as it is, -1 stop.
class frmAskInsertDelete : public QDialog, public ModalDriver<frmAskInsertDelete> {
 public:
  frmAskInsertDelete(const QString &kind, const QString &text, const QString &author, const QDateTime &time,
                     QWidget *parent = nullptr);
  static void showModal(const QString &kind, const QString &text, const QString &author, const QDateTime &time,
                        QWidget *parent = nullptr);
  QLabel *lblKind = nullptr, *lblAuthor = nullptr;
  QPlainTextEdit *txtChange = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdReject = nullptr, *cmdSkip = nullptr, *cmdStop = nullptr;
};

}  // namespace vh::scribe
