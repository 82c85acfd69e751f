#pragma once
// The quick help of the insertion windows: "NET_QHLP.TXT" beside the
// program holds the topics ("#" and the title start one, ";" lines are
// comments, every other line belongs to the topic above it), and
// frmContextHelp, "Brief context-sensitive help", shows one of them.

#include <QByteArray>
#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QPlainTextEdit;
class QPushButton;

namespace vh::pagewright {

struct QuickHelpTopics {
  QStringList titles, texts;  // topic n at n - 1
  // Why nothing was read (a file holding NUL bytes is no text).
  QString refusal;
};
QuickHelpTopics parseQuickHelp(const QByteArray &bytes);

class frmContextHelp : public QDialog, public ModalDriver<frmContextHelp> {
 public:
  frmContextHelp(const QString &title, const QString &text, QWidget *parent = nullptr);
  static void showModal(const QString &title, const QString &text, QWidget *parent = nullptr);

  QPlainTextEdit *txtConHelp;
  QPushButton *cmdOk;
};

}  // namespace vh::pagewright
